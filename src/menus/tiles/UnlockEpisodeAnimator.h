#pragma once

#include "menus/episodes/EpisodeItemData.h"
#include "menus/lobbies/InputBlock.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class EpisodeButtonView;

/// Opens the tile of an episode that the player has just unlocked, once, at the next visit to its lobby.
class UnlockEpisodeAnimator final : public Component {
public:
    static constexpr int NoEpisode = -1;
    static constexpr auto UnlockedEpisodeKey = "UnlockedEpisodeKey";
    static constexpr auto NightOfTheBlingUnlockAnimationShownFlag = "NightOfTheBlingUnlockAnimationShown";

    /// The selected profile's episode whose animation is pending; none while the episode list does not hold it.
    static int UnlockedEpisodeId();
    static void SetUnlockedEpisodeId(int episodeId);
    static bool NewEpisodeUnlocked() { return UnlockedEpisodeId() != NoEpisode; }
    /// Locks an open episode whose animation is pending, and says whether it did.
    static bool HoldShutIfPending(EpisodeItemData& episode);
    static bool NightOfTheBlingUnlockShown();
    static void SetNightOfTheBlingUnlockShown(bool shown);

    void Describe(Fields& fields) override;
    void PlayUnlockAnimation(Ref<EpisodeButtonView> view);
    /// Opens them all at once, with input off, and then focuses the first. Tiles of other worlds are left out.
    void PlayUnlockAnimations(std::vector<Ref<EpisodeButtonView>> views);

private:
    void OnTileOpened(int episodeId, Ref<GameObject> focus);

    EpisodeWorld m_world = EpisodeWorld::Bird;
    InputBlock m_block;
    int m_unfinished = 0;
};

/// The secret area's counterpart. No episode is enhanced there, so it never plays anything.
class EnhanceEpisodeAnimator final : public Component {
public:
    static bool ShouldShowEnhancement(int /*episodeId*/) { return false; }
    static void PlayEnhanceAnimation(const EpisodeButtonView& view);
};

} // namespace tarnwick
