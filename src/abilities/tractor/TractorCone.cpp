/*
 * Turns a knocked block into a short-lived magnet and then a bomb. The collision callback only
 * raises a counter; the physics step reads it, activates the cone at one and blows it up at two,
 * or once the countdown drops below zero. Activation picks one body on each side, and a shared
 * index ties that body in m_pullable to its beam in m_lines. An empty m_expiration means the cone
 * is still waiting, and m_exploded stops both waiting and pulling.
 */
#include "abilities/tractor/TractorCone.h"

#include "abilities/explosives/Dorrow.h"
#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelData.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "world/fields/GravityField.h"

namespace tarnwick {

REGISTER_COMPONENT(TractorCone);

namespace {

constexpr std::string_view BossEggName = "BOSS_VARERADUDEZ_BLOCK_EGG";
constexpr float BossEggPullFactor = 2.5f;

} // namespace

void TractorCone::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_pullMagnitude", m_pullMagnitude);
    fields.Add("m_lifetime", m_lifetime);
    fields.Add("m_triggerPullDelay", m_triggerPullDelay);
    fields.Add("m_explosionRadius", m_explosionRadius);
    fields.Add("m_explosionForce", m_explosionForce);
    fields.Add("m_explosionDamageRadius", m_explosionDamageRadius);
    fields.Add("m_explosionDamage", m_explosionDamage);
    fields.Add("m_lineTemplate", m_lineTemplate);
    fields.Add("m_cones", m_cones);
}

void TractorCone::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_block = GetComponent<BlockObject>();
    if (m_block) {
        m_block->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnCollided(collision); });
    }
    SetupAnimationCurve();
    GetTransform()->SetLocalScale(1.0f);
}

// Lays 131 keys over 0 to 1 as 13 pulses. Each is a triangle over its first 40 percent and flat at
// 1 for the rest, with a peak that grows with k. Key 122, for instance, gives a = 12.2, k = 12, f
// = 0.2 and a value of 1 + 0.5 * 12 / 13, about 1.46. Pulse 0 has no height.
void TractorCone::SetupAnimationCurve()
{
    m_scaleCurve = AnimationCurve();
    for (int i = 0; i <= 130; ++i) {
        const float t = static_cast<float>(i) / 130.0f;
        const float a = 13.0f * t;
        const float k = std::floor(a);
        const float f = a - k;
        const float value = f >= 0.4f ? 1.0f : 1.0f + (0.5f * k / 13.0f) * (1.0f - 2.0f * std::abs(f / 0.4f - 0.5f));
        m_scaleCurve.AddKey({.time = t, .value = value});
    }
}

// The first contact counts whatever it was with, even something without a body. Later ones count
// only for a body now held, so touching the ground can't bring on the blast. The null test
// matters: an empty slot holds null and would match a contact that has no body.
bool TractorCone::OnCollided(const Collision2D& collision)
{
    if (m_collisions == 0) {
        m_trigger = collision.rigidbody;
        m_collisions = 1;
    } else if (collision.rigidbody && std::ranges::find(m_pullable, collision.rigidbody) != m_pullable.end()) {
        ++m_collisions;
    }
    return false;
}

Vec2 TractorCone::Up() const
{
    return GetTransform()->TransformDirection(Vec2(0.0f, 1.0f));
}

std::vector<Ref<Collider2D>> TractorCone::InReach() const
{
    // Without a cone collider nothing is grabbed, yet the countdown and the blast still go ahead.
    return m_cones ? m_cones->Overlap(ContactFilter2D()) : std::vector<Ref<Collider2D>>();
}

void TractorCone::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (m_exploded) {
        return;
    }
    if (!m_expiration) {
        if (m_collisions >= 1) {
            Activate(model, nullptr);
        }
        return;
    }
    if (m_collisions >= 2) {
        SelfExplode(model);
        return;
    }
    *m_expiration -= step;
    const float elapsed = m_lifetime - *m_expiration;
    const Vec2 position = GetTransform()->Position2D();
    for (std::size_t i = 0; i < m_pullable.size(); ++i) {
        const Ref<Rigidbody2D> body = m_pullable[i];
        const Ref<BlockObject> held = body ? body->GetComponent<BlockObject>() : nullptr;
        // A body without a block has no life of its own to follow, so it counts as gone.
        if (!body || !held || !held->IsAlive()) {
            if (i < m_lines.size() && m_lines[i]) {
                m_lines[i]->SetEnabled(false);
            }
            // Runs again each step while the slot stays empty, so a block that comes into reach
            // later is still caught. It gets its first pull a step after that.
            GrabClosest(i);
            continue;
        }
        // The body that knocked the cone gets neither pull nor beam during the delay; with the
        // defaults, until the countdown falls from 5 to 4.7.
        if (body == m_trigger && elapsed < m_triggerPullDelay) {
            continue;
        }
        // The mass factor gives light and heavy bodies the same acceleration, at any distance. At
        // the default 30, a body of mass 2 gets a force of 60, and a boss egg of that mass in a
        // gravity field gets 150.
        Vec2 force = Normalized(position - body->Position()) * m_pullMagnitude * body->Mass();
        if (body->GetGameObject()->ObjectName().find(BossEggName) != std::string::npos && BlockInGravityField(*body)) {
            force *= BossEggPullFactor;
        }
        body->AddForce(force);
        if (i < m_lines.size() && m_lines[i]) {
            m_lines[i]->SetPosition(0, position);
            m_lines[i]->SetPosition(1, body->Position());
            m_lines[i]->SetEnabled(true);
        }
    }
    if (*m_expiration < 0.0f) {
        SelfExplode(model);
    }
}

void TractorCone::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    if (m_exploded) {
        return;
    }
    // A cone that loses its strength, by its own blast or by damage, goes off rather than starting to pull.
    if (m_block && m_block->Strength() <= 0.0f) {
        SelfExplode(model);
        return;
    }
    const std::vector<Ref<Collider2D>> colliders = InReach();
    InstantiateLines(2);
    // Slots are appended in this order, so index 0 is the upward side; refilling a slot relies on
    // that.
    GrabClosest(colliders, Up(), 0);
    GrabClosest(colliders, -Up(), 1);
    m_expiration = m_lifetime;
    SetActivatedState();
}

// Measures to the nearest point of a collider, not its centre, so the near edge of a long block
// counts. The dot product keeps one side: facing (0, 1), an offset of (3, 1) passes and (3, -1)
// doesn't. When nothing fits, null is still stored, because skipping the slot would shift the
// other side's index.
void TractorCone::GrabClosest(const std::vector<Ref<Collider2D>>& colliders, Vec2 direction, std::size_t index)
{
    const Vec2 position = GetTransform()->Position2D();
    Ref<Rigidbody2D> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Collider2D>& collider : colliders) {
        if (!collider) {
            continue;
        }
        const Vec2 point = collider->ClosestPoint(position);
        const Ref<Rigidbody2D> body = collider->GetGameObject()->GetComponent<Rigidbody2D>();
        if (!body || body->BodyType() != RigidbodyType2D::Dynamic || collider->GetGameObject() == GetGameObject()) {
            continue;
        }
        const Vec2 toward = point - position;
        if (Dot(toward, direction) <= 0.0f || LevelData::IsControllable(body->GetGameObject()->ObjectName())) {
            continue;
        }
        if (Length(toward) < bestDistance) {
            best = body;
            bestDistance = Length(toward);
        }
    }
    if (index < m_pullable.size()) {
        m_pullable[index] = best;
    } else {
        m_pullable.push_back(best);
    }
    AudioWrapper::Instance()->PostEvent(BeamSound, GetGameObject());
}

void TractorCone::GrabClosest(std::size_t index)
{
    GrabClosest(InReach(), index == 0 ? Up() : -Up(), index);
}

bool TractorCone::BlockInGravityField(const Rigidbody2D& body)
{
    const Ref<Collider2D> own = body.GetComponent<Collider2D>();
    if (!own) {
        return false;
    }
    for (const Ref<Collider2D>& other : own->Overlap(ContactFilter2D())) {
        if (other && other->IsTrigger() && other->GetComponent<GravityField>()) {
            return true;
        }
    }
    return false;
}

void TractorCone::SelfExplode(GameModelTarnwick& model)
{
    if (m_exploded) {
        return;
    }
    // Set first, because dropping the strength to zero below can lead back into Activate, which
    // must then return at once.
    m_exploded = true;
    const Blast blast{.radius = m_explosionRadius,
        .force = m_explosionForce,
        .damageRadius = m_explosionDamageRadius,
        .damage = m_explosionDamage,
        .spinObjects = false,
        .preserveVelocity = false};
    // Walks a copy, so a change to the level's block list during the blasts can't invalidate the
    // loop.
    for (const Ref<BlockObject>& block : std::vector(model.LevelManager().Blocks())) {
        if (block && block != m_block) {
            Dorrow::ApplyExplosion(*GetTransform(), block, blast, 0.1f);
        }
    }
    for (const Ref<LineRenderer>& line : m_lines) {
        if (line) {
            line->SetEnabled(false);
        }
    }
    if (m_block) {
        m_block->SetStrength(0.0f);
    }
    AudioWrapper::Instance()->PostEvent(ExplosionSound, GetGameObject());
}

// Needs both the normal sprite and a first additional one; lacking either, the cone pulls and
// explodes without pulsing. The tween lasts as long as the countdown, so the strongest pulses come
// just before the blast.
void TractorCone::SetActivatedState()
{
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    if (!definition || definition->AdditionalSprites().empty() || !definition->AdditionalSprites().front().sprite
        || !definition->DefaultSprite()) {
        return;
    }
    const Asset<Sprite> blinking = definition->AdditionalSprites().front().sprite;
    const Asset<Sprite> normal = definition->DefaultSprite();
    Tweens::Value(this, 0.0f, 1.0f, m_lifetime, [this, blinking, normal](float value) {
        const float c = m_scaleCurve.Evaluate(value);
        const Ref<Transform> transform = GetTransform();
        // Moves a tenth of the way per update, so the visible size trails the curve, while the
        // blink below follows the curve itself.
        transform->SetLocalScale(Lerp(transform->LocalScale(), Vec3(c), 0.1f));
        if (c >= 1.01f && !m_spriteBlinkingOn) {
            SetSprite(blinking);
            m_spriteBlinkingOn = true;
        } else if (c < 1.01f && m_spriteBlinkingOn) {
            SetSprite(normal);
            m_spriteBlinkingOn = false;
        }
    }).SetEase(Ease::Linear);
}

void TractorCone::SetSprite(const Asset<Sprite>& sprite)
{
    if (!m_block) {
        return;
    }
    if (const Ref<SpriteRenderer> renderer = m_block->GetSpriteRenderer()) {
        renderer->SetSprite(sprite);
    }
    std::vector<DamageSprite> sprites = m_block->DamageSprites();
    if (sprites.empty()) {
        sprites.emplace_back();
        sprites.front().max = 100;
    }
    // The first damage entry gets the sprite too, so the block's own list agrees with the
    // renderer.
    sprites.front().sprite = sprite;
    m_block->SetDamageSprites(std::move(sprites));
}

void TractorCone::InstantiateLines(int count)
{
    if (!m_lineTemplate) {
        return;
    }
    const Ref<Transform> parent = m_lineTemplate->GetTransform()->Parent();
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> copy = Instantiate(m_lineTemplate->GetGameObject(), parent);
        copy->SetName(fmt::format("line {}", i));
        const Ref<LineRenderer> line = copy->GetComponent<LineRenderer>();
        // Hidden before the object goes active, so no beam shows until a physics step has set both
        // ends.
        line->SetEnabled(false);
        copy->SetActive(true);
        m_lines.push_back(line);
    }
}

void TractorCone::Clear()
{
    SpecialtyBase::Clear();
    m_initialized = false;
    m_collisions = 0;
    m_expiration.reset();
    m_pullable.clear();
    // Destroyed rather than only hidden: the next activation appends new lines, and leftovers
    // would keep indices 0 and 1.
    for (const Ref<LineRenderer>& line : m_lines) {
        if (line) {
            Destroy(line->GetGameObject());
        }
    }
    m_lines.clear();
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>()) {
        SetSprite(definition->DefaultSprite());
    }
}

} // namespace tarnwick
