#pragma once

#include "platform/services/ServiceStatus.h"

#include <vector>

namespace tarnwick {

/// The platform's player account: achievements, its own screen and the button that opens it, and the age check.
class GameService {
public:
    struct Achievement {
        std::string identifier;
        bool isCompleted = false;
    };

    virtual ~GameService() = default;

    virtual void LoadAchievements(ServiceCompletion<std::vector<Achievement>> done) = 0;
    /// The completion's flag, not its code, tells whether the report was accepted.
    virtual void ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done) = 0;
    virtual void ResetAchievements(ServiceCompletion<> done) = 0;

    virtual void ToggleAccessPoint(bool isActive, int corner) = 0;
    virtual void TriggerAccessPoint() = 0;
    virtual bool IsPresenting() const = 0;
    virtual bool IsPlayerUnderage() const = 0;
};

/// Keeps the completed achievements with the stored settings; it has no screen and knows no age.
class LocalGameService final : public GameService {
public:
    void LoadAchievements(ServiceCompletion<std::vector<Achievement>> done) override;
    void ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done) override;
    void ResetAchievements(ServiceCompletion<> done) override;

    void ToggleAccessPoint(bool, int) override {}
    void TriggerAccessPoint() override {}
    bool IsPresenting() const override { return false; }
    bool IsPlayerUnderage() const override { return false; }
};

} // namespace tarnwick
