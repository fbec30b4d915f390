/*
 * Lets an egg block be collected once and plays the collection with a second egg. A collection
 * begins when an accepted bird touches the egg, when the egg lies left of a line near the
 * slingshot, or when its block is destroyed by other means; m_eggCollected keeps these from
 * following one another. EggHuntEggCollection::Hit swaps in a copy, stops game time for two pulses
 * and then flies the copy to its target along the cage arc. The copy and a shared Collection carry
 * the animation, so it does not depend on the original egg, which is destroyed.
 */
#include "world/egghunt/EggHuntEggBlock.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/characters/CharacterAnimator.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "world/cages/CageMechanic.h"

#include <limits>

namespace tarnwick {
namespace {

constexpr Vec2 BurstOffset{0.0f, -4.0f};
constexpr int FlyingSortingOrder = 10;
constexpr int LandedSortingOrder = 100;

Ref<GameModelTarnwick> RunningModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

} // namespace

REGISTER_COMPONENT(EggHuntEggBlock);

void EggHuntEggBlock::Start()
{
    StartRoutine(StartUp());
}

Routine EggHuntEggBlock::StartUp()
{
    // A touch cannot collect the egg before this wait ends, as Setup adds the resolver.
    co_await Seconds(SetupDelay);
    m_blockObj = GetComponent<BlockObject>();
    GameEvents::GamePlay::BlockDestroyed.Add(this, &EggHuntEggBlock::OnBlockDestroyed);
    Setup();
}

void EggHuntEggBlock::Setup()
{
    // Blows must not wear the egg down; contact is judged in ResolveCollision instead.
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return ResolveCollision(collision); });
    const Ref<GameModelTarnwick> model = RunningModel();
    // Without a level there is no slingshot to measure from, and minus infinity makes the test in
    // Update false for every position.
    m_thresholdX = model && model->GetLevelManager() ? model->LevelManager().Slingshot().Position.x + SlingshotMargin
                                                     : -std::numeric_limits<float>::infinity();
    m_setupCompleted = true;
    m_eggCollected = false;
}

bool EggHuntEggBlock::ResolveCollision(const Collision2D& collision)
{
    // A bird and its clone may touch the egg in the same step: it is collected once.
    if (m_eggCollected) {
        return true;
    }
    const Ref<Bird> bird = collision.gameObject ? collision.gameObject->GetComponent<Bird>() : nullptr;
    if (bird && ShouldCollectEgg(*bird)) {
        Collect(bird->GetTransform());
    }
    return true;
}

// For Wembo the type alone does not decide: the bird itself collects, its clone does not. Clones
// of the other accepted types do collect.
bool EggHuntEggBlock::ShouldCollectEgg(const Bird& bird)
{
    const BirdType type = bird.GetBirdType();
    return type != BirdType::Tnt && type != BirdType::Bristo && !(type == BirdType::Wembo && bird.Cloned());
}

void EggHuntEggBlock::Update()
{
    if (m_setupCompleted && !m_eggCollected && GetTransform()->Position().x < m_thresholdX) {
        Collect(nullptr);
    }
}

// `pig` is the transform of the bird that touched the egg, or null when the egg crossed the line.
void EggHuntEggBlock::Collect(Ref<Transform> pig)
{
    if (m_eggCollected) {
        return;
    }
    // Set before the block is destroyed: if DestroyBlock raises BlockDestroyed for this block,
    // OnBlockDestroyed finds the egg already collected and starts no second flight.
    m_eggCollected = true;
    // Comes before DestroyBlock, because Hit reads the egg's place and angle.
    EggHuntEggCollection::Hit(GetTransform(), pig);
    if (const Ref<GameModelTarnwick> model = RunningModel()) {
        model->DestroyBlock(m_blockObj);
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/EggCollect", GetGameObject());
}

// Hears of other blocks too and acts only on its own, when neither a bird nor Update collected the
// egg first.
void EggHuntEggBlock::OnBlockDestroyed(Ref<BlockObject> block)
{
    if (!m_eggCollected && block && block == m_blockObj) {
        CollectOutOfBounds();
    }
}

// Does the work of Collect without DestroyBlock, since the block's destruction is what led here.
void EggHuntEggBlock::CollectOutOfBounds()
{
    m_eggCollected = true;
    EggHuntEggCollection::Hit(GetTransform(), nullptr);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/EggCollect", GetGameObject());
}

void EggHuntEggBlock::OnDestroy()
{
    m_setupCompleted = false;
}

namespace EggHuntEggCollection {
namespace {

/// What one collection keeps until its egg has landed.
struct Collection {
    Ref<SpriteRenderer> eggSpriteRenderer;
    Ref<BlockObject> eggBlock;
    Vec2 targetPosition;
    float tweenTime = FlightSeconds;
    // In degrees, the short way from upright: an egg rolled to 350 stores -10 and stands at -5
    // halfway through the flight, while 730 stores 10.
    float originalRotation = 0.0f;
    Color startColor;
};

Routine ScaleRoutine(Ref<Transform> t, float startScale, float endScale, float tweenTime)
{
    for (float timer = tweenTime; timer > 0.0f;) {
        // During a pause the timer stands still and the time scale is left alone. Otherwise zero
        // is set again each frame, so a pause that ends by restoring normal time does not set the
        // game moving mid-pulse.
        if (!GameController::IsGamePaused()) {
            Time::SetTimeScale(0.0f);
            // Scaled time stands still here, so only unscaled time can run the timer down.
            timer -= Time::UnscaledDeltaTime();
            const float p = 1.0f - Clamp01(timer / tweenTime);
            // A smooth step: a quarter of the way through, s is 0.156, and halfway it is 0.5.
            const float s = 3.0f * p * p - 2.0f * p * p * p;
            const float scale = startScale + (endScale - startScale) * s;
            t->SetLocalScale(Vec3(scale, scale, 0.0f));
        }
        co_await NextFrame();
    }
    // Also covers a tweenTime of zero, for which the loop does not run at all.
    t->SetLocalScale(Vec3(endScale, endScale, 0.0f));
}

void Land(const std::shared_ptr<Collection>& collection)
{
    if (!collection->eggBlock) {
        return;
    }
    SpriteRenderer& sprite = *collection->eggSpriteRenderer;
    sprite.SetColor(collection->startColor);
    // Hit put the egg on `WorldScores` for the flight; once landed, it is sorted within
    // `QueueVudid`.
    sprite.SetSortingLayerName("QueueVudid");
    sprite.SetSortingOrder(LandedSortingOrder);
    const Ref<GameObject> burstTemplate
        = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("egghuntEggBurst", true);
    const Ref<GameObject> burst = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        burstTemplate, collection->targetPosition + BurstOffset, {.useDelayHelper = true});
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/EggCollectLand", burst);
}

void Fly(std::shared_ptr<Collection> collection)
{
    // Comes before the check, so that game time runs again even when the egg is gone.
    Time::SetTimeScale(1.0f);
    if (!collection->eggBlock) {
        return;
    }
    // The level serves as alpha here, so the flying egg turns see-through and not grey. Land puts
    // the full colour back.
    collection->eggSpriteRenderer->SetColor(collection->startColor.WithAlpha(FLYING_SPRITE_WHITE_LEVEL));
    const Vec3 start = collection->eggBlock->GetTransform()->Position();
    const Vec3 end(collection->targetPosition, 0.0f);
    Tweens::Value(collection->eggBlock, 0.0f, 1.0f, collection->tweenTime, [collection, start, end](float t) {
        if (!collection->eggBlock) {
            return;
        }
        const Ref<Transform> egg = collection->eggBlock->GetTransform();
        egg->SetPosition(CageMechanic::SampleParabola(start, end, PARABOLA_HEIGHT, t));
        // The quaternion between two turns about z is the turn by the same share of the angle.
        egg->SetAngle(collection->originalRotation * (1.0f - t));
    }).OnComplete([collection] { Land(collection); });
}

Routine EggAnimationRoutine(Ref<Transform> egg, std::shared_ptr<Collection> collection)
{
    // Two swells and two shrinks take four times PulseSeconds of real time, pauses not counted.
    for (int pulse = 0; pulse < 2; ++pulse) {
        co_await ScaleRoutine(egg, 1.0f, EGG_SCALE, PulseSeconds);
        co_await ScaleRoutine(egg, EGG_SCALE, 1.0f, PulseSeconds);
    }
    Fly(std::move(collection));
}

void ShowFear(const GameModelTarnwick& model)
{
    // Walks a copy of the list, so a change to the level's blocks during the loop cannot upset it.
    for (const Ref<BlockObject>& block : std::vector(model.LevelManager().Blocks())) {
        const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
        if (definition && Strings::Contains(definition->Data().blockId, "BirbBlock") && !block->IsDestroyed()) {
            if (const Ref<CharacterAnimator> face = block->GetComponentInChildren<CharacterAnimator>()) {
                face->SetFearState();
            }
        }
    }
}

} // namespace

// Shows the collection but leaves destroying the original block to the caller. `pigTransform` may
// be null, and then no bird smiles.
void Hit(Ref<Transform> eggTransform, Ref<Transform> pigTransform)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    if (!model || !model->GetLevelManager() || !eggTransform) {
        return;
    }
    const Ref<GameObject> copy = BlockFactory::Instance()->CreateDynamicObject("BLOCK_EGGHUNT_COLLECTABLE_EGG");
    const Ref<BlockObject> eggBlock = copy ? copy->GetComponent<BlockObject>() : nullptr;
    if (!eggBlock) {
        Log::Warning("No collectable egg to show for {}", eggTransform->GetGameObject()->Name());
        return;
    }
    model->LevelManager().AddBlock(eggBlock);
    // The original is hidden only once its copy exists; when none can be made, Hit has already
    // returned and no animation runs.
    eggTransform->GetGameObject()->SetActive(false);
    ShowFear(*model);
    if (const Ref<Bird> bird = pigTransform ? pigTransform->GetComponent<Bird>() : nullptr) {
        bird->GetBirdAnimator()->IncreaseSmile();
    }

    auto collection = std::make_shared<Collection>();
    collection->eggBlock = eggBlock;
    collection->targetPosition = model->GetDynamicPosition();
    copy->GetTransform()->SetPositionAndAngle(eggTransform->Position2D(), eggTransform->Angle());
    // A rolled egg may have turned many times: it turns upright the short way.
    collection->originalRotation = DeltaAngle(0.0f, eggTransform->Angle());
    collection->eggSpriteRenderer = eggBlock->GetSpriteRenderer();
    collection->startColor = collection->eggSpriteRenderer->GetColor();
    collection->eggSpriteRenderer->SetSortingLayerName("WorldScores");
    collection->eggSpriteRenderer->SetSortingOrder(FlyingSortingOrder);

    // Only Fly sets the time scale back to 1, so the routine has to reach it for play to go on.
    Time::SetTimeScale(0.0f);
    EggAnimationRoutine(copy->GetTransform(), collection).Start(copy);
}

} // namespace EggHuntEggCollection
} // namespace tarnwick
