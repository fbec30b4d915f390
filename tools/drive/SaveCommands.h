#pragma once

namespace tarnwick {

class Driver;

/// Logs in, without the loading scene, to a new profile that lives in memory and has seen every tutorial.
/// The persistent managers must exist.
void LogInWithThrowAwayProfile(Driver& driver);

} // namespace tarnwick
