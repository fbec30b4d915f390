#pragma once

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace tarnwick {

/// Starts a boss level and hears the boss's health reports from then on.
class BossFightTest : public testing::Test {
protected:
    explicit BossFightTest(DriverOptions options = {})
        : m_driver(std::move(options))
    {
    }

    void StartLevel(std::string_view level)
    {
        m_driver.Run(fmt::format("level {}\nwait ready", level));
        m_listener = GameObject::Create("Listener");
        GameEvents::ScoreEvents::OnBossHealthChanged.Add(
            m_listener, [this](float health) { m_healthSeen.push_back(health); });
    }

    /// The level's stored play from its first shot on: the level is started already, with or without a wait
    /// before the shot.
    void PlayStoredShots(std::string_view level)
    {
        const std::string play = Files::Read(LevelPlay::PlayFile(level));
        m_driver.Run(play.substr(play.find('\n') + 1));
    }

    Driver m_driver;
    Ref<GameObject> m_listener;
    std::vector<float> m_healthSeen;
};

} // namespace tarnwick
