#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class Toggle;
struct AvatarUIData;

/// One picture of the picker. Its frame is tinted while it is the chosen one.
class AvatarToggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const AvatarUIData& avatar);
    void OnValueChange();

    const std::string& AvatarId() const { return m_avatarId; }
    Ref<Toggle> GetToggle() const { return m_toggle; }

private:
    Ref<Toggle> m_toggle;
    Ref<Image> m_frame;
    Ref<Image> m_icon;
    std::string m_avatarId;
};

/// A grid from which the player picks one of the avatars that are open to them.
class AvatarsList final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Makes the toggles, once the two fields below are set.
    void Build();
    /// Nothing while no toggle is on.
    std::optional<std::string> GetSelectedAvatar() const;

    /// The avatar to start with; the first one when it is not on offer.
    std::string AvatarName;
    /// A new profile owns nothing yet, so it is offered the free avatars only.
    bool IsAddProfile = false;
    std::vector<Ref<AvatarToggle>> AvatarObjects;
    Event<> OnAvatarsReady;

private:
    Ref<AvatarToggle> m_avatarTemplate;
    Ref<Transform> m_avatarsParent;
};

} // namespace tarnwick
