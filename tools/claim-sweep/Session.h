#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tarnwick {

class Driver;

namespace Sweep {

/// One start of the game on a folder that holds a device's data folder "a" and the store "records.sqlite".
class Session {
public:
    /// The `launch`th start comes that many hours after ten o'clock of the day whose daily level the sweep plays.
    Session(const std::filesystem::path& folder, int launch);
    ~Session();

    /// Takes the loading scene's steps up to a played profile. Throws when they do not end there.
    void LogIn();
    /// Lets what was asked for be saved and sent.
    void Settle();
    Driver& Game() { return *m_game; }

    /// What the profile holds that a claim can pay: every item's amount and every owned item, as stored, the entries
    /// of every log of claims, and the profile's stars.
    std::map<std::string, int> Measure() const;
    /// How many of the store's rows of the player's zone do not read as their documents.
    int DamagedRows() const;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Driver> m_game;
};

} // namespace Sweep
} // namespace tarnwick
