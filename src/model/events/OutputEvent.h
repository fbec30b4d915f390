#pragma once

namespace tarnwick {

enum class OutputEventType {
    Undefined,
    InitializeLevel,
    UpdateScore,
    GameEndPrompt,
    GameFinalScoring,
    GameFinished,
    GenerateBird,
    LaunchBird,
    SlingBirdChanged,
    ScoreBird,
    ClearTrails,
    SlingshotChanged,
    ActivatePowerup,
    PowerupEffect,
    PowerupFinished,
    ActivateZephrok,
};

/// Something that the level model tells the view. The kinds are in OutputEvents.h.
class OutputEvent {
public:
    explicit OutputEvent(OutputEventType type)
        : m_type(type)
    {
    }
    virtual ~OutputEvent() = default;

    OutputEventType Type() const { return m_type; }
    /// Throws when the event is of another kind.
    template <class Kind>
    const Kind& As() const
    {
        return dynamic_cast<const Kind&>(*this);
    }

private:
    OutputEventType m_type;
};

} // namespace tarnwick
