// The shop, the milestones, the golden eggs and the holiday calendar tie several files together; this checks that they
// agree.

#include "features/shop/EpisodeMilestonesConfigSO.h"
#include "features/shop/HolidayCalendarController.h"
#include "features/shop/ShopUiConfigSO.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "server/local/GameDocuments.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/InventoryRecords.h"

#include <set>

namespace tarnwick {
namespace {

using namespace ServerResponse;

constexpr int StarsPerLevel = 3;
/// The golden eggs' ids that the calendar's page of the golden eggs' screen shows.
constexpr int CalendarFirstId = 29;
constexpr int CalendarLastId = 36;
constexpr int MooncakeEggNumber = 20;
constexpr auto MooncakeRewardSource = "LevelMC_462";

void CheckShop()
{
    const ShopList listing = GameDocuments::GetFromJsonFile<ShopList>("shoplisting");
    std::set<std::string> ids;
    for (const ShopBundle& bundle : listing.Bundles) {
        if (!ids.insert(bundle.BundleId).second) {
            Log::Error(
                "Responses/shoplisting: the bundle id \"{}\" is used twice, which fails the login", bundle.BundleId);
        }
    }
    const Asset<ShopUiConfigSO> tiles = LoadAsset<ShopUiConfigSO>("Config/PowerUpShop");
    for (const ShopUiData& tile : tiles->ShopUiConfig) {
        const std::string& item = Constants::PowerUpTypeToString.at(tile.itemId);
        const auto sold = std::ranges::find_if(listing.Bundles,
            [&](const ShopBundle& bundle) { return !bundle.Items.empty() && bundle.Items.front().ItemId == item; });
        if (sold == listing.Bundles.end()) {
            Log::Error("Config/PowerUpShop: the listing sells no {}", item);
        } else if (Strings::ParseInteger(sold->Price) != tile.price) {
            Log::Error(
                "Config/PowerUpShop: {} costs {} on its tile and {} in the listing", item, tile.price, sold->Price);
        }
    }
}

const EpisodeInfo* FindEpisode(const BirdIslandEpisodes& episodes, int id)
{
    const auto episode = std::ranges::find(episodes.Episodes, id, &EpisodeInfo::Id);
    return episode == episodes.Episodes.end() ? nullptr : &*episode;
}

void CheckMilestones(const BirdIslandEpisodes& episodes)
{
    const Asset<EpisodeMilestonesConfigSO> config = LoadAsset<EpisodeMilestonesConfigSO>("Config/EpisodeMilestones");
    for (const EpisodeMilestones& entry : config->milestones) {
        const EpisodeInfo* episode = FindEpisode(episodes, entry.episodeId);
        if (episode == nullptr) {
            Log::Error("Config/EpisodeMilestones: there is no episode {}", entry.episodeId);
            continue;
        }
        const int levels = static_cast<int>(episode->Levels.size());
        for (const MilestoneStarsReward& stars : entry.GetStarMilestones()) {
            if (stars.starsCountReq > StarsPerLevel * levels) {
                Log::Error("Config/EpisodeMilestones: episode {} asks for {} stars of its {}", entry.episodeId,
                    stars.starsCountReq, StarsPerLevel * levels);
            }
        }
        for (const MilestoneEaglesReward& feathers : entry.GetEagleMilestones()) {
            if (feathers.eaglesCountReq > levels) {
                Log::Error("Config/EpisodeMilestones: episode {} asks for {} feathers of its {}", entry.episodeId,
                    feathers.eaglesCountReq, levels);
            }
        }
        for (const EpisodeMilestoneConfigLevel& bonus :
            entry.levelRewards.value_or(std::vector<EpisodeMilestoneConfigLevel>{})) {
            if (!Resources::Exists("Levels/Bonus/" + bonus.LevelName)) {
                Log::Error(
                    "Config/EpisodeMilestones: episode {} has no bonus level {}", entry.episodeId, bonus.LevelName);
            }
        }
    }
}

void CheckCalendar()
{
    const HolidayCalendarConfig calendar
        = GameDocuments::GetFromJsonFile<HolidayCalendarConfig>("holidayCalendarRewards");
    for (const CalendarReward& day : calendar.CalenderRewards) {
        if (!DateTime::ParseExact(day.date, HolidayCalendarController::DateFormat)) {
            Log::Error("Responses/holidayCalendarRewards: \"{}\" is not a date of the form dd.MM.yyyy", day.date);
        }
        if (day.rewardType != "Costume" && !Strings::ParseInteger(day.value)) {
            Log::Error("Responses/holidayCalendarRewards: the {} of {} is \"{}\", not a whole number", day.rewardType,
                day.date, day.value);
        }
    }
}

/// An eggsteroid's id is its reward level's place in the golden eggs' episode, a calendar day's value is both an
/// entry's place and its level's place, the mooncake egg is number 20, and every entry's reward level is in the
/// episode.
void CheckGoldenEggs(const BirdIslandEpisodes& episodes)
{
    const GoldenEggsConfig eggs = GameDocuments::GetFromJsonFile<GoldenEggsConfig>("getGoldenEggs");
    const EpisodeInfo* golden = FindEpisode(episodes, Constants::EpisodeIds::GOLDENEGGS);
    if (eggs.GoldenEggLevels.empty()) {
        return;
    }
    if (golden == nullptr) {
        Log::Error("Responses/getGoldenEggs: there is no golden eggs' episode {}", Constants::EpisodeIds::GOLDENEGGS);
        return;
    }
    const auto levelAt = [&](int position) -> std::string {
        return position >= 1 && position <= std::ssize(golden->Levels) ? golden->Levels[position - 1].name : "";
    };
    for (const GetGoldenEggsEntry& entry : eggs.GoldenEggLevels) {
        if (std::ranges::count(golden->Levels, entry.RewardLevel, &LevelName::name) == 0) {
            Log::Error("Responses/getGoldenEggs: egg {} names the reward level {}, which the episode lacks",
                entry.EggNumber, entry.RewardLevel);
        }
        if (entry.ParsedEggType() == GetGoldenEggsEggType::Eggsteroid && levelAt(entry.Id) != entry.RewardLevel) {
            Log::Error("Responses/getGoldenEggs: eggsteroid {} must be the place of its reward level", entry.Id);
        }
    }
    const HolidayCalendarConfig calendar
        = GameDocuments::GetFromJsonFile<HolidayCalendarConfig>("holidayCalendarRewards");
    for (const CalendarReward& day : calendar.CalenderRewards) {
        if (day.rewardType != "Level") {
            continue;
        }
        const int value = static_cast<int>(Strings::ParseInteger(day.value).value_or(0));
        if (value < 1 || value > std::ssize(eggs.GoldenEggLevels)) {
            Log::Error("Responses/holidayCalendarRewards: {} names golden egg {}, which there is not", day.date, value);
            continue;
        }
        const GetGoldenEggsEntry& entry = eggs.GoldenEggLevels[static_cast<std::size_t>(value - 1)];
        if (levelAt(value) != entry.RewardLevel || entry.Id < CalendarFirstId || entry.Id > CalendarLastId) {
            Log::Error(
                "Responses/holidayCalendarRewards: day {} must be the place of its entry, of its level, and an id "
                "from {} to {}",
                day.date, CalendarFirstId, CalendarLastId);
        }
    }
    const auto mooncake = std::ranges::find(eggs.GoldenEggLevels, MooncakeEggNumber, &GetGoldenEggsEntry::EggNumber);
    if (mooncake == eggs.GoldenEggLevels.end() || mooncake->Id != MooncakeEggNumber
        || mooncake->SourceLevel != MooncakeRewardSource) {
        Log::Error("Responses/getGoldenEggs: the mooncake egg is id and egg number {}, for {}", MooncakeEggNumber,
            MooncakeRewardSource);
    }
}

void CheckFeatures()
{
    const BirdIslandEpisodes episodes = GameDocuments::GetFromJsonFile<BirdIslandEpisodes>("getEpisodes");
    CheckShop();
    CheckMilestones(episodes);
    CheckCalendar();
    CheckGoldenEggs(episodes);
}

const ContentCheck checkFeatures("features", CheckFeatures);

} // namespace
} // namespace tarnwick
