#pragma once

#include "platform/core/Json.h"

namespace tarnwick {

/// The values are stored in recorded play.
enum class InputEventType {
    Undefined = 0,
    LaunchBird = 1,
    ActivateBirdPower = 2,
    ActivateSlingshot = 3,
    SkipStageEnd = 10,
    AnswerGameEndPrompt = 13,
    SwitchBird = 16,
    ActivatePowerup = 17,
    DebugRefreshCheats = 18,
    DebugSkipToEndPrompt = 19,
    ActivateZephrok = 20,
    DebugCheat = 21,
};

/// Something that the player does to a running level, at a time of the model's clock. The kinds are in InputEvents.h.
class InputEvent {
public:
    /// A recorded event keeps the time in its JSON.
    explicit InputEvent(InputEventType type, const Json& recorded = {});
    virtual ~InputEvent() = default;

    InputEventType Type() const { return m_type; }
    /// -1 until the event is stamped.
    std::int64_t GameTimeMs() const { return m_gameTimeMs; }
    /// Refused, with an error, when the event has a time above zero.
    void SetGameTimeMs(std::int64_t time);
    virtual Json ToJSON() const;

    /// Throws when the event is of another kind.
    template <class Kind>
    const Kind& As() const
    {
        return dynamic_cast<const Kind&>(*this);
    }

private:
    InputEventType m_type;
    std::int64_t m_gameTimeMs;
};

} // namespace tarnwick
