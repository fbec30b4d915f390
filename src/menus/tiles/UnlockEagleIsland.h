/*
 * Declares the meter that counts stars towards the eagle island. The static pair reads and writes
 * the stored percentage without an instance, so it can be asked for where no meter exists; the
 * private steps form a chain that Awake starts.
 */
#pragma once

#include "menus/spawners/EpisodeStateRequest.h"
#include "platform/scene/Component.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class Image;
class TextLabel;
class WemboAnimationController;

/// The meter of the stars that open the eagle island. It stops for good once the island is open.
class UnlockEagleIsland final : public Component {
public:
    static constexpr int BirdIslandLastEpisodeId = 7;
    static constexpr auto LastUnlockPercentageKey = "LastEagleIslandUnlockPercentage";

    static int LastUnlockPercentage();
    static void SetLastUnlockPercentage(int percentage);

    void Describe(Fields& fields) override;
    void UpdateProgress(float unlockPercentage, bool withAnimation);
    void CalculateProgress(const ServerResponse::BirdIslandEpisodesState& currentState);

private:
    void Awake() override { Fetch(); }
    void Fetch();
    void OnLastEpisodeScores(const TournamentScores& scores);
    FailCallback Retrying(std::string_view message);

    Ref<TextLabel> m_ProgressText;
    Ref<Image> m_ProgressImage;
    Ref<WemboAnimationController> m_wemboAnimationController;
    // Set by the first answer and read by CalculateProgress after the second, so the two requests
    // must keep their order.
    bool m_birdIslandLastEpisodeComplete = false;
    EpisodeStateRequest m_request;
};

} // namespace tarnwick
