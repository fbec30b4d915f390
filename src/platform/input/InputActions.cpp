#include "platform/input/InputActions.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"

#include <array>
#include <set>
#include <unordered_map>

namespace tarnwick {
namespace {

/// How far a stick must be pushed to count along one axis, as in a menu.
constexpr float AxisThreshold = 0.5f;

struct ActionSet {
    ActionSet()
    {
        using Maps = OrderedMap<std::string, OrderedMap<std::string, std::vector<InputBinding>>>;
        for (const auto& [map, bindingsByAction] : *LoadAsset<Maps>("Settings/InputActions")) {
            for (const auto& [name, bindings] : bindingsByAction) {
                actions.emplace_back(map, name, bindings);
            }
        }
        // The list is complete: the names the index keeps stay where they are.
        for (std::size_t index = 0; index < actions.size(); ++index) {
            byName.try_emplace(actions[index].Name(), index);
        }
    }
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    std::vector<InputAction> actions;
    /// The first action of each name. The game asks for actions by name dozens of times a frame.
    std::unordered_map<std::string_view, std::size_t> byName;
    /// The last action found for names that lay at these addresses: the game names actions by constants, so most
    /// look-ups find theirs here. The name is compared all the same, since the text at an address can change.
    struct Remembered {
        const char* name = nullptr;
        std::size_t index = 0;
    };
    std::array<Remembered, 64> remembered;
    std::set<std::string, std::less<>> disabledMaps;
    bool keyboardCaptured = false;
};

EngineLocal<ActionSet> actionSet;

ButtonState ButtonOf(const InputBinding& binding)
{
    if (binding.padButton) {
        return Input::Get(*binding.padButton);
    }
    return actionSet->keyboardCaptured ? ButtonState() : Input::Get(binding.key);
}

Vec2 ValueOf(const InputBinding& binding)
{
    if (!binding.stick) {
        // A tap shorter than a frame still counts for that frame.
        const ButtonState button = ButtonOf(binding);
        return button.held || button.pressed ? binding.gives : Vec2();
    }
    const Vec2 stick = Input::Stick(*binding.stick);
    if (binding.gives == Vec2()) {
        return stick;
    }
    const float along = Dot(stick, binding.gives);
    const bool counts = std::abs(along) >= std::max(AxisThreshold, std::abs(Cross(stick, binding.gives)));
    return {counts ? along : 0.0f, 0.0f};
}

void PollActions()
{
    // The actions come map by map, so each map is looked up once.
    const std::string* map = nullptr;
    bool enabled = true;
    for (InputAction& action : actionSet->actions) {
        if (map == nullptr || action.Map() != *map) {
            map = &action.Map();
            enabled = InputActions::IsMapEnabled(*map);
        }
        action.Poll(enabled);
    }
}

const FrameHook pollActions(FramePhase::Input, PollActions, -1);

} // namespace

InputBinding InputBinding::FromJson(const Json& json)
{
    const std::string& control = (json.IsObject() ? json.At("control") : json).AsString();
    const std::string device = control.substr(0, control.find('/'));
    const Json name = control.substr(control.find('/') + 1);

    InputBinding binding;
    if (device == "Key") {
        binding.key = tarnwick::FromJson<Key>(name);
    } else if (device == "Pad") {
        binding.padButton = tarnwick::FromJson<PadButton>(name);
    } else if (device == "Stick") {
        binding.stick = tarnwick::FromJson<PadStick>(name);
    } else {
        throw JsonError(fmt::format("unknown control \"{}\"", control));
    }
    binding.gives = tarnwick::FromJson<Vec2>(json.Get("gives", Json::Array({binding.stick ? 0 : 1, 0})));
    return binding;
}

InputAction::InputAction(std::string map, std::string name, std::vector<InputBinding> bindings)
    : m_map(std::move(map))
    , m_name(std::move(name))
    , m_bindings(std::move(bindings))
{
}

void InputAction::Poll(bool enabled)
{
    Vec2 value;
    for (const InputBinding& binding : m_bindings) {
        value += ValueOf(binding);
    }
    m_awaitsRelease = value != Vec2() && (!enabled || m_awaitsRelease);
    m_value = enabled && !m_awaitsRelease ? ClampLength(value, 1.0f) : Vec2();

    const bool held = m_value != Vec2();
    m_state = {held, held && !m_state.held, !held && m_state.held};
}

namespace InputActions {

const InputAction& Find(std::string_view name)
{
    ActionSet& set = *actionSet;
    ActionSet::Remembered& remembered
        = set.remembered[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % set.remembered.size()];
    if (remembered.name == name.data() && set.actions[remembered.index].Name() == name) {
        return set.actions[remembered.index];
    }
    const auto action = set.byName.find(name);
    if (action == set.byName.end()) {
        throw ContentError(fmt::format("Settings/InputActions: there is no action \"{}\"", name));
    }
    remembered = {name.data(), action->second};
    return set.actions[action->second];
}

void SetMapEnabled(std::string_view map, bool enabled)
{
    if (enabled) {
        actionSet->disabledMaps.erase(std::string(map));
    } else {
        actionSet->disabledMaps.emplace(map);
    }
}

bool IsMapEnabled(std::string_view map)
{
    return actionSet->disabledMaps.empty() || !actionSet->disabledMaps.contains(map);
}

void SetKeyboardCaptured(bool captured)
{
    actionSet->keyboardCaptured = captured;
}

bool IsKeyboardCaptured()
{
    return actionSet->keyboardCaptured;
}

} // namespace InputActions
} // namespace tarnwick
