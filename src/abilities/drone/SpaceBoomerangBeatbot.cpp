/*
 * Grows the drone into view, shoves nearby blocks away once, then keeps it swaying, bobbing and
 * flashing until it is removed. CreateBeatbot runs the first two parts in one call; the looping
 * motion waits for the grow tween to complete. The scale tweens share one full size, which depends
 * on the flock flag, and the lamp follows the drone's actual scale rather than a timer of its own.
 * RemoveBeatbot ends the loops before shrinking the drone.
 */
#include "abilities/drone/SpaceBoomerangBeatbot.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

constexpr float GrowSeconds = 0.25f;
constexpr float SwayDegrees = 4.0f;
constexpr float SwaySeconds = 0.5f;
constexpr float BobHeight = 0.1f;
constexpr float BeatSeconds = 0.25f;
constexpr float BeatScale = 1.1f;
/// The share of the beat at which the drone lights up.
constexpr float LitScale = 1.05f;
constexpr float ImpulseShare = 0.05f;
constexpr float MinimumDistance = 0.1f;

} // namespace

REGISTER_COMPONENT(SpaceBoomerangBeatbot);

void SpaceBoomerangBeatbot::Describe(Fields& fields)
{
    fields.Add("m_beatbot", m_beatbot);
    fields.Add("m_beatBotSpriteRenderer", m_beatBotSpriteRenderer);
    fields.Add("m_beatBotOn", m_beatBotOn);
    fields.Add("m_beatBotOff", m_beatBotOff);
    fields.Add("m_explosionRadius", m_explosionRadius);
    fields.Add("m_pushImpulse", m_pushImpulse);
    fields.Add("m_maxAcceleration", m_maxAcceleration);
}

Vec3 SpaceBoomerangBeatbot::FullScale() const
{
    return Vec3(m_useAdjustedFlockValues ? 0.5f : 1.0f);
}

void SpaceBoomerangBeatbot::CreateBeatbot(GameModelTarnwick& model, bool flockAdjusted)
{
    // Set before SpawnBeatbot, because FullScale reads the flag for the grow tween and again later
    // for the beat.
    m_useAdjustedFlockValues = flockAdjusted;
    SpawnBeatbot();
    for (const Ref<BlockObject>& block : model.Blocks()) {
        if (block && block->GetGameObject()->ActiveInHierarchy()) {
            PushBlock(*block);
        }
    }
}

// The push falls off linearly to nothing at the radius and is capped by mass. With the defaults, a
// block 7.5 away gets 15000 * 0.05 * (1 - 7.5 / 15) = 375, but a block of mass 2 is held to 2 *
// 100 = 200. Blocks without a body, or marked to ignore explosions, are left alone.
void SpaceBoomerangBeatbot::PushBlock(BlockObject& block) const
{
    const Ref<Rigidbody2D> body = block.Body();
    if (!body || block.IgnoreExplosion()) {
        return;
    }
    const Vec2 offset = block.Position() - GetTransform()->Position2D();
    const float distance = std::max(Length(offset), MinimumDistance);
    if (distance >= m_explosionRadius) {
        return;
    }
    const float push = std::min(std::abs(m_pushImpulse * ImpulseShare * (1.0f - distance / m_explosionRadius)),
        body->Mass() * m_maxAcceleration);
    body->AddForce(Normalized(offset) * push, ForceMode2D::Impulse);
}

void SpaceBoomerangBeatbot::SpawnBeatbot()
{
    if (!m_beatbot) {
        return;
    }
    m_beatbot->GetTransform()->SetLocalScale(0.0f);
    Tweens::Scale(m_beatbot, FullScale(), GrowSeconds).OnComplete(this, &SpaceBoomerangBeatbot::AnimateBeatbot);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/BeatBot/Activate", GetGameObject());
}

void SpaceBoomerangBeatbot::AnimateBeatbot()
{
    const Vec3 full = FullScale();
    Tweens::Rotate(m_beatbot, SwayDegrees, SwaySeconds).SetEase(Ease::InOutSine).SetPingPong();
    Tweens::MoveLocalY(m_beatbot, m_beatbot->GetTransform()->LocalPosition().y + BobHeight, SwaySeconds)
        .SetEase(Ease::InOutQuad)
        .SetPingPong();
    Tweens::Scale(m_beatbot, full * BeatScale, BeatSeconds).SetEase(Ease::Punch).SetPingPong();
    // The tweened value is ignored: this tween only serves as a repeating callback that compares
    // the current height with the lit threshold. At a full scale of 0.5 the sprite switches on
    // above 0.525.
    Tweens::Value(m_beatbot, 0.0f, 1.0f, BeatSeconds,
        [this, full](float) {
            if (m_beatBotSpriteRenderer && m_beatbot) {
                const bool lit = m_beatbot->GetTransform()->LocalScale().y > LitScale * full.y;
                m_beatBotSpriteRenderer->SetSprite(lit ? m_beatBotOn : m_beatBotOff);
            }
        })
        .SetEase(Ease::Punch)
        .SetPingPong();
}

void SpaceBoomerangBeatbot::RemoveBeatbot()
{
    if (!m_beatbot) {
        return;
    }
    // The beat also writes the scale, so it has to stop before the shrink tween starts or the two
    // would compete.
    Tweens::Cancel(m_beatbot);
    const Ref<GameObject> beatbot = m_beatbot;
    Tweens::Scale(m_beatbot, 0.0f, GrowSeconds).OnComplete(this, [beatbot] {
        if (beatbot) {
            beatbot->SetActive(false);
        }
    });
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/BeatBot/Deactivate", GetGameObject());
}

} // namespace tarnwick
