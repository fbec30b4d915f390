#pragma once

#include <memory>

class b2World;

namespace tarnwick {

/// Box2D alone, holding a copy of another world: the same bodies, shapes, masses, frictions, joints and settings,
/// with the same pairs kept apart. Before each step it takes on the other world's poses, speeds and sleep, and the
/// bodies, shapes and joints that came or went. It takes them as they stand before the engine's own work ahead of the
/// solver, so a body the engine places or weighs anew in a step reaches the copy a step later, and a force reaches it
/// only through the speed it gave.
class BareCopy {
public:
    explicit BareCopy(b2World& real);
    ~BareCopy();

    /// Takes on the real world's state, and makes the contacts that this brings, as the real world's own step does
    /// before it moves anything. Not part of a step's cost.
    void Synchronise();
    /// One step of Box2D's alone, in seconds.
    void Step(float seconds, int velocityIterations, int positionIterations);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tarnwick
