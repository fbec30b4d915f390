/*
 * Runs a boss fight of seven mosquito waves, with the boss pig flying in during the last one.
 * Start resets the state, and a frame later SetUpBlocks finds the placed blocks and starts the
 * first wave. Each mosquito is joined to a suit, and their destroy callbacks count the losses
 * until WaveComplete starts the next wave. The fight finishes once the boss is killed and no
 * active mosquito is left, whichever comes last. On the eagle level a ground hit stops the waves
 * instead, and in eagle mode Sweep then clears the stage and scores the waves that never came.
 */
#include "bosses/waves/BossMidsummer2LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BossMidsummer2LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/MidsummerMayham2BossFight";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view WaterLoop = "SFX/Ambiences/MidsummerMayham2/LoopWater";
constexpr std::string_view Seagull = "SFX/Ambiences/MidsummerMayham2/Seagull";
constexpr std::string_view FlyLoop = "SFX/Characters/MosquitoBoss/Fly";
constexpr std::string_view HitSound = "SFX/Characters/GorlothEnemy/Hit";
constexpr std::string_view WingsOffSound = "SFX/Characters/MosquitoBoss/MosquitoWingsOff";
constexpr std::string_view DefeatSound = "SFX/Characters/GorlothEnemy/Defeat";
// The wings are drawn above the suits, as the higher order is in front.
constexpr int WingsSortingOrder = 4;
constexpr int SuitSortingOrder = 1;

std::vector<DroneWaves::Wave> BuildWaves()
{
    // Numbers the rows from 1 within their wave, so the third mosquito of wave 2 is "w2d3". The
    // ids key the lists of active mosquitos and suits, so they must stay unique over the whole
    // fight.
    const auto wave = [](float dt, float impulseX, int number, std::initializer_list<Vec2> places) {
        DroneWaves::Wave data{dt, {}};
        int position = 0;
        for (const Vec2& place : places) {
            ++position;
            data.rows.push_back(
                DroneWaves::Row{impulseX, 0.0f, place.x, place.y, fmt::format("w{}d{}", number, position)});
        }
        return data;
    };
    // The waves hold 3, 3, 3, 3, 5, 6 and 4 mosquitos. These counts decide when a wave is complete
    // and how much Sweep pays for it, so a row added here changes both.
    return {
        wave(0.2f, -75, 1, {{0, -6}, {-6, -9}, {-12, -12}}),
        wave(2.0f, -90, 2, {{0, 12}, {6, 6}, {12, 0}}),
        wave(2.0f, -80, 3, {{-25, -12}, {-15, -12}, {-5, -12}}),
        wave(2.0f, -80, 4, {{-10, 14}, {5, 0}, {5, -7}}),
        wave(2.0f, -90, 5, {{-5, -20}, {0, -15}, {-10, 10}, {-5, -5}, {0, 0}}),
        wave(2.0f, -90, 6, {{-6, -6}, {0, 0}, {6, 6}, {8, -6}, {14, 0}, {20, 6}}),
        wave(2.0f, -80, 7, {{-10, 10}, {-5, 5}, {5, 5}, {10, 10}}),
    };
}

// Does nothing for a null block or one without a collider, so callers need not check first.
void SetColliderEnabled(const Ref<BlockObject>& block, bool enabled)
{
    if (const Ref<Collider2D> collider = block ? block->BlockCollider() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

/// The body that the block's fixed joint holds.
Ref<BlockObject> JoinedBlock(const Ref<BlockObject>& block)
{
    const Ref<FixedJoint2D> joint = block ? block->GetComponent<FixedJoint2D>() : nullptr;
    const Ref<Rigidbody2D> body = joint ? joint->ConnectedBody() : nullptr;
    return body ? body->GetComponent<BlockObject>() : nullptr;
}

// Asks the running model whether the mode is on now, while IsEagleLevel compares the level's name.
// ZephrokAttacked needs the level to stop the waves, and the mode as well to sweep the stage.
bool InEagleMode()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->IsEagleModeActivated();
}

bool IsEagleLevel()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->Options() && model->Options()->LevelName == BossMidsummer2LevelLogic::EagleLevel;
}

} // namespace

const std::vector<DroneWaves::Wave>& BossMidsummer2LevelLogic::Waves()
{
    static const std::vector<DroneWaves::Wave> waves = BuildWaves();
    return waves;
}

void BossMidsummer2LevelLogic::Describe(Fields& /*fields*/) {}

// These are the same three names that SetUpBlocks looks up.
std::vector<std::string> BossMidsummer2LevelLogic::RequiredBlockNames() const
{
    return {std::string(PigObjectName), std::string(PigWings), std::string(WaveSpawner)};
}

void BossMidsummer2LevelLogic::Start()
{
    Initialize();
}

void BossMidsummer2LevelLogic::OnEnable()
{
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossMidsummer2LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossMidsummer2LevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossMidsummer2LevelLogic::ZephrokAttacked);
    GameEvents::GamePlay::LevelFailed.Add(this, &BossMidsummer2LevelLogic::OnLevelFailed);
}

// The explosion handlers were added by SetUpBlocks and not by OnEnable; the blocks are still null
// if the component is disabled before that has run.
void BossMidsummer2LevelLogic::OnDisable()
{
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
    GameEvents::GamePlay::ZephrokHitGround.RemoveAll(this);
    GameEvents::GamePlay::LevelFailed.RemoveAll(this);
    for (const Ref<BlockObject>& block : {m_pig, m_pigWings}) {
        if (block) {
            block->OnExplosionDamage.RemoveAll(this);
        }
    }
}

void BossMidsummer2LevelLogic::OnDestroy()
{
    StopFlyLoop();
}

void BossMidsummer2LevelLogic::Initialize()
{
    m_waveData = Waves();
    m_isPaused = false;
    m_killed = false;
    m_zephrokAttacked = false;
    m_bossPresent = false;
    m_bossPhaseFinished = false;
    m_waveNumber = 0;
    m_mosquitosDestroyed = 0;
    m_hp = MaxHp;
    m_activeMosquitos.clear();
    m_activeSuits.clear();
    m_temporaryZephrokMosquitos.clear();
    // Routines of an earlier run end before the new set-up is queued, so an old wave cannot go on
    // spawning into the lists just cleared.
    StopAllRoutines();
    Bosses::BeginFight();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    // The blocks are looked up a frame later, so until then the block references are not set by
    // this run and Update finds no active mosquitos.
    RoutineRunner::DoNextFrame(this, [this] { SetUpBlocks(); });
}

void BossMidsummer2LevelLogic::SetUpBlocks()
{
    m_pig = Bosses::FindBlock(PigObjectName);
    m_pigWings = Bosses::FindBlock(PigWings);
    m_mosquitoWaveSpawner = Bosses::FindBlock(WaveSpawner);
    if (m_pig) {
        m_pig->SetTakeDamage(true);
        m_pig->SetIsLevelGoal(true);
        // The pig floats without gravity and cannot be touched until MoveInBoss turns its collider
        // and that of the wings back on.
        SetColliderEnabled(m_pig, false);
        m_pig->SetUseCustomLinearDrag(true);
        if (const Ref<Rigidbody2D> body = m_pig->Body()) {
            body->SetBodyType(RigidbodyType2D::Dynamic);
            body->SetLinearDamping(DroneWaves::FlightDamping);
            body->SetGravityScale(0.0f);
            body->SetFreezeRotation(true);
        }
        m_pig->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
        m_pig->OnExplosionDamage.Add(this, &BossMidsummer2LevelLogic::OnBossExplode);
    }
    if (m_pigWings) {
        if (const Ref<Rigidbody2D> body = m_pigWings->Body()) {
            body->SetLinearDamping(DroneWaves::FlightDamping);
            body->SetGravityScale(0.0f);
        }
        SetColliderEnabled(m_pigWings, false);
        if (const Ref<SpriteRenderer> sprite = m_pigWings->GetSpriteRenderer()) {
            sprite->SetSortingOrder(WingsSortingOrder);
        }
        m_pigWings->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnWingsHit(contact); });
        DroneWaves::EndDragOnFirstContact(m_pigWings);
        // Pig and wings share one explosion handler, which reads the strength of both to decide
        // what the blast did.
        m_pigWings->OnExplosionDamage.Add(this, &BossMidsummer2LevelLogic::OnBossExplode);
    }
    // Comes after the spawner block has been looked up, because the wave routine is handed that
    // reference when it is created.
    StartNextWave();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    AudioWrapper::Instance()->StopEvent(WaterLoop);
    AudioWrapper::Instance()->StopEvent(Seagull);
}

// Removes mosquitos that have flown away. The list holds just those that have been on screen, so
// newcomers still on their way in are left alone. Those removed here are destroyed like the
// others, so their wave can still be completed.
void BossMidsummer2LevelLogic::Update()
{
    if (m_isPaused) {
        return;
    }
    const Ref<CameraManager> cameras = CameraManager::Find();
    const Rect bounds = cameras ? cameras->MaxZoomBounds() : Rect();
    // A mosquito is gone only once it is off screen and beyond the farthest view.
    std::vector<Ref<BlockObject>> leaving;
    for (const auto& [id, mosquito] : m_activeMosquitos) {
        if (mosquito && mosquito->IsAlive() && !Bird::IsOnScreen(mosquito->Position())
            && !bounds.Contains(mosquito->Position())) {
            leaving.push_back(mosquito);
        }
    }
    // Kills are made in a second pass because MosquitoDestroy erases from the map walked above.
    // The suit goes first, as it is reached through the mosquito's own joint.
    for (const Ref<BlockObject>& mosquito : leaving) {
        DroneWaves::HitFull(JoinedBlock(mosquito));
        DroneWaves::HitFull(mosquito);
    }
}

// The counter goes back to zero before the wave starts, since MosquitoDestroy compares it with the
// size of the current wave alone. After a ground hit on the eagle level no further wave starts.
void BossMidsummer2LevelLogic::StartNextWave()
{
    if (m_zephrokAttacked) {
        return;
    }
    m_mosquitosDestroyed = 0;
    StartRoutine(SpawnWaveRoutine());
}

// Not a coroutine itself: it records the wave at once and hands back the routine that DroneWaves
// builds. WaveComplete keeps m_waveNumber at or below the last index, so the lookup stays in
// range.
Routine BossMidsummer2LevelLogic::SpawnWaveRoutine()
{
    m_currentWave = m_waveNumber;
    return DroneWaves::SpawnWave(m_waveData[static_cast<std::size_t>(m_currentWave)], m_mosquitoWaveSpawner,
        [this](const DroneWaves::Row& row, Vec2 spawner) { SpawnWaveMosquito(row, spawner); });
}

void BossMidsummer2LevelLogic::SpawnWaveMosquito(const DroneWaves::Row& row, Vec2 spawner)
{
    // Row y counts downwards from the spawner: with the spawner at (100, 20), the row {-6, -9}
    // gives (94, 29), nine units above it.
    const Vec2 at(spawner.x + row.x, spawner.y - row.y);
    const Ref<BlockObject> mosquito = SpawnMosquito(at);
    const Ref<BlockObject> suit = SpawnMosquitoSuit(at + MosquitoSuitOffset);
    if (!mosquito || !suit) {
        return;
    }
    DroneWaves::Launch(mosquito, row.impulseX);
    if (const Ref<Rigidbody2D> body = suit->Body()) {
        body->SetLinearDamping(DroneWaves::FlightDamping);
        body->SetGravityScale(0.0f);
    }
    // The two hold each other: the mosquito's own joint and one more on the suit.
    if (const Ref<FixedJoint2D> joint = mosquito->GetComponent<FixedJoint2D>()) {
        joint->SetAutoConfigureConnectedAnchor(true);
        joint->SetConnectedBody(suit->Body());
    }
    const Ref<FixedJoint2D> suitJoint = suit->GetGameObject()->AddComponent<FixedJoint2D>();
    suitJoint->SetAutoConfigureConnectedAnchor(true);
    suitJoint->SetConnectedBody(mosquito->Body());
    // The two hold each other, so they must not knock each other either.
    if (mosquito->BlockCollider() && suit->BlockCollider()) {
        Physics2D::IgnoreCollision(mosquito->BlockCollider(), suit->BlockCollider());
    }
    // The suit was spawned with its collider off; it comes on after the joints are made and the
    // pair has been told to ignore each other.
    SetColliderEnabled(suit, true);
    DroneWaves::EndDragOnFirstContact(suit);
    DroneWaves::HearDestroy(suit, row.id, this, [this](const std::string& id) { MosquitoSuitDestroy(id); });
    DroneWaves::HearDestroy(mosquito, row.id, this, [this](const std::string& id) { MosquitoDestroy(id); });
    // Sweep needs this extra list because a mosquito enters m_activeMosquitos only when it is
    // first seen, while one still off screen has to be cleared too.
    if (InEagleMode()) {
        m_temporaryZephrokMosquitos.push_back(mosquito);
        m_temporaryZephrokMosquitos.push_back(suit);
    }
    m_activeSuits[row.id] = suit;
    StartRoutine(AddToActiveWhenVisible(mosquito, row.id));
}

Ref<BlockObject> BossMidsummer2LevelLogic::SpawnMosquito(Vec2 position) const
{
    const Ref<BlockObject> mosquito = Bosses::Spawn(MosquitoBlock, position, std::string(MosquitoBlock) + "(Clone)");
    if (!mosquito) {
        return {};
    }
    mosquito->SetIsLevelGoal(true);
    if (const Ref<Rigidbody2D> body = mosquito->Body()) {
        body->SetRotation(0.0f);
        body->SetFreezeRotation(true);
    }
    return mosquito;
}

// Only the mosquito is a level goal; its suit is not. The collider stays off until
// SpawnWaveMosquito has joined the two.
Ref<BlockObject> BossMidsummer2LevelLogic::SpawnMosquitoSuit(Vec2 position) const
{
    const Ref<BlockObject> suit = Bosses::Spawn(SuitBlock, position, std::string(SuitBlock) + "(Clone)");
    if (!suit) {
        return {};
    }
    SetColliderEnabled(suit, false);
    suit->SetIsLevelGoal(false);
    if (const Ref<Rigidbody2D> body = suit->Body()) {
        body->SetRotation(0.0f);
        body->SetFreezeRotation(true);
    }
    if (const Ref<SpriteRenderer> sprite = suit->GetSpriteRenderer()) {
        sprite->SetSortingOrder(SuitSortingOrder);
    }
    return suit;
}

// Polls until the mosquito is seen once, then lists it; ends without listing it if it is gone or
// has no strength left before that. Block and id are taken by value so that the coroutine keeps
// its own copies across the waits.
Routine BossMidsummer2LevelLogic::AddToActiveWhenVisible(Ref<BlockObject> mosquito, std::string id)
{
    while (mosquito && mosquito->Strength() > 0.0f) {
        if (mosquito->IsAlive() && Bird::IsOnScreen(mosquito->Position())) {
            m_activeMosquitos[id] = mosquito;
            co_return;
        }
        co_await Seconds(VisibleCheckInterval);
    }
}

void BossMidsummer2LevelLogic::MosquitoDestroy(const std::string& id)
{
    if (const Ref<BlockObject>* suit = m_activeSuits.Find(id)) {
        DroneWaves::HitFull(*suit);
    }
    // Erased before the count is checked, because WaveComplete looks at whether the list is empty
    // to decide if the fight is over.
    m_activeMosquitos.erase(id);
    ++m_mosquitosDestroyed;
    const std::size_t wave = static_cast<std::size_t>(m_currentWave);
    // Testing for equality completes the wave once: in wave 5, with five rows, the fifth loss
    // calls WaveComplete and the earlier four do not.
    if (wave < m_waveData.size() && m_mosquitosDestroyed == static_cast<int>(m_waveData[wave].rows.size())) {
        WaveComplete();
    }
}

void BossMidsummer2LevelLogic::MosquitoSuitDestroy(const std::string& id)
{
    const Ref<BlockObject>* suit = m_activeSuits.Find(id);
    if (suit == nullptr) {
        return;
    }
    // Without its suit the mosquito falls.
    if (const Ref<BlockObject> mosquito = JoinedBlock(*suit); mosquito && mosquito->Body()) {
        mosquito->Body()->SetGravityScale(1.0f);
    }
    // Erased last, since the mosquito is found through the joint of the suit in this entry.
    m_activeSuits.erase(id);
}

// With seven waves the last index is 6. Completing the sixth wave raises m_waveNumber from 5 to 6,
// which books the boss's entry and starts the last wave at the same time. Completing the last wave
// ends the fight only if the boss has already been killed; otherwise BossKill ends it later.
void BossMidsummer2LevelLogic::WaveComplete()
{
    const int lastWave = static_cast<int>(m_waveData.size()) - 1;
    if (m_waveNumber < lastWave) {
        ++m_waveNumber;
        ReduceHealth();
        if (m_waveNumber == lastWave) {
            RoutineRunner::DoAfterRealtimeDelay(this, KingEntryDelay, [this] { MoveInBoss(); });
        }
        StartNextWave();
        return;
    }
    if (!m_bossPresent && m_killed && m_activeMosquitos.empty()) {
        FinishBossPhase();
    }
}

void BossMidsummer2LevelLogic::ReduceHealth()
{
    // The hit points stop at none: a second finish would send the bar below empty.
    if (m_hp <= 0) {
        return;
    }
    --m_hp;
    Bosses::ReportHealth(static_cast<float>(m_hp) / static_cast<float>(MaxHp));
}

// Reached from WaveComplete or BossKill, depending on which condition is met last. The flag lets
// the final hit point and the closing sounds happen once, and Sweep sets it too.
void BossMidsummer2LevelLogic::FinishBossPhase()
{
    if (m_bossPhaseFinished) {
        return;
    }
    m_bossPhaseFinished = true;
    StopAllRoutines();
    ReduceHealth();
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(DefeatSound);
}

void BossMidsummer2LevelLogic::MoveInBoss()
{
    if (m_zephrokAttacked || !Bosses::IsInWorld(m_pig)) {
        return;
    }
    SetColliderEnabled(m_pig, true);
    SetColliderEnabled(m_pigWings, true);
    float mass = m_pig->Body() ? m_pig->Body()->Mass() : 0.0f;
    if (m_pigWings && m_pigWings->Body()) {
        mass += m_pigWings->Body()->Mass();
    }
    if (m_pig->Body()) {
        // The impulse acts on the pig but is sized for pig and wings together: masses of 3 and 1
        // give 4 times KingImpulsePerMass, directed to the left.
        m_pig->Body()->AddForce(Vec2(-KingImpulsePerMass * mass, 0.0f), ForceMode2D::Impulse);
    }
    // From here on hits count: BossKill and OnBossExplode return early while this is false.
    m_bossPresent = true;
    m_pig->SetTakeDamage(true);
    AudioWrapper::Instance()->PostEvent(FlyLoop, m_pig->GetGameObject());
}

bool BossMidsummer2LevelLogic::OnBossHit(const Collision2D& contact)
{
    if (m_pig) {
        AudioWrapper::Instance()->PostEvent(HitSound, m_pig->GetGameObject());
    }
    const Ref<GameObject> other = contact.gameObject;
    if (!other) {
        return true;
    }
    // The position tested is that of the object that hit, not of the boss. One that strikes from
    // off screen is switched off and does no harm.
    if (Bird::IsOnScreen(other->GetTransform()->Position2D())) {
        BossKill();
    } else {
        other->SetActive(false);
    }
    return true;
}

// A touch on the wings counts as a hit on the boss as long as he has not been killed; after that
// just the sound plays and the flying loop is stopped.
bool BossMidsummer2LevelLogic::OnWingsHit(const Collision2D& contact)
{
    if (m_pig) {
        AudioWrapper::Instance()->PostEvent(WingsOffSound, m_pig->GetGameObject());
    }
    StopFlyLoop();
    if (!m_killed) {
        OnBossHit(contact);
    }
    return false;
}

void BossMidsummer2LevelLogic::OnBossExplode(float)
{
    if (!m_bossPresent || m_killed || !m_pig) {
        return;
    }
    const float wingsStrength = m_pigWings ? m_pigWings->Strength() : 0.0f;
    // A blast that leaves strength in both pig and wings changes nothing here. If the wings are at
    // none, or missing, the boss is killed; if the pig is at none, the wings are destroyed with
    // him.
    if (m_pig->Strength() > 0.0f && wingsStrength > 0.0f) {
        return;
    }
    if (m_pig->Strength() <= 0.0f) {
        DroneWaves::HitFull(m_pigWings);
    }
    BossKill();
}

void BossMidsummer2LevelLogic::BossKill()
{
    if (!m_bossPresent) {
        return;
    }
    m_killed = true;
    for (const Ref<BlockObject>& block : {m_pig, m_pigWings}) {
        if (block && block->Body()) {
            block->Body()->SetGravityScale(1.0f);
        }
    }
    if (m_pig) {
        // The hit is one short of the pig's strength: at strength 10 he takes 9. With gravity on
        // and rotation freed he then tumbles down.
        m_pig->OnHit(m_pig->Strength() - 1.0f);
        if (m_pig->Body()) {
            m_pig->Body()->SetFreezeRotation(false);
        }
    }
    // Cleared so that later contacts do not kill him twice and leaving the pause menu does not
    // restart the flying loop. If mosquitos are still active, WaveComplete finishes the fight.
    m_bossPresent = false;
    if (m_activeMosquitos.empty()) {
        FinishBossPhase();
    }
}

void BossMidsummer2LevelLogic::ZephrokAttacked()
{
    if (!IsEagleLevel()) {
        return;
    }
    m_zephrokAttacked = true;
    StopAllRoutines();
    if (InEagleMode()) {
        // Queued after StopAllRoutines, so that call cannot cancel it.
        RoutineRunner::DoAfterRealtimeDelay(this, SweepDelay, [this] { Sweep(); });
    }
}

void BossMidsummer2LevelLogic::Sweep()
{
    // Works on copies, because the destroy callbacks erase from the maps while these loops run.
    const DroneWaves::WatchList mosquitos = m_activeMosquitos;
    const DroneWaves::WatchList suits = m_activeSuits;
    const std::vector<Ref<BlockObject>> spawned = m_temporaryZephrokMosquitos;
    for (const auto& [id, mosquito] : mosquitos) {
        DroneWaves::HitFull(mosquito);
    }
    for (const auto& [id, suit] : suits) {
        DroneWaves::HitFull(suit);
    }
    for (const Ref<BlockObject>& block : spawned) {
        if (block && block->IsAlive()) {
            DroneWaves::HitFull(block);
        }
    }
    const bool alreadyFinished = m_bossPhaseFinished;
    // Set before the pig is destroyed below, so that a BossKill set off by it finds the phase
    // finished and does not repeat the closing sounds.
    m_bossPhaseFinished = true;
    if (!alreadyFinished) {
        AudioWrapper::Instance()->PlayMusic(Stinger);
        AudioWrapper::Instance()->PostEvent(DefeatSound);
    }
    StopFlyLoop();
    int points = 0;
    // Counts from m_currentWave, because the kills above may complete the wave and raise
    // m_waveNumber although no new wave starts. A sweep during wave 5 leaves waves 6 and 7, so it
    // pays for 6 + 4 = 10 pairs.
    for (std::size_t wave = static_cast<std::size_t>(m_currentWave) + 1; wave < m_waveData.size(); ++wave) {
        ReduceHealth();
        points += ScoreFromPigAndSuit * static_cast<int>(m_waveData[wave].rows.size());
    }
    if (!m_killed) {
        DroneWaves::HitFull(m_pig);
        DroneWaves::HitFull(m_pigWings);
        ReduceHealth();
    }
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->AddScore(points, true);
    }
}

void BossMidsummer2LevelLogic::StopFlyLoop()
{
    if (m_pig) {
        AudioWrapper::Instance()->StopEvent(FlyLoop, m_pig->GetGameObject());
    }
}

void BossMidsummer2LevelLogic::PauseMenuActivated()
{
    m_isPaused = true;
    StopFlyLoop();
}

// The loop was stopped on pausing, so it is started again here, but only while the boss is in
// flight.
void BossMidsummer2LevelLogic::PauseMenuDeactivated()
{
    m_isPaused = false;
    if (m_bossPresent && m_pig) {
        AudioWrapper::Instance()->PostEvent(FlyLoop, m_pig->GetGameObject());
    }
}

void BossMidsummer2LevelLogic::OnLevelFailed()
{
    StopFlyLoop();
}

} // namespace tarnwick
