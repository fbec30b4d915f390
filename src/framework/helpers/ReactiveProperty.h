/*
 * Holds a value and raises an event when an assignment changes it. The two interfaces separate
 * reading from writing, so code that only listens need not see the setter. The constrained variant
 * filters a value and then leaves comparison, storage and event to its base.
 */
#pragma once

#include "platform/core/Event.h"

namespace tarnwick {

template <class T>
class IReadOnlyReactiveProperty {
public:
    Event<T> ValueChanged;

    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
};

template <class T>
class IReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    virtual void SetValue(T value) = 0;
};

/// A value that tells its listeners when it changes.
template <class T>
class ReactiveProperty : public IReactiveProperty<T> {
public:
    explicit ReactiveProperty(T initialValue = {})
        : m_value(std::move(initialValue))
    {
    }

    const T& Value() const override { return m_value; }
    void SetValue(T value) override
    {
        // Setting an equal value raises nothing, which also stops two properties that mirror each
        // other from going round forever.
        if (value != m_value) {
            m_value = std::move(value);
            InvokeValueChanged();
        }
    }
    // Listeners get a copy, so one that sets the property again does not alter the argument under
    // the others.
    void InvokeValueChanged() const { this->ValueChanged.Raise(T(m_value)); }

private:
    T m_value;
};

/// Passes every value but the initial one through a constraint first.
template <class T>
class ReactivePropertyWithConstraints final : public ReactiveProperty<T> {
public:
    using Constraint = std::function<T(T)>;

    explicit ReactivePropertyWithConstraints(Constraint constraint)
        : m_constraintFunc(std::move(constraint))
    {
    }
    ReactivePropertyWithConstraints(T initialValue, Constraint constraint)
        : ReactiveProperty<T>(std::move(initialValue))
        , m_constraintFunc(std::move(constraint))
    {
    }

    // With a limit of 10 and 10 already stored, setting 15 raises no event.
    void SetValue(T value) override { ReactiveProperty<T>::SetValue(m_constraintFunc(std::move(value))); }

private:
    Constraint m_constraintFunc;
};

} // namespace tarnwick
