/*
 * Ties the debug menu's buttons to the switches kept in DebugTogglesPerSession. A toggle button
 * reads its switch once in Start, then inverts its own copy on a click and writes the result back
 * to the shared store. The quick-settle view only reads its switch, to pick a colour and a label
 * ending. The frame-rate control never writes a switch; it reads the store and changes the
 * window's frame pacing.
 */
#include "debug/toggles/DebugToggleButtons.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/window/WindowMode.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/views/ContentTag.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugToggleButton);
REGISTER_COMPONENT(QuickSettleToggleView);
REGISTER_COMPONENT(DebugFrameRateControl);

namespace {

constexpr int LowFrameRate = 30;
constexpr int HighFrameRate = 60;

bool IsOn(DebugToggleType type)
{
    return DebugTogglesPerSession::Instance()->GetDebugToggleState(type);
}

} // namespace

void DebugToggleButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("toggleType", m_toggleType);
}

void DebugToggleButton::Start()
{
    m_toggleState = IsOn(m_toggleType);
    // Start and OnClick both use the tag directly, so the button must have one among its children.
    m_toggleColor = GetComponentInChildren<ColorToggleTag>();
    m_toggleColor->SetContent(m_toggleState);
}

void DebugToggleButton::OnClick()
{
    m_toggleState = !m_toggleState;
    DebugTogglesPerSession::Instance()->SetDebugToggle(m_toggleType, m_toggleState);
    m_toggleColor->SetContent(m_toggleState);
}

void QuickSettleToggleView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_ButtonImage", m_ButtonImage);
    fields.Add("m_ButtonText", m_ButtonText);
    fields.Add("m_ActiveColor", m_ActiveColor);
    fields.Add("m_InactiveColor", m_InactiveColor);
}

void QuickSettleToggleView::Start()
{
    ButtonBase::Start();
    // The label's own text is kept before the first state is appended. SetVisualState builds from
    // this prefix each time, so repeated calls replace the ending instead of piling up endings.
    m_labelPrefix = m_ButtonText->Text();
    SetVisualState(IsOn(DebugToggleType::QuickSettle));
}

void QuickSettleToggleView::SetVisualState(bool isActive)
{
    m_ButtonImage->SetColor(isActive ? m_ActiveColor : m_InactiveColor);
    m_ButtonText->SetText(m_labelPrefix + (isActive ? "\nenabled" : "\ndisabled"));
}

void DebugFrameRateControl::Describe(Fields& fields)
{
    fields.Method("OnVSyncClick", this, &DebugFrameRateControl::OnVSyncClick);
    fields.Method("OnFixedFrameClick", this, &DebugFrameRateControl::OnFixedFrameClick);
}

void DebugFrameRateControl::OnVSyncClick()
{
    // A switch that reads on is about to go off, so on gives 0 and off gives 1.
    WindowMode::Pacing().vSyncCount = IsOn(DebugToggleType::VSync) ? 0 : 1;
}

void DebugFrameRateControl::OnFixedFrameClick()
{
    if (IsOn(DebugToggleType::FixedFrames)) {
        // Switching off needs no choice of rate, so the default returns at once and no dialog
        // opens.
        WindowMode::Pacing().targetFrameRate = WindowMode::FramePacing::DefaultRate;
        return;
    }
    // The rate changes only inside the two callbacks; until one runs, the previous target stays in
    // force.
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "DEBUG_FIXED_FRAME_TITLE",
        .MessageLocalizationKey = "DEBUG_FIXED_FRAME_TITLE",
        .LButtonLocalizationKey = "DEBUG_FIXED_FRAME_30",
        .RButtonLocalizationKey = "DEBUG_FIXED_FRAME_60",
        .LButtonCallback = [] { WindowMode::Pacing().targetFrameRate = LowFrameRate; },
        .RButtonCallback = [] { WindowMode::Pacing().targetFrameRate = HighFrameRate; },
    });
}

} // namespace tarnwick
