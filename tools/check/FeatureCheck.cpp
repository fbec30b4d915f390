// The shop, the milestones, the golden eggs and the holiday calendar tie several files together; this checks that they
// agree.

#include "features/shop/EpisodeMilestonesConfigSO.h"
#include "features/shop/GoldenEggsController.h"
#include "features/shop/HolidayCalendarController.h"
#include "features/shop/ShopUiConfigSO.h"
#include "framework/shell/Constants.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"
#include "model/level/LevelData.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/Templates.h"
#include "server/local/GameDocuments.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/InventoryRecords.h"

#include <map>
#include <set>

namespace tarnwick {
namespace {

using namespace ServerResponse;

constexpr int StarsPerLevel = 3;
/// The golden eggs' ids that the calendar's page of the golden eggs' screen shows.
constexpr int CalendarFirstId = 29;
constexpr int CalendarLastId = 36;
// Serves as both the id and the egg number in CheckGoldenEggs, and as the one mooncake egg that
// needs a button in CheckEggPages.
constexpr int MooncakeEggNumber = 20;
constexpr auto MooncakeRewardSource = "LevelMC_462";

// Compares the shop listing with the tiles in two passes: first that bundle ids are unique, then
// that each tile has a bundle at the same price. Bundles that have no tile are not reported.
void CheckShop()
{
    const ShopList listing = GameDocuments::GetFromJsonFile<ShopList>("shoplisting");
    std::set<std::string> ids;
    for (const ShopBundle& bundle : listing.Bundles) {
        // insert() gives false for an id already in the set, so an id used three times is reported
        // twice.
        if (!ids.insert(bundle.BundleId).second) {
            Log::Error(
                "Responses/shoplisting: the bundle id \"{}\" is used twice, which fails the login", bundle.BundleId);
        }
    }
    const Asset<ShopUiConfigSO> tiles = LoadAsset<ShopUiConfigSO>("Config/PowerUpShop");
    for (const ShopUiData& tile : tiles->ShopUiConfig) {
        const std::string& item = Constants::PowerUpTypeToString.at(tile.itemId);
        // A bundle counts as selling only its first item, and the first such bundle in listing
        // order gives the price. The test for an empty bundle must come first, since front() needs
        // an item.
        const auto sold = std::ranges::find_if(listing.Bundles,
            [&](const ShopBundle& bundle) { return !bundle.Items.empty() && bundle.Items.front().ItemId == item; });
        if (sold == listing.Bundles.end()) {
            // The listing's price is text. One that does not parse gives an empty optional, which
            // equals no number, so it is reported here as a mismatch too.
            Log::Error("Config/PowerUpShop: the listing sells no {}", item);
        } else if (Strings::ParseInteger(sold->Price) != tile.price) {
            Log::Error(
                "Config/PowerUpShop: {} costs {} on its tile and {} in the listing", item, tile.price, sold->Price);
        }
    }
}

// Gives a pointer into the episodes passed in, or null if no episode has the id. The caller must
// keep that object alive and unchanged while it uses the pointer.
const EpisodeInfo* FindEpisode(const BirdIslandEpisodes& episodes, int id)
{
    const auto episode = std::ranges::find(episodes.Episodes, id, &EpisodeInfo::Id);
    return episode == episodes.Episodes.end() ? nullptr : &*episode;
}

// Checks that each milestone can be reached with the levels its episode has, and that its bonus
// levels exist. An entry for an unknown episode is reported once and skipped, as there is no level
// count to hold it against.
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
            // An episode of 15 levels has 45 stars to give, so a milestone at 45 passes and one at
            // 46 is reported.
            if (stars.starsCountReq > StarsPerLevel * levels) {
                Log::Error("Config/EpisodeMilestones: episode {} asks for {} stars of its {}", entry.episodeId,
                    stars.starsCountReq, StarsPerLevel * levels);
            }
        }
        for (const MilestoneEaglesReward& feathers : entry.GetEagleMilestones()) {
            // Here the limit is one for each level: 15 levels allow a milestone at 15 but not at
            // 16.
            if (feathers.eaglesCountReq > levels) {
                Log::Error("Config/EpisodeMilestones: episode {} asks for {} feathers of its {}", entry.episodeId,
                    feathers.eaglesCountReq, levels);
            }
        }
        // An entry without level rewards runs over an empty vector. The loop keeps the temporary
        // that value_or returns alive until it ends.
        for (const EpisodeMilestoneConfigLevel& bonus :
            entry.levelRewards.value_or(std::vector<EpisodeMilestoneConfigLevel>{})) {
            if (!Resources::Exists("Levels/Bonus/" + bonus.LevelName)) {
                Log::Error(
                    "Config/EpisodeMilestones: episode {} has no bonus level {}", entry.episodeId, bonus.LevelName);
            }
        }
    }
}

// Checks only the form of each day, its date and its value. Whether a "Level" day leads to a real
// egg is left to CheckGoldenEggs, which has the episodes at hand.
void CheckCalendar()
{
    const HolidayCalendarConfig calendar
        = GameDocuments::GetFromJsonFile<HolidayCalendarConfig>("holidayCalendarRewards");
    for (const CalendarReward& day : calendar.CalenderRewards) {
        if (!DateTime::ParseExact(day.date, HolidayCalendarController::DateFormat)) {
            Log::Error("Responses/holidayCalendarRewards: \"{}\" is not a date of the form dd.MM.yyyy", day.date);
        }
        // A costume's value may be any text. Every other reward type has to hold a whole number.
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
    // Without eggs there is nothing to compare, and going on would report the mooncake egg as
    // missing.
    if (eggs.GoldenEggLevels.empty()) {
        return;
    }
    // Has to return before levelAt is used, because that lambda dereferences the episode.
    if (golden == nullptr) {
        Log::Error("Responses/getGoldenEggs: there is no golden eggs' episode {}", Constants::EpisodeIds::GOLDENEGGS);
        return;
    }
    // Places count from one, so place 1 is Levels[0]. A place outside the episode gives an empty
    // name instead of reading past the vector, and the comparisons below then fail for any entry
    // that names a level.
    const auto levelAt = [&](int position) -> std::string {
        return position >= 1 && position <= std::ssize(golden->Levels) ? golden->Levels[position - 1].name : "";
    };
    for (const GetGoldenEggsEntry& entry : eggs.GoldenEggLevels) {
        if (std::ranges::count(golden->Levels, entry.RewardLevel, &LevelName::name) == 0) {
            Log::Error("Responses/getGoldenEggs: egg {} names the reward level {}, which the episode lacks",
                entry.EggNumber, entry.RewardLevel);
        }
        // Only eggsteroids tie their id to a place: one with id 4 must name the reward level at
        // Levels[3].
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
        // Text that is not a number becomes 0, which the range check below reports. That check
        // also keeps the index value - 1 within the list.
        const int value = static_cast<int>(Strings::ParseInteger(day.value).value_or(0));
        if (value < 1 || value > std::ssize(eggs.GoldenEggLevels)) {
            Log::Error("Responses/holidayCalendarRewards: {} names golden egg {}, which there is not", day.date, value);
            continue;
        }
        const GetGoldenEggsEntry& entry = eggs.GoldenEggLevels[static_cast<std::size_t>(value - 1)];
        // The value is used as a place in two lists. A day with value 3 takes GoldenEggLevels[2],
        // whose reward level must be the name at Levels[2] of the golden eggs' episode, and whose
        // id must lie from 29 to 36, both included.
        if (levelAt(value) != entry.RewardLevel || entry.Id < CalendarFirstId || entry.Id > CalendarLastId) {
            Log::Error(
                "Responses/holidayCalendarRewards: day {} must be the place of its entry, of its level, and an id "
                "from {} to {}",
                day.date, CalendarFirstId, CalendarLastId);
        }
    }
    // Looks the egg up by its egg number, then holds its id and source level against the
    // constants. The end test comes first because the iterator may only be read if an entry was
    // found.
    const auto mooncake = std::ranges::find(eggs.GoldenEggLevels, MooncakeEggNumber, &GetGoldenEggsEntry::EggNumber);
    if (mooncake == eggs.GoldenEggLevels.end() || mooncake->Id != MooncakeEggNumber
        || mooncake->SourceLevel != MooncakeRewardSource) {
        Log::Error("Responses/getGoldenEggs: the mooncake egg is id and egg number {}, for {}", MooncakeEggNumber,
            MooncakeRewardSource);
    }
}

/// Every mooncake level is found through an entry of its own, and every egg's source level has the object that hides
/// it.
void CheckEggSources(const BirdIslandEpisodes& episodes, const GoldenEggsConfig& eggs)
{
    for (std::string_view level : GoldenEggsController::MooncakeLevels) {
        if (std::ranges::count(eggs.GoldenEggLevels, level, &GetGoldenEggsEntry::SourceLevel) == 0) {
            Log::Error("Responses/getGoldenEggs: the mooncake level {} has no entry of its own", level);
        }
    }
    for (const GetGoldenEggsEntry& entry : eggs.GoldenEggLevels) {
        // The calendar's eggs are exempt, so their source level and target object are never looked
        // up.
        if (entry.ParsedEggType() == GetGoldenEggsEggType::HolidayCalendar) {
            continue;
        }
        std::optional<std::string> path;
        for (const EpisodeInfo& episode : episodes.Episodes) {
            if (std::ranges::count(episode.Levels, entry.SourceLevel, &LevelName::name) > 0) {
                // The search does not stop at the first match, so if several episodes list the
                // level, the folder of the last one is used.
                path = episode.FolderName + entry.SourceLevel;
            }
        }
        // An unlisted level and a listed one whose text cannot be loaded both end up without text,
        // and so share the error below.
        const std::optional<std::string> text = path ? Resources::LoadText(*path) : std::nullopt;
        if (!text) {
            Log::Error("Responses/getGoldenEggs: egg {} hides in {}, which no episode lists", entry.EggNumber,
                entry.SourceLevel);
            continue;
        }
        const LevelData level = LevelSerialization::LoadLevel(*text);
        // The target is matched against the exact name of a block in the level, not against its
        // definition or key.
        const bool hidden = std::ranges::any_of(
            level.world, [&](const auto& block) { return block.second.name == entry.TargetObject; });
        if (!hidden) {
            Log::Error("{}: there is no {} to hide golden egg {}", *path, entry.TargetObject, entry.EggNumber);
        }
    }
}

/// The golden eggs' screen names its buttons by egg number: the calendar's eggs on the last page, the space eggs on
/// the third, and every egg but the seven that only count mooncakes has a button.
void CheckEggPages(const GoldenEggsConfig& eggs)
{
    constexpr int EggsteroidPage = 2;
    const Ref<GoldenEggsButtonSpawner> spawner = LoadTemplate("Popups/GoldenEggs/GoldenEggsLevelSelectPopup")
                                                     ->GetComponentInChildren<GoldenEggsButtonSpawner>();
    // Maps an egg number to the page that holds its button, counted from 0. The second loop reads
    // it to find eggs without a button or on the wrong page.
    std::map<int, int> pageOf;
    for (int page = 0; const GoldenEggPage& eggPage : spawner->EggPages()) {
        for (const Ref<GameObject>& button : eggPage.buttons) {
            const auto number = Strings::ParseInteger(button->Name());
            // The number is tested before it is dereferenced, so a button whose name is not a
            // number counts as unknown.
            const bool known = number
                && std::ranges::count(eggs.GoldenEggLevels, static_cast<int>(*number), &GetGoldenEggsEntry::EggNumber);
            if (!known) {
                Log::Error("GoldenEggsLevelSelectPopup: the button {} is no golden egg's number", button->Name());
                continue;
            }
            // If two pages have a button for the same egg, the later page replaces the earlier
            // one.
            pageOf[static_cast<int>(*number)] = page;
        }
        // The continue above belongs to the inner loop, so an unknown button does not upset the
        // page count.
        ++page;
    }
    for (const GetGoldenEggsEntry& entry : eggs.GoldenEggLevels) {
        const auto page = pageOf.find(entry.EggNumber);
        const GetGoldenEggsEggType type = entry.ParsedEggType();
        if (page == pageOf.end()) {
            // A missing button is accepted only for mooncake eggs other than number 20.
            if (type != GetGoldenEggsEggType::Mooncake || entry.EggNumber == MooncakeEggNumber) {
                Log::Error("GoldenEggsLevelSelectPopup: golden egg {} has no button", entry.EggNumber);
            }
        } else if (type == GetGoldenEggsEggType::HolidayCalendar
            && page->second != GoldenEggsButtonSpawner::HolidayCalendarPage) {
            Log::Error("GoldenEggsLevelSelectPopup: the calendar's egg {} is not on the last page", entry.EggNumber);
        } else if (type == GetGoldenEggsEggType::Eggsteroid && page->second != EggsteroidPage) {
            // Pages are stored from 0 but named from 1 in the message, so index 2 is reported as
            // page 3.
            Log::Error(
                "GoldenEggsLevelSelectPopup: the space egg {} is not on page {}", entry.EggNumber, EggsteroidPage + 1);
        }
    }
}

void CheckFeatures()
{
    const BirdIslandEpisodes episodes = GameDocuments::GetFromJsonFile<BirdIslandEpisodes>("getEpisodes");
    CheckShop();
    CheckMilestones(episodes);
    CheckCalendar();
    CheckGoldenEggs(episodes);
    const GoldenEggsConfig eggs = GameDocuments::GetFromJsonFile<GoldenEggsConfig>("getGoldenEggs");
    // With an empty list, the two checks below would report every mooncake level and every button.
    if (!eggs.GoldenEggLevels.empty()) {
        CheckEggSources(episodes, eggs);
        CheckEggPages(eggs);
    }
}

const ContentCheck checkFeatures("features", CheckFeatures);

} // namespace
} // namespace tarnwick
