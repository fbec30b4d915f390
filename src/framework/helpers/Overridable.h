#pragma once

namespace tarnwick {

/// A value that can be overridden for a while and then reverted.
template <class T>
struct Overridable {
    explicit Overridable(T value = {})
        : Value(value)
        , InitialValue(value)
    {
    }

    void Assign(T value) { Value = InitialValue = value; }
    void Override(T value) { Value = value; }
    void Revert() { Value = InitialValue; }

    T Value;
    T InitialValue;
};

} // namespace tarnwick
