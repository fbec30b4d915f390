// A waiting bird's blinks and hops, and its jumps into the slingshot and back.

#include "platform/Engine.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

namespace {

/// The jumps last one second, which their formulas rely on.
constexpr float SlingshotJumpTime = 1.0f;
// Acts along SlingshotY, not the world's down. StartJump and AdvanceJump have to share it, or the
// jump would miss its target.
constexpr float SlingshotJumpGravity = -55.0f;
constexpr float FullTurn = 2.0f * Pi;

/// A hop's sine advances by this over its height, in radians a second.
constexpr float HopPace = 7.0f * 1.2f;
constexpr float CheeringHopPace = 7.0f * 1.6f;
/// Only a higher hop leaves time for a somersault.
constexpr float LowestRollingHop = 0.9f;
constexpr float ReboundHeightShare = 0.3f;

/// Both ends included.
float RandomTenths(int least, int most)
{
    return static_cast<float>(Random::Cosmetic().Range(least, most + 1)) / 10.0f;
}

float RandomHundredths(int least, int most)
{
    return static_cast<float>(Random::Cosmetic().Range(least, most + 1)) / 100.0f;
}

// Range leaves out its upper end, so a count of 4 draws 0 to 3 and one of the four is a hit. The
// count must be above zero.
bool OneIn(int count)
{
    return Random::Cosmetic().Range(0, count) == 0;
}

// Matches exact names, so a renamed bird loses its look back.
bool LooksBack(const std::string& birdName)
{
    return birdName == "RoskBird" || birdName == "TazzleBird" || birdName == "MivoBird";
}

} // namespace

void BirdAnimator::StartIdleTimers()
{
    m_animTimer = RandomTenths(10, 30);
    const float firstHop = RandomTenths(10, 30);
    // A jump that has already begun uses the timer as its clock.
    if (m_currentState == State::IdleGround) {
        m_jump.timer = firstHop;
    }
}

void BirdAnimator::UpdateIdleSprites()
{
    m_animTimer -= Time::DeltaTime();
    if (m_animTimer >= 0.0f) {
        return;
    }
    // One timer serves both phases, a shown pose and the rest after it, and each phase sets its
    // own length when it begins.
    m_animOn = !m_animOn;
    if (m_animOn) {
        StartIdleSprite();
        return;
    }
    m_animTimer = RandomHundredths(10, 150);
    ResetLookBack();
    SetToDefault();
}

void BirdAnimator::StartIdleSprite()
{
    const std::string& name = ParentBird()->Name();
    if (name == "WemboThePig") {
        const bool blinks = OneIn(4);
        m_animTimer = blinks ? RandomHundredths(10, 20) : RandomHundredths(20, 40);
        ChangeSprite(blinks ? BirdSprites::SpriteBlink : BirdSprites::SpriteYell);
        return;
    }
    m_animTimer = RandomHundredths(10, 20);
    // Fifteen draws in 16 blink. For the named birds on the ground, half of the rest look back, 1
    // in 32 overall; otherwise the bird yells.
    if (!OneIn(16)) {
        ChangeSprite(BirdSprites::SpriteBlink);
    } else if (OneIn(2) && LooksBack(name) && m_currentState == State::IdleGround) {
        m_animTimer = RandomTenths(6, 7);
        m_lookingBack = true;
        ChangeSprite(BirdSprites::Sprite, true);
    } else {
        ChangeSprite(BirdSprites::SpriteYell);
    }
}

void BirdAnimator::UpdateIdleHop()
{
    const Ref<Bird> bird = ParentBird();
    if (bird->GetBirdType() == BirdType::ZurirIdidiSardine) {
        return;
    }
    // The wait runs down only between hops. StartHop draws it when the previous hop begins.
    if (!m_jump.isOn) {
        m_jump.timer -= Time::DeltaTime();
        if (m_jump.timer < 0.0f) {
            StartHop();
        }
        return;
    }

    m_jump.angle += Time::DeltaTime() * m_jump.speed;
    // Half a sine wave is one arc. The first arc leads into the rebound; the second finds rebound
    // set and ends the hop.
    if (m_jump.angle > Pi) {
        m_jump.angle = 0.0f;
        // Has to read rebound before the next line sets it, or the hop would end without its
        // second arc.
        m_jump.isOn = !m_jump.rebound;
        m_jump.rebound = true;
        // A hop 1.0 high rebounds to 0.3 in half the time.
        m_jump.height *= ReboundHeightShare;
        m_jump.speed *= 2.0f;
        bird->MoveToOriginalPosition();
        return;
    }
    bird->SetBirdPosition(bird->GetOriginalPosition() + bird->GetLocalUp() * m_jump.height * std::sin(m_jump.angle));
    if (!m_jump.rebound && std::abs(m_jump.rollDirection) == 1) {
        // The angle runs from 0 to Pi, so doubling it completes one full turn by the landing.
        const float roll = m_jump.angle * 2.0f * static_cast<float>(m_jump.rollDirection);
        bird->SetBirdRotation((bird->GetOriginalRotation() + roll) * Rad2Deg);
    }
}

void BirdAnimator::StartHop()
{
    // Also clears the angle, rebound and rollDirection left from the last hop.
    m_jump = {.isOn = true};
    m_jump.timer = m_levelFinished ? 0.0f : RandomTenths(0, 35);
    m_jump.height = m_levelFinished ? RandomTenths(25, 35) : RandomTenths(5, 15);
    // Dividing by the height makes higher hops last longer: 0.5 gives 16.8 radians a second and
    // 0.19 s in the air, 1.5 gives 5.6 and 0.56 s.
    m_jump.speed = (m_levelFinished ? CheeringHopPace : HopPace) / m_jump.height;
    if (m_jump.height > LowestRollingHop) {
        // Only -1 and 1 roll.
        m_jump.rollDirection = Random::Cosmetic().Range(-1, 4);
    }
    PostSound("Idle");
}

// Has to be called before a jump is triggered, as StartJump works out the take-off from these
// values.
void BirdAnimator::SetSlingshotTransform(float x, float y, float radians)
{
    m_slingshotPosition = {x, y};
    m_slingshotOrientation = WrapRadians(radians);
}

Vec2 BirdAnimator::SlingshotX() const
{
    return Direction(m_slingshotOrientation * Rad2Deg);
}

Vec2 BirdAnimator::SlingshotY() const
{
    return Perpendicular(SlingshotX());
}

void BirdAnimator::TriggerJumpToSlingshot()
{
    // The bird may be in the middle of a hop, while the jump's formulas start from the original
    // position.
    ParentBird()->MoveToOriginalPosition();
    StartJump(ParentBird()->GetOriginalPosition(), m_slingshotPosition);
    SwitchState(State::JumpToSlingshot);
    PostSound("Select");
}

void BirdAnimator::TriggerJumpBackToGround()
{
    StartJump(m_slingshotPosition, ParentBird()->GetOriginalPosition());
    SwitchState(State::JumpBackToGround);
}

void BirdAnimator::StartJump(Vec2 from, Vec2 to)
{
    // Solves for the take-off that reaches the target after one second: a target 2 higher needs 2
    // + 27.5 = 29.5. The assignment also drops a hop in progress and sets the clock to 0.
    m_jump = {.speed = Dot(to - from, SlingshotY()) - SlingshotJumpGravity / 2.0f};
}

bool BirdAnimator::AdvanceJump(Vec2 from, Vec2 to, float fromAngle, float turn)
{
    m_jump.timer += Time::DeltaTime();
    const float time = m_jump.timer;
    // The final position is not set here; the caller puts the bird exactly on the target.
    if (time >= SlingshotJumpTime) {
        m_jump.timer = 0.0f;
        return false;
    }
    const float across = time * Dot(to - from, SlingshotX());
    // With a take-off of 29.5 the height is 7.875 at 0.5 s and comes down to 2 at 1 s.
    const float height = m_jump.speed * time + SlingshotJumpGravity / 2.0f * time * time;
    ParentBird()->SetBirdPosition(from + across * SlingshotX() + height * SlingshotY());
    ParentBird()->SetBirdRotation((fromAngle + time * turn) * Rad2Deg);
    return true;
}

void BirdAnimator::UpdateJumpToSlingshot()
{
    const Ref<Bird> bird = ParentBird();
    // Ends one full turn below the slingshot's angle, which is the same orientation, so the final
    // snap does not show. From 0 to 0.5 the turn is about -5.78 radians.
    const float turn = m_slingshotOrientation - bird->GetOriginalRotation() - FullTurn;
    if (!AdvanceJump(bird->GetOriginalPosition(), m_slingshotPosition, bird->GetOriginalRotation(), turn)) {
        bird->SetBirdPosition(m_slingshotPosition);
        bird->SetBirdRotation(m_slingshotOrientation * Rad2Deg);
        SwitchState(State::IdleSlingshot);
    }
}

void BirdAnimator::UpdateJumpBackToGround()
{
    const Ref<Bird> bird = ParentBird();
    // Two full turns with a positive sign, against the single negative one on the way there.
    const float turn = bird->GetOriginalRotation() - m_slingshotOrientation + 2.0f * FullTurn;
    if (!AdvanceJump(m_slingshotPosition, bird->GetOriginalPosition(), m_slingshotOrientation, turn)) {
        bird->MoveToOriginalPosition();
        // The timer is 0 by now, so a bird that uses UpdateIdleHop starts its next hop almost at
        // once.
        SwitchState(State::IdleGround);
    }
}

} // namespace tarnwick
