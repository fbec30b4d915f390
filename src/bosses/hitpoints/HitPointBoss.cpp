/*
 * Free helpers for boss components, plus a small stepper that flies a body from waypoint to
 * waypoint. Most helpers take a block or contact that may be empty and then do nothing or return
 * an empty or infinite result, so callers need few checks of their own. The ones that change other
 * blocks go through the running level model or a list of pigs and leave the bosses out.
 * WaypointFlight is the one part that keeps state between calls: it only computes positions, and
 * its caller moves the flyer.
 */
#include "bosses/hitpoints/HitPointBoss.h"

#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/rules/Score.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::HitPoints {

namespace {

/// Keeps a leg that starts on its waypoint from dividing by zero.
constexpr float MinSmoothTime = 1e-4f;

// Applies the change to each block of the running level except the boss. With an empty boss
// nothing is left out, so the boss has to be known before goals are demoted.
template <class Change>
void ForOtherBlocks(const Ref<BlockObject>& boss, Change change)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model) {
        return;
    }
    // Walks a copy of the list, so the loop stays valid even if a change makes the model add or
    // remove blocks.
    for (const Ref<BlockObject>& block : std::vector(model->Blocks())) {
        if (block && block != boss) {
            change(*block);
        }
    }
}

} // namespace

bool LevelIsRunning()
{
    return static_cast<bool>(Bosses::RunningModel());
}

bool CooledDown(float since, float cooldown)
{
    // With a cooldown of 0.3 s, 0.29995 s passed is enough, while 0.2998 s is not.
    constexpr float ClockRounding = 1e-4f;
    return Time::Now() - since >= cooldown - ClockRounding;
}

std::string BlockIdOf(const BlockObject& block)
{
    const Ref<BlockDefinition> definition = block.JsonDef();
    if (definition && !definition->Data().blockId.empty()) {
        return definition->Data().blockId;
    }
    return block.GetGameObject()->Name();
}

float RelativeSpeed(const Collision2D& contact)
{
    return Length(contact.relativeVelocity);
}

void DemotePiglettes(const Ref<BlockObject>& boss)
{
    ForOtherBlocks(boss, [](BlockObject& block) {
        // A case-sensitive search anywhere in the id, so a prefix or a number around the mark does
        // not matter.
        if (BlockIdOf(block).find(PigMark) != std::string::npos) {
            block.SetIsLevelGoal(false);
            block.SetDestroyedScore(Score::PigSquashed);
        }
    });
}

void DemoteGoals(const Ref<BlockObject>& boss)
{
    ForOtherBlocks(boss, [](BlockObject& block) { block.SetIsLevelGoal(false); });
}

void DemotePigs(const std::vector<Ref<BlockObject>>& pigs, const std::vector<Ref<BlockObject>>& bosses)
{
    for (const Ref<BlockObject>& pig : pigs) {
        if (pig && std::ranges::find(bosses, pig) == bosses.end()) {
            pig->SetIsLevelGoal(false);
            pig->SetDestroyedScore(Score::PigSquashed);
        }
    }
}

void MakeKinematic(const Ref<BlockObject>& block)
{
    if (const Ref<Rigidbody2D> body = block ? block->Body() : nullptr) {
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetGravityScale(0.0f);
        // A kinematic body ignores forces but still moves by its own velocity, so both velocities
        // have to be cleared for it to stand still.
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
}

float DistanceTo(const Ref<BlockObject>& block, Vec2 point)
{
    if (!block) {
        return std::numeric_limits<float>::infinity();
    }
    const std::array<Ref<BlockObject>, 1> blocks = {block};
    return Bosses::DistanceToBlocks(blocks, point);
}

Ref<GameObject> ParticleNamed(const Ref<BlockObject>& block, std::string_view name)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition) {
        return {};
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect && (name.empty() || effect->Name() == name)) {
            return effect;
        }
    }
    return {};
}

Ref<GameObject> SpawnEffect(const Ref<GameObject>& effect, Vec2 at, const Ref<Transform>& parent)
{
    if (!effect || !EffectFactory::Find()) {
        return {};
    }
    const Ref<GameObject> instance = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
    if (instance && parent) {
        instance->GetTransform()->SetParent(parent);
    }
    return instance;
}

void SpawnNamedEffect(const Ref<BlockObject>& block, std::string_view name, Vec2 at, const Ref<Transform>& parent)
{
    // ParticleNamed takes an empty name to mean the first template, so without this check a boss
    // with no effect name set would spawn an arbitrary one.
    if (!name.empty()) {
        SpawnEffect(ParticleNamed(block, name), at, parent);
    }
}

void AttachHammer(const Ref<Component>& boss, std::vector<Ref<BlockObject>> highlight,
    std::function<float(Vec2)> distance, std::function<void(Vec2)> hit)
{
    // An existing handler is used again, so a second call replaces its set-up instead of adding
    // another hammer.
    boss->GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        std::move(highlight), std::move(distance), std::move(hit));
}

void RemoveHitter(const Collision2D& contact)
{
    const Ref<GameObject> hitter = contact.gameObject;
    if (!hitter) {
        return;
    }
    // Birds are handled first and leave the method here, so a bird is never also hit as a block.
    if (const Ref<Bird> bird = hitter->GetComponent<Bird>()) {
        bird->OnDelete(false);
        return;
    }
    const Ref<BlockObject> block = hitter->GetComponent<BlockObject>();
    if (block && block->Body() && block->Body()->BodyType() != RigidbodyType2D::Static) {
        block->OnHit(block->MaxStrength());
    }
}

WaypointFlight::Step WaypointFlight::Advance(
    Vec3 position, float threshold, float speed, float dt, const Chooser& choose)
{
    if (!m_target) {
        m_target = choose();
        if (!m_target) {
            return {};
        }
        // Set once per leg from its full length: 10 units at speed 5 give 2 s. Working it out anew
        // each tick would shrink it as the flyer comes closer.
        m_smoothTime = std::max(glm::length(*m_target - position) / speed, MinSmoothTime);
    }
    if (glm::length(*m_target - position) < threshold) {
        // The next waypoint is drawn on the next tick, so that one within reach cannot be drawn again at once.
        m_target.reset();
        return {.reached = true};
    }
    // SmoothDamp also updates m_velocity. Arrival leaves that value alone, so the next leg starts
    // with the speed left from the last one.
    return {.position = SmoothDamp(position, *m_target, m_velocity, m_smoothTime, Infinity, dt)};
}

// Unlike an arrival, this also drops the velocity, so the next flight starts from rest.
void WaypointFlight::Reset()
{
    m_target.reset();
    m_smoothTime = 0.0f;
    m_velocity = Vec3(0.0f);
}

} // namespace tarnwick::HitPoints
