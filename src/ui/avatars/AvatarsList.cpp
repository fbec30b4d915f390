/*
 * Fills the picker with one toggle per avatar on offer and reads the choice back from the toggles
 * themselves. AvatarName and IsAddProfile must be set before Build, which reads them while it goes
 * through the catalogue.
 */
#include "ui/avatars/AvatarsList.h"

#include "features/carnival/AvatarsController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace tarnwick {
namespace {

constexpr Color ChosenTint{1.0f, 83.0f / 255.0f, 59.0f / 255.0f, 1.0f};
constexpr Color PlainTint{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

REGISTER_COMPONENT(AvatarToggle);
REGISTER_COMPONENT(AvatarsList);

void AvatarToggle::Describe(Fields& fields)
{
    fields.Add("m_toggle", m_toggle);
    fields.Add("m_frame", m_frame);
    fields.Add("m_icon", m_icon);
    fields.Method("OnValueChange", this, &AvatarToggle::OnValueChange);
}

void AvatarToggle::Show(const AvatarUIData& avatar)
{
    m_avatarId = avatar.avatarId;
    m_icon->SetSprite(avatar.icon);
    GetGameObject()->SetName(m_avatarId);
    // Activated last, so a copy of an inactive template appears only once its picture is set.
    GetGameObject()->SetActive(true);
}

void AvatarToggle::OnValueChange()
{
    m_frame->SetColor(m_toggle->IsOn() ? ChosenTint : PlainTint);
}

void AvatarsList::Describe(Fields& fields)
{
    fields.Add("m_avatarTemplate", m_avatarTemplate);
    fields.Add("m_avatarsParent", m_avatarsParent);
}

void AvatarsList::Build()
{
    const Ref<AvatarsController> avatars = AvatarsController::Instance();
    for (const AvatarUIData& avatar : avatars->AvatarByPurchaseOrder()) {
        // Free and legacy avatars pass at once; others need an existing profile to which they are
        // available or activated.
        if (!avatar.IsFreeOrLegacy() && (IsAddProfile || !avatars->IsAvatarAvailableOrActivated(avatar.avatarId))) {
            continue;
        }
        const Ref<AvatarToggle> item = AvatarObjects.emplace_back(Instantiate(m_avatarTemplate, m_avatarsParent));
        item->Show(avatar);
        // The size counts toggles made, not catalogue entries, so skipped avatars do not matter.
        // The first is turned on at once because a match for AvatarName may never come.
        if (AvatarObjects.size() == 1 || avatar.avatarId == AvatarName) {
            item->GetToggle()->SetIsOn(true);
        }
    }
    // Raised after the loop, so listeners find AvatarObjects filled.
    OnAvatarsReady.Raise();
}

std::optional<std::string> AvatarsList::GetSelectedAvatar() const
{
    for (const Ref<AvatarToggle>& item : AvatarObjects) {
        if (item->GetToggle()->IsOn()) {
            return item->AvatarId();
        }
    }
    return std::nullopt;
}

} // namespace tarnwick
