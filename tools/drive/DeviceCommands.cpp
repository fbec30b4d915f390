// Keyboard, controller, mouse and touch. Points are in pixels from the bottom left.

#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"

namespace tarnwick {
namespace {

// Each step runs one frame, so a whole drag takes 15: one to reach the start, one for the press,
// these 12, and one for the release.
constexpr int DragFrames = 12;

template <class Control>
Control ParseControl(const std::string& name)
{
    for (const EnumEntry& entry : EnumEntries<Control>()) {
        // `Count` marks the end of the enumeration and is no control, so a script that names it
        // fails as with any unknown name.
        if (Strings::EqualsIgnoreCase(entry.name, name) && entry.value != static_cast<int>(Control::Count)) {
            return static_cast<Control>(entry.value);
        }
    }
    throw ScriptError(fmt::format("there is no key or button \"{}\"", name));
}

Vec2 PointAt(const Arguments& arguments, std::size_t index)
{
    return {arguments.Number(index), arguments.Number(index + 1)};
}

/// A short press; or "down", "up" or the seconds to hold it.
template <class Control>
void Operate(Driver& driver, const Arguments& arguments)
{
    const auto control = ParseControl<Control>(arguments.Word(0));
    const std::string how = arguments.Count() > 1 ? arguments.Word(1) : "";
    // At 60 frames a second, `key Space` holds the key for one frame and `key Space 0.5` for 1 +
    // 30. After `down` the control stays held through later commands until an `up`, which skips
    // the press and the wait.
    if (how != "up") {
        InputFeed::Set(control, true);
        driver.Frames();
    }
    if (how != "down") {
        driver.Wait(how.empty() || how == "up" ? 0.0f : arguments.Number(1));
        InputFeed::Set(control, false);
        driver.Frames();
    }
}

void EnsurePad(Driver& driver)
{
    // The first `pad` or `stick` of a script plugs the controller in, so scripts need no command
    // for it. A pad that is already connected is used as it is.
    if (Input::PadCount() == 0) {
        InputFeed::ConnectPad("Driver's controller", PadStyle::Letters);
        driver.Frames();
    }
}

void PressPadButton(Driver& driver, const Arguments& arguments)
{
    EnsurePad(driver);
    Operate<PadButton>(driver, arguments);
}

void MoveStick(Driver& driver, const Arguments& arguments)
{
    EnsurePad(driver);
    // Nothing here brings the stick back, so a script ends the push with `stick 0 0`.
    InputFeed::MoveStick(PadStick::Left, PointAt(arguments, 0));
    driver.Frames();
}

void Unplug(Driver& driver, const Arguments&)
{
    // Must be the name under which `EnsurePad` connects the controller.
    InputFeed::DisconnectPad("Driver's controller");
    driver.Frames();
}

void TypeText(Driver& driver, const Arguments& arguments)
{
    // The line was split into words before, so a run of spaces arrives as one unless the text
    // stands in quotes.
    InputFeed::TypeText(arguments.Rest());
    driver.Frames();
}

void MoveMouse(Driver& driver, const Arguments& arguments)
{
    driver.MoveMouse(PointAt(arguments, 0));
}

void Drag(Driver& driver, const Arguments& arguments)
{
    // Both points are read before the button goes down, so a malformed one throws with nothing
    // held.
    const Vec2 from = PointAt(arguments, 0);
    const Vec2 to = PointAt(arguments, 2);
    driver.MoveMouse(from);
    driver.PressMouse();
    // Starts at 1 because the mouse is already at `from`, and ends at 12/12, so the release falls
    // exactly on `to`. A drag from x 100 to x 220 moves 10 pixels a frame.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        driver.MoveMouse(Lerp(from, to, static_cast<float>(frame) / DragFrames));
    }
    driver.ReleaseMouse();
}

void Scroll(Driver& driver, const Arguments& arguments)
{
    InputFeed::Scroll({0.0f, arguments.Number(0)});
    driver.Frames();
}

void ReportFinger(Driver& driver, const Arguments& arguments)
{
    const std::optional<TouchPhase> phase = ParseEnum<TouchPhase>(arguments.Word(1));
    if (!phase) {
        throw ScriptError("the phase is Began, Moved, Ended or Canceled");
    }
    // One command reports one phase: a tap takes a Began and then an Ended for the same finger.
    InputFeed::ReportTouch(RoundToInt(arguments.Number(0)), *phase, PointAt(arguments, 2));
    driver.Frames();
}

void Minimise(Driver& driver, const Arguments& arguments)
{
    // Lets go of whatever an earlier `down` left held before the focus is lost. The notices then
    // come back in the reverse order: the pause ends before the focus returns.
    InputFeed::ReleaseAll();
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    driver.Wait(arguments.Number(0));
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    driver.Frames();
}

const DriverCommand key("key", "NAME [down|up|SECONDS]", "press a key, such as Space or Left", Operate<Key>);
const DriverCommand pad("pad", "BUTTON [down|up|SECONDS]", "press a button, such as South or Start", PressPadButton);
const DriverCommand stick("stick", "X Y", "hold the left stick there", MoveStick);
const DriverCommand unplug("unplug", "", "pull out the controller", Unplug);
const DriverCommand text("text", "STRING", "type", TypeText);
const DriverCommand move("move", "X Y", "move the mouse, in pixels from the bottom left", MoveMouse);
const DriverCommand mouse("mouse", "BUTTON [down|up|SECONDS]", "press Left, Right or Middle", Operate<MouseButton>);
const DriverCommand drag("drag", "X1 Y1 X2 Y2", "drag with the mouse", Drag);
const DriverCommand scroll("scroll", "NOTCHES", "turn the mouse wheel", Scroll);
const DriverCommand touch("touch", "FINGER PHASE X Y", "report a finger: Began, Moved or Ended", ReportFinger);
const DriverCommand minimise("minimise", "SECONDS", "leave the window minimised for a while", Minimise);

} // namespace
} // namespace tarnwick
