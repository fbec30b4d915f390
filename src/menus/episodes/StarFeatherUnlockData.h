#pragma once

#include "menus/episodes/EpisodeItemData.h"

namespace tarnwick {

/// The stars and feathers that were earned, and those there are, in an episode or a group of them.
struct StarFeatherUnlockData {
    int currentStars = 0;
    int totalStars = 0;
    int currentFeathers = 0;
    int totalFeathers = 0;

    static StarFeatherUnlockData Of(const EpisodeItemData& episode);
    static StarFeatherUnlockData Of(std::initializer_list<EpisodeWorld> worlds);

    /// Such as "12/45".
    std::string StarsText() const;
    std::string FeathersText() const;
};

} // namespace tarnwick
