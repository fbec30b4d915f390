// Starting, waiting, looking and checking.

#include "app/StartUp.h"
#include "drive/Driver.h"
#include "drive/SaveCommands.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"

namespace tarnwick {
namespace {

void Boot(Driver& driver, const Arguments&)
{
    StartApplication();
    driver.Frames();
}

void Restart(Driver& driver, const Arguments&)
{
    RestartGame(driver);
}

void WaitSeconds(Driver& driver, const Arguments& arguments)
{
    driver.Wait(arguments.Number(0));
}

void WaitForScene(Driver& driver, const Arguments& arguments)
{
    const std::string& name = arguments.Word(0);
    driver.WaitUntil("the scene " + name, [&name] { return SceneManager::ActiveSceneName() == name; });
}

void LoadSceneDirectly(Driver& driver, const Arguments& arguments)
{
    SceneManager::LoadScene(arguments.Word(0));
    WaitForScene(driver, arguments);
}

void Shoot(Driver&, const Arguments& arguments)
{
    Graphics::SaveScreenshot(arguments.Rest());
}

void Resize(Driver& driver, const Arguments& arguments)
{
    Screen::SetSize(RoundToInt(arguments.Number(0)), RoundToInt(arguments.Number(1)));
    driver.Frames();
}

void PrintReport(Driver& driver, const Arguments&)
{
    fmt::print("{}\n", driver.Report().Dump());
    std::fflush(stdout);
}

/// A list reads as its items joined by commas, and an empty one as "none".
std::string AsText(const Json& value)
{
    if (!value.IsArray()) {
        return value.IsString() ? value.AsString() : value.Dump();
    }
    std::vector<std::string> items;
    std::ranges::transform(value.Items(), std::back_inserter(items), AsText);
    return items.empty() ? "none" : Strings::Join(items, ",");
}

bool Holds(const Json& actual, std::string_view comparison, const std::string& expected)
{
    if (comparison == "has" || comparison == "lacks") {
        return Strings::Contains(AsText(actual), expected) == (comparison == "has");
    }
    const std::optional<double> number = actual.IsNumber() ? Strings::ParseNumber(expected) : std::nullopt;
    const std::partial_ordering order = number ? actual.AsDouble() <=> *number
        : AsText(actual) == expected           ? std::partial_ordering::equivalent
                                               : std::partial_ordering::unordered;
    const std::pair<std::string_view, bool> outcomes[] = {{"==", order == 0}, {"=", order == 0}, {"!=", order != 0},
        {"<", order < 0}, {"<=", order <= 0}, {">", order > 0}, {">=", order >= 0}};
    for (const auto& [name, outcome] : outcomes) {
        if (name == comparison) {
            return outcome;
        }
    }
    throw ScriptError(fmt::format("\"{}\" is not a comparison", comparison));
}

/// The values of the report's keys that `mark` noted, for `expect KEY gained AMOUNT`.
EngineLocal<std::map<std::string, Json, std::less<>>> marks;

/// The count after "NAME=" in a list such as "BoomBox=2,SlingScope=1,"; 0 when the name is not there.
double CountIn(std::string_view list, std::string_view name)
{
    for (const std::string& item : Strings::Split(list, ',')) {
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos && std::string_view(item).substr(0, equals) == name) {
            return Strings::ParseNumber(std::string_view(item).substr(equals + 1)).value_or(0.0);
        }
    }
    return 0.0;
}

/// Whether a key has grown by AMOUNT since its mark: a number, or with NAME=AMOUNT one count of a list of counts.
bool Gained(const Json& before, const Json& now, const std::string& expected)
{
    const std::size_t equals = expected.find('=');
    const std::string_view amountText
        = equals == std::string::npos ? std::string_view(expected) : std::string_view(expected).substr(equals + 1);
    const std::optional<double> amount = Strings::ParseNumber(amountText);
    if (!amount || (equals == std::string::npos && !(before.IsNumber() && now.IsNumber()))) {
        throw ScriptError("gained takes an amount for a number, or NAME=AMOUNT for a list of counts");
    }
    if (equals == std::string::npos) {
        return now.AsDouble() - before.AsDouble() == *amount;
    }
    const std::string_view name = std::string_view(expected).substr(0, equals);
    return CountIn(AsText(now), name) - CountIn(AsText(before), name) == *amount;
}

const Json& ReportValue(const Json& report, const std::string& key)
{
    const Json* value = report.Find(key);
    if (value == nullptr) {
        throw ScriptError("the report has no such key");
    }
    return *value;
}

void Mark(Driver& driver, const Arguments& arguments)
{
    (*marks)[arguments.Word(0)] = ReportValue(driver.Report(), arguments.Word(0));
}

void Expect(Driver& driver, const Arguments& arguments)
{
    const Json report = driver.Report();
    const std::string& key = arguments.Word(0);
    const Json& actual = ReportValue(report, key);
    if (arguments.Word(1) == "gained") {
        const auto mark = marks->find(key);
        if (mark == marks->end()) {
            throw ScriptError("gained needs a `mark` of the key before it");
        }
        if (!Gained(mark->second, actual, arguments.Rest(2))) {
            throw ScriptFailure(
                fmt::format("{} is {}, and was {} at its mark", key, AsText(actual), AsText(mark->second)));
        }
        return;
    }
    if (!Holds(actual, arguments.Word(1), arguments.Rest(2))) {
        throw ScriptFailure(fmt::format("{} is {}", key, AsText(actual)));
    }
}

/// A stored play's shots: its lines after it opens its level and before it waits for the result, whose checks belong
/// to the play. The script opens the level itself, so that it can do something there first. A level whose goals are
/// all met before the play is through, as a boss that random moves bring down early is, gets no more birds: the play
/// stops before it waits for the next one.
void PlayShotsOf(Driver& driver, const Arguments& arguments)
{
    const std::filesystem::path file = arguments.Rest();
    if (!std::filesystem::is_regular_file(file)) {
        throw ScriptError(fmt::format("there is no play {}", file.string()));
    }
    const std::string play = Files::Read(file);
    const std::size_t begin = play.starts_with("level ") ? play.find('\n') : 0;
    const std::size_t end = play.find("\nwait finished");
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        throw ScriptError(fmt::format("{} is not a stored play that waits for its result", file.string()));
    }
    const auto won = [&] {
        const Json report = driver.Report();
        const Json& goals = report.At("goalsLeft");
        return goals.IsNumber() && goals.AsDouble() == 0;
    };
    const std::vector<std::string> lines = Strings::Split(std::string_view(play).substr(begin, end - begin), '\n');
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string_view line = Strings::Trim(lines[at]);
        if ((line == "wait ready" || line.starts_with("draft ")) && won()) {
            return;
        }
        const auto inLine
            = [&](const std::exception& error) { return fmt::format("line {} of the play: {}", at + 1, error.what()); };
        try {
            driver.Run(lines[at]);
        } catch (const ScriptError& error) {
            throw ScriptError(inLine(error));
        } catch (const std::exception& error) {
            throw ScriptFailure(inLine(error));
        }
    }
}

/// A level that a stored play leaves with pigs standing is started again, so many times at most.
constexpr int MostTries = 16;
/// How far the stored shots are turned on the first try that turns them, and then each second try further.
constexpr float NudgeDegrees = 0.5f;
/// The directions of the shots that press on with the birds that a play leaves.
constexpr int PressOnDegrees[] = {45, 30, 20, 55, 10, 40, 60, 25, 15, 50, 35};
constexpr int LiftPerTry = 3;
constexpr float SofterPull = 0.85f;
constexpr int MostPressingShots = 20;
/// How long a level that still has goals waits before it ends, after all lies still.
constexpr int SettleGraceSeconds = 2;
/// How often, and how long each time, a lost try whose offer has gone waits for its result or for another offer.
constexpr int MostEndWaits = 60;
constexpr double EndWaitSeconds = 0.5;
/// Hammer strikes at a boss in one try.
constexpr int MostStrikes = 3;

int Number(const Json& report, const char* key)
{
    const Json& value = report.At(key);
    return value.IsNumber() ? static_cast<int>(value.AsDouble()) : 0;
}

bool Has(const Json& names, std::string_view name)
{
    return names.IsArray() && std::ranges::any_of(names.Items(), [&](const Json& each) {
        return each.IsString() && each.AsString() == name;
    });
}

bool IsBossLevel(Driver& driver)
{
    return driver.Report().At("bossHealth").IsNumber();
}

int Hammers(Driver& driver)
{
    const Json& powerups = driver.Report().At("powerups");
    const std::string text = powerups.IsString() ? powerups.AsString() : "";
    const std::size_t at = text.find(",Hammer=");
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + std::strlen(",Hammer="));
}

/// A stored play's lines after it opens its level and before it waits for the result.
std::vector<std::string> ShotsOf(const std::vector<std::string>& play)
{
    std::vector<std::string> shots;
    for (std::size_t line = !play.empty() && play.front().starts_with("level ") ? 1 : 0;
         line < play.size() && play[line] != "wait finished"; ++line) {
        if (!Strings::Trim(play[line]).empty()) {
            shots.push_back(play[line]);
        }
    }
    return shots;
}

/// A `sling` line turned by that many degrees; other lines as they are.
std::string Nudged(const std::string& line, float degrees)
{
    const std::vector<std::string> words = Strings::Split(line, ' ');
    if (words.size() != 3 || words[0] != "sling") {
        return line;
    }
    const std::optional<double> angle = Strings::ParseNumber(words[1]);
    return angle ? fmt::format("sling {:.2f} {}", *angle + degrees, words[2]) : line;
}

/// Plays a stored play's shots, and when they leave pigs standing, which a later first shot in the menus' run of a
/// level can make them do, presses on with the birds that are left and a boss's hammer, or else restarts the level and
/// tries again on other random numbers, every other time without the stored shots, and else with them nudged. Prints
/// the lines that did it, then an empty line, so that a script can be written that does the same without asking.
void WinWithPlay(Driver& driver, const Arguments& arguments)
{
    const std::string play = "shots " + arguments.Rest();
    const std::vector<std::string> playLines = Strings::Split(Files::Read(arguments.Rest()), '\n');
    const auto slings = static_cast<int>(
        std::ranges::count_if(playLines, [](const std::string& line) { return line.starts_with("sling "); }));
    std::string lines;
    // A try that goes wrong on the way, such as a shot that finds no bird to pull, counts as lost.
    const auto step = [&](const std::string& line) {
        try {
            driver.Run(line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The tries so far:\n{}{}\n", lines, line);
            throw ScriptFailure(fmt::format("{} tries leave pigs standing: {}", MostTries, error.what()));
        }
        lines += line + "\n";
    };
    // A level that offers its birds in a draft ring, as a golden-island pin does, has each picked before it is shot.
    const bool drafted
        = std::ranges::any_of(playLines, [](const std::string& line) { return line.starts_with("draft "); });
    const auto waitForBird = [&] {
        if (drafted) {
            step("draft 1");
        }
        step("wait ready");
    };
    const auto won = [&] { return Number(driver.Report(), "goalsLeft") == 0; };
    // What lies still may not be over: a blast that grows slowly reaches a pig after its bird has gone. The stored
    // play waits for the level's end, so its shots get the time that the level gives what is left before it ends.
    const auto settle = [&] {
        step("wait settled");
        if (!won()) {
            step(fmt::format("wait {}", SettleGraceSeconds));
        }
    };
    // The levels after this one meet the numbers of the sitting's own seed again.
    const std::uint64_t sittingSeed = Random::SittingSeed();
    for (int tries = 1;; ++tries) {
        // Another try meets other random numbers: the pieces that blocks leave, the moves of a boss. Every other
        // one leaves the stored shots out and presses on from the first bird.
        if (tries > 1) {
            step(fmt::format("seed {}", tries));
        }
        if (tries == 1) {
            step(play);
            settle();
        } else if (tries % 2 == 1) {
            // The stored shots nudged a little up or down, further from try to try.
            const float nudge = static_cast<float>((tries - 1) / 4 + 1) * NudgeDegrees * (tries % 4 == 1 ? 1 : -1);
            for (const std::string& line : ShotsOf(playLines)) {
                step(Nudged(line, nudge));
            }
            settle();
        }
        // A boss that is left standing gets the hammer, while there are hammers and birds. Its reticle stands on a
        // goal, where a controller's button brings it down.
        for (int strikes = 0; strikes < MostStrikes && !won() && IsBossLevel(driver) && Hammers(driver) > 0
             && Number(driver.Report(), "birdsLeft") > 0;
             ++strikes) {
            step("powerup Hammer");
            step("wait 1");
            while (Has(driver.Report().At("popups"), "TutorialsPopup")) {
                step("wait popup TutorialsPopup");
                step("click TutorialsPopup/Ok");
                step("wait 1");
            }
            for (int presses = 0; presses < MostStrikes && Has(driver.Report().At("popups"), "HammerPowerupPopup");
                 ++presses) {
                step("pad South");
                step("wait settled");
                step("wait 1");
            }
        }
        while (Has(driver.Report().At("popups"), "ControllerTutorialPopup")) {
            step("wait popup ControllerTutorialPopup");
            step("click ControllerTutorialPopup/Ok");
            step("wait 1");
        }
        // The shots again, if there are the birds for them: they went where the pigs were.
        if (!won() && Number(driver.Report(), "birdsLeft") >= slings) {
            step(play);
            settle();
        }
        // The birds that are left go over the middle of the level, the likeliest arcs to hit, a little higher and
        // softer from try to try.
        const int lift = tries / 2 * LiftPerTry;
        const float pull = tries % 4 < 2 ? 1.0f : SofterPull;
        for (int shot = 0; shot < MostPressingShots && !won() && Number(driver.Report(), "birdsLeft") > 0; ++shot) {
            waitForBird();
            step(fmt::format("sling {} {}", PressOnDegrees[shot % std::size(PressOnDegrees)] + lift, pull));
            step("wait settled");
        }
        if (won()) {
            if (tries > 1) {
                step(fmt::format("seed {}", sittingSeed));
            }
            break;
        }
        if (tries == MostTries) {
            throw ScriptFailure(fmt::format("{} tries leave pigs standing", MostTries));
        }
        // R restarts a level while it is played; one whose birds are spent, or that is lost already, ends on its
        // offer and its result first.
        const Json report = driver.Report();
        const bool ended = !report.At("endReason").IsNull();
        if (!ended && Number(report, "birdsLeft") > 0) {
            step("key R");
        } else {
            // A lost level's first offer counts down by itself, at the quicker pace of a lost level, and may have
            // gone while the try settled; then the level is on its way to its result, unless it offers again.
            const auto offered = [&] { return Has(driver.Report().At("popups"), "OutOfVudidOfferPopup"); };
            const auto isEnded = [&] { return !driver.Report().At("endReason").IsNull(); };
            if (!ended && !offered() && GameController::Instance()->OutOfVudidPopupShownOnce) {
                for (int waits = 0; !isEnded() && !offered(); ++waits) {
                    if (waits == MostEndWaits) {
                        throw ScriptFailure("the level neither ends nor offers another bird");
                    }
                    step(fmt::format("wait {}", EndWaitSeconds));
                }
            }
            if (!isEnded() || offered()) {
                step("wait popup OutOfVudidOfferPopup");
                step("click OutOfVudidOfferPopup/End");
            }
            step("wait popup PostGameFailedPopup");
            step("click PostGameFailedPopup/Replay");
        }
        if (drafted) {
            step("wait running");
        } else {
            step("wait ready");
        }
    }
    fmt::print("{}\n", lines);
    std::fflush(stdout);
}

void Reseed(Driver&, const Arguments& arguments)
{
    Random::InitState(static_cast<std::uint64_t>(arguments.Number(0)));
}

const DriverCommand boot("boot", "", "start as the game does", Boot);
const DriverCommand seed("seed", "N",
    "draw the game's random numbers anew from that seed, as --seed does at the start; each level started after it "
    "makes its own from it",
    Reseed);
const DriverCommand restart(
    "restart", "", "close the game as its window does, and start it again on the same data folder", Restart);
const DriverCommand wait("wait", "SECONDS", "run frames", WaitSeconds);
const DriverCommand loadScene("scene", "NAME", "load that scene directly", LoadSceneDirectly);
const DriverCommand waitScene("wait scene", "NAME", "run frames until that scene is loaded", WaitForScene);
const DriverCommand shot("shot", "FILE.png", "save the current frame", Shoot);
const DriverCommand resize("resize", "WIDTH HEIGHT", "change the window's size", Resize);
const DriverCommand shots("shots", "FILE.play",
    "play a stored play's shots, after its level and up to where it waits for the result or the level is won",
    PlayShotsOf);
const DriverCommand win("win", "FILE.play",
    "play a stored play's shots, and start the level again until they win it, printing the lines that do it",
    WinWithPlay);
const DriverCommand report("report", "", "print the game's state as one line of JSON", PrintReport);
const DriverCommand expect("expect", "KEY OP VALUE",
    "compare a key of the report: == != < <= > >= has lacks, or gained AMOUNT (NAME=AMOUNT in a list of counts) since "
    "its mark",
    Expect);
const DriverCommand mark("mark", "KEY", "note a key of the report, for `expect KEY gained AMOUNT`", Mark);

} // namespace
} // namespace tarnwick
