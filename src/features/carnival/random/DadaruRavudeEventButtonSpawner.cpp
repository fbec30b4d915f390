/*
 * Shows the playable daily levels as pins on the map and animates them in and out. Start, SetState
 * and RespawnButtons lead to one routine at a time, held in m_animRoutine: it hides the pins on
 * show if there are any, then PrepareActiveButtons picks and fills the new ones and
 * PlayStaggeredAnimation pops them in. m_buttonsVisible tells whether a hiding pass is needed
 * first, and m_pendingRespawn keeps a request made while the object is inactive until SetState
 * shows it. Initialize must have filled m_buttonViews before any of this, since spots are indexes
 * into it.
 */
#include "features/carnival/random/DadaruRavudeEventButtonSpawner.h"

#include "features/carnival/random/RandomLevelButtonView.h"
#include "features/carnival/random/RandomLevelController.h"
#include "framework/helpers/UIExtensions.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/DadaruRavudeLobbyMenuPopup.h"
#include "model/GameController.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>
#include <numeric>

namespace tarnwick {

REGISTER_COMPONENT(DadaruRavudeEventButtonSpawner);

namespace {

/// When each pin pops in or out; only the look depends on it.
EngineLocal<RandomSource> stagger;

} // namespace

// Gives each spot a level index or nothing, and the same BaseSeed and arguments always give the
// same layout. With 3 levels, 5 spots and tutorial spot 2, spot 2 gets level 0; the other four
// spots draw a number each, the two lowest draws get levels 1 and 2, and two spots stay empty.
std::vector<std::optional<int>> DadaruRavudeEventButtonSpawner::AssignSpots(
    const RandomLevelSet& set, std::size_t spotCount, std::optional<std::size_t> tutorialSpot)
{
    std::vector<std::optional<int>> spots(spotCount);
    SeededRandom generator(StableStringHash(set.BaseSeed));
    int next = 0;
    if (set.IsTutorial && tutorialSpot && *tutorialSpot < spotCount) {
        spots[*tutorialSpot] = 0;
        next = 1;
    } else {
        // An emptied optional differs from every index, so the loop below then takes all spots as
        // candidates.
        tutorialSpot.reset();
    }
    std::vector<std::pair<int, std::size_t>> candidates;
    for (std::size_t spot = 0; spot < spotCount; ++spot) {
        if (spot != tutorialSpot) {
            // The reserved spot makes no draw, so reserving one shifts the numbers of the spots
            // after it.
            candidates.emplace_back(generator.Next(), spot);
        }
    }
    // Stable, so spots with equal draws keep their index order and the layout stays repeatable.
    std::ranges::stable_sort(candidates, {}, &std::pair<int, std::size_t>::first);
    // Signed, so that an empty set gives a count of zero or less and the loop does not run. Levels
    // beyond the number of candidates get no spot.
    const int wanted = static_cast<int>(set.Levels.size()) - next;
    for (int i = 0; i < wanted && i < static_cast<int>(candidates.size()); ++i) {
        spots[candidates[static_cast<std::size_t>(i)].second] = next + i;
    }
    return spots;
}

void DadaruRavudeEventButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_Buttons", m_Buttons);
    fields.Add("m_tutorialButton", m_tutorialButton);
    fields.Add("m_HighlightFallback", m_HighlightFallback);
}

// Both Start and SetState call this, as either may come first; the flag keeps the pairs from being
// added twice.
void DadaruRavudeEventButtonSpawner::Initialize()
{
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    for (const Ref<GameObject>& button : m_Buttons) {
        // The view may sit on the button itself or on a child. If neither has one, the pair keeps
        // a null view, and such a spot is never offered.
        Ref<RandomLevelButtonView> view = button->GetComponent<RandomLevelButtonView>();
        m_buttonViews.emplace_back(button, view ? view : button->GetComponentInChildren<RandomLevelButtonView>());
    }
}

void DadaruRavudeEventButtonSpawner::Start()
{
    Initialize();
    const Ref<DadaruRavudeLobbyMenuPopup> lobby = GetComponentInParent<DadaruRavudeLobbyMenuPopup>();
    for (const Ref<GameObject>& button : m_Buttons) {
        if (lobby) {
            const Vec3 local = button->GetTransform()->LocalPosition();
            lobby->MaintainRelativePosition(button->GetTransform(), Vec2(local.x, local.y));
        }
        button->SetActive(false);
    }
    // A routine already started, or pins already marked as shown, means that another call has done
    // the spawning, and a second one would restart it.
    if (!m_animRoutine.IsRunning() && !m_buttonsVisible) {
        RespawnButtons(true);
    }
    SetBackButtonNavigation();
}

void DadaruRavudeEventButtonSpawner::SetBackButtonNavigation()
{
    const Ref<DadaruRavudeLobbyMenuPopup> lobby = GetComponentInParent<DadaruRavudeLobbyMenuPopup>();
    if (const Ref<SmallRoundButtonsPopup> round = lobby ? lobby->RoundButtons() : nullptr) {
        if (const Ref<Button> back = round->BackButton()) {
            UIExtensions::SetButtonNavigationType(back, NavigationMode::Automatic);
        }
    }
}

void DadaruRavudeEventButtonSpawner::SetState(bool visible, bool firstShow)
{
    Initialize();
    // Comes before the respawn below, because RespawnButtons only postpones its work while the
    // object is inactive.
    GetGameObject()->SetActive(visible);
    // Only the first show moves the gamepad highlight to a pin; SpawnRoutine reads this when the
    // pins are in.
    m_suppressHighlight = !firstShow;
    if (visible) {
        SetBackButtonNavigation();
        if (m_pendingRespawn) {
            m_pendingRespawn = false;
            RespawnButtons(true);
        }
        if (RandomLevelMapTutorialPopup::CanShow()) {
            PopupHost::Show<RandomLevelMapTutorialPopup>();
        }
    } else {
        // Hiding cuts the animation short wherever it is. Marking the pins as not visible lets the
        // next show spawn directly, without a hiding pass, and the pending flag makes sure that it
        // does spawn.
        StopRoutine();
        m_buttonsVisible = false;
        m_pendingRespawn = true;
    }
}

void DadaruRavudeEventButtonSpawner::RespawnButtons(bool isStateTransition)
{
    if (!GetGameObject()->ActiveInHierarchy()) {
        m_pendingRespawn = true;
        return;
    }
    StopRoutine();
    // A spawn that was cut off before its end also counts as not visible. It can simply start
    // over, since PrepareActiveButtons first hides every pin.
    if (!m_buttonsVisible) {
        StartSpawn(isStateTransition);
    } else {
        m_animRoutine = StartRoutine(DespawnThenSpawnRoutine());
    }
}

void DadaruRavudeEventButtonSpawner::CancelActiveAnimation()
{
    StopRoutine();
}

void DadaruRavudeEventButtonSpawner::StopRoutine()
{
    m_animRoutine.Stop();
}

DadaruRavudeEventButtonSpawner::ActiveButtons DadaruRavudeEventButtonSpawner::PrepareActiveButtons()
{
    const Ref<RandomLevelController> controller = RandomLevelController::Instance();
    const RandomLevelSet& set = controller->GetDadaruRavudeLevels();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const LevelScores& allScores = NetworkProvider::ConnectionMethods().CachedLevelScores();
    // Null when the episode has no scores yet; the pointer is passed on to IsCompleted as it is.
    const TournamentScores* scores
        = allScores.contains(island->EpisodeID()) ? &allScores.at(island->EpisodeID()) : nullptr;
    const OrderedMap<std::string, LevelResource>& resources = island->CurrentLevels();
    const int lastPlayed = GameController::LastLevelPlayed();
    // Uses up the last played level, so a finished pin gets its farewell once and not again at the
    // next respawn.
    GameController::SetLastPlayedLevelNumber(-1);
    // While the first level of a tutorial set is open, it is the only one offered; the check on
    // tutorialDone below skips the rest.
    const bool tutorialDone = !set.IsTutorial || RandomLevelController::IsCompleted(set.Levels.front(), scores);

    std::optional<std::size_t> tutorialSpot;
    if (set.IsTutorial) {
        // The position in m_buttonViews is the spot number that AssignSpots expects.
        const auto found = std::ranges::find_if(
            m_buttonViews, [this](const auto& entry) { return m_tutorialButton && entry.second == m_tutorialButton; });
        if (found != m_buttonViews.end()) {
            tutorialSpot = static_cast<std::size_t>(found - m_buttonViews.begin());
        } else {
            Log::Warning("DadaruRavudeEventButtonSpawner: m_tutorialButton is not assigned or not part of m_Buttons. "
                         "Using random placement for the tutorial pin.");
        }
    }
    const std::vector<std::optional<int>> spots = AssignSpots(set, m_buttonViews.size(), tutorialSpot);
    const std::vector<RandomEventLevel> unplayed = controller->GetUnplayedDadaruRavudeLevels();

    ActiveButtons result;
    std::optional<float> leftMostX;
    for (std::size_t spot = 0; spot < m_buttonViews.size(); ++spot) {
        const auto& [button, view] = m_buttonViews[spot];
        button->SetActive(false);
        if (!spots[spot] || !view) {
            continue;
        }
        const int index = *spots[spot];
        const RandomEventLevel& level = set.Levels[static_cast<std::size_t>(index)];
        const bool completed = RandomLevelController::IsCompleted(level, scores);
        // lastPlayed counts from 1 and index from 0, so lastPlayed 3 matches index 2. The
        // tutorial's first level is left out: once completed it gets no farewell and is just not
        // shown.
        const bool justCompleted
            = completed && lastPlayed >= 1 && lastPlayed == index + 1 && !(set.IsTutorial && index == 0);
        // Completed levels lose their pin, except the one just finished, which is shown once more
        // so that it can pop out.
        if ((!tutorialDone && index > 0) || (completed && !justCompleted)) {
            continue;
        }
        // Levels are matched by seed; one that is absent from the unplayed list counts as played.
        const bool played
            = std::ranges::none_of(unplayed, [&](const RandomEventLevel& open) { return open.Seed == level.Seed; });
        view->SetLevelButtonInfo(
            index + 1, level.Seed, StableStringHash(level.Seed), set.World, resources.at(level.LevelName), played);
        if (justCompleted) {
            result.justCompleted = button;
        } else {
            // The left-most pin becomes the gamepad's first choice. The just completed one is not
            // considered, because it is about to disappear.
            const float x = button->GetTransform()->LocalPosition().x;
            if (!leftMostX || x < *leftMostX) {
                leftMostX = x;
                result.leftMost = view->GetGameObject();
            }
        }
        result.active.push_back(button);
    }
    return result;
}

void DadaruRavudeEventButtonSpawner::StartSpawn(bool isStateTransition)
{
    m_animRoutine = StartRoutine(SpawnRoutine(isStateTransition));
}

// Pins that are inactive, and the one in `except`, are switched off even when `interactable` is
// true.
void DadaruRavudeEventButtonSpawner::SetAllInteractable(bool interactable, Ref<GameObject> except)
{
    for (const auto& [button, view] : m_buttonViews) {
        if (view) {
            view->SetInteractable(interactable && button->ActiveInHierarchy() && button != except);
        }
    }
}

Routine DadaruRavudeEventButtonSpawner::SpawnRoutine(bool isStateTransition)
{
    const ActiveButtons buttons = PrepareActiveButtons();
    m_justCompleted = buttons.justCompleted;
    // Keeps the pins from being pressed during the delay and the animation; they are released once
    // all of them are in.
    SetAllInteractable(false);
    co_await RealSeconds(isStateTransition ? m_stateTransitionDelay : m_defaultSpawnDelay);
    co_await PlayStaggeredAnimation(
        buttons.active,
        [this](Ref<GameObject> button) {
            button->SetActive(true);
            if (const Ref<RandomLevelButtonView> view = button->GetComponentInChildren<RandomLevelButtonView>()) {
                view->PlaySpawnAnimation();
            }
        },
        nullptr);
    // Set only after the whole animation, so a respawn before this point spawns again without a
    // hiding pass.
    m_buttonsVisible = true;
    SetAllInteractable(true, buttons.justCompleted);
    if (!m_suppressHighlight) {
        EventSystemManager::SetButtonActiveForGamePad(buttons.leftMost ? buttons.leftMost : m_HighlightFallback);
    }
    // The finished level's pin pops in with the others, stays for the hold delay, then pops out
    // and is hidden. It was never made interactable, while the other pins can be used during this
    // time.
    if (const Ref<GameObject> done = buttons.justCompleted) {
        co_await RealSeconds(m_justCompletedHoldDelay);
        const Ref<RandomLevelButtonView> view = done->GetComponentInChildren<RandomLevelButtonView>();
        view->PlayDespawnAnimation();
        co_await RealSeconds(view->SpawnAnimLength());
        done->SetActive(false);
    }
}

Routine DadaruRavudeEventButtonSpawner::DespawnThenSpawnRoutine()
{
    SetAllInteractable(false);
    std::vector<Ref<GameObject>> shown;
    for (const auto& [button, view] : m_buttonViews) {
        if (button->ActiveInHierarchy()) {
            shown.push_back(button);
        }
    }
    co_await PlayStaggeredAnimation(
        shown,
        [](Ref<GameObject> button) {
            if (const Ref<RandomLevelButtonView> view = button->GetComponentInChildren<RandomLevelButtonView>()) {
                view->PlayDespawnAnimation();
            }
        },
        [](Ref<GameObject> button) { button->SetActive(false); });
    // Cleared before the new spawn, so that stopping in between leads to a plain spawn next time.
    m_buttonsVisible = false;
    // Puts a new routine into m_animRoutine, the handle of the routine running this line, so it
    // has to be the last step.
    StartSpawn(false);
}

// Merges the starts and ends of all buttons into one timeline and walks it with a single clock.
// Delays of 0.1 and 0.3 s with a length of 0.5 s give starts at 0.1 and 0.3 and ends at 0.6 and
// 0.8, so the waits are 0.1, 0.2, 0.3 and 0.2 s.
Routine DadaruRavudeEventButtonSpawner::PlayStaggeredAnimation(std::vector<Ref<GameObject>> buttons,
    std::function<void(Ref<GameObject>)> playAction, std::function<void(Ref<GameObject>)> onAnimationEnd)
{
    if (buttons.empty()) {
        co_return;
    }
    struct Step {
        float time = 0.0f;
        Ref<GameObject> button;
        bool isStart = true;
    };
    std::vector<Step> steps;
    float finish = 0.0f;
    for (const Ref<GameObject>& button : buttons) {
        const float delay = stagger->Range(0.0f, m_maxRandomSpawnDelay);
        const Ref<RandomLevelButtonView> view = button->GetComponentInChildren<RandomLevelButtonView>();
        // The spawn length also times the popping out. A button without a view has length zero and
        // ends as soon as it starts.
        const float length = view ? view->SpawnAnimLength() : 0.0f;
        steps.push_back({delay, button, true});
        if (onAnimationEnd) {
            steps.push_back({delay + length, button, false});
        }
        finish = std::max(finish, delay + length);
    }
    // A step without a button at the latest end makes the caller wait for the last animation even
    // when there is no end action.
    steps.push_back({finish, nullptr, false});
    // At equal times starts go before ends, so a button of length zero is still started before it
    // is hidden.
    std::ranges::stable_sort(steps,
        [](const Step& a, const Step& b) { return a.time < b.time || (a.time == b.time && a.isStart && !b.isStart); });
    float clock = 0.0f;
    for (const Step& step : steps) {
        if (step.time > clock) {
            co_await RealSeconds(step.time - clock);
            clock = step.time;
        }
        if (!step.button) {
            continue;
        }
        if (step.isStart) {
            playAction(step.button);
        } else {
            onAnimationEnd(step.button);
        }
    }
}

} // namespace tarnwick
