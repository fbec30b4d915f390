/*
 * Declares a leaderboard row, which keeps its entry so that a profile edit can redraw it without a
 * new SetView.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "server/LevelLeaderboardManager.h"

namespace tarnwick {

class Button;
class Image;
class RectTransform;
class ScoreView;
class TextLabel;

/// One row of the leaderboard.
class LeaderboardEntryUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `position` counts from 1.
    void SetView(Ref<Transform> parent, int position, const LeaderboardEntryInfo& entry);
    void UpdateEntryProfile(const std::string& playerName, const std::string& avatar);
    // Lets the popup find the row that belongs to an edited profile.
    const PlayerProfilePtr& EntryProfile() const { return m_entryData.m_profile; }
    Ref<Button> GetButton() const { return m_button; }

private:
    void ShowProfile();
    void SetTextColors(int position);

    Ref<Button> m_button;
    Ref<RectTransform> m_panelRect;
    Ref<TextLabel> m_playerNameText;
    Ref<ScoreView> m_playerScore;
    Ref<Image> m_avatarImage;
    Ref<GameObject> m_normalBg;
    Ref<GameObject> m_selectedProfileBg;
    // In order of place, the first for position 1.
    std::vector<Ref<GameObject>> m_medals;
    /// The three first places, then the rest, then a spare.
    std::vector<Color> m_nameColors;
    // Read with an index worked out from the size of the name colors, so both lists must match in
    // length and order.
    std::vector<Color> m_scoreColors;

    // Empty until SetView; the profile methods need it filled.
    LeaderboardEntryInfo m_entryData;
};

} // namespace tarnwick
