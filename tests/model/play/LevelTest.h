#pragma once

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace tarnwick {

/// A test that plays a level of its own in the whole game: three birds at a slingshot, and a pig on open ground.
class LevelTest : public testing::Test {
protected:
    /// Lands on the pig.
    static constexpr std::string_view Hit = "sling 3.5 1\n";
    /// Leaves the level behind the slingshot.
    static constexpr std::string_view Miss = "sling 160 1\n";

    /// Defines "Test/Level"; `patch` is merged over the usual file.
    static void DefineLevel(std::string_view patch = "{}");
    /// Defines the level, starts it and waits for its first bird.
    void Start(std::string_view patch = "{}");
    void Play(std::string_view script) { m_driver->Run(script); }
    /// Begins again with a new game.
    void Reset(const DriverOptions& options = {});

    static GameModelTarnwick& Model() { return *LevelPlay::Model(); }
    static GameController& Controller() { return *GameController::Instance(); }

    std::optional<Driver> m_driver{std::in_place};
};

} // namespace tarnwick
