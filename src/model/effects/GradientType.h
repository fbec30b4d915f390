#pragma once

namespace tarnwick {

/// The colouring of a floating score text, by who or what earned the points.
enum class GradientType {
    Block,
    Bird,
    Varn,
    Trillo,
    Zesk,
    Dorrow,
    Grumbald,
    Pellix,
    Ovena,
    Kroo,
    Puffina,
    Rosk,
    Wembo,
    Gorloth,
    Quenna,
    Bristo,
    Pig,
    ExplodingPig,
    LaserBird,
    IronBird,
    SpaceKroo,
    SpaceRosk,
    EggHuntPig,
    Werepig,
    Eagle,
    Tazzle,
    Teleport,
    Mivo,
    StarFruit,
    SpaceQuenna,
    Fennick,
    Orlise
};

} // namespace tarnwick
