/*
 * Turns the platform's pad input into callbacks and finds the drawing for a button. One
 * ControllerService holds the callbacks and the glyph style that the static methods read and
 * write. Device changes reach it through Input::DeviceChanged, whereas buttons are polled by a
 * frame hook that runs ReportButtons.
 */
#include "ui/focus/NCGameControllerEngine.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/scene/FrameLoop.h"

namespace tarnwick {

namespace {

using Element = NCGameControllerEngine::NCControlElementID;

// Only the elements listed here are ever reported. ButtonHome, Dpad, ThumbstickLeft and
// ThumbstickRight have no entry, so they serve for glyph lookup alone.
constexpr std::pair<PadButton, Element> ButtonElements[] = {{PadButton::South, Element::ButtonA},
    {PadButton::East, Element::ButtonB}, {PadButton::West, Element::ButtonX}, {PadButton::North, Element::ButtonY},
    {PadButton::LeftShoulder, Element::ButtonShoulderLeft}, {PadButton::RightShoulder, Element::ButtonShoulderRight},
    {PadButton::LeftTrigger, Element::ButtonTriggerLeft}, {PadButton::RightTrigger, Element::ButtonTriggerRight},
    {PadButton::Start, Element::ButtonMenu}, {PadButton::Select, Element::ButtonOptions},
    {PadButton::Up, Element::ButtonUp}, {PadButton::Down, Element::ButtonDown}, {PadButton::Left, Element::ButtonLeft},
    {PadButton::Right, Element::ButtonRight}, {PadButton::LeftStickPress, Element::ButtonThumbstickLeft},
    {PadButton::RightStickPress, Element::ButtonThumbstickRight}};

struct ControllerService : Object {
    ControllerService() { Input::DeviceChanged.Add(this, &ControllerService::OnDeviceChanged); }

    void OnDeviceChanged(const std::string&, DeviceChange change) const
    {
        // Every change other than Added takes the disconnected path. The callback is copied first,
        // so it may register a replacement for itself while it runs.
        if (const std::function<void()> callback = change == DeviceChange::Added ? onConnected : onDisconnected) {
            callback();
        }
    }

    NCGameControllerEngine::InputCallback onInput;
    std::function<void()> onConnected;
    std::function<void()> onDisconnected;
    NCGameControllerEngine::GlyphStyle style;
};

EngineLocal<ControllerService> service;

// Reports changes, not states: a button that is merely held down causes no further calls.
void ReportButtons()
{
    if (!service->onInput) {
        return;
    }
    for (const auto& [button, element] : ButtonElements) {
        if (const ButtonState state = Input::Get(button); state.pressed || state.released) {
            // Triggers too are reported as 1 or 0, never as a value between, and the second value
            // is always 0. If a press and a release fall in the same frame, there is one call,
            // with the state at its end.
            service->onInput(static_cast<int>(element), state.held ? 1.0f : 0.0f, 0.0f);
        }
    }
}

// This object ties ReportButtons to the input phase of the frame; no other code here calls it.
const FrameHook reportButtons(FramePhase::InputEvents, ReportButtons, 1);

} // namespace

bool NCGameControllerEngine::DeviceHasControllerConnected()
{
    return Input::PadCount() > 0;
}

bool NCGameControllerEngine::DeviceHasExtendedControllerConnected()
{
    // Only controllers with the full set of buttons and sticks are opened.
    return DeviceHasControllerConnected();
}

bool NCGameControllerEngine::RegisterControllerInputCallback(InputCallback callback)
{
    // An empty function switches the reports off, since ReportButtons tests for one before it
    // polls.
    service->onInput = std::move(callback);
    return true;
}

bool NCGameControllerEngine::RegisterControllerConnectedCallback(std::function<void()> callback)
{
    service->onConnected = std::move(callback);
    return true;
}

bool NCGameControllerEngine::RegisterControllerDisconnectedCallback(std::function<void()> callback)
{
    service->onDisconnected = std::move(callback);
    return true;
}

void NCGameControllerEngine::SetGlyphStyle(const GlyphStyle& style)
{
    service->style = style;
}

const NCGameControllerEngine::GlyphStyle& NCGameControllerEngine::GetGlyphStyle()
{
    return service->style;
}

Asset<Texture> NCGameControllerEngine::GetGlyph(NCControlElementID elementID)
{
    const Asset<Sprite> sprite = GetGlyphSprite(elementID);
    // Each miss creates a new texture, so two results for the same absent symbol are not the same
    // object.
    return sprite ? sprite->AsTexture() : std::make_shared<Texture>(Vec2i(1));
}

Asset<Sprite> NCGameControllerEngine::GetGlyphSprite(NCControlElementID elementID)
{
    // The face buttons have a drawing for each kind of controller, the others one for all.
    const std::string name = "glyphs/" + EnumName(elementID);
    // The drawing for the current pad style is tried first, under the element's name, an
    // underscore and the style's name. If it is absent, the plain name is used, so a symbol common
    // to all pads needs just one file.
    const Asset<Sprite> marked = Sprite::Find(name + "_" + EnumName(Input::CurrentPadStyle()));
    return marked ? marked : Sprite::Find(name);
}

} // namespace tarnwick
