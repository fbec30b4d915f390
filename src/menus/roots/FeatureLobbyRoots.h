#pragma once

#include "framework/runtime/Behaviour.h"

#include <string>

namespace tarnwick {

class GoldenEggsLobbyMenuRoot final : public Behaviour {
private:
    void OnStart() override;
};

class HolidayCalendarLobbyMenuRoot final : public Behaviour {
private:
    void OnStart() override;
    void OnDestroy() override;
};

class EventLobbyMenuRoot final : public Behaviour {
public:
    /// Marks the event that the next lobby shows: the winter event's button asks for its quests this way. Without a
    /// mark the lobby shows the egg hunt.
    static void RequestEvent(std::string eventId);
    static const std::string& RequestedEvent();

private:
    void ShowWinterEvent();

    void OnStart() override;
    void OnDestroy() override;
};

class LeaderboardMenuRoot final : public Behaviour {
private:
    void OnStart() override;
};

} // namespace tarnwick
