/*
 * Keeps one run through a graph of nine phases in a single state object per engine. When a stage
 * is won, SpawnEndOfLevelPortals filters the unplayed phases and opens a portal for each offer it
 * has room for. A choice goes through NextBossLevelSelected, stays provisional while LevelReset
 * can still take it back, and becomes final in ContinuedToNextLevel once the next stage has
 * loaded. CompleteReset sets up the listeners and the list of unplayed phases that the rest relies
 * on, so it comes first in a run.
 */
#include "bosses/classic/BossPortalClamityMechanic.h"

#include "bosses/BossBlocks.h"
#include "bosses/classic/BossPortalClamityPortal.h"
#include "framework/helpers/Logs.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "view/camera/CameraManager.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tarnwick {

namespace {

// Matches the level number of phase 1 in Levels(), so the state names a valid phase even before
// CompleteReset.
constexpr int FirstLevelIndex = 30;
/// Real seconds: the first portal opens after this, and each further one this much later.
constexpr float PortalSpawnDelayStep = 0.5f;
/// Real seconds from the last bird's launch to a random choice, unless a bird has chosen meanwhile.
constexpr float LastBirdChoiceDelay = 6.0f;
/// Real seconds between the closing of two portals.
constexpr float PortalCloseStep = 0.25f;
// A vector to the slingshot no longer than this counts as zero and is not normalized.
constexpr float NoDirection = 1e-5f;

struct ColorLink {
    int from;
    int to;
    PortalClamityPortalColor color;
};

using enum PortalClamityPortalColor;
// Each pair is stored once, since GetPortalColor tries it both ways round. Every link in Levels()
// has an entry, and no two links that meet at one phase share a colour, so the portals of one
// stage can be told apart. A new link in Levels() needs its own entry here.
constexpr ColorLink ColorMapping[] = {{1, 2, Purple}, {1, 3, Green}, {2, 3, Red}, {2, 5, Cyan}, {2, 6, Yellow},
    {3, 4, Cyan}, {3, 5, Blue}, {7, 9, Cyan}, {4, 5, Yellow}, {4, 8, Purple}, {5, 6, Red}, {5, 7, Purple},
    {5, 8, Green}, {6, 7, Blue}, {7, 8, Red}, {8, 9, Blue}};

/// The run's state. It owns the mechanic's listeners, so that they end with the engine.
struct MechanicState final : Object {
    bool CanContinueToNextLevel = false;
    bool ArePortalsSpawned = false;
    // The phase being played until a choice is made, then the chosen one.
    int SelectedLevelIndex = FirstLevelIndex;
    int PreviousLevelIndex = 0;
    // True between a choice and the loading of its stage. Only in that time does LevelReset go
    // back to PreviousLevelIndex.
    bool DidResetLevelAfterPortalSelection = false;
    std::vector<Ref<BossPortalClamityPortal>> AllSpawnedPortals;
    std::vector<int> CurrentPossibleLevels;
    int VisitedLevels = 1;
    float PortalSpawnDelay = PortalSpawnDelayStep;
};
// The address of this object is also the key under which the listeners are added and removed.
EngineLocal<MechanicState> state;

// The pointer leads into the static table of Levels(), so it stays valid. An unknown phase gives
// null.
const PortalClamityPhase* FindPhase(int phase)
{
    const auto& levels = BossPortalClamityMechanic::Levels();
    const auto found = std::ranges::find(levels, phase, &PortalClamityPhase::Level);
    return found == levels.end() ? nullptr : &*found;
}

const PortalClamityPhase* FindPhaseByIndex(int levelIndex)
{
    const auto& levels = BossPortalClamityMechanic::Levels();
    const auto found = std::ranges::find(levels, levelIndex, &PortalClamityPhase::LevelIndex);
    return found == levels.end() ? nullptr : &*found;
}

bool PortalsWaitForRandomChoice()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return state->ArePortalsSpawned && model && model->AllVudidFired() && !state->AllSpawnedPortals.empty();
}

/// The first portal of the stage owns the delayed choices, so that they end when the stage is left or restarted.
Ref<BossPortalClamityPortal> StageOwner()
{
    for (const Ref<BossPortalClamityPortal>& portal : state->AllSpawnedPortals) {
        if (portal) {
            return portal;
        }
    }
    return {};
}

// The test is repeated when the delay ends, because birds may still be left then. Two of these
// timers may run in one stage; the later one does nothing once a choice has been made, as
// SelectNextPhaseRandomly turns it away.
void ChooseLaterIfStillUndecided(float seconds)
{
    const Ref<BossPortalClamityPortal> owner = StageOwner();
    if (!owner) {
        return;
    }
    RoutineRunner::DoAfterRealtimeDelay(owner, seconds, [] {
        if (PortalsWaitForRandomChoice()) {
            BossPortalClamityMechanic::SelectNextPhaseRandomly();
        }
    });
}

/// The phase of the stage being played, from its name; 0 outside the portal boss.
int PhaseBeingPlayed()
{
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    const auto& stages = Constants::Multistage::PortalClamityBoss;
    const auto found = options ? std::ranges::find(stages, options->LevelName) : stages.end();
    // The stage names must stand in phase order: the third name has offset 2 and gives phase 3. An
    // unlisted name, or no options at all, gives 0.
    return found == stages.end() ? 0 : static_cast<int>(found - stages.begin()) + 1;
}

/// A stage that was started on its own, outside a run from the first phase, begins a run of its own there.
void AdoptStageOutsideRun()
{
    const int phase = PhaseBeingPlayed();
    // A stage that agrees with the selected level belongs to the current run and must not reset
    // it.
    if (phase == 0 || phase == BossPortalClamityMechanic::PhaseOf(state->SelectedLevelIndex)) {
        return;
    }
    Log::Info("Phase {} of the portal boss is played outside a run; a run begins with it", phase);
    BossPortalClamityMechanic::CompleteReset();
    if (phase != BossPortalClamityMechanic::FirstPhase) {
        // Goes through the same two steps as a normal change of stage. For phase 5, the reset
        // selects 30 and leaves 31 to 38; these calls then select 34, strike it off and raise
        // VisitedLevels to 2. No portals are listed at this point, so none is closed.
        BossPortalClamityMechanic::NextBossLevelSelected(BossPortalClamityMechanic::LevelIndexOf(phase));
        BossPortalClamityMechanic::ContinuedToNextLevel();
    }
}

} // namespace

// The links run both ways except at the last phase, which leads nowhere. Phase 1 is a neighbour of
// 2 and 3 but is not offered again, because CompleteReset strikes it off.
const std::vector<PortalClamityPhase>& BossPortalClamityMechanic::Levels()
{
    static const std::vector<PortalClamityPhase> levels{
        {1, 30, {2, 3}},
        {2, 31, {1, 3, 5, 6}},
        {3, 32, {1, 2, 5, 4}},
        {4, 33, {3, 5, 8}},
        {5, 34, {3, 2, 6, 7, 8, 4}},
        {6, 35, {2, 5, 7}},
        {7, 36, {6, 5, 8, 9}},
        {8, 37, {4, 5, 7, 9}},
        {9, 38, {}},
    };
    return levels;
}

int BossPortalClamityMechanic::PhaseOf(int levelIndex)
{
    const PortalClamityPhase* phase = FindPhaseByIndex(levelIndex);
    return phase ? phase->Level : 0;
}

int BossPortalClamityMechanic::LevelIndexOf(int phase)
{
    const PortalClamityPhase* found = FindPhase(phase);
    return found ? found->LevelIndex : 0;
}

void BossPortalClamityMechanic::CompleteReset()
{
    SubscribeEvents();
    state->AllSpawnedPortals.clear();
    state->CurrentPossibleLevels.clear();
    state->VisitedLevels = 1;
    for (const PortalClamityPhase& phase : Levels()) {
        state->CurrentPossibleLevels.push_back(phase.LevelIndex);
    }
    state->SelectedLevelIndex = LevelIndexOf(FirstPhase);
    // The first phase is being played already, so it must not be on offer: 31 to 38 remain.
    std::erase(state->CurrentPossibleLevels, state->SelectedLevelIndex);
}

void BossPortalClamityMechanic::SubscribeEvents()
{
    // Dropping the old listeners first keeps a repeated reset from handling each event twice.
    Unsubscribe();
    MechanicState* owner = &*state;
    GameEvents::GamePlay::BirdLaunched.Add(owner, [](const Ref<IBird>& bird) { PlayerShotLastBird(bird); });
    GameEvents::GamePlay::MultiStageLevelLoaded.Add(owner, [] { LevelLoaded(); });
    // A portal undoes its stage's choice when the stage is torn down; a stage that had no place for one is undone here.
    GameEvents::MenuEvents::LevelRestartSelected.Add(owner, [] {
        if (state->AllSpawnedPortals.empty()) {
            LevelReset();
        }
    });
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.Add(owner, [] {
        if (state->AllSpawnedPortals.empty()) {
            LevelReset();
        }
        Unsubscribe();
    });
}

void BossPortalClamityMechanic::Unsubscribe()
{
    MechanicState* owner = &*state;
    GameEvents::GamePlay::BirdLaunched.RemoveAll(owner);
    GameEvents::GamePlay::MultiStageLevelLoaded.RemoveAll(owner);
    GameEvents::MenuEvents::LevelRestartSelected.RemoveAll(owner);
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.RemoveAll(owner);
}

// May be called several times for one stage. With 31 played and 34 chosen, the first call returns
// to 31 and clears the flag; a second call leaves 31 alone.
void BossPortalClamityMechanic::LevelReset()
{
    if (state->DidResetLevelAfterPortalSelection) {
        state->DidResetLevelAfterPortalSelection = false;
        state->SelectedLevelIndex = state->PreviousLevelIndex;
    }
    state->CanContinueToNextLevel = false;
    state->ArePortalsSpawned = false;
    state->AllSpawnedPortals.clear();
}

void BossPortalClamityMechanic::LevelLoaded()
{
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    const auto* stages = Constants::Multistage::Episodes.Find(Constants::EpisodeIds::PORTAL_CLAMITY);
    if (!options || stages == nullptr || stages->empty()) {
        return;
    }
    // The first phase begins a run; it never continues one.
    if (std::ranges::find(*stages, options->LevelName) != stages->end() && options->LevelName != stages->front()) {
        ContinuedToNextLevel();
    }
}

// Makes the choice final. The phase now played leaves the list, so it is not offered again, and
// with the flag cleared a restart of the new stage stays in that phase.
void BossPortalClamityMechanic::ContinuedToNextLevel()
{
    std::erase(state->CurrentPossibleLevels, state->SelectedLevelIndex);
    state->CanContinueToNextLevel = false;
    state->ArePortalsSpawned = false;
    state->DidResetLevelAfterPortalSelection = false;
    ++state->VisitedLevels;
}

void BossPortalClamityMechanic::NextBossLevelSelected(int levelIndex)
{
    // An unknown level number is refused before any state changes.
    if (FindPhaseByIndex(levelIndex) == nullptr) {
        Log::Error("The portal boss has no phase at level number {}", levelIndex);
        return;
    }
    state->CanContinueToNextLevel = true;
    state->DidResetLevelAfterPortalSelection = true;
    // Must be saved before the next line overwrites it, or LevelReset could not return to the
    // phase being played.
    state->PreviousLevelIndex = state->SelectedLevelIndex;
    state->SelectedLevelIndex = levelIndex;
    // Only open portals take a slot: three of them close after 0.25, 0.5 and 0.75 seconds.
    float delay = PortalCloseStep;
    // Closing may reach back into this list: walk a copy.
    const std::vector<Ref<BossPortalClamityPortal>> portals = state->AllSpawnedPortals;
    for (const Ref<BossPortalClamityPortal>& portal : portals) {
        if (portal && portal->IsPortalOpen()) {
            portal->ClosePortal(delay);
            delay += PortalCloseStep;
        }
    }
}

int BossPortalClamityMechanic::GetNextLevelIndex()
{
    return state->SelectedLevelIndex;
}

bool BossPortalClamityMechanic::CanPlayerContinueToNextLevel()
{
    return state->CanContinueToNextLevel;
}

bool BossPortalClamityMechanic::AreEndOfLevelPortalsSpawned()
{
    return state->ArePortalsSpawned;
}

int BossPortalClamityMechanic::GetTotalVisitedLevels()
{
    return state->VisitedLevels;
}

const std::vector<Ref<BossPortalClamityPortal>>& BossPortalClamityMechanic::AllSpawnedPortals()
{
    return state->AllSpawnedPortals;
}

const std::vector<int>& BossPortalClamityMechanic::CurrentPossibleLevels()
{
    return state->CurrentPossibleLevels;
}

void BossPortalClamityMechanic::SpawnEndOfLevelPortals()
{
    if (state->ArePortalsSpawned) {
        return;
    }
    AdoptStageOutsideRun();
    // Set only after AdoptStageOutsideRun, which may call ContinuedToNextLevel and so clear this
    // flag.
    state->ArePortalsSpawned = true;
    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        camera->SwitchState(CameraAnimator::State::ZoomInSlingshot);
    }
    std::vector<Ref<BlockObject>> dummies;
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        for (const std::string_view name : BossDummyObjectNames) {
            if (const Ref<BlockObject> dummy = model->LevelManager().FindBlock(name)) {
                dummies.push_back(dummy);
            }
        }
    }
    // In phase order, because the list is filled in that order and erasing keeps it.
    const std::vector<int> levels = GetAvailablePortalLevels();
    state->PortalSpawnDelay = PortalSpawnDelayStep;
    // The last phase has no neighbours, so it ends here. The flag stays set and a further call
    // returns at once.
    if (levels.empty()) {
        Log::Warning("The portal boss offers no phase after level number {}", state->SelectedLevelIndex);
        return;
    }
    if (dummies.empty()) {
        // Nowhere to open a portal: the run goes on with one of the phases on offer.
        Log::Warning("The stage has no place for a portal, so the next phase is chosen at random");
        NextBossLevelSelected(Random::Pick(levels));
        return;
    }
    // Each offer passed the soft-lock test on its own, so any of them may stand for the rest.
    const std::size_t count = std::min(levels.size(), dummies.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Transform> dummy = dummies[i]->GetTransform();
        SpawnPortal(levels[i], dummy->Position2D(), dummy->LocalScale());
    }
    // SpawnPortal adds nothing to the list when it fails. If all attempts failed, no bird could
    // choose, so the choice is made here.
    if (state->AllSpawnedPortals.empty()) {
        NextBossLevelSelected(Random::Pick(levels));
        return;
    }
    // The delay has moved one step past the last portal: three open at 0.5, 1.0 and 1.5 seconds,
    // and the check comes at 2.0. It chooses only if no birds are left; otherwise the launch of
    // the last bird starts the longer wait.
    ChooseLaterIfStillUndecided(state->PortalSpawnDelay);
}

// A phase is offered if it is unplayed, a neighbour of the current one and no dead end. After 1,
// 2, 5 and 7, the neighbours 5, 6, 8 and 9 shrink to 8 and 9: 5 is played, and 6 leads only to 2,
// 5 and 7. The result is 37 and 38.
std::vector<int> BossPortalClamityMechanic::GetAvailablePortalLevels()
{
    std::vector<int> offered;
    const PortalClamityPhase* current = FindPhaseByIndex(state->SelectedLevelIndex);
    if (current == nullptr) {
        return offered;
    }
    for (const int levelIndex : state->CurrentPossibleLevels) {
        const int phase = PhaseOf(levelIndex);
        if (std::ranges::find(current->Neighbors, phase) != current->Neighbors.end() && !WouldCreateSoftLock(phase)) {
            offered.push_back(levelIndex);
        }
    }
    return offered;
}

bool BossPortalClamityMechanic::WouldCreateSoftLock(int targetLevelNumber)
{
    // Whatever is no longer in the list of unplayed phases counts as visited, the current phase
    // included. The target joins them, as the search starts from it.
    std::set<int> visited;
    for (const PortalClamityPhase& phase : Levels()) {
        if (std::ranges::find(state->CurrentPossibleLevels, phase.LevelIndex) == state->CurrentPossibleLevels.end()) {
            visited.insert(phase.Level);
        }
    }
    visited.insert(targetLevelNumber);
    return !CanReachEnd(targetLevelNumber, visited);
}

// Depth-first search with backtracking, in which visited holds the played phases and the path
// tried so far. After a false result the set is as it was on entry; after a true one it still
// holds the path found.
bool BossPortalClamityMechanic::CanReachEnd(int fromLevel, std::set<int>& visited)
{
    if (fromLevel == LastPhase) {
        return true;
    }
    const PortalClamityPhase* from = FindPhase(fromLevel);
    if (from == nullptr) {
        return false;
    }
    for (const int next : from->Neighbors) {
        if (visited.contains(next)) {
            continue;
        }
        visited.insert(next);
        if (CanReachEnd(next, visited)) {
            return true;
        }
        visited.erase(next);
    }
    return false;
}

void BossPortalClamityMechanic::SpawnPortal(int levelIndex, Vec2 dummyPosition, Vec3 scale)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model || !model->GetLevelManager()) {
        return;
    }
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(BossEndOfLevelPortalName);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    const Ref<BossPortalClamityPortal> portal = object ? object->GetComponent<BossPortalClamityPortal>() : nullptr;
    if (!block || !portal) {
        // A portal that cannot open could be chosen by chance and hold the stage for ever.
        Log::Error("The block {} is no portal", BossEndOfLevelPortalName);
        if (object) {
            Destroy(object);
        }
        return;
    }
    const Ref<Transform> transform = object->GetTransform();
    transform->SetLocalScale(scale);
    // Only x and y come from the dummy; the depth is the one the new object already has.
    transform->SetPosition(Vec3(dummyPosition, transform->Position().z));
    if (const Ref<SlingshotBase> slingshot = model->Slingshot()) {
        // Turns the portal's local x axis towards the slingshot. A slingshot straight to the left
        // gives (-1, 0) and 180 degrees; one at the same point gives a zero vector and angle 0.
        Vec2 toSlingshot = slingshot->GetTransform()->Position2D() - dummyPosition;
        toSlingshot = Length(toSlingshot) > NoDirection ? Normalized(toSlingshot) : Vec2(0.0f);
        transform->SetAngle(std::atan2(toSlingshot.y, toSlingshot.x) * Rad2Deg);
    }
    const int destination = PhaseOf(levelIndex);
    // The name carries the phase number, not the level number: 34 becomes
    // EndOfLevelPortal_Level_5.
    object->SetName(fmt::format("EndOfLevelPortal_Level_{}", destination));
    model->LevelManager().AddBlock(block);
    portal->Initialize(
        levelIndex, GetPortalColor(PhaseOf(state->SelectedLevelIndex), destination), state->PortalSpawnDelay);
    // Moves on only for a portal that was really made, so a failed one leaves no gap in the
    // opening times.
    state->PortalSpawnDelay += PortalSpawnDelayStep;
    state->AllSpawnedPortals.push_back(portal);
}

// The direction does not matter: 5 to 2 finds the entry {2, 5} and gives Cyan. A pair without an
// entry gets Purple.
PortalClamityPortalColor BossPortalClamityMechanic::GetPortalColor(int fromLevel, int toLevel)
{
    for (const ColorLink& link : ColorMapping) {
        if ((link.from == fromLevel && link.to == toLevel) || (link.from == toLevel && link.to == fromLevel)) {
            return link.color;
        }
    }
    return Purple;
}

// Called for every launch; the test lets it act only when no bird is left and portals are already
// up. Portals that open after the last launch are covered by the timer in SpawnEndOfLevelPortals.
void BossPortalClamityMechanic::PlayerShotLastBird(Ref<IBird>)
{
    if (PortalsWaitForRandomChoice()) {
        ChooseLaterIfStillUndecided(LastBirdChoiceDelay);
    }
}

void BossPortalClamityMechanic::SelectNextPhaseRandomly()
{
    // A choice already made must stand: a second one would overwrite PreviousLevelIndex with the
    // first choice, and a reset could no longer find the phase being played.
    if (!state->ArePortalsSpawned || state->CanContinueToNextLevel || state->AllSpawnedPortals.empty()) {
        return;
    }
    const Ref<BossPortalClamityPortal>& portal = Random::Pick(state->AllSpawnedPortals);
    if (portal) {
        portal->PortalSelectedRandomly();
    }
}

} // namespace tarnwick
