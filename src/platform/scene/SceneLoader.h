#pragma once

/// What the frame loop asks of the scene manager.
namespace tarnwick::SceneLoader {

/// Carries out the loads and unloads that were asked for and are not held.
void RunRequests();

} // namespace tarnwick::SceneLoader
