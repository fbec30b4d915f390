/*
 * Builds the leaderboard's rows and slides their panel between closed, at a height of 0, and open,
 * at its own height. Toggle animates the change while ForceShowHide jumps to it, and both leave
 * the state in m_isOpen. Rows and scroller become usable when an opening ends, and the links
 * between the arrow button and the first row change with the state. Profile edits are passed on to
 * the matching row.
 */
#include "hud/leaderboard/LeaderboardPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/profiles/ProfileEditPopup.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/runtime/RoutineRunner.h"
#include "hud/leaderboard/LeaderboardEntryUI.h"
#include "hud/leaderboard/ShowHideLeaderboardButton.h"
#include "menus/scrolling/LeaderboardEntryScroller.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardPopup);

void LeaderboardPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_showHideButton", m_showHideButton);
    fields.Add("m_panel", m_panel);
    fields.Add("m_scrollViewContent", m_scrollViewContent);
    fields.Add("m_entryTemplate", m_entryTemplate);
    fields.Add("m_tweenTime", m_tweenTime);
    fields.Add("m_entryScroller", m_entryScroller);
}

void LeaderboardPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The content is passed on without a move, because the entries are read from it just below.
    Popup::Init(host, content);
    if (const auto* entries = std::any_cast<Entries>(&content)) {
        InitEntries(*entries);
    }
    ProfileEditPopup::OnProfileEditCallback.Add(this, &LeaderboardPopup::OnProfileEdited);
}

// True tells that the press was meant for the open panel, even if Toggle ignores it during a
// slide.
bool LeaderboardPopup::OnBackButtonPressed()
{
    const bool wasOpen = m_isOpen;
    if (wasOpen) {
        Toggle();
    }
    return wasOpen;
}

void LeaderboardPopup::InitEntries(const Entries& entries)
{
    std::vector<Ref<Button>> buttons;
    for (const LeaderboardEntryInfo& entry : entries) {
        const Ref<LeaderboardEntryUI> row = Instantiate(m_entryTemplate, m_scrollViewContent);
        row->GetGameObject()->SetName(LeaderboardEntryName);
        buttons.push_back(row->GetButton());
        // The size is read after the button was added, so the first row gets position 1.
        row->SetView(m_scrollViewContent, static_cast<int>(buttons.size()), entry);
        m_entries.push_back(row);
    }
    m_entryScroller->SetButtonsList(std::move(buttons));
    // Rows start disabled and are enabled by OnSlideEnded once the panel is open.
    SetEntriesButtonEnabled(false);
}

void LeaderboardPopup::SetControllerNavigationType(ControllerNavigationType type)
{
    // Stored first, because FreeArrow chooses its timing by it.
    m_controllerNavigationType = type;
    if (type == ControllerNavigationType::PostGameComplete) {
        // Only the horizontal position is reset; the vertical one tells open from closed.
        m_panel->SetAnchoredPosition({0.0f, m_panel->AnchoredPosition().y});
    } else {
        FreeArrow();
    }
    m_entryScroller->SetNavigation(type);
}

void LeaderboardPopup::SetVisualState(DefaultVisualState state)
{
    ForceShowHide(state != DefaultVisualState::Closed);
    m_showHideButton->SetButtonVisuals(m_isOpen);
}

void LeaderboardPopup::Toggle()
{
    // A slide must end before the next begins, and a leaderboard without rows doesn't open this
    // way.
    if (IsTweening() || m_entries.empty()) {
        return;
    }
    TweenPanel();
    m_showHideButton->SetButtonVisuals(m_isOpen);
}

void LeaderboardPopup::TweenPanel()
{
    // Flipped before anything else: the target, the sound and OnSlideEnded all go by the new
    // state.
    m_isOpen = !m_isOpen;
    if (m_isOpen) {
        LinkArrowToRows();
    } else {
        FreeArrow();
        // The focus moves to the arrow before the rows are disabled, so that it doesn't stay on a
        // row that is sliding away.
        EventSystemManager::SetButtonActiveForGamePad(ShowHideArrowButton());
        SetEntriesButtonEnabled(false);
        m_entryScroller->SetEnabled(false);
    }
    // Axis 1 is the vertical one: a panel 400 high slides from 0 to 400 when opening, and back to
    // 0 when closing.
    m_panelActiveTween = Tweens::MoveAnchoredAxis(m_panel, 1, m_isOpen ? OpenPosition() : 0.0f, m_tweenTime)
                             .SetEase(Ease::OutCubic)
                             .Unscaled()
                             .OnComplete(this, &LeaderboardPopup::OnSlideEnded);
    AudioWrapper::Instance()->PostEvent(m_isOpen ? "UI/Popup/Default/Open" : "UI/Popup/Default/Close");
}

void LeaderboardPopup::OnSlideEnded()
{
    if (m_isOpen) {
        SetEntriesButtonEnabled(true);
        m_entryScroller->SetEnabled(true);
    } else {
        // Reset only after the panel has closed, so the rows don't jump while they are still
        // sliding.
        m_entryScroller->ResetScroll();
    }
}

void LeaderboardPopup::ForceShowHide(bool show)
{
    m_isOpen = show;
    // A running slide would otherwise go on moving the panel away from the position set next.
    m_panelActiveTween.Cancel();
    m_panel->SetAnchoredPosition({m_panel->AnchoredPosition().x, show ? OpenPosition() : 0.0f});
    if (show) {
        LinkArrowToRows();
        // No tween ends here to call it, so the rows and the scroller are enabled directly.
        OnSlideEnded();
    }
}

void LeaderboardPopup::LinkArrowToRows()
{
    if (m_entries.empty()) {
        return;
    }
    const Ref<Button> firstRow = m_entries.front()->GetButton();
    // After a completed game the arrow keeps automatic navigation; otherwise down leads to the
    // first row. Up from that row leads to the arrow in both cases.
    if (m_controllerNavigationType == ControllerNavigationType::PostGameComplete) {
        FreeArrow();
    } else {
        m_showHideButton->SetDownNavigation(firstRow);
    }
    UIExtensions::SetUpNavigation(firstRow, ShowHideArrowButton());
}

void LeaderboardPopup::FreeArrow()
{
    const auto free = [this] { m_showHideButton->SetButtonNavigationType(NavigationMode::Automatic); };
    if (m_controllerNavigationType == ControllerNavigationType::PostGameComplete) {
        free();
    } else {
        // Takes effect one frame later, so until then the arrow keeps the navigation it had.
        RoutineRunner::DoNextFrame(this, free);
    }
}

void LeaderboardPopup::SetEntriesButtonEnabled(bool enabled)
{
    for (const Ref<LeaderboardEntryUI>& row : m_entries) {
        row->GetButton()->SetEnabled(enabled);
        // Undoes the enlargement that a focused row may still have.
        row->GetTransform()->SetLocalScale(1.0f);
    }
}

void LeaderboardPopup::OnProfileEdited(const PlayerInfo& info)
{
    for (const Ref<LeaderboardEntryUI>& row : m_entries) {
        // OriginalName identifies the player, as the edit may have changed the shown name. The
        // first match ends the search, and an unlisted player changes nothing.
        if (row->EntryProfile()->OriginalName == info.OriginalName) {
            row->UpdateEntryProfile(info.Name, info.Avatar);
            return;
        }
    }
}

float LeaderboardPopup::OpenPosition() const
{
    // Read from the panel at each use, so a changed height counts from the next opening on.
    return m_panel->Size().y;
}

Ref<Button> LeaderboardPopup::ShowHideArrowButton() const
{
    return m_showHideButton->ArrowButton();
}

} // namespace tarnwick
