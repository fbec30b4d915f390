#include "view/input/desktop/KeyInputManager.h"

#include "platform/input/Input.h"

namespace tarnwick {
namespace {

template <class Flags>
bool HasAny(Flags active, Flags wanted)
{
    return wanted == Flags::None || (static_cast<int>(active) & static_cast<int>(wanted)) != 0;
}

/// The flags of the keys that are held.
template <class Flags>
Flags HeldFlags(std::initializer_list<std::pair<Key, Flags>> keys)
{
    int flags = 0;
    for (const auto& [key, flag] : keys) {
        flags |= Input::Get(key).held ? static_cast<int>(flag) : 0;
    }
    return static_cast<Flags>(flags);
}

} // namespace

bool IsArrowDown(ArrowKeys activeKeys, ArrowKeys keysToCheck)
{
    return HasAny(activeKeys, keysToCheck);
}

bool IsModifierActive(ModifierKeys activeKeys, ModifierKeys keysToCheck)
{
    return HasAny(activeKeys, keysToCheck);
}

void KeyInputReader::AddKeyDownsToListenTo(const std::set<Key>& keys)
{
    m_keysToCheck.insert(keys.begin(), keys.end());
}

void KeyInputReader::ReadKeyDowns(KeyStates& states) const
{
    for (const Key key : m_keysToCheck) {
        const ButtonState state = Input::Get(key);
        if (state.pressed != state.released) {
            states.emplace_back(key, state.pressed ? KeyInputType::KeyDown : KeyInputType::KeyUp);
        } else if (state.held && !state.pressed) {
            states.emplace_back(key, KeyInputType::KeyHold);
        }
    }
}

bool KeyInputReader::IsKeyPressed(Key key) const
{
    return Input::Get(key).held;
}

ModifierKeys KeyInputReader::ReadActiveModifierKeys() const
{
    using enum ModifierKeys;
    return HeldFlags<ModifierKeys>(
        {{Key::LeftCtrl, Control}, {Key::RightCtrl, Control}, {Key::LeftMeta, Control}, {Key::RightMeta, Control},
            {Key::LeftShift, Shift}, {Key::RightShift, Shift}, {Key::LeftAlt, Alt}, {Key::RightAlt, Alt}});
}

ArrowKeys KeyInputReader::ReadActiveArrowKeys() const
{
    using enum ArrowKeys;
    return HeldFlags<ArrowKeys>({{Key::Left, Left}, {Key::Up, Up}, {Key::Right, Right}, {Key::Down, Down}});
}

KeyInputManager::KeyInputManager(std::vector<IKeyInputHandler*> handlers, IKeyInputReader& reader)
    : m_handlers(std::move(handlers))
    , m_reader(reader)
{
    for (const IKeyInputHandler* handler : m_handlers) {
        m_reader.AddKeyDownsToListenTo(handler->KeyDownsToCheck());
    }
}

void KeyInputManager::Tick()
{
    KeyStates states;
    m_reader.ReadKeyDowns(states);
    m_activeModifierKeys = m_reader.ReadActiveModifierKeys();
    m_activeArrowKeys = m_reader.ReadActiveArrowKeys();
    for (const auto& [key, type] : states) {
        const KeyInput input{key, m_activeModifierKeys, m_activeArrowKeys, type};
        for (IKeyInputHandler* handler : m_handlers) {
            if (handler->KeyDownsToCheck().contains(key) && handler->InputTypes().contains(type)
                && handler->HandleInput(input)) {
                break;
            }
        }
    }
}

} // namespace tarnwick
