/*
 * Poses the stick from a single number, the contraction, which ApplyContraction turns into spring
 * scale, body height and collider outline. The full-stretch pose is cached once, and each later
 * pose is worked out from that cache, so errors do not build up. Landing, rest and release each
 * replace the running tween, which feeds ApplyContraction over time. The resulting sink is kept
 * for the boss logic to read, and trigger contacts with blocks are passed on as an event.
 */
#include "bosses/hitpoints/BossTheHeistPogoStick.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(BossTheHeistPogoStick);

namespace {

// Leaves the springs at least a hundredth of their height, so their scale never reaches zero.
constexpr float MaxContraction = 0.99f;
// Stands in for a duration of zero or less, so the tween gets a positive length.
constexpr float ShortestTween = 0.0001f;
/// Units above the lowest point of the outline within which a point stays on the ground.
constexpr float BottomMargin = 0.05f;

} // namespace

// Each part may be left unset; the code that uses it checks first and moves the rest.
void BossTheHeistPogoStick::Describe(Fields& fields)
{
    fields.Add("m_BodySpriteHolder", m_BodySpriteHolder);
    fields.Add("m_Spring1", m_Spring1);
    fields.Add("m_Spring2", m_Spring2);
    fields.Add("m_SpringSpriteRenderer", m_SpringSpriteRenderer);
    fields.Add("m_BodyPolygonCollider", m_BodyPolygonCollider);
    fields.Add("m_RestContraction", m_RestContraction);
    fields.Add("m_ContractionCurve", m_ContractionCurve);
    fields.Add("m_ReleaseDuration", m_ReleaseDuration);
    fields.Add("m_DefaultContractDuration", m_DefaultContractDuration);
}

void BossTheHeistPogoStick::Start()
{
    // The parts have their places from the template by now.
    if (!m_HasCachedInitialState) {
        CacheInitialState();
    }
}

// Must run while the stick is at full stretch, since these values become contraction 0. Methods
// that move the springs call it themselves if they come before Start.
void BossTheHeistPogoStick::CacheInitialState()
{
    if (m_BodySpriteHolder) {
        m_MaxStretchBodyLocalPos = m_BodySpriteHolder->LocalPosition();
    }
    if (m_Spring1) {
        m_MaxStretchSpring1LocalPos = m_Spring1->LocalPosition();
        m_MaxStretchSpring1LocalScale = m_Spring1->LocalScale();
    }
    if (m_Spring2) {
        m_MaxStretchSpring2LocalPos = m_Spring2->LocalPosition();
        m_MaxStretchSpring2LocalScale = m_Spring2->LocalScale();
    }
    if (m_BodyPolygonCollider) {
        m_MaxStretchPolygonPath = m_BodyPolygonCollider->GetPath(0);
        m_IsBottomPoint = FindBottomPoints(m_MaxStretchPolygonPath);
        m_ModifiedPolygonPath = m_MaxStretchPolygonPath;
    }
    const Asset<Sprite>& spring = m_SpringSpriteRenderer ? m_SpringSpriteRenderer->GetSprite() : Asset<Sprite>();
    // The first spring's height sets how far everything sinks: a sprite 2 units high at scale 1.5
    // gives 3. Without a sprite the sink stays 0, though the springs still squash.
    m_SpringMaxHeight = spring ? spring->Size().y * m_MaxStretchSpring1LocalScale.y : 0.0f;
    m_HasCachedInitialState = true;
}

// Marks the points that stay put as the stick sinks. With heights -1.00, -0.97 and -0.90 the limit
// is -0.95, so the first two are marked. An empty path gives an empty list.
std::vector<bool> BossTheHeistPogoStick::FindBottomPoints(const std::vector<Vec2>& path)
{
    std::vector<bool> bottom(path.size(), false);
    if (path.empty()) {
        return bottom;
    }
    const float lowest = std::ranges::min(path, {}, &Vec2::y).y;
    for (std::size_t i = 0; i < path.size(); ++i) {
        bottom[i] = path[i].y <= lowest + BottomMargin;
    }
    return bottom;
}

void BossTheHeistPogoStick::ApplyContraction(float contraction)
{
    if (!m_HasCachedInitialState) {
        CacheInitialState();
    }
    // At contraction 0.5 and a height of 3, body and upper outline drop 1.5.
    const float c = std::clamp(contraction, 0.0f, MaxContraction);
    const float sink = c * m_SpringMaxHeight;
    m_CurrentSink = sink;
    if (m_BodySpriteHolder) {
        m_BodySpriteHolder->SetLocalPosition(m_MaxStretchBodyLocalPos - Vec3(0.0f, sink, 0.0f));
    }
    const auto squash = [c, sink](const Ref<Transform>& spring, Vec3 position, Vec3 scale) {
        if (spring) {
            spring->SetLocalScale(Vec3(scale.x, (1.0f - c) * scale.y, scale.z));
            // Moving down by half the sink keeps the lower end of a spring with a centred sprite
            // in place while its top comes down: 0.75 for a sink of 1.5.
            spring->SetLocalPosition(position - Vec3(0.0f, sink / 2.0f, 0.0f));
        }
    };
    squash(m_Spring1, m_MaxStretchSpring1LocalPos, m_MaxStretchSpring1LocalScale);
    squash(m_Spring2, m_MaxStretchSpring2LocalPos, m_MaxStretchSpring2LocalScale);
    if (m_BodyPolygonCollider && !m_MaxStretchPolygonPath.empty()) {
        for (std::size_t i = 0; i < m_MaxStretchPolygonPath.size(); ++i) {
            // The foot's points keep their height, so the squash does not lift the collider off
            // the ground.
            m_ModifiedPolygonPath[i] = m_MaxStretchPolygonPath[i] - Vec2(0.0f, m_IsBottomPoint[i] ? 0.0f : sink);
        }
        m_BodyPolygonCollider->SetPath(0, m_ModifiedPolygonPath);
    }
}

// Read back from the first spring's scale, so a new tween can start from the pose an interrupted
// one left. Without that spring it gives 0, full stretch.
float BossTheHeistPogoStick::CurrentContraction() const
{
    if (!m_Spring1 || m_MaxStretchSpring1LocalScale.y == 0.0f) {
        return 0.0f;
    }
    return 1.0f - m_Spring1->LocalScale().y / m_MaxStretchSpring1LocalScale.y;
}

void BossTheHeistPogoStick::TweenContraction(float from, float to, float seconds, Ease ease, bool useCurve)
{
    // Two tweens at once would both write the pose.
    m_ActiveTween.Cancel();
    const Ref<BossTheHeistPogoStick> self = this;
    if (useCurve) {
        const AnimationCurve curve = m_ContractionCurve;
        // Here the tween's value is the curve's time, and the curve's result is the contraction.
        // The default curve starts at 0.5, the resting squash, and ends at 1, which is capped at
        // 0.99.
        m_ActiveTween = Tweens::Value(this, from, to, std::max(seconds, ShortestTween), [self, curve](float t) {
            if (self) {
                self->ApplyContraction(curve.Evaluate(t));
            }
        });
    } else {
        m_ActiveTween = Tweens::Value(this, from, to, std::max(seconds, ShortestTween), [self](float value) {
            if (self) {
                self->ApplyContraction(value);
            }
        }).SetEase(ease);
    }
    m_ActiveTween.OnComplete(this, [self, to, useCurve] {
        // Ends exactly on the target, so a release leaves a sink of exactly 0, which BounceRoutine
        // compares against. With the curve, the target is a time and not a contraction, so it is
        // not applied.
        if (!useCurve) {
            self->ApplyContraction(to);
        }
        self->m_ActiveTween = Tween();
    });
}

void BossTheHeistPogoStick::FullyContractSprings(float duration)
{
    if (!m_HasCachedInitialState) {
        CacheInitialState();
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/SpringBox/Land", GetGameObject());
    TweenContraction(0.0f, 1.0f, duration, Ease::Linear, true);
}

void BossTheHeistPogoStick::ContractSpringsToRestHeight(bool animate)
{
    if (!m_HasCachedInitialState) {
        CacheInitialState();
    }
    // Also needed for the instant pose, which a running tween would overwrite on its next step.
    m_ActiveTween.Cancel();
    m_ActiveTween = Tween();
    if (!animate) {
        ApplyContraction(m_RestContraction);
        return;
    }
    TweenContraction(CurrentContraction(), m_RestContraction, m_DefaultContractDuration, Ease::OutQuad, false);
}

void BossTheHeistPogoStick::ReleaseSprings()
{
    // With nothing cached the springs have not been moved yet and are still at full stretch.
    if (!m_HasCachedInitialState) {
        return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/SpringBox/Jump", GetGameObject());
    TweenContraction(CurrentContraction(), 0.0f, m_ReleaseDuration, Ease::OutQuad, false);
}

// Colliders whose object has no BlockObject do not count as ground. Picking one landing out of the
// repeated calls is left to the listener.
void BossTheHeistPogoStick::OnTriggerStay2D(Ref<Collider2D> other)
{
    if (other && other->GetComponent<BlockObject>()) {
        CollidedWithGround.Raise();
    }
}

// Stops the tween so that it no longer changes the pose; the sink reads 0 until the next
// ApplyContraction.
void BossTheHeistPogoStick::OnDisable()
{
    m_ActiveTween.Cancel();
    m_ActiveTween = Tween();
    m_CurrentSink = 0.0f;
}

} // namespace tarnwick
