#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

class Button;
class Image;
class Shadow;
struct ButtonShadowSO;

enum class PlaySoundOnEvent { Never, OnButtonDown, OnButtonClick };

/// Gives the `Button` on its object the game's feel: it shrinks while held, clicks, and shows the focus.
/// Each action of the game is a class that derives from it and overrides `OnClick`.
class ButtonBase : public Component, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    static constexpr float PressedSizePercentage = 0.9f;
    static constexpr float TweenTime = 0.1f;

    void Describe(Fields& fields) override;

    Ref<Button> GetButton() const;
    /// The object that is scaled: the one that was set, else the first child, else the button itself.
    Ref<GameObject> ButtonGraphicsRoot();
    Ref<GameObject> GetButtonGraphicsRoot() const { return m_buttonGraphicsRoot; }
    void SetButtonGraphicsRoot(Ref<GameObject> root) { m_buttonGraphicsRoot = root; }
    bool CanScaleOnSelect() const { return m_scaleOnSelect; }
    /// Sets the scale at rest, and with it the pressed one.
    virtual void SetScale(Vec2 newScale);

    bool IsInteractable() const;
    /// The switch that all buttons share; it cannot turn on one that its own switch has turned off.
    void SetButtonInteractable(bool state);
    /// The button's own switch.
    void SetButtonInteractableOverride(bool state);

    /// Plays the click's sound. An override calls this first.
    virtual void OnClick();

    void SetShadowsActive(bool active);
    /// Turns the drop shadows off for good.
    void DisableShadows();
    void ActivateCustomShadow();
    /// Resets the drop shadows and, with `tween`, starts their pulse.
    void TweenShadow(bool tween);
    void ClearShadowTweens();
    /// Fades the shadow out and in again, without end.
    void PlayTween(Ref<Shadow> shadow, const ButtonShadowSO& data);
    Tween TweenOut(Ref<Shadow> shadow, const ButtonShadowSO& data);
    Tween TweenIn(Ref<Shadow> shadow, const ButtonShadowSO& data);

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) final;
    void OnPointerExit(const PointerEventData& event) final;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool m_animated = true;
    bool m_scaleOnSelect = true;
    PlaySoundOnEvent m_playSoundOnEvent = PlaySoundOnEvent::OnButtonDown;

private:
    void TweenScale(Vec3 target);
    Tween FadeShadow(Ref<Shadow> shadow, float from, float to, float seconds);

    Ref<GameObject> m_buttonGraphicsRoot;
    bool m_useCustomShadow = false;
    Ref<Image> m_customShadowSprite;
    std::vector<Ref<Shadow>> m_shadows;
    bool m_flipShadowDistanceX = false;

    Vec3 m_originalScale{1.0f};
    Tween m_scaleTween;
    std::vector<Tween> m_shadowTweens;
    bool m_interactableOverride = true;
    bool m_isPressed = false;
};

/// A button with the common feel whose action is bound in its template.
class ScaleAnimateButton final : public ButtonBase {};

} // namespace tarnwick
