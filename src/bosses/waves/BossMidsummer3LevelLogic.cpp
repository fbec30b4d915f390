/*
 * Runs a boss fight with a ship: king, hull and wind turbine ride on a moving base that goes back
 * and forth between two keypoints and stops at each to turn the turbine. Initialize resets the
 * health, and a frame later SetUp finds the blocks, ties them together and starts BossLogic, a
 * state machine that steers the base. Hull contacts and hammer hits both cost health through
 * DamageBossShip, while the eagle's strike goes straight to BossKill. BossKill changes the state
 * that BossLogic reads, which sends the wreck to its last target, and _killed keeps the kill from
 * happening twice.
 */
#include "bosses/waves/BossMidsummer3LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossMidsummer3Ship.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossMidsummer3LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/MidsummerMayham3BossFight";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view WaterLoop = "SFX/Ambiences/MidsummerMayham2/LoopWater";
constexpr std::string_view Seagull = "SFX/Ambiences/MidsummerMayham2/Seagull";
constexpr std::string_view EngineLoop = "SFX/Gameplay/BoatBoss/EngineLoop";
constexpr std::string_view EngineStart = "SFX/Gameplay/BoatBoss/EngineStart";
constexpr std::string_view EngineStop = "SFX/Gameplay/BoatBoss/EngineStop";
constexpr std::string_view HitSound = "SFX/Gameplay/BoatBoss/Hit";
constexpr std::string_view DefeatSound = "SFX/Gameplay/BoatBoss/Defeat";
constexpr std::string_view Laugh = "SFX/Characters/BoatBoss/Laugh";
constexpr std::string_view TurbineRotate = "SFX/Gameplay/WindTurbine/Rotate";
constexpr std::string_view ExplosionSound = "SFX/Powerups/BoomboxActivate";
constexpr std::string_view ExplosionEffect = "explosionBuff";
constexpr std::string_view ShipExplosionEffect = "shipExplosionBuff";

/// Where the parts ride on the moving base, and the gust on the turbine.
constexpr Vec3 HullOnBase{-9.5f, 14.5f, 0.0f};
constexpr Vec3 KingOnBase{4.4f, 13.25f, 0.0f};
constexpr Vec3 TurbineOnBase{-19.0f, 33.2f, 0.0f};
// Measured from the turbine, not from the base. With the turbine unturned and unscaled the gust
// lies at -19 + 12 = -7, 33.2 from the base, and as the turbine's child it swings round with it.
constexpr Vec3 GustOnTurbine{12.0f, 0.0f, 0.0f};
/// From the hull: the three blasts of the wreck, each after up to half a second.
constexpr Vec2 WreckBlasts[] = {{3.5f, -8.25f}, {22.5f, -6.0f}, {-13.0f, 5.0f}};
constexpr float WreckBlastDelayMost = 0.5f;
/// The king keeps this much strength after the kill's one hit.
constexpr float KingLeftStrength = 10.0f;
/// Without a collider of its own, the king and the turbine count as this large.
constexpr float DefaultPartRadius = 3.0f;
// A way to the target shorter than this has no usable direction, and normalizing it would divide
// by almost nothing.
constexpr float NoDirection = 1e-5f;
// At or below this the hull shows damage. The division is between integers, so an odd maximum
// rounds down.
constexpr int DamagedHp = BossMidsummer3LevelLogic::BossMaxHp / 2;

void SetColliderEnabled(const Ref<BlockObject>& block, bool enabled)
{
    if (const Ref<Collider2D> collider = block ? block->BlockCollider() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

// A kinematic body is not pushed by gravity or contacts, so the parts keep their places on the
// base instead of falling or being knocked off it.
void SetKinematic(const Ref<BlockObject>& block)
{
    if (block && block->Body()) {
        block->Body()->SetBodyType(RigidbodyType2D::Kinematic);
    }
}

void IgnoreCollisions(const Ref<BlockObject>& a, const Ref<BlockObject>& b)
{
    const Ref<Collider2D> first = a ? a->BlockCollider() : nullptr;
    const Ref<Collider2D> second = b ? b->BlockCollider() : nullptr;
    if (first && second) {
        Physics2D::IgnoreCollision(first, second);
    }
}

// The parent has to be set first, because the local position is read against whatever parent the
// rider has at that moment.
void RideOn(const Ref<BlockObject>& rider, const Ref<BlockObject>& carrier, Vec3 at)
{
    if (rider && carrier) {
        rider->GetTransform()->SetParent(carrier->GetTransform());
        rider->GetTransform()->SetLocalPosition(at);
    }
}

// Does nothing when the block has no effect of that name or there is no effect factory, so callers
// need not check for either.
void PlayNamedEffect(const Ref<BlockObject>& block, std::string_view name, Vec2 at)
{
    const Ref<GameObject> effect = Bosses::NamedEffect(block, name);
    if (effect && EffectFactory::Find()) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
    }
}

// Gives an empty view when there is no object or no definition on it, which CanDamageBoss takes as
// a contact that does not count. The view borrows the text from the definition and holds no copy.
std::string_view BlockIdOf(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

bool IsEagleLevel()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->Options() && model->Options()->LevelName == BossMidsummer3LevelLogic::EagleLevel;
}

} // namespace

void BossMidsummer3LevelLogic::Describe(Fields& /*fields*/) {}

// These are names that SetUp looks up, together with the keypoints and the wreck's target.
// StonePortal is not among them, and SetUp goes on without it.
std::vector<std::string> BossMidsummer3LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(PigObjectName), std::string(PigShip), std::string(PigShipMovement),
        std::string(PigShipWindTurbine), std::string(PigShipWindTurbineGravitationBox),
        std::string(DestroyedShipTargetName)};
    names.insert(names.end(), BossKeypointNames.begin(), BossKeypointNames.end());
    return names;
}

void BossMidsummer3LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossMidsummer3LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossMidsummer3LevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossMidsummer3LevelLogic::ZephrokAttacked);
    GameEvents::GamePlay::LevelEnded.Add(this, &BossMidsummer3LevelLogic::LevelFinished);
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.Add(this, &BossMidsummer3LevelLogic::LevelFinished);
}

// Takes back each subscription made in Start, so that no event calls into a destroyed component.
// The engine loop is tied to the ship's object and is stopped here too, in case the fight is torn
// down midway.
void BossMidsummer3LevelLogic::OnDestroy()
{
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
    GameEvents::GamePlay::ZephrokHitGround.RemoveAll(this);
    GameEvents::GamePlay::LevelEnded.RemoveAll(this);
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.RemoveAll(this);
    if (_bossShip) {
        AudioWrapper::Instance()->StopEvent(EngineLoop, _bossShip->GetGameObject());
    }
}

// Without a running model no fight begins. Routines of an earlier fight are stopped before the new
// one is set up, as two BossLogic routines would steer the same base and share one state.
void BossMidsummer3LevelLogic::Initialize()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    _killed = false;
    _hp = BossMaxHp;
    StopAllRoutines();
    Bosses::BeginFight();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

// Each block may be missing, so each is checked before use. The parts are prepared first and then
// hung on the base, and BossLogic starts last, when the target, turbine angle and state it reads
// are in place.
void BossMidsummer3LevelLogic::SetUp()
{
    _pig = Bosses::FindBlock(PigObjectName);
    _bossShip = Bosses::FindBlock(PigShip);
    _shipMovementObject = Bosses::FindBlock(PigShipMovement);
    _shipWindTurbine = Bosses::FindBlock(PigShipWindTurbine);
    _shipWindTurbineGravitationBox = Bosses::FindBlock(PigShipWindTurbineGravitationBox);
    if (_pig) {
        // The king himself cannot be hurt and has no active collider; the fight is decided by _hp.
        // He is a level goal until BossKill takes that mark away.
        _pig->SetTakeDamage(false);
        _pig->SetIsLevelGoal(true);
        SetColliderEnabled(_pig, false);
        SetKinematic(_pig);
    }
    if (_shipMovementObject) {
        if (const Ref<Rigidbody2D> body = _shipMovementObject->Body()) {
            body->SetLinearVelocity(Vec2(0.0f));
            // Automatic mass is turned off first, so that the mass set next is not worked out from
            // the colliders instead.
            body->SetUseAutoMass(false);
            body->SetMass(BaseMass);
        }
        _shipMovementObject->SetTakeDamage(false);
        _shipMovement = _shipMovementObject->GetComponent<BossMidsummer3Ship>();
        if (_shipMovement) {
            _shipMovement->Initialize();
        }
    }
    if (_bossShip) {
        // The hull rides on the base and their colliders may overlap; without this they would push
        // against each other. The turbine and hull get the same treatment below.
        IgnoreCollisions(_bossShip, _shipMovementObject);
        SetKinematic(_bossShip);
        SetColliderEnabled(_bossShip, true);
        _bossShip->SetTakeDamage(false);
        SetDamageState(0);
        _currentDamageState = 0;
        _bossShip->AddCollisionResolver(this, [this](const Collision2D& contact) {
            // The movement sees the contact first, because CanDamageBoss may take the touching
            // block out of the level. After the kill blocks still burst against the hull, but
            // DamageBossShip no longer counts them.
            if (_shipMovement) {
                _shipMovement->BossShipCollision(contact);
            }
            if (CanDamageBoss(contact)) {
                DamageBossShip();
                PlayExplosionEffect(contact.point);
            }
            return true;
        });
    }
    if (_shipWindTurbine) {
        IgnoreCollisions(_shipWindTurbine, _bossShip);
        SetKinematic(_shipWindTurbine);
        SetColliderEnabled(_shipWindTurbine, false);
        if (const Ref<Animator> animator = _shipWindTurbine->GetComponentInChildren<Animator>()) {
            animator->SetEnabled(true);
        }
    }
    if (_shipWindTurbineGravitationBox) {
        RideOn(_shipWindTurbineGravitationBox, _shipWindTurbine, GustOnTurbine);
        if (const Ref<Rigidbody2D> body = _shipWindTurbineGravitationBox->Body()) {
            body->SetFreezeRotation(false);
        }
        SetKinematic(_shipWindTurbineGravitationBox);
    }
    RideOn(_bossShip, _shipMovementObject, HullOnBase);
    RideOn(_pig, _shipMovementObject, KingOnBase);
    RideOn(_shipWindTurbine, _shipMovementObject, TurbineOnBase);
    if (const Ref<BlockObject> portal = Bosses::FindBlock(StonePortal)) {
        IgnoreCollisions(_shipWindTurbineGravitationBox, portal);
    }
    const Ref<BossMidsummer3LevelLogic> self = this;
    std::vector<Ref<BlockObject>> highlights;
    for (const Ref<BlockObject>& block : {_bossShip, _pig}) {
        if (block) {
            highlights.push_back(block);
        }
    }
    // A hammer hit skips CanDamageBoss and costs one health point directly. The distance callback
    // answers infinity when the logic is gone, which puts the boss out of any reach.
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        highlights,
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self) {
                self->DamageBossShip();
            }
        });
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    AudioWrapper::Instance()->StopEvent(WaterLoop);
    AudioWrapper::Instance()->StopEvent(Seagull);
    _vudidDamaged.clear();
    // Naming the second keypoint as the current target makes SelectBossTarget switch to the first,
    // so the ship sets out for the first keypoint. If the second is not found, the start is drawn
    // at random instead.
    _currentTarget = GameObject::Find(BossKeypointNames[1]);
    SelectBossTarget();
    // Replaces the angle that SelectBossTarget has just drawn, so the turbine's first target is
    // its start rotation. With index 0 marked as chosen, the next draw gives one of the other
    // rotations.
    _windTurbineTargetRotation = WindTurbineStartRotation;
    _selectedWindTurbineRotation = 0;
    _currentState = Midsummer3BossState::Moving;
    if (_shipMovement) {
        _shipMovement->BossShipStationaryStatus(false);
    }
    StartRoutine(BossLogic());
}

// Switches between the first two keypoints: from the first to the second, and from any other back
// to the first. Only with no current target is one drawn at random. Each call also draws a new
// turbine angle, which BossLogic then waits for before moving on.
void BossMidsummer3LevelLogic::SelectBossTarget()
{
    if (!_currentTarget) {
        // The index stays within the names only because the upper bound of the draw is left out.
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(BossKeypointNames.size())));
        _currentTarget = GameObject::Find(BossKeypointNames[pick]);
    } else {
        if (_pig) {
            AudioWrapper::Instance()->PostEvent(Laugh, _pig->GetGameObject());
        }
        const bool atFirst = _currentTarget->Name() == BossKeypointNames[0];
        _currentTarget = GameObject::Find(BossKeypointNames[atFirst ? 1 : 0]);
    }
    SetWindTurbineTargetRotation();
    if (_bossShip) {
        AudioWrapper::Instance()->PostEvent(EngineStart, _bossShip->GetGameObject());
        AudioWrapper::Instance()->PostEvent(EngineLoop, _bossShip->GetGameObject());
    }
}

void BossMidsummer3LevelLogic::SetWindTurbineTargetRotation()
{
    // Collects every index but the present one, so the turbine gets a new rotation each time. With
    // three rotations and index 1 in use the choices are 0 and 2, and a draw of 1 picks index 2.
    // At least two rotations are needed, or there would be nothing to draw from.
    std::vector<int> choices;
    for (int index = 0; index < static_cast<int>(WindTurbineRotations.size()); ++index) {
        if (index != _selectedWindTurbineRotation) {
            choices.push_back(index);
        }
    }
    _selectedWindTurbineRotation
        = choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
    _windTurbineTargetRotation = WindTurbineRotations[static_cast<std::size_t>(_selectedWindTurbineRotation)];
    if (_shipWindTurbine) {
        AudioWrapper::Instance()->PostEvent(TurbineRotate, _shipWindTurbine->GetGameObject());
    }
}

// Only the horizontal distance counts, so a ship riding higher or lower than the keypoint still
// arrives. A missing base or target means not arrived, and the ship stays in its present state.
bool BossMidsummer3LevelLogic::HasBossReachedTarget() const
{
    if (!_shipMovementObject || !_currentTarget) {
        return false;
    }
    return std::abs(_shipMovementObject->Position().x - _currentTarget->GetTransform()->Position().x)
        < BossTargetReachedDistance;
}

Vec2 BossMidsummer3LevelLogic::GetBossToTargetVector() const
{
    if (!_shipMovementObject || !_currentTarget) {
        return Vec2(0.0f);
    }
    return _currentTarget->GetTransform()->Position2D() - _shipMovementObject->Position();
}

void BossMidsummer3LevelLogic::SteerTowardsTarget()
{
    // Only the direction is passed on, not the distance: a way of (3, 4) becomes (0.6, 0.8). At
    // the target itself, or with no target, the movement gets zero.
    const Vec2 toTarget = GetBossToTargetVector();
    if (_shipMovement) {
        _shipMovement->MoveTowardsTarget(Length(toTarget) > NoDirection ? Normalized(toTarget) : Vec2(0.0f));
    }
}

// Takes one step and tells whether the turbine has arrived. At 90 degrees a second and a frame of
// 0.02 seconds the step is 1.8 degrees. A missing turbine counts as arrived, as otherwise the
// callers would wait for it forever.
bool BossMidsummer3LevelLogic::TurnTurbineTowards(float maxDegreesPerSecond)
{
    if (!_shipWindTurbine) {
        return true;
    }
    const Ref<Transform> turbine = _shipWindTurbine->GetTransform();
    const float angle = turbine->LocalEulerAngles().z;
    const float next = MoveTowardsAngle(angle, _windTurbineTargetRotation, maxDegreesPerSecond * Time::DeltaTime());
    turbine->SetLocalAngle(next);
    // Compares by angle difference, so that 360 against 0 counts as arrived, which a plain
    // subtraction would miss.
    return Approximately(DeltaAngle(next, _windTurbineTargetRotation), 0.0f);
}

// One pass handles one state and then waits for a fixed tick. The round is Moving, Stationary,
// RotatingWindTurbine and back to Moving; ShipDestroyed is entered from outside, by BossKill, and
// leads to none of the others.
Routine BossMidsummer3LevelLogic::BossLogic()
{
    while (GetGameObject()->ActiveInHierarchy()) {
        switch (_currentState) {
        case Midsummer3BossState::Moving:
            // The state changes now, but the base is still steered once in this pass; its speed is
            // set to zero in the next one.
            if (HasBossReachedTarget()) {
                _currentState = Midsummer3BossState::Stationary;
                if (_bossShip) {
                    AudioWrapper::Instance()->PostEvent(EngineStop, _bossShip->GetGameObject());
                }
            }
            SteerTowardsTarget();
            break;
        case Midsummer3BossState::Stationary:
            if (const Ref<Rigidbody2D> body = _shipMovementObject ? _shipMovementObject->Body() : nullptr) {
                body->SetLinearVelocity(Vec2(0.0f));
                body->SetAngularVelocity(0.0f);
            }
            if (_shipMovement) {
                _shipMovement->BossShipStationaryStatus(true);
            }
            // Runs beside this routine, so the turbine turns while the ship waits out its stop.
            StartRoutine(RotateWindTurbine());
            co_await RealSeconds(BossStationaryTime);
            // The kill may come during the wait. Writing the next state then would overwrite
            // ShipDestroyed, and the wreck would go back to its rounds instead of to its last
            // target.
            if (!_killed) {
                SelectBossTarget();
                _currentState = Midsummer3BossState::RotatingWindTurbine;
            }
            break;
        case Midsummer3BossState::RotatingWindTurbine:
            // The ship sets off only once the turbine has reached the angle drawn with the new
            // target.
            if (TurnTurbineTowards(SetOffTurnSpeed)) {
                _currentState = Midsummer3BossState::Moving;
                if (_shipMovement) {
                    _shipMovement->BossShipStationaryStatus(false);
                }
            }
            break;
        case Midsummer3BossState::ShipDestroyed:
            if (HasBossReachedTarget()) {
                // Ends a turbine turn that may still be running as well as this routine, since
                // nothing is left to steer.
                StopAllRoutines();
                co_return;
            }
            SteerTowardsTarget();
            break;
        }
        co_await FixedTick();
    }
}

Routine BossMidsummer3LevelLogic::RotateWindTurbine()
{
    SetWindTurbineTargetRotation();
    if (_shipWindTurbine) {
        AudioWrapper::Instance()->PostEvent(TurbineRotate, _shipWindTurbine->GetGameObject());
    }
    // The target angle is a shared field read afresh on each tick, so a new draw in
    // SelectBossTarget redirects a turn still under way.
    while (!TurnTurbineTowards(StopTurnSpeed)) {
        co_await FixedTick();
    }
    if (!_killed && _shipMovement) {
        _shipMovement->BossShipStationaryStatus(false);
    }
}

// Decides whether a contact costs health, and acts on it as well: a counted block is destroyed and
// a counted bird is remembered. Call it just once for each contact, since a second call for the
// same bird gives false.
bool BossMidsummer3LevelLogic::CanDamageBoss(const Collision2D& contact)
{
    const std::string_view kind = BlockIdOf(contact.gameObject);
    if (kind.empty()) {
        return false;
    }
    if (std::ranges::count(IgnoreBlocks, kind) > 0) {
        return false;
    }
    // Anything with a block id that is neither ignored nor a bird is used up by the hit, so one
    // block cannot hurt the hull again and again.
    if (kind.find("Bird") == std::string_view::npos) {
        DestroyBlock(contact.gameObject->GetComponent<BlockObject>());
        return true;
    }
    if (std::ranges::count(DamageVudid, kind) == 0) {
        return false;
    }
    const Ref<Bird> bird = contact.gameObject->GetComponent<Bird>();
    // A bird may touch the hull many times while it bounces or rolls, but it counts once in a
    // fight. SetUp empties the list.
    if (!bird || std::ranges::count(_vudidDamaged, bird) > 0) {
        return false;
    }
    _vudidDamaged.push_back(bird);
    return true;
}

// Takes one health point, whatever the strength of the hit. Hits after the kill are dropped, so
// the health does not fall below zero.
void BossMidsummer3LevelLogic::DamageBossShip()
{
    if (_killed) {
        return;
    }
    --_hp;
    // The casts matter: with integers, 9 of 10 points would give 0 instead of 0.9.
    Bosses::ReportHealth(static_cast<float>(_hp) / static_cast<float>(BossMaxHp));
    if (_pig) {
        AudioWrapper::Instance()->PostEvent(HitSound, _pig->GetGameObject());
    }
    if (_hp <= DamagedHp) {
        // The first hit at or below half brings sprite 1, and later ones change nothing until the
        // health reaches 0 and brings sprite 2. With a maximum of 10 the changes come at 5 and at
        // 0.
        if (_currentDamageState == 0) {
            SetDamageState(1);
            _currentDamageState = 1;
        } else if (_hp == 0) {
            SetDamageState(2);
            _currentDamageState = 2;
        }
    }
    if (_hp < 1) {
        BossKill();
    }
}

// Uses the state as an index into the hull's damage sprites. A state with no sprite leaves the
// present one showing.
void BossMidsummer3LevelLogic::SetDamageState(int state)
{
    if (!_bossShip) {
        return;
    }
    const std::vector<DamageSprite>& sprites = _bossShip->DamageSprites();
    const Ref<SpriteRenderer> renderer = _bossShip->GetSpriteRenderer();
    if (renderer && state >= 0 && static_cast<std::size_t>(state) < sprites.size()) {
        renderer->SetSprite(sprites[static_cast<std::size_t>(state)].sprite);
    }
}

void BossMidsummer3LevelLogic::PlayExplosionEffect(Vec2 point)
{
    AudioWrapper::Instance()->PostEvent(ExplosionSound);
    PlayNamedEffect(_bossShip, ExplosionEffect, point);
}

void BossMidsummer3LevelLogic::ShipDestroyedExplosionEffect(Vec2 offset)
{
    if (_bossShip) {
        PlayNamedEffect(_bossShip, ShipExplosionEffect, _bossShip->Position() + offset);
    }
}

void BossMidsummer3LevelLogic::DestroyBlock(const Ref<BlockObject>& block)
{
    if (!block || !block->JsonDef()) {
        return;
    }
    // The burst needs the block's position, so it comes before the block leaves the level and is
    // switched off. The block is switched off even when no model is running.
    Bosses::FireBurst(block, block->Position());
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(block);
    }
    block->GetGameObject()->SetActive(false);
}

void BossMidsummer3LevelLogic::ZephrokAttacked()
{
    // Only in the eagle's level does the strike end the fight, and after a kill it does nothing,
    // so the score is not paid twice.
    if (!IsEagleLevel() || _killed) {
        return;
    }
    // Goes past DamageBossShip, so the health, its report and the last sprite have to be set here.
    _hp = 0;
    BossKill();
    Bosses::ReportHealth(0.0f);
    SetDamageState(2);
    _currentDamageState = 2;
}

void BossMidsummer3LevelLogic::BossKill()
{
    if (_killed) {
        return;
    }
    // Set before anything else, so that a hit arriving during the steps below cannot start a
    // second kill.
    _killed = true;
    if (_pig) {
        // SetUp turned the king's damage off, so it is opened for this one hit and closed again at
        // once. With a maximum strength of 100 the hit would be 90.
        _pig->SetTakeDamage(true);
        _pig->OnHit(_pig->MaxStrength() - KingLeftStrength);
        _pig->SetTakeDamage(false);
        _pig->SetIsLevelGoal(false);
    }
    // BossLogic is still running and picks this up on its next pass, or after the stop if the ship
    // is waiting at a keypoint.
    _currentState = Midsummer3BossState::ShipDestroyed;
    _currentTarget = GameObject::Find(DestroyedShipTargetName);
    if (_shipMovement) {
        _shipMovement->BossShipStationaryStatus(false);
        _shipMovement->BossShipDefeated();
    }
    AudioWrapper::Instance()->PostEvent(DefeatSound, _pig ? _pig->GetGameObject() : nullptr);
    if (_bossShip) {
        AudioWrapper::Instance()->StopEvent(EngineLoop, _bossShip->GetGameObject());
    }
    AudioWrapper::Instance()->PlayMusic(Stinger);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->AddScore(BossKillScore, true);
        if (_pig && EffectFactory::Find()) {
            EffectFactory::Instance()->GenerateScoreEffectAfterStep(
                EffectTag::ShowPointsEffect, GradientType::Pig, _pig->Position(), BossKillScore, 1);
        }
    }
    for (const Vec2& offset : WreckBlasts) {
        // The hull's position is read when the blast goes off, not here, so the blasts follow the
        // wreck as it moves. With the hull at (10, 20) the first one appears at (13.5, 11.75).
        RoutineRunner::DoAfterRealtimeDelay(
            this, Random::Range(0.0f, WreckBlastDelayMost), [this, offset] { ShipDestroyedExplosionEffect(offset); });
    }
}

// Gives the distance to the nearest part, or infinity when there is none. King and turbine are
// measured as circles, so a point inside one gives a negative value: with a radius of 3, a point 5
// away gives 2 and one 1 away gives -2.
float BossMidsummer3LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    float nearest = std::numeric_limits<float>::infinity();
    if (_bossShip) {
        const std::array<Ref<BlockObject>, 1> hull = {_bossShip};
        nearest = Bosses::DistanceToBlocks(hull, point);
    }
    if (_pig) {
        const Ref<CircleCollider2D> circle = _pig->GetComponent<CircleCollider2D>();
        nearest = std::min(nearest, Length(point - _pig->Position()) - (circle ? circle->Radius() : DefaultPartRadius));
    }
    if (_shipWindTurbine) {
        const Ref<CapsuleCollider2D> capsule = _shipWindTurbine->GetComponent<CapsuleCollider2D>();
        // Half the longer side stands for the radius in all directions, however the turbine is
        // turned: a capsule of 4 by 10 counts as a circle of radius 5.
        const float half = capsule ? std::max(capsule->Size().x, capsule->Size().y) / 2.0f : DefaultPartRadius;
        nearest = std::min(nearest, Length(point - _shipWindTurbine->Position()) - half);
    }
    return nearest;
}

void BossMidsummer3LevelLogic::LevelFinished()
{
    // After a kill the engine loop has already been stopped by BossKill.
    if (GetGameObject()->ActiveInHierarchy() && !_killed && _bossShip) {
        AudioWrapper::Instance()->StopEvent(EngineLoop, _bossShip->GetGameObject());
    }
}

void BossMidsummer3LevelLogic::PauseMenuActivated()
{
    if (GetGameObject()->ActiveInHierarchy()) {
        AudioWrapper::Instance()->PauseEvent(EngineLoop);
    }
}

void BossMidsummer3LevelLogic::PauseMenuDeactivated()
{
    if (GetGameObject()->ActiveInHierarchy()) {
        AudioWrapper::Instance()->ResumeEvent(EngineLoop);
    }
}

} // namespace tarnwick
