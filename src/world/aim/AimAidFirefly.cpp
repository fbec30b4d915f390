/*
 * Begin waits a frame, reads the block and seeds the random numbers, then starts two endless
 * loops: Flutter swaps the wing pictures and Bob moves the firefly. Both loops and the trigger
 * callbacks share m_insideColliders, m_lit and m_flyState. Whoever changes the collider list calls
 * UpdateSpriteState afterwards, which turns the list into the lit flag and picks the sprite. While
 * the time scale is zero, Bob also polls for overlapping dots and drops them again once time
 * resumes.
 */
#include "world/aim/AimAidFirefly.h"

#include "model/GameController.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <bit>
#include <cstdint>
#include <numbers>

namespace tarnwick {
namespace {

constexpr float BobSettleSeconds = 0.1f;
constexpr float MinPhase = 500.0f;
constexpr float MaxPhase = 1000.0f;
constexpr float MinVariation = 0.9f;
constexpr float MaxVariation = 1.1f;

bool IsAimDot(const Collider2D& collider)
{
    return collider.GetGameObject()->Layer() == Layers::NameToLayer("AimDots");
}

} // namespace

REGISTER_COMPONENT(AimAidFirefly);
REGISTER_COMPONENT(AimAidFireflyRadiusOverride);

void AimAidSpriteStates::Describe(Fields& fields)
{
    fields.Add("normal", normal);
    fields.Add("fly", fly);
}

void AimAidFirefly::Describe(Fields& fields)
{
    fields.Add("_scaleDownDuration", m_scaleDownDuration);
    fields.Add("_spriteRenderer", m_spriteRenderer);
    fields.Add("_amplitude", m_amplitude);
    fields.Add("_frequency", m_frequency);
    fields.Add("_normalState", m_normalState);
    fields.Add("_highlightState", m_highlightState);
    fields.Add("_normalIntervalRange", m_normalIntervalRange);
    fields.Add("_flyDurationRange", m_flyDurationRange);
}

void AimAidFirefly::Start()
{
    StartRoutine(Begin());
}

Routine AimAidFirefly::Begin()
{
    co_await NextFrame();
    const Ref<GameController> controller = GameController::Instance();
    // Without a running model neither loop starts and m_blockObject stays null, so the firefly
    // hangs still.
    if (!controller || !controller->GameModel()) {
        co_return;
    }
    if (!m_spriteRenderer) {
        m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    }
    m_blockObject = GetComponent<BlockObject>();
    // Seeded by where it stands, so that fireflies do not bob and flutter in step, and a replay looks the same.
    const Vec3 where = GetTransform()->Position();
    // The bits of x fill the low half of the mask and those of y the high half; y is widened first
    // because a 32-bit value cannot be shifted by 32.
    m_random = RandomSource(m_random.Next() ^ std::bit_cast<std::uint32_t>(where.x)
        ^ (std::uint64_t{std::bit_cast<std::uint32_t>(where.y)} << 32));
    m_phase = m_random.Range(MinPhase, MaxPhase);
    // Scales the described fields in place, so Begin must run once per firefly. An amplitude of
    // 0.25 ends between 0.225 and 0.275.
    m_amplitude *= m_random.Range(MinVariation, MaxVariation);
    m_frequency *= m_random.Range(MinVariation, MaxVariation);
    SetSpriteNormal();
    StartRoutine(Flutter());
    StartRoutine(Bob());
}

Routine AimAidFirefly::Bob()
{
    co_await Seconds(BobSettleSeconds);
    // The centre of the bobbing is read once. Each frame then writes an absolute position from it,
    // so a move made by other code after this point is undone.
    m_startPos = GetTransform()->Position();
    for (;;) {
        const float wave = std::sin((m_phase + Time::Now()) * m_frequency * 2.0f * std::numbers::pi_v<float>);
        GetTransform()->SetPosition(Vec3(m_startPos.x, m_startPos.y + m_amplitude * wave, m_startPos.z));
        // Tested before the frozen case, so the dots found by polling are dropped on the first
        // frame after time resumes, and only once.
        if (Time::TimeScale() != 0.0f && m_wasTimeStopped) {
            ClearManualOverlaps();
            m_wasTimeStopped = false;
        }
        if (Time::TimeScale() == 0.0f && m_blockObject && m_blockObject->BlockCollider()) {
            ManualOverlapCheck();
            m_wasTimeStopped = true;
        }
        co_await NextFrame();
    }
}

Routine AimAidFirefly::Flutter()
{
    UpdateSpriteState();
    m_flyState = false;
    co_await Seconds(RandomIn(m_normalIntervalRange));
    for (;;) {
        SetSpriteFly();
        m_flyState = true;
        co_await Seconds(RandomIn(m_flyDurationRange));
        SetSpriteNormal();
        m_flyState = false;
        co_await Seconds(RandomIn(m_normalIntervalRange));
    }
}

// The setters below only read m_lit, so a change of m_insideColliders becomes visible through this
// call alone. The current wing pose is kept.
void AimAidFirefly::UpdateSpriteState()
{
    m_lit = !m_insideColliders.empty();
    if (m_flyState) {
        SetSpriteFly();
    } else {
        SetSpriteNormal();
    }
}

void AimAidFirefly::SetSpriteFly()
{
    if (m_spriteRenderer) {
        m_spriteRenderer->SetSprite((m_lit ? m_highlightState : m_normalState).fly);
    }
}

void AimAidFirefly::SetSpriteNormal()
{
    if (m_spriteRenderer) {
        m_spriteRenderer->SetSprite((m_lit ? m_highlightState : m_normalState).normal);
    }
}

void AimAidFirefly::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!other) {
        return;
    }
    // The bird component may sit on the collider's own object or on that of its rigidbody.
    if (other->GetComponent<Bird>()
        || (other->AttachedRigidbody() && other->AttachedRigidbody()->GetComponent<Bird>())) {
        if (m_blockObject && m_blockObject->BlockCollider()) {
            m_blockObject->BlockCollider()->SetEnabled(false);
        }
        Tweens::Scale(this, Vec3(0.0f), m_scaleDownDuration);
        return;
    }
    // Keeps the list free of duplicates, since polling may already have stored this collider.
    if (std::ranges::find(m_insideColliders, other) == m_insideColliders.end()) {
        m_insideColliders.push_back(other);
    }
    UpdateSpriteState();
}

void AimAidFirefly::OnTriggerExit2D(Ref<Collider2D> other)
{
    std::erase(m_insideColliders, other);
    UpdateSpriteState();
}

// Needs a block with a collider, which Bob checks before the call.
void AimAidFirefly::ManualOverlapCheck()
{
    const std::vector<Ref<Collider2D>> dots
        = m_blockObject->BlockCollider()->Overlap(ContactFilter2D(LayerMask::Of({"AimDots"}), true));
    // Light depends only on whether the list is empty, so going from two dots to five changes
    // nothing here.
    if (dots.empty() != m_insideColliders.empty()) {
        m_insideColliders = dots;
        UpdateSpriteState();
    }
}

void AimAidFirefly::ClearManualOverlaps()
{
    // Colliders on other layers stay, and the firefly stays lit while one remains.
    std::erase_if(m_insideColliders, [](const Ref<Collider2D>& collider) { return collider && IsAimDot(*collider); });
    UpdateSpriteState();
}

void AimAidFireflyRadiusOverride::Describe(Fields& fields)
{
    fields.Add("radius", m_radius);
}

// Reaches only the fireflies that exist when this runs and that have a circle collider.
void AimAidFireflyRadiusOverride::Start()
{
    for (const Ref<AimAidFirefly>& firefly : GameObject::FindObjectsOfType<AimAidFirefly>()) {
        if (const Ref<CircleCollider2D> circle = firefly->GetComponent<CircleCollider2D>()) {
            circle->SetRadius(m_radius);
        }
    }
}

} // namespace tarnwick
