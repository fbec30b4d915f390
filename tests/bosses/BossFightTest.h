#pragma once

#include "drive/Driver.h"
#include "framework/shell/GameEvents.h"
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

    Driver m_driver;
    Ref<GameObject> m_listener;
    std::vector<float> m_healthSeen;
};

} // namespace tarnwick
