#pragma once

namespace tarnwick {

/// Why a level finished. "Feather" means that an eagle run reached the level's eagle score.
enum class GameEndReason {
    OutOfVudid,
    GoalsCompleted,
    PlayerQuit,
    ZephrokHighscore,
    ZephrokFeather,
    DailyChallenge,
    ZurirIdidiHighscore,
    ZurirIdidiFeather,
    ZurirIdidiFailed,
    ZurirIdidiQuit,
    Restart,
    ZephrokRestart,
    ZurirIdidiRestart,
    DadaruRavudeSkarraHighscore,
    DadaruRavudeSkarraFeather,
    ZephrokQuit,
    DadaruRavudeSkarraQuit,
    DadaruRavudeSkarraFailed,
    DadaruRavudeSkarraRestart,
};

} // namespace tarnwick
