#pragma once

namespace tarnwick {

/// The game's screens. The numbers are stored, so they never change.
enum class SceneTag {
    None = 0,
    Lobby = 1,
    Game = 3,
    Loading = 4,
    Debug = 5,
    DevLevels = 6,
    ContentLoading = 8,
    BirdIsland = 11,
    EagleIslandLobby = 12,
    VistralSplash = 13,
    CutScene = 14,
    LevelEndScreen = 15,
    SpecialLobby = 16,
    GoldenEggsLobby = 17,
    DailyChallengeLobby = 18,
    HolidayCalendarLobby = 19,
    MainMenu = 20,
    AreasMenu = 21,
    SpaceAreaLobby = 22,
    EventAreaLobby = 23,
    LeaderboardLobby = 24,
    MirrorWorldsLobby = 25,
    DadaruRavudeLobby = 26,
};

} // namespace tarnwick
