// Starting, waiting, looking and checking.

#include "app/StartUp.h"
#include "drive/Driver.h"
#include "platform/Engine.h"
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

void Restart(Driver& driver, const Arguments& arguments)
{
    driver.Restart();
    Boot(driver, arguments);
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
    if (comparison == "has") {
        return Strings::Contains(AsText(actual), expected);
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

void Expect(Driver& driver, const Arguments& arguments)
{
    const Json report = driver.Report();
    const Json* actual = report.Find(arguments.Word(0));
    if (actual == nullptr) {
        throw ScriptError("the report has no such key");
    }
    if (!Holds(*actual, arguments.Word(1), arguments.Rest(2))) {
        throw ScriptFailure(fmt::format("{} is {}", arguments.Word(0), AsText(*actual)));
    }
}

/// A stored play's shots: its lines after it opens its level and before it waits for the result, whose checks belong
/// to the play. The script opens the level itself, so that it can do something there first.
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
    driver.Run(std::string_view(play).substr(begin, end - begin));
}

const DriverCommand boot("boot", "", "start as the game does", Boot);
const DriverCommand restart(
    "restart", "", "close the game as its window does, and start it again on the same data folder", Restart);
const DriverCommand wait("wait", "SECONDS", "run frames", WaitSeconds);
const DriverCommand loadScene("scene", "NAME", "load that scene directly", LoadSceneDirectly);
const DriverCommand waitScene("wait scene", "NAME", "run frames until that scene is loaded", WaitForScene);
const DriverCommand shot("shot", "FILE.png", "save the current frame", Shoot);
const DriverCommand resize("resize", "WIDTH HEIGHT", "change the window's size", Resize);
const DriverCommand shots("shots", "FILE.play",
    "play a stored play's shots, after its level and up to where it waits for the result", PlayShotsOf);
const DriverCommand report("report", "", "print the game's state as one line of JSON", PrintReport);
const DriverCommand expect("expect", "KEY OP VALUE", "compare a key of the report: == != < <= > >= has", Expect);

} // namespace
} // namespace tarnwick
