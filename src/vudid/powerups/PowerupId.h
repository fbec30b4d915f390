#pragma once

namespace tarnwick {

/// The power-ups of a level. Recorded plays store the numbers.
enum class PowerupId {
    Undefined = 0,
    SuperSeed = 1,
    KingSling = 2,
    SlingScope = 3,
    BirdQuake = 4,
    Vedoroz = 5,
    Tnt = 6,
    Unused1 = 7,
    Unused2 = 8,
    FlockOfVudid = 9,
    PigPuffer = 10,
    SpaceEgg = 11,
    SpaceVedoroz = 12,
    Hammer = 13,
};

} // namespace tarnwick
