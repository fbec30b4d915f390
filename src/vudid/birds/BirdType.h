#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

/// The kinds of projectile. The numbers are stored; docs/birds.md shows who is who.
enum class BirdType {
    Undefined = 0,
    Varn = 1,
    Trillo = 2,
    Zesk = 3,
    Dorrow = 4,
    Grumbald = 5,
    Ovena = 6,
    Kroo = 7,
    Puffina = 8,
    Rosk = 9,
    Vedoroz = 10,
    Tnt = 11,
    Wembo = 12,
    Gorloth = 13,
    Quenna = 14,
    Bristo = 15,
    Lyvesh = 16,
    ZephrokSardine = 17,
    Portal = 18,
    SpaceVarn = 19,
    SpaceTrillo = 20,
    SpaceZesk = 21,
    SpaceDorrow = 22,
    SpaceGrumbald = 23,
    IceBird = 24,
    SpacePuffina = 25,
    ZurirIdidiSardine = 26,
    SpaceEgg = 27,
    SpaceVedoroz = 28,
    IronBird = 29,
    SpaceKroo = 30,
    Pellix = 31,
    BoomPiglet = 32,
    BelchPiglet = 33,
    JetpackPiglet = 34,
    SpaceRosk = 35,
    Rosk2 = 36,
    Tazzle = 37,
    Mivo = 38,
    Fennick = 39,
    Orlise = 40,
    SpaceQuenna = 41,
    Skarra = 42,
};

/// The kind that a block id stands for. Letter case counts.
std::optional<BirdType> FindBirdType(std::string_view blockId);
/// Whether the kind is slowed down in space levels, so that it cannot orbit for ever.
bool IsSpaceBirdType(BirdType type);

} // namespace tarnwick
