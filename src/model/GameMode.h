#pragma once

namespace tarnwick {

/// Where a level was started from; it decides the level's view, its model and the scene that follows it.
enum class GameMode { Core, BirdIsland, GoldenEggs, DailyChallenge, VudiriRidoz, SpaceHog, Event, Random };

} // namespace tarnwick
