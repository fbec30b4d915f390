/*
 * Shakes the level for a set time and shows smoke and rocks along the ground line. Activate starts
 * the camera shake and the particles, and OnPhysicsStep then swings gravity or, in space, pushes
 * blocks and pigs. The step does not report an end, so the timer that PowerupController starts
 * from GetDurationMs closes the quake. m_elapsed, advanced by the step, drives the swing and also
 * stops the smoke. Gravity is global to the physics, so Disable has to clear its sideways part.
 */
#include "vudid/powerups/PowerupBirdQuake.h"

#include "audio/AudioWrapper.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/GameEvents.h"
#include "hud/effects/GameDimmer.h"
#include "hud/effects/PowerupEffectDisplayer.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraShaker.h"
#include "view/camera/ParticleCamera.h"

namespace tarnwick {
namespace {

constexpr std::string_view IgnoredLevel = "Vareradudez_level_30";

/// Two and a half swings.
constexpr float SwingRadians = 5.0f * Pi;
constexpr float SwingGravity = 13.5f;
constexpr float SpaceBlocksMagnitude = 350.0f;
constexpr float SpacePigsMagnitude = 100.0f;

constexpr float SmokeInterval = 0.1f;
/// Shares of the view: smoke keeps this far from its sides, and starts up to this far above the ground.
constexpr float SmokeMargin = 0.1f;
constexpr float SmokeLift = 0.05f;
constexpr float DustSettleTime = 1.2f;
constexpr int DustSortingOrder = 1;
constexpr float RocksPerSecond = 5.0f;

void Jostle(const std::vector<Ref<BlockObject>>& blocks, float magnitude)
{
    for (const Ref<BlockObject>& block : blocks) {
        if (block && block->IsAlive() && block->Body() && !block->IsEggGrenade()) {
            // Drawing into two locals fixes the order of the draws; as arguments of one call they
            // could be evaluated in either order, and the same random sequence would give other
            // forces.
            const float x = Random::Range(-1.0f, 1.0f);
            const float y = Random::Range(-1.0f, 1.0f);
            block->Body()->AddForce(Vec2(x, y) * magnitude);
        }
    }
}

/// Over the dimmed level, and as large as it would be in the level.
Ref<GameObject> ShowOnHud(Ref<GameObject> effectTemplate, int sortingOrder, Vec2 offset)
{
    const Ref<PowerupEffectDisplayer> displayer = PowerupEffectDisplayer::Instance();
    const Ref<GameObject> effect
        = displayer->CreatePowerupParticleEffect(effectTemplate, sortingOrder, Vec3(offset, 0.0f));
    // An intro scales the displayer's base, and would take the effect along.
    effect->GetTransform()->SetParent(PowerupBase::PowerupContainer()->GetTransform());
    // Local scale is relative to the parent, so it is set after the move. With a particle camera
    // of size 5 and a level camera zoomed out to 10, the scale is 0.5.
    effect->GetTransform()->SetLocalScale(ParticleCamera::Instance()->Camera()->OrthographicSize()
        / CameraManager::Instance()->Camera()->OrthographicSize());
    return effect;
}

} // namespace

REGISTER_COMPONENT(PowerupBirdQuake);

bool PowerupBirdQuake::IsEnabledInLevel(const GameOptions& options)
{
    return options.LevelName != IgnoredLevel;
}

void PowerupBirdQuake::SetWorldGravity(float x)
{
    Physics2D::SetGravity({x, Physics2D::Gravity().y});
}

void PowerupBirdQuake::Initialize(Ref<BlockDefinition> definition)
{
    m_duration = definition->Data().birdQuakeData.duration;
    m_rockParticles = definition->FindParticleByName("quake");
    m_smokeParticles = definition->FindParticleByName("quake_smoke");
}

std::int64_t PowerupBirdQuake::GetDurationMs() const
{
    return TimeUtil::FloatToMilliseconds(m_duration);
}

void PowerupBirdQuake::Activate(GameModelTarnwick& model)
{
    // Has to be set first: SpawnRockParticles reads the ground level through it within this call.
    m_model = &model;
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/BirdQuakeActivate");
    CameraShaker::Instance()->SetShake(GetGameObject(), true, CameraShaker::QuakeShakeAmount);
    if (const Ref<GameDimmer> dimmer = GameDimmer::Find()) {
        dimmer->ActivateEffect(m_duration);
    }
    if (!model.Options()->IsSpaceLevel && ParticleCamera::Find() && PowerupEffectDisplayer::Find()) {
        // A quake of 5 s keeps the displayer up for 6.2 s, which leaves the last dust time to
        // settle.
        PowerupEffectDisplayer::Instance()->KeepShowing(m_duration + DustSettleTime);
        StartRoutine(ParticleSpawner());
        SpawnRockParticles();
    }
}

bool PowerupBirdQuake::OnPhysicsStep(float step)
{
    m_elapsed += step;
    if (m_model->Options()->IsSpaceLevel) {
        Jostle(m_model->Blocks(), SpaceBlocksMagnitude);
        Jostle(m_model->LevelManager().Pigs(), SpacePigsMagnitude);
    } else {
        // The sine runs through five half waves and is back at 0 when the time is up. In a quake
        // of 5 s the pull first peaks at 13.5 after 0.5 s, and at -13.5 after 1.5 s.
        SetWorldGravity(std::sin(m_elapsed / m_duration * SwingRadians) * SwingGravity);
    }
    return false;
}

void PowerupBirdQuake::Disable(GameModelTarnwick&)
{
    // The last step seldom lands exactly on the end of the sine, and a quake may be ended early,
    // so some sideways pull can remain.
    if (Physics2D::Gravity().x != 0.0f) {
        SetWorldGravity(0.0f);
    }
    if (const Ref<CameraShaker> shaker = CameraShaker::Find()) {
        shaker->SetShake(GetGameObject(), false, 0.0f);
    }
    GameEvents::InventoryEvents::BirdQuakeEffectDone.Raise(PowerupId::BirdQuake);
}

Vec2 PowerupBirdQuake::GroundOffset(float viewportX, float viewportLift) const
{
    const Vec2 ground(0.0f, m_model->LevelData().GetGroundLevel());
    // The level camera tells how high the ground line stands in the view, and the particle camera
    // turns that share into its own units. With the line at 0.2 and a particle camera of
    // orthographic size 5, whose view is 10 high, the offset without lift is 3 downwards.
    const float height = CameraManager::Instance()->Camera()->WorldToViewportPoint(ground).y;
    const Ref<Camera> camera = ParticleCamera::Instance()->Camera();
    return camera->ViewportToWorldPoint(Vec2(viewportX, height + viewportLift))
        - camera->ViewportToWorldPoint(Vec2(0.5f));
}

Routine PowerupBirdQuake::ParticleSpawner()
{
    while (m_smokeParticles && m_model && m_elapsed < m_duration) {
        const float x = Random::Cosmetic().Range(SmokeMargin, 1.0f - SmokeMargin);
        ShowOnHud(m_smokeParticles, DustSortingOrder, GroundOffset(x, Random::Cosmetic().Range(0.0f, SmokeLift)));
        co_await Seconds(SmokeInterval);
    }
}

void PowerupBirdQuake::SpawnRockParticles() const
{
    const Ref<GameObject> rocks = m_rockParticles ? ShowOnHud(m_rockParticles, 0, GroundOffset(0.5f, 0.0f)) : nullptr;
    if (!rocks) {
        return;
    }
    for (const Ref<ParticleSystem>& system : rocks->GetComponentsInChildren<ParticleSystem>()) {
        // Emptied before the changes, so that no rock with the template's settings remains. With
        // the bursts gone, a system sends out a steady 5 rocks a second, about 25 in a quake of 5
        // s.
        system->Stop(ParticleStop::StopEmittingAndClear);
        system->main.duration = m_duration;
        system->emission.bursts.clear();
        system->emission.rateOverTime = RocksPerSecond;
        system->shape.type = ParticleShapeType::Edge;
        system->shape.radius = CameraManager::Instance()->CameraBounds().width;
        system->SetSortingOrder(DustSortingOrder);
        system->Play();
    }
}

} // namespace tarnwick
