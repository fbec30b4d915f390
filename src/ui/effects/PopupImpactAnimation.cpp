/*
 * Knocks a panel out of its pose and springs it back. Awake finds the panel and stores its rest
 * pose; Play adds the offset, turn and squash to the present pose and tweens all three back to the
 * stored one.
 */
#include "ui/effects/PopupImpactAnimation.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

REGISTER_COMPONENT(PopupImpactAnimation);

void PopupImpactAnimation::Describe(Fields& fields)
{
    fields.Add("m_panel", m_panel);
    fields.Add("m_offsetX", m_offsetX);
    fields.Add("m_offsetY", m_offsetY);
    fields.Add("m_rotationZ", m_rotationZ);
    fields.Add("m_squishX", m_squishX);
    fields.Add("m_squishY", m_squishY);
    fields.Add("m_recoverDuration", m_recoverDuration);
}

void PopupImpactAnimation::CaptureRestState()
{
    if (m_rectTransform) {
        m_restPos = m_rectTransform->AnchoredPosition();
        m_restRotZ = m_rectTransform->LocalAngle();
        m_restScale = m_rectTransform->LocalScale();
    }
}

void PopupImpactAnimation::Play()
{
    const Ref<RectTransform> rect = m_rectTransform;
    if (!rect) {
        return;
    }
    // A layout may have moved the panel since it last bumped.
    if (!Tweens::IsTweening(rect)) {
        CaptureRestState();
    }
    Tweens::Cancel(rect);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(m_offsetX, m_offsetY));
    rect->Rotate(m_rotationZ);
    // By default a scale of 1 becomes 0.94 wide and 1.05 high.
    rect->SetLocalScale(rect->LocalScale() * Vec3(m_squishX, m_squishY, 1.0f));
    // The targets are the stored values, so hits in quick succession still end at the same place.
    for (const Tween& tween : {Tweens::MoveAnchored(rect, m_restPos, m_recoverDuration),
             Tweens::RotateLocal(rect, m_restRotZ, m_recoverDuration),
             Tweens::Scale(rect, m_restScale, m_recoverDuration)}) {
        tween.SetEase(Ease::OutElastic).Unscaled();
    }
}

void PopupImpactAnimation::Awake()
{
    m_rectTransform = RectTransform::Of(m_panel ? m_panel : GetGameObject());
    CaptureRestState();
}

} // namespace tarnwick
