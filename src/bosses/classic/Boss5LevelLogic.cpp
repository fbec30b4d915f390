/*
 * Runs the submarine fight: a fixed-tick routine drives the hull round the water's centre, and
 * hits lower a separate counter until the king is broken. Start resets the state and leaves the
 * block look-up to SetUp a frame later, which wires the collision resolver and the hammer and then
 * starts Boss5Logic. The routine picks rising or sinking from the distance to the centre, and
 * forces, density, propeller and engine sound follow that choice. Collisions and the hammer meet
 * in Boss5GotHit; the fifth hit goes on to Boss5Kill, and m_killed then turns further hits away.
 */
#include "bosses/classic/Boss5LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/fields/VacuumEffect.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(Boss5LevelLogic);
REGISTER_COMPONENT(Boss5Propeller);

namespace {

constexpr std::string_view EngineLoop = "SFX/Gameplay/PigDipperBossSubmarine/Loop";
constexpr std::string_view EngineStop = "SFX/Gameplay/PigDipperBossSubmarine/Stop";
constexpr std::string_view EyeName = "View/SpriteHolder/BASE/PIGDIPPER_BOSS_EYE";
constexpr std::string_view HitStateFolder = "View/SpriteHolder/";
constexpr int EyeLostAtHp = 3;
constexpr int KingScore = 5000;
constexpr float SameSpot = 1e-5f;

std::string_view KindOf(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

} // namespace

std::vector<std::string> Boss5LevelLogic::RequiredBlockNames() const
{
    return {std::string(Submarine), std::string(WaterCenterBlockName), std::string(ReguloBlockName),
        std::string(EggBlockName)};
}

void Boss5LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Boss5LevelLogic::PauseMenuActivated);
}

void Boss5LevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_gotHitByBigBird = false;
    m_killed = false;
    m_isGoingUp = true;
    m_hp = MaxHp;
    StopAllRoutines();
    AudioWrapper::Instance()->PlayMusic("Music/Core/PigDipperBossFight");
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void Boss5LevelLogic::SetUp()
{
    m_submarine = Bosses::FindBlock(Submarine);
    m_waterCenter = Bosses::FindBlock(WaterCenterBlockName);
    m_regulo = Bosses::FindBlock(ReguloBlockName);
    m_egg = Bosses::FindBlock(EggBlockName);
    m_propeller = m_submarine ? m_submarine->GetComponentInChildren<Boss5Propeller>(Inactive::Include) : nullptr;
    if (m_regulo) {
        if (const Ref<VacuumEffect> vacuum = m_regulo->GetComponent<VacuumEffect>()) {
            Destroy(vacuum);
        }
    }
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    if (m_regulo) {
        // His collider is off and he takes no damage, so this goal waits for Boss5Kill to break
        // him.
        m_regulo->SetDestroyedScore(KingScore);
        if (m_regulo->BlockCollider()) {
            m_regulo->BlockCollider()->SetEnabled(false);
        }
        m_regulo->SetIsLevelGoal(true);
        m_regulo->SetTakeDamage(false);
    }
    if (m_submarine) {
        if (const Ref<Rigidbody2D> body = m_submarine->Body()) {
            body->SetUseAutoMass(false);
            body->SetMass(SubmarineMass);
        }
        m_submarine->SetTakeDamage(false);
        const Ref<Transform> hull = m_submarine->GetTransform();
        const Ref<Transform> eye = hull->Find(EyeName);
        m_eye = eye ? eye->GetGameObject() : nullptr;
        m_hitStates.clear();
        for (const std::string_view state : HitStates) {
            const Ref<Transform> layer = hull->Find(fmt::format("{}{}", HitStateFolder, state));
            // A missing layer still takes a slot as null, so that the index stays equal to the hit
            // points that show it.
            m_hitStates.push_back(layer ? layer->GetGameObject() : nullptr);
            if (layer) {
                layer->GetGameObject()->SetActive(false);
            }
        }
        m_submarine->AddCollisionResolver(
            this, [this](const Collision2D& collision) { return Boss5onCollisionEnter(collision); });
    }
    const Ref<Boss5LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {m_regulo, m_egg},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2 point) {
            if (self && !self->m_killed) {
                self->Boss5GotHit(point, false);
            }
        });
    StartRoutine(Boss5Logic());
}

// This only silences the loop. Boss5Logic skips its work while paused, and Boss5isGoingUp starts
// the sound again once the submarine is nearer the centre than 32.75.
void Boss5LevelLogic::PauseMenuActivated()
{
    AudioWrapper::Instance()->StopEvent(EngineLoop, m_eye);
}

void Boss5LevelLogic::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(EngineLoop, m_eye);
}

float Boss5LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_submarine) {
        return std::numeric_limits<float>::infinity();
    }
    const std::array<Ref<BlockObject>, 1> blocks = {m_submarine};
    return Bosses::DistanceToBlocks(blocks, point);
}

Routine Boss5LevelLogic::Boss5Logic()
{
    while (true) {
        // The engine's fixed ticks go on under the pause menu, which has just stopped the engine's loop.
        if (!m_killed && m_submarine && m_waterCenter && !GameController::IsGamePaused()) {
            m_isGoingUp = Boss5isGoingUp();
            Boss5AddForces();
        }
        if (m_propeller) {
            m_propeller->SetRotating(m_isGoingUp);
        }
        co_await FixedTick();
    }
}

// Two limits keep the submarine from flickering between states. Nearer the centre than 32.75 it
// rises, beyond 35.5 it sinks, and in between it keeps its last state: at 34 it goes on rising if
// it was rising, and on sinking if it was sinking. The caller must have checked the submarine and
// the water centre.
bool Boss5LevelLogic::Boss5isGoingUp()
{
    const float distance = Length(m_waterCenter->Position() - m_submarine->Position());
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    const std::vector<std::string> loop = {std::string(EngineLoop)};
    if (distance < GoUpDistance) {
        SetBlockDensity(m_submarine, DensityWhenGoingUp);
        if (!audio->IsEventPlayingOnSceneObject(loop, m_eye)) {
            audio->PostEvent(EngineLoop, m_eye);
            audio->PostEvent("SFX/Characters/PigDipperBoss/Laugh", m_eye);
        }
        return true;
    }
    if (distance > GoDownDistance) {
        SetBlockDensity(m_submarine, DensityWhenGoingDown);
        if (audio->IsEventPlayingOnSceneObject(loop, m_eye)) {
            audio->PostEvent(EngineStop, m_eye);
        }
        return false;
    }
    return m_isGoingUp;
}

// The push is at right angles to the line to the centre, which carries the submarine round it:
// above the centre u is (0, -1) and the rising force (-8000, 0), to the left.
void Boss5LevelLogic::Boss5AddForces()
{
    const Ref<Rigidbody2D> body = m_submarine->Body();
    if (!body) {
        return;
    }
    const Vec2 toCentre = m_waterCenter->Position() - m_submarine->Position();
    const Vec2 u = Length(toCentre) <= SameSpot ? Vec2(0.0f) : Normalized(toCentre);
    const float theta = body->Rotation() * Deg2Rad + Pi;
    // The lever is 0 while the hull lies square to the line to the centre; a tilt shifts the point
    // of attack so that the push turns it back. Above the centre with a rotation of 10 degrees it
    // is 30 * 0.174 = 5.2, so the leftward push acts 5.2 below the position and turns the hull
    // clockwise.
    const float lever = Stabilization * (u.x * std::cos(theta) + u.y * std::sin(theta));
    const float force = m_isGoingUp ? ForwardForce : ForwardForceWhenSinking;
    body->AddForceAtPosition(Vec2(u.y * force, -u.x * force), m_submarine->Position() + lever * u);
}

// Only the listed kinds count, and each such object is then taken out of the level, so it cannot
// strike twice. The first big bird hurts; a later one is removed without a hit.
bool Boss5LevelLogic::Boss5onCollisionEnter(const Collision2D& collision)
{
    if (m_killed) {
        return true;
    }
    const std::string_view kind = KindOf(collision.gameObject);
    if (std::ranges::count(CollisionBlocks, kind) == 0) {
        return true;
    }
    const Vec2 at = collision.gameObject->GetTransform()->Position2D();
    if (kind == SpaceGrumbaldBird && m_gotHitByBigBird) {
        Bosses::RemoveFromLevel(collision.gameObject, true);
        return true;
    }
    if (kind == SpaceGrumbaldBird) {
        m_gotHitByBigBird = true;
    }
    Boss5GotHit(at, true);
    Bosses::RemoveFromLevel(collision.gameObject, true);
    return true;
}

// A hit also forces the submarine to sink. The next tick keeps that between 32.75 and 35.5, but
// nearer the centre Boss5isGoingUp sends it up again.
void Boss5LevelLogic::Boss5GotHit(Vec2 hitPosition, bool showDamageBuff)
{
    if (showDamageBuff) {
        Bosses::FireBurst(m_submarine, hitPosition);
    }
    AudioWrapper::Instance()->PostEvent("SFX/Characters/PigDipperBoss/Hit_sfx");
    --m_hp;
    Bosses::ReportHealth(static_cast<float>(m_hp) / static_cast<float>(MaxHp));
    Log::Info("## Boss Hp: {}", m_hp);
    SetBlockDensity(m_submarine, DensityWhenGoingDown);
    m_isGoingUp = false;
    // The index is the points left: the first hit takes 5 to 4 and shows DAMAGE_HP4, the fifth
    // shows DESTROYED at 0. Earlier layers stay on.
    if (m_hp >= 0 && m_hp < static_cast<int>(m_hitStates.size()) && m_hitStates[static_cast<std::size_t>(m_hp)]) {
        m_hitStates[static_cast<std::size_t>(m_hp)]->SetActive(true);
    }
    if (m_hp == EyeLostAtHp && m_eye) {
        m_eye->SetActive(false);
    }
    if (m_hp == 0) {
        Boss5Kill();
    }
}

// Raising m_killed first shuts out further hits. Stopping the routines ends Boss5Logic, which also
// drove the propeller, density and sound, so these are settled here by hand. The floating egg must
// come before the old egg is removed, as it copies that egg's position and rotation.
void Boss5LevelLogic::Boss5Kill()
{
    m_killed = true;
    if (m_propeller) {
        m_propeller->SetRotating(false);
    }
    StopAllRoutines();
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PlayMusic("Music/Stingers/LevelEndBoss");
    audio->PostEvent("SFX/Characters/PigDipperBoss/Defeat");
    audio->StopEvent(EngineLoop, m_eye);
    SetBlockDensity(m_submarine, DensityWhenGoingDown);
    SpawnFloatingEgg();
    Bosses::Break(m_regulo);
    // A bird may have broken the egg out of the hull already, and the level has then removed it.
    if (m_egg && m_egg->IsAlive()) {
        Bosses::RemoveFromLevel(m_egg->GetGameObject(), true);
    }
}

void Boss5LevelLogic::SpawnFloatingEgg()
{
    if (!m_egg) {
        return;
    }
    const Ref<BlockObject> egg = Bosses::Spawn(FloatingEggBlockId, m_egg->Position(), std::string(FloatingEggBlockId));
    if (!egg || !egg->Body()) {
        return;
    }
    if (m_egg->Body()) {
        egg->Body()->SetRotation(m_egg->Body()->Rotation());
    }
    // The new egg appears where the old one sat in the hull; without this the two colliders would
    // push each other apart.
    if (m_submarine && m_submarine->BlockCollider() && egg->BlockCollider()) {
        Physics2D::IgnoreCollision(egg->BlockCollider(), m_submarine->BlockCollider(), true);
    }
}

void Boss5LevelLogic::SetBlockDensity(const Ref<BlockObject>& block, float density) const
{
    if (block) {
        block->SetDensityInWater(density);
    }
}

void Boss5Propeller::Update()
{
    if (m_rotating) {
        const Vec3 euler = GetTransform()->LocalEulerAngles();
        // At 1080 a second, a frame of 1/60 s adds 18 to the angle.
        GetTransform()->SetLocalEulerAngles(euler + Vec3(RotationSpeed * Time::DeltaTime(), 0.0f, 0.0f));
    }
}

} // namespace tarnwick
