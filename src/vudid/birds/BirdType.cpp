/*
 * Turns a block id into a kind of bird, and tells which kinds count as space birds. FindBirdType
 * searches a fixed table, while IsSpaceBirdType compares the enum's stored numbers, so a new kind
 * may need a change in both.
 */
#include "vudid/birds/BirdType.h"

#include <algorithm>
#include <iterator>

namespace tarnwick {

namespace {

struct NamedType {
    std::string_view blockId;
    BirdType type;
};

// Two ids may share a kind: ZephrokSardine and ZephrokBigSardine both give
// BirdType::ZephrokSardine, so a kind does not lead back to one id. The search takes the first
// match, so an id listed twice would use the upper entry.
constexpr NamedType BirdTypeNames[] = {
    {"VarnBird", BirdType::Varn},
    {"SmallBlueBird", BirdType::Trillo},
    {"YellowBird", BirdType::Zesk},
    {"BlackBird", BirdType::Dorrow},
    {"RedBigBird", BirdType::Grumbald},
    {"PlovarBigBird", BirdType::Pellix},
    {"BasicBird2", BirdType::Ovena},
    {"BoomerangBird", BirdType::Kroo},
    {"GlobeBird", BirdType::Puffina},
    {"PinkBird", BirdType::Rosk},
    {"VedorozBird", BirdType::Vedoroz},
    {"POWERUP_TNT", BirdType::Tnt},
    {"WemboThePig", BirdType::Wembo},
    {"GorlothThePig", BirdType::Gorloth},
    {"QuennaBird", BirdType::Quenna},
    {"Bristo", BirdType::Bristo},
    {"LyveshThePig", BirdType::Lyvesh},
    {"Portal", BirdType::Portal},
    {"SpaceVarnBird", BirdType::SpaceVarn},
    {"SpaceBlueBird", BirdType::SpaceTrillo},
    {"LaserBird", BirdType::SpaceZesk},
    {"SpaceDorrowBird", BirdType::SpaceDorrow},
    {"SpaceGrumbaldBird", BirdType::SpaceGrumbald},
    {"IceBird", BirdType::IceBird},
    {"SpaceGlobeBird", BirdType::SpacePuffina},
    {"SpaceVedorozBird", BirdType::SpaceVedoroz},
    {"BirdAntennaEgg", BirdType::SpaceEgg},
    {"IronBird", BirdType::IronBird},
    {"SpaceBoomerangBird", BirdType::SpaceKroo},
    {"SpacePinkBird", BirdType::SpaceRosk},
    {"SpaceQuennaBird", BirdType::SpaceQuenna},
    {"BoomThePig", BirdType::BoomPiglet},
    {"BelchyThePig", BirdType::BelchPiglet},
    {"JetpackThePig", BirdType::JetpackPiglet},
    {"RoskBird", BirdType::Rosk2},
    {"TazzleBird", BirdType::Tazzle},
    {"MivoBird", BirdType::Mivo},
    {"FennickBird", BirdType::Fennick},
    {"OrliseBird", BirdType::Orlise},
    {"ZephrokSardine", BirdType::ZephrokSardine},
    {"ZephrokBigSardine", BirdType::ZephrokSardine},
    {"ZurirIdidiSardine", BirdType::ZurirIdidiSardine},
    {"ZurirIdidiBigSardine", BirdType::ZurirIdidiSardine},
    // A missile is a projectile of no kind of its own: it has no card, no skin and no voice.
    {"MissileBird", BirdType::Undefined},
};

} // namespace

std::optional<BirdType> FindBirdType(std::string_view blockId)
{
    const auto* entry = std::ranges::find(BirdTypeNames, blockId, &NamedType::blockId);
    // An id that is not listed gives an empty optional, while MissileBird gives a filled one that
    // holds Undefined.
    return entry == std::end(BirdTypeNames) ? std::nullopt : std::optional(entry->type);
}

bool IsSpaceBirdType(BirdType type)
{
    // The range rests on the enum's numbers, 19 to 29, so IceBird (24) and ZurirIdidiSardine (26)
    // count and SpaceKroo (30) does not. SpaceRosk (35) and SpaceQuenna (41) lie outside it and
    // are named singly.
    return (type >= BirdType::SpaceVarn && type <= BirdType::IronBird) || type == BirdType::SpaceRosk
        || type == BirdType::SpaceQuenna;
}

} // namespace tarnwick
