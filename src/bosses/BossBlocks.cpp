/*
 * Gives the boss fights a common set of helpers that look up blocks by name, change their sprites,
 * hurt, remove and spawn them, and pass on score and health. Most are stateless and accept an
 * empty block, so the result of FindBlock can go straight into them. What is kept lies in two
 * places: the last health share, which BeginFight clears and ReportHealth sets, and the last
 * strike, which each StrikeFilter holds for itself. Spawn and RemoveFromLevel are counterparts
 * that keep the level manager's blocks in step with the scene.
 */
#include "bosses/BossBlocks.h"

#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick::Bosses {

namespace {

// An empty value means that nothing was reported yet, which differs from a reported 0, a boss with
// no health left.
struct HealthReport {
    std::optional<float> last;
};
EngineLocal<HealthReport> healthReport;

/// What is left of a block's strength after its last share of damage, as a share of its full strength, at most.
constexpr float RoundingLeftover = 1e-4f;

/// Where the defeat's bursts go off, round the anchor.
constexpr Vec2 DefeatBurstOffsets[] = {{0.0f, 10.0f}, {0.0f, 20.0f}, {-10.0f, 5.0f}, {10.0f, 5.0f}};

} // namespace

Ref<BlockObject> FindBlock(std::string_view name)
{
    // An object of that name that carries no BlockObject also gives an empty result.
    const Ref<GameObject> object = GameObject::Find(name);
    return object ? object->GetComponent<BlockObject>() : nullptr;
}

std::vector<Ref<BlockObject>> FindBlocks(std::span<const std::string_view> names)
{
    std::vector<Ref<BlockObject>> blocks;
    blocks.reserve(names.size());
    for (const std::string_view name : names) {
        // Missing blocks keep their place, so entry i always belongs to name i; callers must test
        // an entry before they use it.
        blocks.push_back(FindBlock(name));
    }
    return blocks;
}

std::vector<std::string> NameList(std::span<const std::string_view> names)
{
    return {names.begin(), names.end()};
}

bool IsInWorld(const Ref<BlockObject>& block)
{
    return block && block->GetGameObject()->ActiveInHierarchy();
}

bool IsInWorld(std::string_view name)
{
    return static_cast<bool>(GameObject::Find(name));
}

float DistanceToBlocks(std::span<const Ref<BlockObject>> blocks, Vec2 point)
{
    // Infinity loses to any real distance and fails every "within this radius" test, so a boss
    // whose blocks are all gone is out of reach.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BlockObject>& block : blocks) {
        if (!block) {
            continue;
        }
        const Ref<Collider2D> collider = block->BlockCollider();
        // A disabled collider is passed over in favour of the block's position, which may lie
        // further from the point than the block's edge.
        const Vec2 closest = collider && collider->Enabled() ? collider->ClosestPoint(point) : block->Position();
        nearest = std::min(nearest, Length(point - closest));
    }
    return nearest;
}

void ShowAdditionalSprite(const Ref<BlockObject>& block, std::string_view key)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition || definition->AdditionalSprites().empty()) {
        return;
    }
    // Renderers on inactive children count here, unlike in ShowDamageSprite, so a face can be set
    // before its part is shown.
    const Ref<SpriteRenderer> renderer = block->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (!renderer) {
        return;
    }
    const auto& sprites = definition->AdditionalSprites();
    const auto match = std::ranges::find(sprites, key, &AdditionalSprite::key);
    renderer->SetSprite(match == sprites.end() ? Asset<Sprite>() : match->sprite);
}

Ref<GameObject> NamedEffect(const Ref<BlockObject>& block, std::string_view name)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    return definition ? definition->FindParticleByName(name) : nullptr;
}

void ShowDamageSprite(const Ref<BlockObject>& block, float hpPercent)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition || definition->DamageSprites().empty()) {
        return;
    }
    const auto& sprites = definition->DamageSprites();
    // Both ends of a range are inclusive and the first match wins: with 0 to 50 listed before 50
    // to 100, a value of 50 shows the former.
    auto chosen = std::ranges::find_if(sprites, [hpPercent](const DamageSprite& entry) {
        return static_cast<float>(entry.min) <= hpPercent && hpPercent <= static_cast<float>(entry.max);
    });
    if (chosen == sprites.end()) {
        // Reached by a value between ranges, such as 33.5 with 0 to 33 and 34 to 66, which shows
        // the sprite of 0 to 33. The list is known not to be empty, so there is an entry to
        // choose.
        chosen = std::ranges::min_element(sprites, {}, &DamageSprite::min);
    }
    if (const Ref<SpriteRenderer> renderer = block->GetComponentInChildren<SpriteRenderer>()) {
        renderer->SetSprite(chosen->sprite);
    }
}

void DamageShare(const Ref<BlockObject>& block, float fraction)
{
    if (!block) {
        return;
    }
    // Read before the lock is lifted, so that the last line can restore what was there; a block
    // that could already be hurt stays that way.
    const bool locked = !block->TakeDamage();
    // At a full strength of 300, three shares of a third take 100 each. If rounding would leave
    // 0.01 after the third, that is below 300 * 0.0001 = 0.03, so the hit takes all that is left.
    // A share larger than the remaining strength is cut down to it in the same way.
    float damage = block->MaxStrength() * fraction;
    // The last of several equal shares takes what rounding left over.
    if (block->Strength() - damage < block->MaxStrength() * RoundingLeftover) {
        damage = block->Strength();
    }
    block->SetTakeDamage(true);
    block->OnHit(damage);
    block->SetTakeDamage(!locked);
}

void Break(const Ref<BlockObject>& block)
{
    if (block) {
        block->SetTakeDamage(true);
        block->OnHit(block->MaxStrength());
    }
}

void FireBurst(const Ref<BlockObject>& logicBlock, Vec2 at)
{
    const Ref<BlockDefinition> definition = logicBlock ? logicBlock->JsonDef() : nullptr;
    if (!definition || !EffectFactory::Find()) {
        return;
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect) {
            EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect, at);
        }
    }
}

void FireDefeatBursts(const Ref<BlockObject>& logicBlock, Vec2 anchor)
{
    // An anchor of (2, 3) puts the first burst at (2, 13). A definition with three effects spawns
    // twelve in all, three at each of the four offsets.
    for (const Vec2& offset : DefeatBurstOffsets) {
        FireBurst(logicBlock, anchor + offset);
    }
}

void RemoveFromLevel(const Ref<GameObject>& object, bool withEffects)
{
    if (!object) {
        return;
    }
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    // An object that is neither a block nor a bird is left as it is.
    if (!block) {
        if (const Ref<Bird> bird = object->GetComponent<Bird>()) {
            bird->OnDelete(false);
        }
        return;
    }
    // The burst comes while the block is still active and in the level, since it needs the block's
    // definition and position.
    if (withEffects) {
        FireBurst(block, block->Position());
    }
    if (const Ref<GameModelTarnwick> model = RunningModel()) {
        model->LevelManager().RemoveBlock(block);
    }
    object->SetActive(false);
}

void AddHingeJoint(const Ref<GameObject>& object, const Ref<Rigidbody2D>& body, Vec2 anchor)
{
    const Ref<HingeJoint2D> hinge = object->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(body);
    hinge->SetAutoConfigureConnectedAnchor(true);
    hinge->SetAnchor(anchor);
}

Ref<GameModelTarnwick> RunningModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

void AwardScore(int points, Vec2 at)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    if (!model) {
        return;
    }
    model->AddScore(points, true);
    // The points count even when there is no effect factory to show them.
    if (EffectFactory::Find()) {
        EffectFactory::Instance()->GenerateScoreEffectAfterStep(
            EffectTag::ShowPointsEffect, GradientType::Pig, at, points, 1);
    }
}

Ref<BlockObject> Spawn(std::string_view kind, Vec2 position, const std::string& name)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(kind, position);
    if (!object) {
        return {};
    }
    // Position and name are set before activation, so whatever runs on activation already sees
    // them. The object's name is also what FindBlock searches for.
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    object->SetName(name);
    object->SetActive(true);
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    if (!block) {
        return {};
    }
    block->SetName(name);
    // Without a running model the block is still returned, but no level manager knows of it.
    if (const Ref<GameModelTarnwick> model = RunningModel()) {
        model->LevelManager().AddBlock(block);
    }
    return block;
}

// Asking records the strike, so ask once for each contact. A second collider of the same bird in
// frame 120 is refused, while the same bird in frame 121 counts again.
bool StrikeFilter::IsNewStrike(const Ref<GameObject>& striker)
{
    const int frame = Time::FrameCount();
    if (striker == m_lastStriker && frame == m_lastFrame) {
        return false;
    }
    m_lastStriker = striker;
    m_lastFrame = frame;
    return true;
}

void ReportHealth(float fraction)
{
    // Stored before the event goes out, so a listener that calls LastReportedHealth gets the new
    // share.
    healthReport->last = fraction;
    GameEvents::ScoreEvents::OnBossHealthChanged.Raise(fraction);
}

std::optional<float> LastReportedHealth()
{
    return healthReport->last;
}

void BeginFight()
{
    // No event is raised here; listeners hear nothing until the boss first reports.
    healthReport->last.reset();
}

} // namespace tarnwick::Bosses
