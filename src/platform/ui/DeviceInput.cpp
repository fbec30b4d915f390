// Feeds the devices to the UI's event system, once a frame.

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/EventSystem.h"

namespace tarnwick {

namespace {

/// Pointers reach the UI while this map is enabled.
constexpr std::string_view PointerMap = "DefaultTouch";

// Reports at most one button a frame. If several change at once, the first in the order left,
// right, middle wins. With no change the position is still reported, without a press or release.
UIInput::Pointer ReadMouse()
{
    UIInput::Pointer mouse{.position = Input::MousePosition()};
    for (const auto& [device, button] :
        {std::pair(MouseButton::Left, PointerButton::Left), std::pair(MouseButton::Right, PointerButton::Right),
            std::pair(MouseButton::Middle, PointerButton::Middle)}) {
        if (const ButtonState state = Input::Get(device); state.pressed || state.released) {
            return {mouse.id, button, mouse.position, state.pressed, state.released};
        }
    }
    return mouse;
}

std::vector<UIInput::Pointer> ReadPointers()
{
    std::vector<UIInput::Pointer> pointers;
    // The mouse is left out while touch was the last device used; touches are read whatever the
    // last device was.
    if (Input::LastDevice() != DeviceKind::Touch) {
        pointers.push_back(ReadMouse());
    }
    for (const Touch& touch : Input::Touches()) {
        // A cancelled touch is dropped altogether, so it does not reach the UI as a release.
        if (touch.phase != TouchPhase::Canceled) {
            pointers.push_back({touch.fingerId, PointerButton::Left, touch.position, touch.phase == TouchPhase::Began,
                touch.phase == TouchPhase::Ended});
        }
    }
    return pointers;
}

void FeedEventSystem()
{
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events || !events->IsActiveAndEnabled()) {
        return;
    }
    UIInput input;
    // With the map disabled the pointer list stays empty, yet movement, submit and cancel below
    // are still passed on.
    if (InputActions::IsMapEnabled(PointerMap)) {
        input.pointers = ReadPointers();
        input.scroll = Input::MouseScroll();
    }
    input.move = {InputActions::Find("UiHorizontal").Value(), InputActions::Find("UiVertical").Value()};
    input.submit = InputActions::Find("UiSubmit").WasPressedThisFrame();
    input.cancel = InputActions::Find("UiCancel").WasPressedThisFrame();
    // The keyboard counts as a controller here.
    input.usesController = Input::LastDevice() == DeviceKind::Pad || Input::LastDevice() == DeviceKind::Keyboard;
    events->Process(input);
}

// Constructing this object registers the function for the input phase; nothing here calls it
// directly.
const FrameHook feedEventSystem(FramePhase::InputEvents, FeedEventSystem);

} // namespace

} // namespace tarnwick
