#pragma once

namespace tarnwick {

/// Every tutorial card. The names are stored in the profile.
enum class TutorialType {
    Varn,
    Zesk,
    Dorrow,
    Trillo,
    Ovena,
    Kroo,
    Puffina,
    Grumbald,
    Rosk,
    Wembo,
    Lyvesh,
    Quenna,
    Gorloth,
    Pellix,
    Zephrok,
    PowerPotion,
    SlingScope,
    KingSling,
    BirdQuake,
    Tnt,
    Vedoroz,
    Portal,
    SpaceHog,
    Gravity,
    GoldenEggs,
    SpaceZesk,
    SpaceZeskController,
    IceBird,
    IronBird,
    SpaceKroo,
    SpaceRosk,
    ZurirIdidi,
    FlockOfVudid,
    PigPuffer,
    SpaceEgg,
    SpaceVedoroz,
    BoomPiglet,
    BelchPiglet,
    JetpackPiglet,
    Rosk2,
    Tazzle,
    Mivo,
    Fennick,
    Orlise,
    Hammer,
    SpaceQuenna,
    Skarra,
};

/// The page about the controls that comes first in the pause menu's cards.
enum class ControllerTutorialType { SiriRemote, Generic, GenericNewOS };

} // namespace tarnwick
