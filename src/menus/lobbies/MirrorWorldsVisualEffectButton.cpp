/*
 * Flips the player's choice of the mirror worlds' effect and keeps the views of it in step. The
 * choice is kept by MirrorWorldEffect, not by the button. A click changes it there first, and then
 * the button's pictures and the effect on the UI camera are brought up to date from it.
 */
#include "menus/lobbies/MirrorWorldsVisualEffectButton.h"

#include "menus/lobbies/SmallLobbyPopups.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"
#include "view/scenery/MirrorWorldEffect.h"
#include "view/scenery/MirrorWorldEffectUI.h"

namespace tarnwick {

REGISTER_COMPONENT(MirrorWorldsVisualEffectButton);

void MirrorWorldsVisualEffectButton::SetMirrorWorldBackgroundStatus(bool disable)
{
    if (const Ref<GameObject> camera = GameObject::FindWithTag("UICamera")) {
        camera->GetComponent<MirrorWorldEffectUI>()->SetEffectActive(!disable && MirrorWorldEffect::EffectDesired());
    }
}

void MirrorWorldsVisualEffectButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_backdropEffect", m_backdropEffect);
    fields.Add("onImage", onImage);
    fields.Add("offImage", offImage);
}

void MirrorWorldsVisualEffectButton::Start()
{
    ButtonBase::Start();
    ShowChoice();
}

void MirrorWorldsVisualEffectButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<MirrorWorldsEffectTogglePopup>();
    // The choice must be flipped before ShowChoice, which reads it back and would otherwise draw
    // the old state.
    MirrorWorldEffect::SetEffectDesired(!MirrorWorldEffect::EffectDesired());
    Log::Info("MirrorVFX = {}", MirrorWorldEffect::EffectDesired());
    ShowChoice();
    if (const Ref<GameObject> camera = GameObject::FindWithTag("UICamera")) {
        camera->GetComponent<MirrorWorldEffect>()->FollowChoice();
    }
}

void MirrorWorldsVisualEffectButton::ShowChoice()
{
    m_backdropEffect->SetEffectActive(MirrorWorldEffect::EffectDesired());
    // While the effect is wanted, offImage is shown, since the next click turns it off.
    onImage->SetActive(!MirrorWorldEffect::EffectDesired());
    offImage->SetActive(MirrorWorldEffect::EffectDesired());
}

} // namespace tarnwick
