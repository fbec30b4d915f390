#pragma once

#include <functional>

namespace tarnwick {

/// Runs `cleanUp` when the current engine stops, after its scenes are gone; the last one given runs first.
void AtEngineStop(std::function<void()> cleanUp);

/// A global that belongs to one run of the engine: made at its first use, gone when the engine stops.
/// Use it for all changing class-wide state, so that tests can start the game afresh in one process.
template <class T>
class EngineLocal {
public:
    T& operator*()
    {
        if (m_value == nullptr) [[unlikely]] {
            m_value = new T();
            AtEngineStop([this] {
                delete m_value;
                m_value = nullptr;
            });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    T* m_value = nullptr;
};

} // namespace tarnwick
