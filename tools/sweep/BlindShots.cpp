#include "sweep/BlindShots.h"

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "features/carnival/random/RandomLevelController.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "solve/Forks.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"

#include <span>

namespace tarnwick {
namespace {

/// Every 1.25 degrees from -60 to 70 at fourteen powers: a level cannot be tuned to slip between the aims of a coarser
/// grid, as levels once were between steps of 2.5 degrees at five powers, nor lift its winning lob above the grid, nor
/// keep its pigs where only a shot fired down at them from a high slingshot reaches, nor lie where only a soft pull
/// drops a bird.
constexpr float FirstAimDegrees = -60.0f;
constexpr float AimStepDegrees = 1.25f;
constexpr int AimAngles = 105;
constexpr std::array AimPowers{
    1.0f, 0.96f, 0.92f, 0.88f, 0.85f, 0.81f, 0.78f, 0.74f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.45f};
/// The aims a player tries first, a shot down at what lies below the slingshot and a soft one among them; each is
/// followed, for the other birds, by each of the others, untapped and tapped one and 1.4 seconds after letting go.
constexpr std::array<SlingPull, 14> FirstTries{{
    {-30.0f, 1.0f},
    {-20.0f, 1.0f},
    {-15.0f, 1.0f},
    {-10.0f, 1.0f},
    {0.0f, 1.0f},
    {10.0f, 1.0f},
    {20.0f, 1.0f},
    {25.0f, 1.0f},
    {30.0f, 1.0f},
    {45.0f, 1.0f},
    {60.0f, 1.0f},
    {25.0f, 0.85f},
    {40.0f, 0.85f},
    {-20.0f, 0.6f},
}};
constexpr std::array PairTapSeconds{1.0f, 1.4f};
/// Aims tapped at a fixed moment: every 5 degrees from -30 to 65, at three powers and nine moments, from a tap just
/// after letting go to one as a lob comes down.
constexpr float FirstTappedAimDegrees = -30.0f;
constexpr float TappedAimStepDegrees = 5.0f;
constexpr int TappedAimAngles = 20;
constexpr std::array TappedAimPowers{1.0f, 0.85f, 0.7f};
constexpr std::array TapSeconds{0.3f, 0.5f, 0.8f, 1.2f, 1.4f, 1.6f, 2.2f, 2.6f, 3.0f};
/// How long a level that lies still with its birds spent is watched for a late fall before it counts as lost.
constexpr int EndGraceSeconds = 3;
/// A level whose aims take longer than this, all told, is reported as one that cannot be swept.
constexpr unsigned LevelTimeoutSeconds = 1800;
constexpr unsigned AimTimeoutSeconds = 120;
/// A level that is not loaded yet has no blocks to lose, so the first level is started before the copies are made.
constexpr std::string_view FirstLevel = "Levels/BrambleMeadow/Level1";

/// The driver, and the lines that it has been given: what an aim did depends on what it found as it went, a bird still
/// flying to tap or one landed to leave alone, so the lines are what plays it again from a fresh start.
struct Played {
    Driver& driver;
    std::string script{};

    void Run(const std::string& lines)
    {
        script += lines;
        driver.Run(lines);
    }
};

/// A level with a draft ring offers its birds there: the first one offered is taken, as a player who does not look
/// would. Only while the ring offers a choice: a bird already on the slingshot is shot as it is.
void TakeDraftedBird(Played& played)
{
    const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>();
    if (draft && draft->ChoicePending()) {
        played.Run("draft 1\n");
    }
}

/// Fires every bird of the started level at that aim, going on from the lines that started it; the stars, the birds and
/// the whole script of a win, or null.
Json PlayAim(Played played, const BlindAim& aim)
{
    Driver& driver = played.driver;
    int birds = 0;
    const std::string leftByItsEgg = LevelPlay::LevelLeftByItsEgg();
    try {
        for (Ref<GameModelTarnwick> model = LevelPlay::Model();
             model && model->GoalsLeft() > 0 && LevelPlay::BirdsLeft() > 0 && !model->LevelEndHasBeenAccepted()
             && !LevelPlay::HasLeftThroughItsEgg(leftByItsEgg);
             model = LevelPlay::Model()) {
            TakeDraftedBird(played);
            const SlingPull pull = birds > 0 && aim.later ? *aim.later : SlingPull{aim.degrees, aim.power};
            played.Run(fmt::format("sling {:.2f} {:.3f}\n", pull.degrees, pull.power));
            if (aim.tapSeconds) {
                played.Run(fmt::format("wait {:.2f}\n", *aim.tapSeconds));
                // A bird that has landed has nothing left to do: a tap then would only drag the view off the
                // slingshot, and the next bird would never be shot.
                const Ref<GameModelTarnwick> flying = LevelPlay::Model();
                if (flying && flying->HasActivatableVudid()) {
                    played.Run("tap\n");
                }
            }
            played.Run("wait settled\n");
            ++birds;
        }
    } catch (const ScriptFailure&) {
        // The level took no more shots: it is over.
    }
    if (LevelPlay::HasLeftThroughItsEgg(leftByItsEgg)) {
        // Its golden egg has taken the play into the egg's own level: the level was neither won nor lost there, and
        // what the aim does to the egg's level is no win of this one.
        return {};
    }
    Ref<GameModelTarnwick> model = LevelPlay::Model();
    if (model && model->GoalsLeft() > 0 && !model->LevelEndHasBeenAccepted()) {
        // What lies still can start again: a block that creeps off its edge, a pig that rolls, a blast on a fuse.
        // The player watches the offer of another bird while it does, and a pig that falls then counts.
        played.Run(fmt::format("wait {}\nwait settled\n", EndGraceSeconds));
        model = LevelPlay::Model();
    }
    if (!model || model->GoalsLeft() > 0) {
        return {};
    }
    try {
        driver.Run("wait finished\n");
    } catch (const ScriptFailure&) {
        // Won all the same; its stars are those that its score has now.
    }
    const Json report = driver.Report();
    if (report.At("endReason").Dump() == R"("OutOfVudid")") {
        // No goal is left where the level's attackers have carried off every target it keeps, as a missile stage's
        // are: that is a loss.
        return {};
    }
    return Json::Object({{"stars", report.At("stars")}, {"birds", birds}, {"script", played.script}});
}

/// The running level is a golden-island pin whose draft ring lists a bird that the island does not offer from the
/// start. A golden-island level built without a day's seed is no pin, and deals its birds to anyone alike.
bool ListsUntaughtBirds()
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    if (!model || !controller || model->Options()->World != EpisodeWorld::DadaruRavudeArea) {
        return false;
    }
    const std::vector<RegionalBird>& regional = controller->GetRegionalVudid(EpisodeWorld::DadaruRavudeArea);
    return std::ranges::any_of(model->LevelManager().BirdPool(), [&](const auto& entry) {
        return std::ranges::any_of(
            regional, [&](const RegionalBird& bird) { return bird.Name == entry.first && !bird.UnlockedByDefault; });
    });
}

/// The wins of one level: each aim in a copy of the level as it was started, after the lines that make the player.
Json SweepLevel(Driver& driver, const std::string& level, const std::vector<BlindAim>& aims, const std::string& player)
{
    Played started{driver};
    if (!player.empty()) {
        // A draft ring that lists only the birds offered from the start deals a new player what it deals anyone, and
        // that level has been swept so already.
        driver.Run(fmt::format("level {}\n", level));
        if (!ListsUntaughtBirds()) {
            return Json::Array();
        }
    }
    started.Run(player + fmt::format("level {}\n", level));
    try {
        TakeDraftedBird(started);
        started.Run("wait aimable\n");
    } catch (const ScriptFailure&) {
        // A level that takes no shot from its slingshot, such as a missile command, falls to no aim.
        return Json::Array();
    }
    const std::vector<Json> results
        = RunInForks(aims.size(), 1, AimTimeoutSeconds, [&](std::size_t i) { return PlayAim(started, aims[i]); });
    Json wins = Json::Array();
    for (std::size_t i = 0; i < aims.size(); ++i) {
        if (!results[i].IsNull()) {
            wins.Push(Json::Object({{"aim", static_cast<int>(i)}, {"stars", results[i].At("stars")},
                {"birds", results[i].At("birds")}, {"script", results[i].At("script")}}));
        }
    }
    return wins;
}

} // namespace

std::vector<BlindAim> BlindAims(BlindAimSet set)
{
    const bool quick = set == BlindAimSet::Quick;
    // The quick set keeps one aim in QuickGridSpacing of each power's row, starting one step further on at each power,
    // one in four of the tapped aims likewise, and a first try followed by another untapped or tapped at the first
    // moment only.
    constexpr int QuickGridSpacing = 4;
    constexpr int QuickTapSpacing = 4;
    std::vector<BlindAim> aims;
    for (std::size_t row = 0; row < AimPowers.size(); ++row) {
        for (int angle = 0; angle < AimAngles; ++angle) {
            if (!quick || (angle + static_cast<int>(row)) % QuickGridSpacing == 0) {
                aims.push_back({FirstAimDegrees + AimStepDegrees * static_cast<float>(angle), AimPowers[row]});
            }
        }
    }
    for (const SlingPull& first : FirstTries) {
        for (const SlingPull& later : FirstTries) {
            if (&first != &later) {
                aims.push_back({first.degrees, first.power, later});
                for (const float seconds : quick ? std::span(PairTapSeconds).first(1) : std::span(PairTapSeconds)) {
                    aims.push_back({first.degrees, first.power, later, seconds});
                }
            }
        }
    }
    for (std::size_t moment = 0; moment < TapSeconds.size(); ++moment) {
        for (const float power : TappedAimPowers) {
            for (int angle = 0; angle < TappedAimAngles; ++angle) {
                if (!quick || (angle + static_cast<int>(moment)) % QuickTapSpacing == 0) {
                    aims.push_back({FirstTappedAimDegrees + TappedAimStepDegrees * static_cast<float>(angle), power,
                        std::nullopt, TapSeconds[moment]});
                }
            }
        }
    }
    return aims;
}

std::string NewPlayerLines()
{
    std::string lines;
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    if (!controller) {
        return lines;
    }
    for (const RegionalBird& bird : controller->GetRegionalVudid(EpisodeWorld::DadaruRavudeArea)) {
        BirdType type{};
        if (bird.UnlockedByDefault || !Bird::ResolveBirdType(bird.Name, type)) {
            continue;
        }
        if (const std::optional<TutorialType> card = TutorialsController::BirdTutorialType(type)) {
            lines += fmt::format("unsee {}\n", EnumName(*card));
        }
    }
    return lines;
}

std::vector<std::vector<BlindWin>> FindBlindWins(
    const std::vector<std::string>& levels, int jobs, const std::vector<BlindAim>& aims, BlindPlayer player)
{
    std::vector<BlindRun> runs;
    for (const std::string& level : levels) {
        runs.push_back({level, player});
    }
    return FindBlindWins(runs, jobs, aims);
}

std::vector<std::vector<BlindWin>> FindBlindWins(
    const std::vector<BlindRun>& runs, int jobs, const std::vector<BlindAim>& aims)
{
    Driver driver;
    driver.Run(fmt::format("level {}\n", FirstLevel));
    const std::string newPlayer = NewPlayerLines();
    const std::vector<Json> results = RunInForks(runs.size(), jobs, LevelTimeoutSeconds, [&](std::size_t i) {
        return SweepLevel(driver, runs[i].level, aims, runs[i].player == BlindPlayer::New ? newPlayer : "");
    });
    std::vector<std::vector<BlindWin>> wins(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (results[i].IsNull()) {
            Log::Error("{} cannot be swept: it does not start, or its shots do not end", runs[i].level);
            continue;
        }
        for (const Json& win : results[i].Items()) {
            wins[i].push_back({aims.at(static_cast<std::size_t>(win.At("aim").AsInt())), win.At("stars").AsInt(),
                win.At("birds").AsInt(), win.At("script").AsString()});
        }
    }
    return wins;
}

} // namespace tarnwick
