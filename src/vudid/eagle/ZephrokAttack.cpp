/*
 * Flies an eagle in a straight line at a target, smashing the blocks on its way, until it reaches
 * the ground or has flown too far. OnPhysicsStep moves it, gathers the points and calls HitGround
 * once; that shakes the camera, throws the pigs up, turns the eagle's flight upwards and starts
 * the delayed KillPigs. LateUpdate only draws, between the last two physics positions.
 */
#include "vudid/eagle/ZephrokAttack.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelData.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/camera/CameraShaker.h"
#include "vudid/birds/Bird.h"
#include "world/hazards/HeliumBalloon.h"

namespace tarnwick {
namespace {

constexpr float PigKillDelay = 1.0f;
constexpr float PigKillDamage = 1000.0f;

/// Returns the points.
int Smash(BlockObject& block)
{
    const Ref<Bird> bird = block.GetComponent<Bird>();
    // A bird still in play is removed without points, before the block rules below can apply to
    // it.
    if (bird && bird->BirdState() != Bird::State::EFinished) {
        bird->OnDelete();
        return 0;
    }
    if (block.Defence() >= EagleTools::DefenceThreshold) {
        return 0;
    }
    const float strength = block.Strength();
    // A block already broken past its strength, and not yet gone, has nothing left to score.
    const float left = std::max(strength, 0.0f);
    // The points are worked out before the hit, from the strength that the hit is about to take
    // away.
    const float points
        = Score::CalculateScore(left, block.MaxStrength(), left, static_cast<float>(block.PointsForDamage()));
    block.OnEagleHit(strength);
    return static_cast<int>(points);
}

void RemoveCan(const GameModelTarnwick& model)
{
    for (const Ref<Bird>& bird : model.Vudid()) {
        // One can goes for each attack, the first still in play. The id ZephrokBigSardine maps to
        // the same type, so a big can counts as well.
        if (bird && bird->GetBirdType() == BirdType::ZephrokSardine && bird->BirdState() != Bird::State::EFinished) {
            bird->OnDelete();
            return;
        }
    }
}

} // namespace

REGISTER_COMPONENT(ZephrokAttack);

void ZephrokAttack::Describe(Fields& fields)
{
    fields.Add("radius", m_radius);
    fields.Add("speed", m_speed);
    fields.Add("duration", m_duration);
    fields.Add("spinSpeedAfterHittingGround", m_spinSpeedAfterHittingGround);
    fields.Add("pigBounceVelocity", m_pigBounceVelocity);
    fields.Add("cameraShakeAmount", m_cameraShakeAmount);
    fields.Add("cameraShakeTime", m_cameraShakeTime);
    fields.Add("view", m_view);
    fields.Add("effects", m_effects);
    m_darkness.Describe(fields);
    fields.Add("switchToSpinningSprite", m_switchToSpinningSprite);
    fields.Add("divingSprite", m_divingSprite);
    fields.Add("spinningSprite", m_spinningSprite);
}

void ZephrokAttack::Init(Vec2 target)
{
    m_isDiving = true;
    m_startingPosition = GetTransform()->Position2D();
    m_position = m_startingPosition;
    m_previousPosition = m_startingPosition;
    m_velocity = Normalized(target - m_position) * m_speed;
    m_view->SetAngle(AngleOf(m_velocity));
    m_darkness.Cover();
}

int ZephrokAttack::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    // The old position moves into m_previousPosition in the same statement: at height 10, with a
    // vertical speed of -50 and a step of 0.02, the previous height becomes 10 and the new one 9.
    m_previousPosition = std::exchange(m_position, m_position + m_velocity * step);
    m_subFrameTimer = 0.0f;
    // This comes before HitGround, so the step that reaches the ground still smashes what lay on
    // its path. It also runs after the bounce.
    const int score = HandleCollision();
    // The eagle's lower edge counts, not its centre: with a radius of 5 and the ground at 0, a
    // centre at height 4 already touches.
    const bool isTouchingGround = m_position.y - m_radius < model.LevelData().GetGroundY();
    // The distance ends a dive that never meets the ground, and m_isDiving keeps a later step from
    // hitting it again.
    if (m_isDiving && (isTouchingGround || Distance(m_startingPosition, m_position) > EagleMaxFlyingDistance)) {
        HitGround(model);
    }
    return score;
}

int ZephrokAttack::HandleCollision() const
{
    const Vec2 path = m_position - m_previousPosition;
    int score = 0;
    // The circle is swept along the whole step, so a fast eagle cannot jump over a thin block
    // between two positions.
    for (const RaycastHit2D& hit :
        Physics2D::CircleCastAll(m_previousPosition, m_radius, Normalized(path), Length(path))) {
        if (const Ref<BlockObject> block = hit.collider->GetComponent<BlockObject>()) {
            score += Smash(*block);
        }
    }
    return score;
}

void ZephrokAttack::HitGround(GameModelTarnwick& model)
{
    m_isDiving = false;
    const Ref<CameraShaker> shaker = CameraShaker::Instance();
    shaker->SetShake(shaker->GetGameObject(), true, m_cameraShakeAmount, m_cameraShakeTime);
    for (const Ref<BlockObject>& pig : model.LevelManager().Pigs()) {
        // An empty entry and a pig without a body are both passed over.
        if (const Ref<Rigidbody2D> body = pig ? pig->Body() : nullptr) {
            body->SetLinearVelocity(body->LinearVelocity() + Vec2(0.0f, m_pigBounceVelocity));
            body->WakeUp();
        }
    }
    StartRoutine(KillPigs(&model));

    // The sideways speed stays, so (30, -40) becomes (30, 40) and the eagle leaves as steeply as
    // it came.
    m_velocity.y = -m_velocity.y;
    m_angularVelocity = m_spinSpeedAfterHittingGround;
    AudioWrapper::Instance()->PostEvent("Run/Zephrok/Collision");
    RemoveCan(model);
    if (m_switchToSpinningSprite) {
        m_divingSprite->SetActive(false);
        m_spinningSprite->SetActive(true);
    }
    GameEvents::GamePlay::ZephrokHitGround.Raise();
}

Routine ZephrokAttack::KillPigs(Ref<GameModelTarnwick> model)
{
    co_await Seconds(PigKillDelay);
    // The model may have gone during the wait.
    if (!model) {
        co_return;
    }
    // The loop runs over a copy, so it holds even if a hit changes the level's own list of pigs.
    for (const Ref<BlockObject>& pig : std::vector(model->LevelManager().Pigs())) {
        if (pig && pig->IsAlive()) {
            pig->OnEagleHit(PigKillDamage);
        }
    }
    for (const Ref<HeliumBalloon>& balloon : GameObject::FindObjectsOfType<HeliumBalloon>()) {
        balloon->Pop();
    }
}

void ZephrokAttack::LateUpdate()
{
    const float seconds = Time::DeltaTime();
    m_darkness.Advance(seconds);
    // With a physics step of 0.02 seconds, 0.005 seconds after it the eagle is drawn a quarter of
    // the way along. The timer is advanced after drawing, so the first frame after a step shows
    // the previous position.
    const Vec2 drawn = Lerp(m_previousPosition, m_position, m_subFrameTimer / Time::FixedDeltaTime);
    m_effects->SetPosition(drawn);
    m_view->SetPosition(drawn);
    m_view->Rotate(m_angularVelocity * seconds);
    m_subFrameTimer += seconds;
}

} // namespace tarnwick
