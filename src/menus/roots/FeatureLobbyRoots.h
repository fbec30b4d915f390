#pragma once

#include "framework/runtime/Behaviour.h"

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
private:
    void OnStart() override;
    void OnDestroy() override;
};

class LeaderboardMenuRoot final : public Behaviour {
private:
    void OnStart() override;
};

} // namespace tarnwick
