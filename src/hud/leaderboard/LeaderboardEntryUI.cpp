/*
 * Fills one leaderboard row from an entry: name, avatar, score, medal, background and colors.
 * SetView must come first, because it stores the entry whose profile ShowProfile reads and
 * UpdateEntryProfile changes. The selected player's row differs in background and text color.
 */
#include "hud/leaderboard/LeaderboardEntryUI.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

namespace {

constexpr int MedalPlaces = 3;
constexpr float AboveThreePositionPanelOffset = 10.0f;

} // namespace

REGISTER_COMPONENT(LeaderboardEntryUI);

void LeaderboardEntryUI::Describe(Fields& fields)
{
    fields.Add("m_button", m_button);
    fields.Add("m_panelRect", m_panelRect);
    fields.Add("m_playerNameText", m_playerNameText);
    fields.Add("m_playerScore", m_playerScore);
    fields.Add("m_avatarImage", m_avatarImage);
    fields.Add("m_normalBg", m_normalBg);
    fields.Add("m_selectedProfileBg", m_selectedProfileBg);
    fields.Add("m_medals", m_medals);
    fields.Add("m_nameColors", m_nameColors);
    fields.Add("m_scoreColors", m_scoreColors);
}

void LeaderboardEntryUI::SetView(Ref<Transform> parent, int position, const LeaderboardEntryInfo& entry)
{
    GetTransform()->SetParent(parent, Keep::LocalPose);
    m_entryData = entry;
    ShowProfile();
    m_playerScore->SetCurrentScore(entry.m_score);

    // Compared by OriginalName and not by PlayerName, which UpdateEntryProfile can change. No
    // selected profile means that no row is marked.
    const PlayerProfilePtr& selected = VuzController::Instance()->SelectedProfile();
    const bool isSelected = selected && selected->OriginalName == entry.m_profile->OriginalName;
    // The selected player's text takes the first place's colors at any position; the medal below
    // still follows the real one.
    SetTextColors(isSelected ? 1 : position);
    for (std::size_t i = 0; i < m_medals.size(); ++i) {
        // Index 0 belongs to position 1, so position 2 switches on only the second medal and a
        // position past the list switches on none.
        m_medals[i]->SetActive(std::cmp_equal(i + 1, position));
    }
    m_selectedProfileBg->SetActive(isSelected);
    m_normalBg->SetActive(!isSelected);
    // Position 3 starts at the edge, position 4 is inset by 10; the panel keeps the row's full
    // width in both cases.
    const float inset = position > MedalPlaces ? AboveThreePositionPanelOffset : 0.0f;
    m_panelRect->SetInsetAndSize(Axis::Horizontal, inset, RectTransform::Of(this)->Size().x);
}

void LeaderboardEntryUI::UpdateEntryProfile(const std::string& playerName, const std::string& avatar)
{
    m_entryData.m_profile->PlayerName = playerName;
    m_entryData.m_profile->Avatar = avatar;
    ShowProfile();
}

void LeaderboardEntryUI::ShowProfile()
{
    // Player names are shown literally, so markup typed into one has no effect.
    m_playerNameText->SetRichText(false);
    m_playerNameText->SetText(m_entryData.m_profile->PlayerName);
    m_avatarImage->SetSprite(AvatarsHost::ShownAvatar(m_entryData.m_profile->Avatar));
}

void LeaderboardEntryUI::SetTextColors(int position)
{
    // Positions 1 to 3 give 0 to 2; later ones share the last but one, so five colors give index
    // 3. Both color lists need that index, or `at` throws.
    const std::size_t index
        = position <= MedalPlaces ? static_cast<std::size_t>(position - 1) : m_nameColors.size() - 2;
    m_playerNameText->SetColor(m_nameColors.at(index));
    m_playerScore->Text()->SetColor(m_scoreColors.at(index));
}

} // namespace tarnwick
