/*
 * Reacts to pointer, focus and click events with scale tweens, sounds and shadows. Awake records
 * the resting scale and subscribes OnClick, so an override of Awake has to call it. A press sets
 * m_isPressed, and the enter, exit and release handlers act only while it is set. The shadow pulse
 * is a chain of fades, each starting the next on completion, that goes on until its tweens are
 * cancelled.
 */
#include "ui/buttons/ButtonBase.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ButtonBase);
REGISTER_COMPONENT(ScaleAnimateButton);

namespace {

constexpr std::string_view PressSound = "UI/Buttons/Back";
constexpr std::string_view ClickSound = "UI/Buttons/Default";

} // namespace

void ButtonBase::Describe(Fields& fields)
{
    fields.Add("m_buttonGraphicsRoot", m_buttonGraphicsRoot);
    fields.Add("m_animated", m_animated);
    fields.Add("m_scaleOnSelect", m_scaleOnSelect);
    fields.Add("m_playSoundOnEvent", m_playSoundOnEvent);
    fields.Add("m_useCustomShadow", m_useCustomShadow);
    fields.Add("m_customShadowSprite", m_customShadowSprite);
    fields.Add("m_shadows", m_shadows);
    fields.Add("m_flipShadowDistanceX", m_flipShadowDistanceX);
}

Ref<Button> ButtonBase::GetButton() const
{
    return GetComponent<Button>();
}

// The root is resolved on first use and then kept, so children added or reordered later do not
// change it.
Ref<GameObject> ButtonBase::ButtonGraphicsRoot()
{
    if (!m_buttonGraphicsRoot) {
        const Ref<Transform> transform = GetTransform();
        m_buttonGraphicsRoot = (transform->ChildCount() > 0 ? transform->Child(0) : transform)->GetGameObject();
    }
    return m_buttonGraphicsRoot;
}

// Only stores the value; the object takes it on with the next scale tween.
void ButtonBase::SetScale(Vec2 newScale)
{
    m_originalScale = Vec3(newScale, 0.0f);
}

bool ButtonBase::IsInteractable() const
{
    return m_interactableOverride && GetButton()->Interactable();
}

// The button's own switch wins: with m_interactableOverride false, a state of true still leaves it
// off.
void ButtonBase::SetButtonInteractable(bool state)
{
    GetButton()->SetInteractable(state && m_interactableOverride);
    // Switching off in mid-press ends the press here and restores the size, since the later
    // release will find m_isPressed false and do nothing.
    if (!state && std::exchange(m_isPressed, false)) {
        TweenScale(m_originalScale);
    }
}

void ButtonBase::SetButtonInteractableOverride(bool state)
{
    m_interactableOverride = state;
    GetButton()->SetInteractable(state);
}

void ButtonBase::OnClick()
{
    // The controller branch plays its sound whatever m_playSoundOnEvent says. From a resting scale
    // of 1 the button goes to 0.9 in 0.1 seconds and back in another 0.1.
    if (EventSystemManager::IsControllerMode()) {
        AudioWrapper::Instance()->PostEvent(PressSound);
        // A controller's click has no press before it, so the button dips by itself.
        TweenScale(m_originalScale * PressedSizePercentage);
        m_scaleTween.OnComplete(this, [this] { TweenScale(m_originalScale); });
    } else if (m_playSoundOnEvent == PlaySoundOnEvent::OnButtonClick) {
        AudioWrapper::Instance()->PostEvent(ClickSound);
    }
}

void ButtonBase::SetShadowsActive(bool active)
{
    // A custom shadow replaces the drop shadows, so they are left alone even when no sprite is
    // set.
    if (m_useCustomShadow) {
        if (m_customShadowSprite) {
            m_customShadowSprite->SetEnabled(active);
        }
        return;
    }
    for (const Ref<Shadow>& shadow : m_shadows) {
        shadow->SetEnabled(active);
    }
    TweenShadow(active);
}

void ButtonBase::DisableShadows()
{
    // Must come before the list is cleared, as it reaches the shadows through that list.
    SetShadowsActive(false);
    m_shadows.clear();
}

void ButtonBase::ActivateCustomShadow()
{
    if (m_customShadowSprite && EventSystemManager::IsControllerMode()) {
        m_customShadowSprite->SetEnabled(true);
    }
}

void ButtonBase::TweenShadow(bool tween)
{
    // Cancelling first keeps a second focus from running two pulses on the same shadow.
    ClearShadowTweens();
    for (const Ref<Shadow>& shadow : m_shadows) {
        const ButtonShadowSO& data = PopupHost::Instance()->ShadowEffectData();
        shadow->SetEffectColor(data.shadowColor.WithAlpha(data.tweenFromAlpha));
        // Flipping mirrors the horizontal offset only: a distance of (4, -4) becomes (-4, -4).
        shadow->SetEffectDistance(data.shadowDistance * Vec2(m_flipShadowDistanceX ? -1.0f : 1.0f, 1.0f));
        if (tween) {
            PlayTween(shadow, data);
        }
    }
}

void ButtonBase::ClearShadowTweens()
{
    // The loop walks the list it has taken out, while the member is already empty for new tweens.
    for (const Tween& tween : std::exchange(m_shadowTweens, {})) {
        tween.Cancel();
    }
}

void ButtonBase::PlayTween(Ref<Shadow> shadow, const ButtonShadowSO& data)
{
    // The lambdas hold their own copy of data, because they run long after the caller's reference
    // may have ended. With delays of 0.2 and 0.3 and fades of 0.5 each, one cycle lasts 1.5
    // seconds.
    TweenOut(shadow, data).OnComplete([this, shadow, data] {
        TweenIn(shadow, data).OnComplete([this, shadow, data] { PlayTween(shadow, data); });
    });
}

Tween ButtonBase::TweenOut(Ref<Shadow> shadow, const ButtonShadowSO& data)
{
    return FadeShadow(shadow, data.tweenFromAlpha, data.tweenToAlpha, data.tweenOutTime)
        .SetDelay(data.tweenOutStartDelay);
}

Tween ButtonBase::TweenIn(Ref<Shadow> shadow, const ButtonShadowSO& data)
{
    return FadeShadow(shadow, data.tweenToAlpha, data.tweenFromAlpha, data.tweenInTime)
        .SetDelay(data.tweenInStartDelay);
}

void ButtonBase::OnSelect()
{
    if (EventSystemManager::IsControllerMode()) {
        SetShadowsActive(true);
    }
}

void ButtonBase::OnDeselect()
{
    // Not tied to controller mode, so the shadows also go off if the player has changed input
    // device since the selection.
    SetShadowsActive(false);
}

void ButtonBase::OnPointerDown(const PointerEventData& event)
{
    if (!IsInteractable() || event.button == PointerButton::Right) {
        return;
    }
    m_isPressed = true;
    if (m_playSoundOnEvent == PlaySoundOnEvent::OnButtonDown) {
        AudioWrapper::Instance()->PostEvent(PressSound);
    }
    TweenScale(m_originalScale * PressedSizePercentage);
}

// A release counts only if the press was accepted and has not been ended by SetButtonInteractable.
void ButtonBase::OnPointerUp(const PointerEventData&)
{
    if (std::exchange(m_isPressed, false)) {
        TweenScale(m_originalScale);
    }
}

void ButtonBase::OnPointerEnter(const PointerEventData&)
{
    if (m_isPressed && IsInteractable()) {
        TweenScale(m_originalScale * PressedSizePercentage);
    }
}

void ButtonBase::OnPointerExit(const PointerEventData&)
{
    // Leaving while held restores the size but keeps m_isPressed, so coming back shrinks the
    // button again.
    if (m_isPressed && IsInteractable()) {
        TweenScale(m_originalScale);
    }
}

void ButtonBase::Awake()
{
    // Shadows found below are added to those already listed in the template.
    std::ranges::copy(GetComponentsInChildren<Shadow>(), std::back_inserter(m_shadows));
    // Turns off the Button's own state transition, leaving the feedback to this class.
    GetButton()->SetTransition(Selectable::Transition::None);
    SetScale(ButtonGraphicsRoot()->GetTransform()->LocalScale());
    GetButton()->onClick.Add(this, &ButtonBase::OnClick);
}

void ButtonBase::Start()
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->toggleButtonsInteractable.Add(this, &ButtonBase::SetButtonInteractable);
    }
}

void ButtonBase::OnDestroy()
{
    // The shadow fades are owned by this button and their handlers capture it, so they must not
    // outlive it.
    Tweens::Cancel(this);
}

void ButtonBase::TweenScale(Vec3 target)
{
    if (m_animated && m_scaleOnSelect) {
        // The previous tween is dropped so that two never pull the scale towards different
        // targets.
        m_scaleTween.Cancel();
        m_scaleTween = Tweens::Scale(ButtonGraphicsRoot(), target, TweenTime).SetEase(Ease::OutQuad).Unscaled();
    }
}

Tween ButtonBase::FadeShadow(Ref<Shadow> shadow, float from, float to, float seconds)
{
    const auto setAlpha = [shadow](float alpha) { shadow->SetEffectColor(shadow->EffectColor().WithAlpha(alpha)); };
    // Finished fades are removed here, otherwise the endless pulse would lengthen the list with
    // every cycle.
    std::erase_if(m_shadowTweens, [](const Tween& tween) { return !tween.IsRunning(); });
    return m_shadowTweens.emplace_back(Tweens::Value(shadow, from, to, seconds, setAlpha).OwnedBy(this).Unscaled());
}

} // namespace tarnwick
