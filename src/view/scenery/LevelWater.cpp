/*
 * Gives a level's water its effect on bodies, its backdrop, its sounds and its splashes.
 * OnPhysicsStep goes through the model's birds, blocks and pigs, picks those at or below the
 * surface and hands them to ApplyWaterForce, which adds lift and takes away speed. The trajectory
 * preview reaches the same function through ApplyWaterForceSimulated, so a change to how a step
 * treats birds, blocks or pigs has to be made on both paths. Trigger contacts lead only to Splash.
 * Surface and depth are derived from the object's position and vertical scale, so they depend on
 * the scale that Start sets.
 */
#include "view/scenery/LevelWater.h"

#include "abilities/impact/Dropshock.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/Constants.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/ThemeDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "view/scenery/LayerScroller.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

namespace {

constexpr float RisingBirdLift = 1.7f;
constexpr float SpentBirdLift = 2.25f;
// Multiplies the drag of everything but birds: 0.55 and 1.375 become about 0.08 and 0.21 a second.
constexpr float BlockDragShare = 0.15f;
constexpr float LeastDragFactor = 0.1f;

/// On one level, a current carries egg grenades that land behind the slingshot back into play.
constexpr std::string_view CurrentLevelName = "LevelPL_15";
constexpr Vec2 CurrentForce{10.0f, 0.0f};
constexpr float CurrentSlowdown = 0.4f;
constexpr float CurrentFloatability = 1.4f;

constexpr int BackgroundSortingOrder = -5;
constexpr int SeagullEpisode = 35;
constexpr std::string_view WaterSound = "SFX/Ambiences/MidsummerMayham2/LoopWater";
constexpr std::string_view SeagullSound = "SFX/Ambiences/MidsummerMayham2/Seagull";

float SurfaceOf(const Transform& water)
{
    // The position is the centre, so half the height is added: at y = 0 and a height of 51, the
    // surface lies at 25.5.
    return water.Position().y + water.LocalScale().y / 2.0f;
}

void SteerInWater(Bird& bird, Rigidbody2D& body)
{
    // Kroo skips only the steering; the caller still gives it lift and drag.
    if (bird.GetBirdType() == BirdType::Kroo) {
        return;
    }
    if (bird.BirdState() == Bird::State::CFlying) {
        body.SetRotation(AngleOf(Normalized(body.LinearVelocity())));
    }
    // The preview's stand-in must not set off the real bird.
    if (bird.GetBirdType() == BirdType::Pellix && bird.GetRigidbody2D().Get() == &body) {
        if (const Ref<Dropshock> dropshock = bird.GetComponent<Dropshock>()) {
            dropshock->CheckIfStuckInWater();
        }
    }
}

// Picks a bird's extra lift from its state. A flying bird gets 1.7 only while it moves up; on its
// way down it stays at 1. After a collision, 2.25 balances a floatability of 1 at 3.4 / 2.25,
// about 1.5 units of depth.
float LiftFactor(const Bird& bird, const Rigidbody2D& body)
{
    if (bird.BirdState() == Bird::State::CFlying && body.LinearVelocity().y > 0.0f) {
        return RisingBirdLift;
    }
    return bird.BirdState() == Bird::State::DCollided ? SpentBirdLift : 1.0f;
}

} // namespace

REGISTER_COMPONENT(LevelWater);

void LevelWater::Describe(Fields& fields)
{
    fields.Add("m_layerScroller", m_layerScroller);
    fields.Add("m_waterSplash", m_waterSplash);
    fields.Add("m_splashLimit", m_splashLimit);
    fields.Add("m_regularWaveMaterial", m_regularWaveMaterial);
    fields.Add("m_eggHuntWaveMaterial", m_eggHuntWaveMaterial);
}

void LevelWater::Start()
{
    GetTransform()->SetLocalScale(Vec3(Scale, 0.0f));
    CreateWaterBackground();
}

void LevelWater::OnEnable()
{
    AudioWrapper::Instance()->PostEvent(WaterSound);
    if (const Ref<GameController> game = GameController::Find();
        game && game->LastSelectedEpisodeId == SeagullEpisode) {
        AudioWrapper::Instance()->PostEvent(SeagullSound);
    }
}

void LevelWater::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(WaterSound);
    // Stopped whatever the episode, so that a selection changed since OnEnable cannot leave it
    // playing.
    AudioWrapper::Instance()->StopEvent(SeagullSound);
}

void LevelWater::CreateWaterBackground() const
{
    const Ref<ThemeDefinition> theme = BundleManager::Instance()->CurrentTheme();
    if (!theme || !theme->ThemeData.useWaterBackground) {
        return;
    }
    const Color top = theme->ThemeData.waterBackgroundTopColor;
    const Color bottom = theme->ThemeData.waterBackgroundBottomColor;
    Mesh gradient;
    // A unit quad around the origin, so that the scale alone sets its size. Vertices 0 and 1 form
    // the lower edge, 2 and 3 the upper; the colors keep that order, which blends bottom into top.
    gradient.vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
    gradient.triangles = {0, 2, 1, 2, 3, 1};
    gradient.colors = {bottom, bottom, top, top};

    // A sibling of the water, not a child: below the water object, the same scale would apply
    // twice.
    const Ref<GameObject> background = GameObject::Create("WaterBackground", GetTransform()->Parent());
    background->SetLayer(GetGameObject()->Layer());
    background->GetTransform()->SetLocalScale(Vec3(Scale, 0.0f));
    background->AddComponent<MeshRenderer>()->SetMesh(std::move(gradient));
    const Ref<SortingGroup> group = background->AddComponent<SortingGroup>();
    group->SetSortingLayerName(Constants::SortingLayers::Background);
    group->SetSortingOrder(BackgroundSortingOrder);
}

void LevelWater::SetMaterial(const GameOptions& options)
{
    m_layerScroller->SetMaterial(options.IsEgghunt() ? m_eggHuntWaveMaterial : m_regularWaveMaterial);
}

bool LevelWater::InWater(const Transform& water, Vec2 position)
{
    // Only the height counts. A body beside or beneath the box is still in the water, and one
    // exactly at the surface is too, though its lift is 0 there.
    return position.y <= SurfaceOf(water);
}

bool LevelWater::IsSpecialGoldenEggLevel(const GameModelTarnwick& model)
{
    return model.Options() && model.Options()->LevelName == CurrentLevelName;
}

void LevelWater::OnPhysicsStep(float, GameModelTarnwick& model)
{
    // Loops over a copy, so that a change to the model's list during a bird's step cannot break
    // the iteration.
    for (const Ref<Bird>& bird : std::vector(model.Vudid())) {
        if (bird && InWater(*GetTransform(), bird->GetRigidbody2D()->Position())) {
            ApplyWaterForce(*GetTransform(), *bird->GetRigidbody2D(), Density, Drag, bird->Floatability(), 1.0f, bird);
        }
    }
    for (const Ref<BlockObject>& block : model.LevelManager().Blocks()) {
        if (!block || !Holds(*block)) {
            continue;
        }
        // Except on the level with the current, an egg grenade gets neither lift nor drag here and
        // sinks freely.
        if (!block->IsEggGrenade()) {
            FloatBlock(*block, Drag);
        } else if (IsSpecialGoldenEggLevel(model)) {
            FloatGrenade(block, model.Slingshot()->GetTransform()->Position().x);
        }
    }
    // Pigs are blocks too, so they are lifted twice.
    for (const Ref<BlockObject>& pig : model.LevelManager().Pigs()) {
        if (pig && Holds(*pig)) {
            // No drag this time, because the pass over the blocks has already slowed the pig.
            FloatBlock(*pig, Vec2(0.0f));
        }
    }
}

bool LevelWater::Holds(const BlockObject& block) const
{
    return block.Body() && InWater(*GetTransform(), block.Body()->Position());
}

// Uses the body unchecked, so Holds must have passed first. Dead blocks and sleeping bodies get no
// force.
void LevelWater::FloatBlock(const BlockObject& block, Vec2 drag) const
{
    if (block.IsAlive() && block.Body()->IsAwake()) {
        ApplyWaterForce(*GetTransform(), *block.Body(), Density, drag, block.Floatability(), 1.0f, nullptr);
    }
}

void LevelWater::FloatGrenade(Ref<BlockObject> grenade, float slingshotX)
{
    Rigidbody2D& body = *grenade->Body();
    const bool isInCurrent = grenade->Position().x < slingshotX;
    if (isInCurrent) {
        // The set makes the slowdown happen once per grenade. Without it, each step would cut the
        // speed to 40% again, and the grenade would all but stop against the current's push.
        if (std::ranges::find(m_grenadeVelocityModifierSet, grenade) == m_grenadeVelocityModifierSet.end()) {
            m_grenadeVelocityModifierSet.push_back(grenade);
            body.SetLinearVelocity(body.LinearVelocity() * CurrentSlowdown);
        }
        body.AddForce(CurrentForce);
    }
    // In the current, 1.4 replaces the grenade's own value and balances it at 3.4 / 1.4, about 2.4
    // units of depth.
    const float floatability = isInCurrent ? CurrentFloatability : grenade->Floatability();
    ApplyWaterForce(*GetTransform(), body, Density, Vec2(0.0f), floatability, 1.0f, nullptr);
}

void LevelWater::ApplyWaterForce(const Transform& water, Rigidbody2D& body, float density, Vec2 drag,
    float floatability, float dragMultiplier, Ref<Bird> bird)
{
    // The share of the water's height above the body, held between 0 and 1, so lift stops growing
    // at the bottom.
    const float depth = Clamp01((SurfaceOf(water) - body.Position().y) / water.LocalScale().y);
    // Lift is a multiple of the body's weight, so mass does not change how deep it floats, and a
    // gravity scale of 0 means no lift.
    const float weight = body.GravityScale() * -Physics2D::Gravity().y * body.Mass();
    float lift = weight * depth * density * floatability;
    if (bird) {
        SteerInWater(*bird, body);
        lift *= LiftFactor(*bird, body);
    }
    body.AddForce({0.0f, lift});

    if (drag != Vec2(0.0f)) {
        // Worked out per axis, so vertical speed fades 2.5 times as fast as horizontal. If a step
        // were 0.02 s, a bird would keep 0.989 of its horizontal speed and 0.9725 of its vertical.
        // The clamp below keeps at least a tenth, so drag can never reverse a motion.
        const Vec2 loss = drag * (bird ? 1.0f : BlockDragShare) * dragMultiplier * GameModelBase::FixedPhysStep;
        body.SetLinearVelocity(body.LinearVelocity() * glm::clamp(1.0f - loss, LeastDragFactor, 1.0f));
    }
}

void LevelWater::ApplyWaterForceSimulated(
    const Transform& water, Rigidbody2D& body, Ref<Bird> bird, Ref<BlockObject> block)
{
    const float blockFloatability = block ? block->Floatability() : 1.0f;
    const float floatability = bird ? bird->Floatability() : blockFloatability;
    // A pig gets two calls, one of them without drag, to match the two passes in OnPhysicsStep:
    // lift twice, drag once.
    const bool isPig = block && block->IsLevelGoal();
    ApplyWaterForce(water, body, Density, isPig ? Vec2(0.0f) : Drag, floatability, 1.0f, bird);
    if (isPig) {
        ApplyWaterForce(water, body, Density, Drag, floatability, 1.0f, nullptr);
    }
}

void LevelWater::OnTriggerExit2D(Ref<Collider2D> other)
{
    // What is removed under water also leaves the trigger.
    if (other && other->IsActiveAndEnabled()) {
        Splash(*other);
    }
}

void LevelWater::Splash(const Collider2D& collider) const
{
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    const Ref<BlockObject> block = collider.GetComponent<BlockObject>();
    const float speed = body ? Length(body->LinearVelocity()) : 0.0f;
    // An egg grenade splashes at any speed, even without a body; a bird has to reach the limit.
    const bool splashes = (block && block->IsEggGrenade()) || (collider.GetComponent<Bird>() && speed >= m_splashLimit);
    if (!splashes) {
        return;
    }
    const Ref<ParticleSystem> splash
        = Instantiate(m_waterSplash, Pose(collider.ClosestPoint(GetTransform()->Position2D())));
    // Grows smoothly from 1 at the limit towards 2: with a limit of 1, a speed of 4 gives 2 - 1 /
    // 4 = 1.75.
    splash->main.startSpeed
        = splash->main.startSpeed.Scaled(speed > m_splashLimit ? 2.0f - m_splashLimit / speed : 1.0f);
    Destroy(splash->GetGameObject(), splash->main.duration);
    AudioWrapper::Instance()->PostEvent("Physics/Water/SplashSmall");
}

} // namespace tarnwick
