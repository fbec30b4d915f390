/*
 * Buttons that show an on or off state by colour, and chips that act as one choice from a list. A
 * chip's SetButton stores the owner's callback, sets the label and turns the chip off; a click on
 * a chip that is off calls the owner and then turns it on.
 */
#include "ui/buttons/ToggleButton.h"

#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/ContentTag.h"
#include "vudid/birds/BirdType.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(BirdSelectionButton);
REGISTER_COMPONENT(PowerupSelectionButton);

void ToggleButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_buttonText", m_buttonText);
}

Ref<ColorToggleTag> ToggleButton::ToggleTag()
{
    if (!m_toggleColor) {
        // Looked up on first use and then kept. Inactive children count too, so a hidden tag is
        // found as well.
        m_toggleColor = GetComponentInChildren<ColorToggleTag>(Inactive::Include);
    }
    return m_toggleColor;
}

void ToggleButton::SetToggle(bool state)
{
    m_toggleState = state;
    ToggleTag()->SetContent(state);
}

void SelectionChip::OnClick()
{
    ToggleButton::OnClick();
    // A chip that is already on stays on, and its owner isn't called again.
    if (ToggleState()) {
        return;
    }
    if (m_onButtonPressedCallback) {
        m_onButtonPressedCallback();
    }
    // Comes after the callback, so the pressed chip ends up on even if the owner has just turned
    // every chip off.
    SetToggle(true);
}

void SelectionChip::SetUp(std::string_view label, std::function<void()> onPressed)
{
    m_onButtonPressedCallback = std::move(onPressed);
    m_buttonText->SetText(label);
    SetToggle(false);
}

void BirdSelectionButton::SetButton(BirdType birdType, std::function<void(Ref<BirdSelectionButton>)> callback)
{
    // Binds this button as the callback's argument, which leaves the call without arguments that
    // the chip stores.
    SetUp(EnumName(birdType), std::bind_front(std::move(callback), Ref(this)));
}

void PowerupSelectionButton::SetButton(
    PowerupId powerupId, std::function<void(Ref<PowerupSelectionButton>)> callback, bool isServerButton)
{
    m_isServerButton = isServerButton;
    SetUp(isServerButton ? "Server" : EnumName(powerupId), std::bind_front(std::move(callback), Ref(this)));
}

} // namespace tarnwick
