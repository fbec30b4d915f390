/*
 * Defines the game's fixed tables, from coin rewards and powerups to world order and multistage
 * levels. Lookup maps for powerups are all derived from the rows of one table, which keeps them in
 * step with each other. Stage lists are generated from a prefix and a count, then grouped by
 * episode and inverted by stage name. Small functions answer questions from the same tables.
 */
#include "framework/shell/Constants.h"

#include "menus/episodes/EpisodeWorld.h"
#include "model/ScoreLevel.h"
#include "model/level/LevelData.h"
#include "platform/render/Camera.h"
#include "server/records/InventoryRecords.h"
#include "vudid/powerups/PowerupId.h"
#include "vudid/slingshot/SlingModel.h"

namespace tarnwick::Constants {

namespace {

struct PowerupRow {
    const char* name;
    PowerupId levelId;
    PowerUpId shopId;
    const char* textKey;
    // Applies to each row that leaves it out, as all the rows below do.
    int defaultUses = 1;
};

// A new row reaches all five maps below and PowerIdLocaKey. Its name and both ids must be unique,
// or it replaces an earlier entry. The ids need not be named alike: BoomBox goes with Tnt in one
// enum and Boombox in the other.
constexpr PowerupRow PowerupRows[] = {
    {Powerups::PowerPotion, PowerupId::SuperSeed, PowerUpId::PowerPotion, ShopNames::PowerupPotion},
    {Powerups::BirdQuake, PowerupId::BirdQuake, PowerUpId::BirdQuake, ShopNames::PowerupBirdQuake},
    {Powerups::KingSling, PowerupId::KingSling, PowerUpId::KingSling, ShopNames::PowerupKingsling},
    {Powerups::SlingScope, PowerupId::SlingScope, PowerUpId::SlingScope, ShopNames::PowerupSlingscope},
    {Powerups::Vedoroz, PowerupId::Vedoroz, PowerUpId::Vedoroz, ShopNames::PowerupVedoRoz},
    {Powerups::BoomBox, PowerupId::Tnt, PowerUpId::Boombox, ShopNames::PowerupBoomBox},
    {Powerups::FlockOfVudid, PowerupId::FlockOfVudid, PowerUpId::FlockOfVudid, ShopNames::FlockOfVudid},
    {Powerups::PigPuffer, PowerupId::PigPuffer, PowerUpId::PigPuffer, ShopNames::PigPuffer},
    {Powerups::SpaceEgg, PowerupId::SpaceEgg, PowerUpId::SpaceEgg, ShopNames::SpaceEgg},
    {Powerups::Hammer, PowerupId::Hammer, PowerUpId::Hammer, ShopNames::Hammer},
};

// Builds a map by applying two projections to each row. Through std::invoke they can be member
// pointers, such as &PowerupRow::name, or functions, such as DefaultUse.
template <class Key, class Value>
OrderedMap<Key, Value> PowerupMap(auto keyOf, auto valueOf)
{
    OrderedMap<Key, Value> map;
    for (const PowerupRow& row : PowerupRows) {
        map[std::invoke(keyOf, row)] = std::invoke(valueOf, row);
    }
    return map;
}

ServerResponse::PowerupUseType DefaultUse(const PowerupRow& row)
{
    return {.Amount = row.defaultUses};
}

Multistage::Stages NumberedStages(std::string_view prefix, int count)
{
    Multistage::Stages stages;
    // Numbers start at 1 without padding, and a count below 1 gives an empty list.
    for (int number = 1; number <= count; ++number) {
        stages.push_back(std::string(prefix) + std::to_string(number));
    }
    return stages;
}

// Inverts the episode table: each stage name leads to the full list of its episode, so
// level_FinalBossPart3 finds all five parts.
OrderedMap<std::string, Multistage::Stages> StagesByLevel()
{
    OrderedMap<std::string, Multistage::Stages> levels;
    for (const auto& [episode, stages] : Multistage::Episodes) {
        for (const std::string& stage : stages) {
            levels[stage] = stages;
        }
    }
    return levels;
}

} // namespace

bool IsTab()
{
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the answer is false; an aspect equal to the limit still counts.
    return camera && camera->Aspect() <= TabAspect;
}

const OrderedMap<ScoreLevel, int> CoinRewards{{ScoreLevel::Bronze, 2}, {ScoreLevel::Silver, 4}, {ScoreLevel::Gold, 6}};

const OrderedMap<PowerupId, std::string> PowerUpTypeToAdminPanelString
    = PowerupMap<PowerupId, std::string>(&PowerupRow::levelId, &PowerupRow::name);
const OrderedMap<PowerUpId, std::string> PowerUpTypeToString
    = PowerupMap<PowerUpId, std::string>(&PowerupRow::shopId, &PowerupRow::name);
const OrderedMap<std::string, PowerupId> AdminPanelToPowerupType
    = PowerupMap<std::string, PowerupId>(&PowerupRow::name, &PowerupRow::levelId);
const OrderedMap<PowerUpId, PowerupId> PowerUpIdToPowerUpType
    = PowerupMap<PowerUpId, PowerupId>(&PowerupRow::shopId, &PowerupRow::levelId);
const OrderedMap<std::string, ServerResponse::PowerupUseType> Powerups::DefaultUseConfig
    = PowerupMap<std::string, ServerResponse::PowerupUseType>(&PowerupRow::name, DefaultUse);

const OrderedMap<std::string, SlingModel> Slingshots::ServerStringToSlingModelEnumMap{
    {Default, SlingModel::Default}, {Ballista, SlingModel::Ballista}, {PKRosk, SlingModel::SlingshotRosk}};
// Covers the same three models as the map above, so a new slingshot needs an entry in both.
const OrderedMap<SlingType, SlingModel> Slingshots::TypeToModelMap{{SlingType::Default, SlingModel::Default},
    {SlingType::Ballista, SlingModel::Ballista}, {SlingType::SlingshotRosk, SlingModel::SlingshotRosk}};

std::string ShopNames::PowerIdLocaKey(std::string_view name)
{
    // This name has a text but no row in the table, so the search below would miss it.
    if (name == Powerups::SpaceVedoroz) {
        return PowerupSpaceVedoRoz;
    }
    const auto row = std::ranges::find(PowerupRows, name, &PowerupRow::name);
    // An unknown name gives an empty key, not an error.
    return row == std::end(PowerupRows) ? "" : row->textKey;
}

// Keyed by the first episode, with its sequels in order; an episode without sequels has no entry.
const OrderedMap<int, std::vector<int>> EpisodeIds::Sequels{
    {PIEHARD1, {PIEHARD2}}, {VIDIDEZO, {VIDIDEZO2}}, {MIDSUMMER_MAYHAM, {MIDSUMMER_MAYHAM2, MIDSUMMER_MAYHAM3}}};

const std::vector<EpisodeWorld> Worlds::PlayNowAreaOrder{EpisodeWorld::Bird, EpisodeWorld::Special, EpisodeWorld::Eagle,
    EpisodeWorld::SpaceArea, EpisodeWorld::MirrorWorldArea, EpisodeWorld::DadaruRavudeArea};

bool Worlds::IsLastPlayedValidWorld(EpisodeWorld world)
{
    return std::ranges::count(PlayNowAreaOrder, world) > 0;
}

std::vector<EpisodeWorld> Worlds::GetAreaCheckOrder(EpisodeWorld startingFrom)
{
    std::vector<EpisodeWorld> order = PlayNowAreaOrder;
    // Starting from Eagle, the order becomes Eagle, SpaceArea, MirrorWorldArea, DadaruRavudeArea,
    // Bird, Special. For a world that is not listed, find returns the end and the order stays as
    // it is.
    std::ranges::rotate(order, std::ranges::find(order, startingFrom));
    return order;
}

const Multistage::Stages Multistage::DangerZoneBoss = NumberedStages("level_FinalBossPart", 5);
const Multistage::Stages Multistage::HogmoonBoss = NumberedStages("MoonlightMayham_Level_BossP", 2);
// The zero is part of the prefix, so the names end in 01 to 09; a tenth stage would end in 010.
const Multistage::Stages Multistage::PortalClamityBoss = NumberedStages("PortalClamity_level_multiphase_0", 9);
// Copies the three lists above, so it has to be defined after them.
const OrderedMap<int, Multistage::Stages> Multistage::Episodes{{EpisodeIds::DANGER_ZONE, DangerZoneBoss},
    {EpisodeIds::MOONLIGHT_MAYHAM, HogmoonBoss}, {EpisodeIds::PORTAL_CLAMITY, PortalClamityBoss}};
// StagesByLevel reads Episodes while this is initialised, so it must stay below that definition.
const OrderedMap<std::string, Multistage::Stages> Multistage::Levels = StagesByLevel();

} // namespace tarnwick::Constants
