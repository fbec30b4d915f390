// GameModelTarnwick: building the level and letting go of it.

#include "framework/shell/Constants.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/events/OutputEvents.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/SlingshotFactory.h"
#include "model/joints/JointManager.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "view/aim/ShortTrajectoryScope.h"
#include "view/camera/CameraAnimator.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/powerups/PowerupController.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// The steps in which the structures come to rest and nothing is damaged.
constexpr int SettleSteps = 30;
constexpr int DeveloperPowerupAmount = 10;

SlingModel ModelOf(SlingType type)
{
    // A sling type without an entry in the map gets the default model instead of failing.
    const SlingModel* model = Constants::Slingshots::TypeToModelMap.Find(type);
    return model != nullptr ? *model : SlingModel::Default;
}

std::optional<BirdType> TutorialOf(EagleType eagle)
{
    switch (eagle) {
    case EagleType::Space:
    case EagleType::Buzzard:
        return BirdType::ZurirIdidiSardine;
    case EagleType::Skarra:
        return BirdType::Skarra;
    case EagleType::Zephrok:
        return BirdType::ZephrokSardine;
    default:
        return std::nullopt;
    }
}

} // namespace

// Fills the amounts before Initialize, which hands them to the PowerupController.
GameModelTarnwick::GameModelTarnwick()
{
    using enum PowerupId;
    for (const PowerupId id :
        {KingSling, BirdQuake, SuperSeed, SlingScope, Tnt, Vedoroz, FlockOfVudid, PigPuffer, SpaceEgg, Hammer}) {
        m_powerupAmounts[id] = DeveloperPowerupAmount;
    }
}

// A unique_ptr needs the full type of its object where it is destroyed; the includes above supply
// those types.
GameModelTarnwick::~GameModelTarnwick() = default;

bool GameModelTarnwick::Initialize(std::shared_ptr<GameOptions> options)
{
    Log::Info("<color=green>GameModelTarnwick -> Initialize.</color>");
    if (!GameModelBase::Initialize(std::move(options))) {
        Log::Error("<color=red>Failed to Initialize base with options.</color>");
        return false;
    }
    // The base is already set up at this point, so a level that cannot be built is invalidated
    // before the failure is reported.
    if (!InitializeCurrentLevel()) {
        Invalidate();
        Log::Error("<color=red>Failed to InitializeCurrentLevel.</color>");
        return false;
    }
    m_powerupController = std::make_unique<tarnwick::PowerupController>(*this, PowerupAmounts());
    GameController::Instance()->OutOfVudidPopupShownOnce = false;
    // Counted once the blocks exist and before a step can destroy one.
    m_originalGoalCount = GoalsLeft();
    m_currentScoreMultiplier = Options()->ScoreMultiplier;
    if (Options()->IsMultiStage()) {
        SetScore(Options()->PointsFromPreviousStage);
    }
    return true;
}

// The order matters: the camera is set up before the LevelManager receives it, the factories get
// the LevelManager before they build birds and slingshot, and the joints are read after the level
// has been initialized.
bool GameModelTarnwick::InitializeCurrentLevel()
{
    m_settleStepsLeft = SettleSteps;
    if (!Options()->LevelData) {
        Log::Error("Null levelJsonString, level could not be loaded");
        return false;
    }
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->Init(*Options());
    m_levelManager = std::make_unique<tarnwick::LevelManager>(Options(), *camera);
    camera->CameraAnimator()->Initialize(GetLevelManager());
    BirdFactory::Instance()->Initialize(GetLevelManager());
    BlockFactory::Instance()->Initialize(GetLevelManager());

    // Both results are kept instead of returning at the first failure, so the later steps still
    // run and the level is announced even when the result is false.
    const bool hasWorld = m_levelManager->Initialize();
    const bool hasBirds = SetupVudidAndSlingshot();
    m_jointManager = std::make_unique<tarnwick::JointManager>(*this, m_levelManager->Joints(), *m_levelManager);
    m_levelManager->OptimizeStaticBackgroundBlocks();
    NotifyLevelReady();
    CreateShortTrajectoryScope();
    // DefaultBirdSetup sets this on a restart. The exchange clears it, so that a later build does
    // not seat a bird without being asked to.
    if (std::exchange(m_seatsFirstBirdOnceBuilt, false)) {
        SeatFirstBirdInBuiltLevel();
    }
    // Comes last because the event carries the slingshot and the tutorial birds, which depend on
    // the steps above.
    DispatchInitializeLevel();
    return hasWorld && hasBirds;
}

void GameModelTarnwick::SeatFirstBirdInBuiltLevel()
{
    // The solver orders the contacts that it finds together by its tree of bounds, which remembers where every collider
    // has been. A fresh start finds the level's first contacts while its first bird still waits on the ground; found
    // before this bird moves, a replay's are the same, in the same order, and the same shots meet the same level.
    Physics2D::SyncTransforms();
    LoadNextBirdFast();
}

bool GameModelTarnwick::SetupVudidAndSlingshot()
{
    m_placement.Initialize(*m_levelManager);
    if (!m_levelManager->UseBirdPool()) {
        return DefaultBirdSetup();
    }
    // The player drafts the birds, so the slingshot stands where the first of them will.
    SlingshotTransform transform = m_levelManager->Slingshot();
    // An explicit position in the level wins over the one derived from the first draft position.
    if (!transform.Explicit && !m_levelManager->DynamicPositions().empty()) {
        const DynamicBirdPositionData& first = m_levelManager->DynamicPositions().front();
        // The height in the data counts downwards: a y greater by 2 puts the slingshot 2 lower.
        transform.Position = {first.x, BirdPlacement::PouchHeight - first.y - BirdPlacement::StandardRadius};
        transform.Angle = first.angle;
    }
    return SetUpSlingshot(transform);
}

// Birds come first, because the first of them may decide where the slingshot stands. Next, birds
// that sit in the pouch are moved out, and only then are the originals recorded, before one is
// loaded.
bool GameModelTarnwick::DefaultBirdSetup()
{
    const bool hasBirds = GenerateLevelBirds();
    SlingshotTransform transform = m_levelManager->Slingshot();
    if (!transform.Explicit && !m_vudid.empty()) {
        m_vudid.front()->PlaceSlingshot(transform);
    }
    // A missile commander level gets no slingshot, which is no failure; m_slingshot is not set up
    // there, hence the tests below.
    const bool hasSlingshot = IsMissileCommanderLevel() || SetUpSlingshot(transform);
    if (m_slingshot) {
        MoveBirdsOutOfSlingshot();
    }
    m_placement.SetOriginalBirds(m_vudid);

    // A restarted level loads its first bird only after it is built, in SeatFirstBirdInBuiltLevel;
    // otherwise the bird is loaded at once.
    if (Options()->LevelRestart && m_slingshot) {
        m_slingshot->GameWasRestarted();
        m_seatsFirstBirdOnceBuilt = true;
    } else {
        LoadNextBird();
    }
    return hasBirds && hasSlingshot;
}

// A bird that cannot be generated is left out and the rest are still sorted, but the sizes then
// differ and the result is false.
bool GameModelTarnwick::GenerateLevelBirds()
{
    for (const auto& [key, entry] : LevelData().Vudid) {
        if (const Ref<Bird> bird = BirdFactory::Instance()->GenerateBird(entry)) {
            bird->GetGameObject()->SetName(entry.name);
            m_vudid.push_back(bird);
        }
    }
    // Stable, so birds with equal start numbers keep the level's order: a with 2, b with 1 and c
    // with 1 become b, c, a.
    std::ranges::stable_sort(m_vudid, {}, [](const Ref<Bird>& bird) { return bird->StartNumber(); });
    return m_vudid.size() == LevelData().Vudid.size();
}

bool GameModelTarnwick::SetUpSlingshot(const SlingshotTransform& transform)
{
    m_slingshot
        = SlingshotFactory::Instance()->GenerateSlingshot(ModelOf(LevelData().slingType), transform, *m_levelManager);
    SlingshotInputManager::Instance()->Init(m_slingshot);
    return static_cast<bool>(m_slingshot);
}

// Birds whose place in the level coincides with their place in the slingshot are put at its foot.
// The original position is changed along with the current one, so the two agree.
void GameModelTarnwick::MoveBirdsOutOfSlingshot()
{
    // Compared with a squared distance, so it stands for 0.00001 units.
    constexpr float SamePlace = 1e-10f;
    for (const Ref<Bird>& bird : m_vudid) {
        if (SqrLength(bird->GetPosition() - m_slingshot->GetPosition(bird)) < SamePlace) {
            const Vec2 foot = m_slingshot->GetSlingshotBasePosition(bird);
            bird->SetOriginalPosition(foot);
            bird->SetBirdPosition(foot);
        }
    }
}

void GameModelTarnwick::NotifyLevelReady()
{
    for (const Ref<Transform>& child : m_levelManager->GetBlockContainer()->Children()) {
        if (const Ref<BlockObject> block = child ? child->GetComponent<BlockObject>() : nullptr) {
            block->OnLevelReady(*this);
        }
    }
}

void GameModelTarnwick::CreateShortTrajectoryScope()
{
    // The scope is left out only when an initialized EpisodeController says it is not active;
    // without a controller it is created.
    if (EpisodeController::IsInitialized() && !EpisodeController::Instance()->ShortTrajectoryActive()) {
        return;
    }
    m_basicAimScope = GameObject::Create("ShortTrajectoryScope")->AddComponent<ShortTrajectoryScope>();
    m_basicAimScope->Initialize(*this, m_slingshot, *Options());
}

void GameModelTarnwick::DispatchInitializeLevel()
{
    OutputInitializeLevel event;
    event.levelData = Options()->LevelData;
    event.levelManager = GetLevelManager();
    event.powerupCounts = PowerupAmounts();
    event.sling = m_slingshot;
    event.useUnlimitedPowerups = m_unlimitedPowerups;
    event.showHUD = m_showHUD;
    event.showFPS = m_showFPS;
    event.freePowerups = FreePowerups();
    event.tutorialBirdTypes = TutorialBirdTypes();
    event.model = this;
    DispatchEvent(std::move(event));
}

// The eagle's type comes first, then each bird type once, in the order of the original birds: with
// Skarra available, birds of types A, A and B give Skarra, A, B.
std::vector<BirdType> GameModelTarnwick::TutorialBirdTypes() const
{
    std::vector<BirdType> types;
    if (const std::optional<BirdType> eagle = TutorialOf(Options()->AvailableEagle)) {
        types.push_back(*eagle);
    }
    for (const OriginalBird& bird : OriginalVudid()) {
        if (std::ranges::find(types, bird.type) == types.end()) {
            types.push_back(bird.type);
        }
    }
    return types;
}

void GameModelTarnwick::Clear()
{
    EndAllPowerups();
    for (const Ref<Bird>& bird : m_vudid) {
        if (const Ref<BirdAnimator> animator = bird ? bird->GetBirdAnimator() : nullptr) {
            animator->SetEnabled(false);
        }
    }
    // The speed-ups are kept outside the model, so one left active would go on after it.
    RestoreTimeScale();
    // Null when Initialize stopped before the joints were built, for example without level data.
    if (m_jointManager) {
        m_jointManager->Clear();
    }
}

// Needs options whose level data passed the null check in InitializeCurrentLevel; there is no test
// here.
LevelData& GameModelTarnwick::LevelData() const
{
    return *Options()->LevelData;
}

// A handle without ownership: m_levelManager decides how long the object lives.
Ref<LevelManager> GameModelTarnwick::GetLevelManager() const
{
    return m_levelManager.get();
}

const std::vector<Ref<BlockObject>>& GameModelTarnwick::Blocks() const
{
    return m_levelManager->Blocks();
}

// A goal with no strength left no longer counts, even if its block is still in the list.
int GameModelTarnwick::GoalsLeft() const
{
    return static_cast<int>(std::ranges::count_if(Blocks(),
        [](const Ref<BlockObject>& block) { return block && block->IsLevelGoal() && block->Strength() > 0.0f; }));
}

bool GameModelTarnwick::IsMissileCommanderLevel() const
{
    return Options()->IsMissileCommander();
}

bool GameModelTarnwick::IsPortalClamityMiddleBoss() const
{
    return Options()->IsPortalClamityMiddleBoss();
}

std::string GameModelTarnwick::MinimalLevelNameString() const
{
    return Options()->MinimalLevelName();
}

} // namespace tarnwick
