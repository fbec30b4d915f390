#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class Animator;
class LocalizedRichTextText;

/// A hint that slides in from above while the player aims something, and leaves when the aiming ends.
class AimingHintPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

private:
    Ref<RectTransform> m_contentObject;
    std::optional<Vec2> m_restPosition;
};

class HammerPowerupPopup final : public AimingHintPopup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
};

/// The painting eagle's hint: she laughs and jumps away before it closes.
class SkarraPopup final : public AimingHintPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void SetControllerMode(bool isController);

private:
    void OnStart() override;
    void MakeLaugh();
    void MakeJump();
    void OnJumpCompleted();
    void PlayThen(std::string_view clip, void (SkarraPopup::*next)());

    Ref<LocalizedRichTextText> titleText;
    Ref<Animator> skarraAnimator;
    Ref<GameObject> skarraSprite;
};

} // namespace tarnwick
