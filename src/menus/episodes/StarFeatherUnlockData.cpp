/*
 * Collects earned and available stars and feathers, for one episode or summed over worlds, and
 * formats them as text.
 */
#include "menus/episodes/StarFeatherUnlockData.h"

#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"

namespace tarnwick {

StarFeatherUnlockData StarFeatherUnlockData::Of(const EpisodeItemData& episode)
{
    // Filled by position, so the order has to follow the struct's fields.
    return {episode.Stars, episode.TotalStars, episode.Feathers, episode.TotalFeathers};
}

StarFeatherUnlockData StarFeatherUnlockData::Of(std::initializer_list<EpisodeWorld> worlds)
{
    // Episodes at 12/45 and 3/30 stars give 15/75. No episodes give zeros, and a world listed
    // twice counts twice.
    StarFeatherUnlockData sum;
    for (const EpisodeWorld world : worlds) {
        for (const EpisodeItemDataPtr& episode : EpisodeController::Instance()->GetEpisodesFor(world)) {
            sum.currentStars += episode->Stars;
            sum.totalStars += episode->TotalStars;
            sum.currentFeathers += episode->Feathers;
            sum.totalFeathers += episode->TotalFeathers;
        }
    }
    return sum;
}

std::string StarFeatherUnlockData::StarsText() const
{
    return fmt::format("{}/{}", currentStars, totalStars);
}

std::string StarFeatherUnlockData::FeathersText() const
{
    return fmt::format("{}/{}", currentFeathers, totalFeathers);
}

} // namespace tarnwick
