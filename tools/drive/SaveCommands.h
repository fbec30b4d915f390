#pragma once

namespace tarnwick {

class Driver;

/// Logs in, without the loading scene, to a new profile that lives in memory and has seen every tutorial.
/// The persistent managers must exist.
void LogInWithThrowAwayProfile(Driver& driver);
/// Closes the game as its window does and starts it again, as a player would; a game that played the throw-away
/// profile finds it again, with what it saved.
void RestartGame(Driver& driver);

} // namespace tarnwick
