/*
 * Runs a barrier that is either open or closed, and fits its sprite and smoke to the distance
 * between two end pieces. Setup stores the parts and type and calls Reset, which lays everything
 * out and shows the starting state. Later switches go through SwitchTowards, which starts a
 * Transition routine only if the state changes. m_IsOpen holds the state being moved towards; the
 * collider and sprite follow when ShowState runs.
 */
#include "world/switches/SwitchedBarrier.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

constexpr std::string_view SmokeName = "moonDoorSmokeBuff";
constexpr int ParticlesPerTwoUnits = 10;

} // namespace

void SwitchedBarrier::DescribeParts(
    Fields& fields, std::string_view spriteRenderer, std::string_view top, std::string_view bottom)
{
    fields.Add(spriteRenderer, m_SpriteRenderer);
    fields.Add(top, m_Top);
    fields.Add(bottom, m_Bottom);
    fields.Add("m_SmokeParticlesAmount", m_SmokeParticlesAmount);
    fields.Add("m_SmokeEffectSizeY", m_SmokeEffectSizeY);
}

void SwitchedBarrier::Setup(int typeFromId, int openAtStart, std::optional<Vec2> smokeAmounts)
{
    m_Block = GetComponent<BlockObject>();
    if (m_SpriteRenderer) {
        m_Collider = m_SpriteRenderer->GetComponent<BoxCollider2D>();
        // Kept here because ShowState clears the renderer's sprite while the barrier is open, so
        // it could not be read back from there when closing or when Reset measures it.
        m_Sprite = m_SpriteRenderer->GetSprite();
    }
    m_Type = typeFromId;
    m_OpenAtStart = openAtStart;
    m_SmokeAmounts = smokeAmounts;
    Reset();
}

void SwitchedBarrier::Reset()
{
    // The test for 0 keeps a barrier without a type closed whatever openAtStart is.
    m_IsOpen = m_Type != 0 && m_Type == m_OpenAtStart;
    // The order matters: the end pieces are placed first, because the sprite and smoke bounds are
    // measured from them.
    SetEndDistance();
    SetBarrierSpriteBounds();
    SetSmokeEffectBounds();
    // A transition still waiting would otherwise play its sound and smoke after the reset.
    m_currentRoutine.Stop();
    m_currentRoutine = {};
    ShowState();
}

void SwitchedBarrier::SwitchTowards(int target)
{
    // A switch that comes while the object is inactive is dropped, not remembered for later.
    if (m_Type == 0 || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    const bool opens = m_Type == target;
    // A repeated switch in the same direction leaves a running transition alone; an opposite one
    // replaces it. A closed barrier told to open and, half a second later, to close never drops
    // its collider.
    if (opens != m_IsOpen) {
        m_currentRoutine.Stop();
        m_currentRoutine = StartRoutine(Transition(target));
    }
}

Routine SwitchedBarrier::Transition(int target)
{
    // Set before the first wait, so that a switch during the delay is compared with the new state.
    // Collider and sprite change 1.25 s after the start: 1 s of delay, then 0.25 s that the smoke
    // has to cover them.
    m_IsOpen = m_Type == target;
    co_await Seconds(SwitchDelay);
    AudioWrapper::Instance()->PostEvent(
        m_IsOpen ? "SFX/Gameplay/MoonDoor/Open" : "SFX/Gameplay/MoonDoor/Close", GetGameObject());
    PlaySmoke();
    co_await Seconds(WaitDuringEffect);
    ShowState();
    m_currentRoutine = {};
}

void SwitchedBarrier::ShowState()
{
    if (m_Collider) {
        m_Collider->SetEnabled(!m_IsOpen);
    }
    if (m_SpriteRenderer) {
        m_SpriteRenderer->SetSprite(m_IsOpen ? nullptr : m_Sprite);
    }
}

void SwitchedBarrier::SetEndDistance()
{
    if (!m_Block) {
        return;
    }
    const float distance = m_Block->Distance();
    // The ends keep their local x but lose any local z. A distance of 3 puts them at y 3 and -3.
    for (const auto& [end, y] : {std::pair{m_Top, distance}, std::pair{m_Bottom, -distance}}) {
        if (end) {
            end->SetLocalPosition(Vec3(end->LocalPosition().x, y, 0.0f));
        }
    }
}

void SwitchedBarrier::SetBarrierSpriteBounds()
{
    if (!m_SpriteRenderer || !m_Top || !m_Bottom || !m_Sprite) {
        return;
    }
    const Ref<Transform> barrier = m_SpriteRenderer->GetTransform();
    const Vec2 up = barrier->Up();
    // Projecting on the barrier's own up axis measures the gap between the ends even when the
    // block is rotated, and taking the larger minus the smaller below keeps the height positive
    // whichever end projects further.
    const float a = Dot(up, m_Top->Position2D());
    const float b = Dot(up, m_Bottom->Position2D());
    const Vec2 middle = (m_Top->Position2D() + m_Bottom->Position2D()) / 2.0f;
    // Moves the barrier only along its up axis to the level of the midpoint, so a sideways offset
    // from the ends is kept.
    const Vec2 moved = barrier->Position2D() + up * Dot(up, middle - barrier->Position2D());
    const Ref<Transform> parent = barrier->Parent();
    const Vec3 local = parent ? parent->InverseTransformPoint(Vec3(moved, barrier->Position().z)) : Vec3(moved, 0.0f);
    barrier->SetLocalPosition(Vec3(barrier->LocalPosition().x, local.y, barrier->LocalPosition().z));

    float spriteHeight = m_Sprite->Size().y;
    if (parent) {
        spriteHeight /= parent->LossyScale().y;
    }
    const Vec3 scale = barrier->LocalScale();
    barrier->SetLocalScale(Vec3(scale.x, (std::max(a, b) - std::min(a, b)) / spriteHeight, scale.z));
}

void SwitchedBarrier::SetSmokeEffectBounds()
{
    if (!m_Top || !m_Bottom) {
        return;
    }
    const float span = std::abs(m_Top->LocalPosition().y) + std::abs(m_Bottom->LocalPosition().y);
    // Replaces the described values whenever both ends exist. A span of 6 gives a height of 4 and
    // 30 particles; a span of 5 gives 3 and 20, because the cast drops the half pair of units.
    m_SmokeEffectSizeY = span - 2.0f;
    m_SmokeParticlesAmount = static_cast<int>(span / 2.0f) * ParticlesPerTwoUnits;
}

void SwitchedBarrier::PlaySmoke() const
{
    const Ref<BlockDefinition> definition = m_Block ? m_Block->JsonDef() : nullptr;
    const Ref<GameObject> smoke = definition ? definition->FindParticleByName(SmokeName) : nullptr;
    if (!smoke) {
        return;
    }
    const Ref<GameObject> effect = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        smoke, GetTransform()->Position2D(), {.particleAmounts = m_SmokeAmounts, .useDelayHelper = true});
    if (!effect) {
        return;
    }
    effect->GetTransform()->SetAngle(GetTransform()->Angle());
    if (const Ref<ParticleSystem> system = effect->GetComponentInChildren<ParticleSystem>()) {
        // Set on this new effect after it is made, so each puff matches the current size of its
        // barrier.
        system->shape.scale = Vec2(SmokeEffectScaleX, m_SmokeEffectSizeY);
        system->main.maxParticles = m_SmokeParticlesAmount;
    }
}

} // namespace tarnwick
