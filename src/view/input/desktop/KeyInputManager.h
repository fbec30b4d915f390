#pragma once

#include "platform/input/Controls.h"

#include <set>
#include <vector>

namespace tarnwick {

enum class ArrowKeys { None = 0, Left = 1, Up = 2, Right = 4, Down = 8 };
enum class ModifierKeys { None = 0, Control = 1, Shift = 2, Alt = 4 };
enum class KeyInputType { None, KeyUp, KeyDown, KeyHold };

/// True when any of the keys to check is active, or none is asked for.
bool IsArrowDown(ArrowKeys activeKeys, ArrowKeys keysToCheck);
bool IsModifierActive(ModifierKeys activeKeys, ModifierKeys keysToCheck);

template <class Keys>
bool IsExactModifierActive(Keys activeKeys, Keys keysToCheck)
{
    return activeKeys == keysToCheck;
}

struct KeyInput {
    Key KeyCode = Key::None;
    ModifierKeys ActiveModifierKeys = ModifierKeys::None;
    ArrowKeys ActiveArrowKeys = ArrowKeys::None;
    KeyInputType Type = KeyInputType::None;

    bool IsKeyUp() const { return Type == KeyInputType::KeyUp; }
};

using KeyStates = std::vector<std::pair<Key, KeyInputType>>;

class IKeyInputHandler {
public:
    virtual ~IKeyInputHandler() = default;
    virtual std::set<Key> KeyDownsToCheck() const = 0;
    virtual std::set<KeyInputType> InputTypes() const { return {KeyInputType::KeyDown}; }
    /// True when it consumed the input.
    virtual bool HandleInput(const KeyInput& input) = 0;
};

class IKeyInputReader {
public:
    virtual ~IKeyInputReader() = default;
    virtual void AddKeyDownsToListenTo(const std::set<Key>& keys) = 0;
    virtual void ReadKeyDowns(KeyStates& states) const = 0;
    virtual bool IsKeyPressed(Key key) const = 0;
    virtual ModifierKeys ReadActiveModifierKeys() const = 0;
    virtual ArrowKeys ReadActiveArrowKeys() const = 0;
};

class IKeyInputManager {
public:
    virtual ~IKeyInputManager() = default;
    virtual ModifierKeys ActiveModifierKeys() const = 0;
};

class KeyInputReader final : public IKeyInputReader {
public:
    void AddKeyDownsToListenTo(const std::set<Key>& keys) override;
    void ReadKeyDowns(KeyStates& states) const override;
    bool IsKeyPressed(Key key) const override;
    ModifierKeys ReadActiveModifierKeys() const override;
    ArrowKeys ReadActiveArrowKeys() const override;

private:
    std::set<Key> m_keysToCheck;
};

/// Offers each key to its handlers in order, until one consumes it. For tools; the game itself uses `InputManager`.
/// The handlers and the reader must outlive it.
class KeyInputManager final : public IKeyInputManager {
public:
    KeyInputManager(std::vector<IKeyInputHandler*> handlers, IKeyInputReader& reader);

    /// Once a frame.
    void Tick();
    ModifierKeys ActiveModifierKeys() const override { return m_activeModifierKeys; }
    ArrowKeys ActiveArrowKeys() const { return m_activeArrowKeys; }

private:
    std::vector<IKeyInputHandler*> m_handlers;
    IKeyInputReader& m_reader;
    ModifierKeys m_activeModifierKeys = ModifierKeys::None;
    ArrowKeys m_activeArrowKeys = ArrowKeys::None;
};

} // namespace tarnwick
