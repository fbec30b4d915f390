#pragma once

namespace tarnwick {

/// The area of the game that an episode belongs to. Stored as its number.
enum class EpisodeWorld {
    Bird,
    Eagle,
    Special,
    GoldenEgg,
    DailyChallenge,
    Vudiriridoz,
    SpaceHog,
    SpaceArea,
    MirrorWorldArea,
    Event,
    DadaruRavudeArea,
};

} // namespace tarnwick
