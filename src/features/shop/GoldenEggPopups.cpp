/*
 * Runs two popups and a button that go with finding a golden egg. The acquisition popup picks its
 * picture from the content it is given, and the end of its animation raises an event that
 * `GoldenEggsController` listens for. That controller may answer by showing the tutorial popup,
 * which the button here also opens on request.
 */
#include "features/shop/GoldenEggPopups.h"

#include "audio/AudioWrapper.h"
#include "features/shop/GoldenEggsController.h"
#include "framework/shell/GameEvents.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggAcquisitionPopup);
REGISTER_COMPONENT(GoldenEggsTutorialPopup);
REGISTER_COMPONENT(GoldenEggsTutorialButton);

void GoldenEggAcquisitionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_eggImage", m_eggImage);
    fields.Add("m_mooncakeImage", m_mooncakeImage);
    fields.Add("m_mooncakeCountText", m_mooncakeCountText);
    fields.Method("OnAnimationFinished", this, &GoldenEggAcquisitionPopup::OnAnimationFinished);
}

void GoldenEggAcquisitionPopup::Init(Ref<PopupHost> host, std::any content)
{
    const auto* mooncake = std::any_cast<GoldenEggsController::MooncakeInfo>(&content);
    // Passed on as a copy, not moved: `mooncake` points into this `content` and is still read
    // below.
    Popup::Init(host, content);
    AudioWrapper::Instance()->PostEvent("UI/GoldenEgg/Collect");
    // The cast gives null when the content is empty or of another type; the images and the count
    // then stay as the popup was built.
    if (!mooncake) {
        return;
    }
    if (m_eggImage) {
        m_eggImage->GetGameObject()->SetActive(false);
    }
    if (m_mooncakeImage) {
        m_mooncakeImage->GetGameObject()->SetActive(true);
    }
    if (m_mooncakeCountText) {
        m_mooncakeCountText->SetText(fmt::format("{0} / {1}", mooncake->acquired, mooncake->total));
        m_mooncakeCountText->GetGameObject()->SetActive(true);
    }
}

void GoldenEggAcquisitionPopup::OnAnimationFinished()
{
    // `exchange` sets the flag and returns its old value, so a repeated call neither raises the
    // event nor closes again.
    if (std::exchange(m_finished, true)) {
        return;
    }
    GameEvents::GamePlay::GoldenEggAcquisitionAnimationShown.Raise();
    Close();
}

void GoldenEggsTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    GameEvents::TutorialPopupEvents::TutorialPopupsOpened.Raise();
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetJoyStickMap(JoyStickMap::UI);
    }
    BeginModal();
    TweenIn();
}

void GoldenEggsTutorialPopup::Close()
{
    // A call while the popup is already disappearing ends here, so Closed and Seen are not raised
    // a second time for it.
    if (IsDisappearing()) {
        return;
    }
    MenuDialog::Close();
    GameEvents::TutorialPopupEvents::TutorialPopupsClosed.Raise();
    GameEvents::TutorialPopupEvents::TutorialPopupsSeen.Raise();
}

Ref<GameObject> GoldenEggsTutorialPopup::GetCheckButton()
{
    const Ref<Button> ok = OkButton();
    return ok ? ok->GetGameObject() : nullptr;
}

void GoldenEggsTutorialButton::OnClick()
{
    // Returns before the base class handles the click, so a blocked click has no effect at all.
    if (PopupHost::Get<GoldenEggsPage3UnlockPopup>()) {
        return;
    }
    ButtonBase::OnClick();
    PopupHost::Show<GoldenEggsTutorialPopup>();
}

} // namespace tarnwick
