/*
 * Looks up the focused object in every Update and passes the enlarged scale from button to button.
 * m_previousButton carries the state between frames: Update changes scales only when the focused
 * button differs from it. HighlightFirstButton sets the same field, so that Update later shrinks
 * that button too.
 */
#include "framework/components/GamepadUISelectScaler.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GamepadUISelectScaler);

namespace {

constexpr float HighlightScale = 1.1f;
constexpr float TermsHighlightScale = 1.25f;
constexpr float FirstFocusDelay = 0.05f;

void ShowShadows(Ref<Button> button)
{
    if (const Ref<ButtonBase> styled = button->GetComponent<ButtonBase>()) {
        styled->SetShadowsActive(true);
    }
}

bool ControllerMovesFocus()
{
    const Ref<GameController> game = GameController::Find();
    // Without a game nothing counts as covering the buttons, and the input device alone decides.
    const bool isCovered = game && (game->IsShopOpen || game->IsProfileSelectionOpen);
    return !isCovered && InputManager::IsController();
}

} // namespace

void GamepadUISelectScaler::Describe(Fields& fields)
{
    fields.Add("m_firstButton", m_firstButton);
    fields.Add("m_termsPopup", m_termsPopup);
}

void GamepadUISelectScaler::HighlightButton(Ref<Button> button) const
{
    button->GetTransform()->SetLocalScale(m_termsPopup ? TermsHighlightScale : HighlightScale);
}

void GamepadUISelectScaler::UnHighlightButton(Ref<Button> button)
{
    if (button) {
        button->GetTransform()->SetLocalScale(1.0f);
    }
}

void GamepadUISelectScaler::HighlightFirstButton()
{
    m_previousButton = m_firstButton->GetComponent<Button>();
    HighlightButton(m_previousButton);
    ShowShadows(m_previousButton);
}

void GamepadUISelectScaler::Start()
{
    Invoke(FirstFocusDelay, [this] { EventSystemManager::SetButtonActiveForGamePad(m_firstButton); });
}

void GamepadUISelectScaler::Update()
{
    const Ref<GameObject> selected
        = ControllerMovesFocus() ? EventSystemManager::CurrentSelectedSceneObject() : nullptr;
    // While the focus is not the controller's to move, or nothing is selected, the last button
    // keeps its scale.
    if (!selected) {
        return;
    }
    const Ref<Button> button = selected->GetComponent<Button>();
    // Two selections in a row without a Button also end here, as both are null.
    if (button == m_previousButton) {
        return;
    }
    if (button) {
        HighlightButton(button);
        if (m_termsPopup) {
            ShowShadows(button);
        }
    }
    // The exchange stores the new button and returns the old one to be shrunk. An object without a
    // Button stores null, so the old button still shrinks.
    UnHighlightButton(std::exchange(m_previousButton, button));
}

} // namespace tarnwick
