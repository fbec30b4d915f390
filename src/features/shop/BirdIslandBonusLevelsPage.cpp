/*
 * Builds the row or rows of bonus level buttons for an episode and decides what each button shows
 * and does when clicked. InitializeBonusButtons removes the previous buttons, reads the player's
 * totals and scores, chooses the layout and then spawns one button per configured level. A button
 * is locked, ready or played, depending on its score and on the stars or feathers earned. That
 * state picks the visible icons, and it decides whether a click toggles a tooltip or loads the
 * level. The totals and the row layout are shared page state, so they must be set before the first
 * button is spawned.
 */
#include "features/shop/BirdIslandBonusLevelsPage.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "hud/results/ResultStarsView.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"

namespace tarnwick {
namespace {

// CreateRow gives this name to the rows and ClearButtons finds them by it, so both must use the
// same one.
constexpr auto RowName = "BonusRow";
constexpr float RowTopPadding = 50.0f;
constexpr float RowSpacing = 150.0f;
// Up to this many levels stay in a single row, even in the episode that may use two.
constexpr int MostLevelsInOneRow = 4;
/// In two rows: each row's share of the content area, and the width of a button there. The row gives a button its
/// height, and the button's face stays square within it, so a narrower button leaves room above and below its face
/// for the zigzag of the row above.
constexpr float TwoRowHeight = 250.0f;
constexpr float TwoRowButtonWidth = 170.0f;

// Parts that are not assigned are skipped, so a button may lack some of its icons.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// Scores are looked up by the short level name, so a configured name has to be converted before it
// is compared.
std::string ScoreName(const std::string& levelName)
{
    return BirdIslandController::ShortLevelName(levelName);
}

// The result may be null, which FindScore and CheckPreviousScore both accept.
const std::vector<PlayerLevelScore>* OwnEpisodeScores(int episodeId)
{
    return NetworkProvider::ConnectionMethods().TryGetEpisodeScores(episodeId);
}

// Parses the level to learn its type. Empty or malformed data counts as giving stars, so a broken
// level does not stop the page from being built.
bool GivesStars(const std::string& levelJson)
{
    if (levelJson.empty()) {
        return true;
    }
    try {
        return LevelSerialization::LoadLevelRaw(levelJson).levelType != LevelType::Egghunt;
    } catch (const LevelFormatError&) {
        // The level gives its message when it is started.
        return true;
    }
}

// Returns a pointer into the given list, valid only while that list is unchanged. Null means
// either that there are no scores or that this level has none.
const PlayerLevelScore* FindScore(const std::vector<PlayerLevelScore>* scores, const std::string& levelName)
{
    if (scores == nullptr) {
        return nullptr;
    }
    const auto score = std::ranges::find(*scores, ScoreName(levelName), &PlayerLevelScore::levelName);
    return score == scores->end() ? nullptr : &*score;
}

} // namespace

REGISTER_COMPONENT(BirdIslandBonusLevelButton);
REGISTER_COMPONENT(BirdIslandBonusLevelsPage);

void BirdIslandBonusLevelButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_glow", m_glow);
    fields.Add("m_requiredCountText", m_requiredCountText);
    fields.Add("m_tooltip", m_tooltip);
    fields.Add("m_spaceEggBackground", m_spaceEggBackground);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_emptyStarIcon", m_emptyStarIcon);
    fields.Add("m_zurirIdidiBackground", m_zurirIdidiBackground);
    fields.Add("m_emptyFeatherIcon", m_emptyFeatherIcon);
    fields.Add("m_featherPassedIcon", m_featherPassedIcon);
    fields.Add("m_stampIcon", m_stampIcon);
    fields.Add("m_levelNumberText", m_levelNumberText);
}

void BirdIslandBonusLevelButton::SetLevelButtonInfo(const BonusLevelData& data)
{
    LevelData = data;
    if (m_levelNumberText) {
        m_levelNumberText->SetText(data.LevelNumberOverride);
    }
}

// Sets the look of a button that has not been played. It must run before SetState, which reads the
// stored type and may hide the empty icon again.
void BirdIslandBonusLevelButton::SetLevelType(BonusLevelType type, int requiredCount)
{
    m_levelType = type;
    if (m_requiredCountText) {
        m_requiredCountText->SetText(std::to_string(requiredCount));
    }
    const bool stars = type == BonusLevelType::SpaceEgg;
    SetShown(m_spaceEggBackground, stars);
    SetShown(m_emptyStarIcon, stars);
    SetShown(m_zurirIdidiBackground, !stars);
    SetShown(m_emptyFeatherIcon, !stars);
}

// Chooses the icons for the state. A played star level shows its stars, or the stamp if it gives
// none; a played feather level shows the earned feather, or the empty one if it was not won.
// `earnedCount` is a number of stars for the first kind and 0 or 1 for the second, and it matters
// only in the played state.
void BirdIslandBonusLevelButton::SetState(BonusButtonState state, int earnedCount)
{
    m_state = state;
    // Having been played is not enough: a level that earned nothing does not count as beaten.
    LevelBeaten = state == BonusButtonState::Played && earnedCount > 0;
    const bool stars = m_levelType == BonusLevelType::SpaceEgg;
    const Ref<GameObject> starsView = m_starsView ? m_starsView->GetGameObject() : nullptr;
    switch (state) {
    case BonusButtonState::Played:
        SetShown(m_glow, false);
        SetShown(m_requiredCountText ? m_requiredCountText->GetGameObject() : nullptr, false);
        SetShown(m_emptyStarIcon, false);
        SetShown(starsView, stars && m_givesStars);
        SetShown(m_stampIcon, stars && !m_givesStars);
        if (stars && m_starsView) {
            m_starsView->SetStarsOnUpTo(earnedCount);
        }
        SetShown(m_emptyFeatherIcon, !stars && earnedCount < 1);
        SetShown(m_featherPassedIcon, !stars && earnedCount > 0);
        return;
    case BonusButtonState::ReadyToRedeem:
    case BonusButtonState::Locked:
        SetShown(m_glow, state == BonusButtonState::ReadyToRedeem);
        SetShown(m_requiredCountText ? m_requiredCountText->GetGameObject() : nullptr, true);
        SetShown(m_emptyStarIcon, stars);
        SetShown(starsView, false);
        SetShown(m_stampIcon, false);
        SetShown(m_emptyFeatherIcon, !stars);
        SetShown(m_featherPassedIcon, false);
        return;
    }
    // Reached only if the value is none of the three named states, since each case returns.
    throw std::out_of_range("state");
}

// Without a score list the stored score is kept as it was. With a list that lacks this level, the
// stored score is cleared. The score is copied, so it does not depend on the list's lifetime.
void BirdIslandBonusLevelButton::CheckPreviousScore(const std::vector<PlayerLevelScore>* scores)
{
    if (scores == nullptr) {
        return;
    }
    const PlayerLevelScore* score = FindScore(scores, LevelData.LevelName);
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
}

void BirdIslandBonusLevelButton::ToggleTooltip()
{
    // Read before the page hides the tooltips, this one included. Read afterwards it would always
    // be false, and a second click could never close the tooltip.
    const bool shown = m_tooltip && m_tooltip->ActiveSelf();
    if (const Ref<BirdIslandBonusLevelsPage> page = GetComponentInParent<BirdIslandBonusLevelsPage>()) {
        page->HideAllTooltips();
    }
    SetShown(m_tooltip, !shown);
}

void BirdIslandBonusLevelButton::HideTooltip()
{
    SetShown(m_tooltip, false);
}

void BirdIslandBonusLevelButton::OnClick()
{
    ButtonBase::OnClick();
    // A locked button only explains what it needs. A played level can be started again just like
    // one that is ready.
    switch (m_state) {
    case BonusButtonState::Locked:
        ToggleTooltip();
        return;
    case BonusButtonState::ReadyToRedeem:
    case BonusButtonState::Played:
        BirdIslandController::Instance()->LoadBonusLevel(LevelData.EpisodeId, LevelData.LevelNumber);
        return;
    }
    throw std::out_of_range("m_state");
}

void BirdIslandBonusLevelsPage::Describe(Fields& fields)
{
    fields.Add("m_bonusLevelButtonTemplate", m_bonusLevelButtonTemplate);
    fields.Add("m_contentParent", m_contentParent);
}

void BirdIslandBonusLevelsPage::InitializeBonusButtons(const std::vector<EpisodeMilestoneConfigLevel>& levels)
{
    // Must come before m_twoRows is assigned below, because ClearButtons uses the old value to
    // know whether there are rows to remove.
    ClearButtons();
    const BirdIslandController& island = *BirdIslandController::Instance();
    m_episodeId = island.EpisodeID();
    // Uses m_episodeId, so it follows that assignment, and it precedes the spawning, where the
    // totals decide between locked and ready.
    UpdateCurrentStars();
    const int count = static_cast<int>(levels.size());
    m_twoRows = m_episodeId == TwoRowEpisodeId && count > MostLevelsInOneRow;
    // Rounds up, so the upper row takes the extra button: 7 levels give 4 and 3, and 5 give 3 and
    // 2.
    m_buttonsPerRow = m_twoRows ? (count + 1) / 2 : count;
    if (m_twoRows) {
        if (const Ref<HorizontalLayoutGroup> layout = m_contentParent->GetComponent<HorizontalLayoutGroup>()) {
            // Left enabled, the content area's own layout would arrange the two rows side by side.
            // ClearButtons turns it on again.
            layout->SetEnabled(false);
        }
        SizeContentForTwoRows();
        CreateRow(0);
        CreateRow(1);
    }
    // Bonus levels are numbered after the regular ones: with 15 regular levels, the third bonus
    // level is number 18. Without episode data the numbering starts at 1.
    const int regular = island.EpisodeData() ? island.EpisodeData()->LevelCount() : 0;
    const std::vector<PlayerLevelScore>* scores = OwnEpisodeScores(m_episodeId);
    for (int index = 0; index < count; ++index) {
        const EpisodeMilestoneConfigLevel& level = levels[static_cast<std::size_t>(index)];
        const LevelResource resource = EpisodeMilestonesController::GetBonusLevelResource(m_episodeId, level.LevelName);
        const PlayerLevelScore* score = FindScore(scores, level.LevelName);
        // Missing level data becomes an empty string, which GivesStars treats as a level with
        // stars.
        const std::string json = resource.LevelJSON().value_or("");
        SpawnBonusButton({
            .LevelType = level.ThresholdType == Milestones::UnlockThresholdType::Stars ? BonusLevelType::SpaceEgg
                                                                                       : BonusLevelType::ZurirIdidi,
            .RequiredCount = level.TrasholdCount,
            .IsPlayed = score != nullptr && score->Played(),
            .EarnedStars = score != nullptr ? score->stars : 0,
            .EarnedFeathers = score != nullptr && score->totalDestruction,
            .LevelName = level.LevelName,
            .LevelNumber = regular + 1 + index,
            .LevelNumberOverride = level.LevelNumberOverride,
            .LevelJsonString = json,
            .GivesStars = GivesStars(json),
            .EpisodeId = m_episodeId,
            .LevelTheme = resource.LevelTheme(),
            .LevelWorld = island.EpisodeWorld(),
        });
    }
}

void BirdIslandBonusLevelsPage::ClearButtons()
{
    for (const Ref<BirdIslandBonusLevelButton>& button : m_bonusButtons) {
        if (button) {
            Destroy(button->GetGameObject());
        }
    }
    m_bonusButtons.clear();
    // A single row changes nothing about the content area, so only a two-row layout has to be
    // undone: its rows are removed, and the layout and the fitter are enabled again.
    if (!m_twoRows || !m_contentParent) {
        return;
    }
    const std::vector<Ref<Transform>> children = m_contentParent->GetTransform()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Matching by name leaves any other child of the content area in place.
        if ((*child)->GetGameObject()->Name() == RowName) {
            Destroy((*child)->GetGameObject());
        }
    }
    if (const Ref<HorizontalLayoutGroup> layout = m_contentParent->GetComponent<HorizontalLayoutGroup>()) {
        layout->SetEnabled(true);
    }
    if (const Ref<ContentSizeFitter> fitter = m_contentParent->GetComponent<ContentSizeFitter>()) {
        fitter->SetEnabled(true);
    }
}

/// The rows share the content area half and half, so it must hold two of them and be as wide as the longer one; a
/// content area that hugs one row would stack them.
void BirdIslandBonusLevelsPage::SizeContentForTwoRows()
{
    if (const Ref<ContentSizeFitter> fitter = m_contentParent->GetComponent<ContentSizeFitter>()) {
        // An enabled fitter would replace the size set below with one of its own.
        fitter->SetEnabled(false);
    }
    const float perRow = static_cast<float>(m_buttonsPerRow);
    // There is one gap fewer than there are buttons. With 4 per row the width is 4 * 170 + 3 * 150
    // = 1130, and the height is 500.
    m_contentParent->SetSizeDelta({perRow * TwoRowButtonWidth + (perRow - 1.0f) * RowSpacing, 2.0f * TwoRowHeight});
}

void BirdIslandBonusLevelsPage::CreateRow(int rowIndex)
{
    const Ref<GameObject> row = GameObject::Create<RectTransform>(RowName, m_contentParent->GetTransform());
    const Ref<RectTransform> rect = RectTransform::Of(row);
    const bool upper = rowIndex == 0;
    // Row 0 is anchored to the upper half of the content area and row 1 to the lower half. With
    // the zero offset and size delta set below, each row fills its half exactly and follows any
    // change of size.
    rect->SetAnchors(Vec2(0.0f, upper ? 0.5f : 0.0f), Vec2(1.0f, upper ? 1.0f : 0.5f));
    rect->SetAnchoredPosition({});
    rect->SetSizeDelta({});
    const Ref<HorizontalLayoutGroup> layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetAlignment(Vec2(0.5f, 0.5f));
    layout->SetPadding({0.0f, RowTopPadding, 0.0f, 0.0f});
    layout->SetSpacing(RowSpacing);
    layout->SetChildHeightControl(true, true);
}

// Expects the children of the content area to be the rows, in the order in which they were
// created. With 4 buttons per row, index 3 goes to the first row and index 4 to the second.
Ref<Transform> BirdIslandBonusLevelsPage::GetRowForIndex(int index) const
{
    const std::vector<Ref<Transform>> rows = m_contentParent->GetTransform()->Children();
    if (rows.empty()) {
        return m_contentParent->GetTransform();
    }
    // The inner maximum prevents a division by zero while no row length is set, and the clamp
    // keeps the result within the existing rows.
    const int row = std::clamp(index / std::max(m_buttonsPerRow, 1), 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<std::size_t>(row)];
}

void BirdIslandBonusLevelsPage::SpawnBonusButton(const BonusLevelData& data)
{
    // The number of buttons so far serves as the index of the new one, so the button is added to
    // the list only at the end.
    const int index = static_cast<int>(m_bonusButtons.size());
    const Ref<Transform> parent = m_twoRows ? GetRowForIndex(index) : m_contentParent->GetTransform();
    const Ref<BirdIslandBonusLevelButton> button = Instantiate(m_bonusLevelButtonTemplate, parent);
    if (!button) {
        return;
    }
    if (m_twoRows) {
        const Ref<RectTransform> rect = RectTransform::Of(button->GetGameObject());
        // Only the width changes; the height from the template is kept.
        rect->SetSizeDelta({TwoRowButtonWidth, rect->SizeDelta().y});
    }
    // The order matters: SetState reads the type and the star setting stored by these two calls,
    // and CheckPreviousScore reads the level name stored by SetLevelButtonInfo.
    button->SetLevelType(data.LevelType, data.RequiredCount);
    button->SetGivesStars(data.GivesStars);
    const BonusButtonState state = DetermineButtonState(data);
    int earned = state == BonusButtonState::Played ? data.EarnedStars : 0;
    if (data.LevelType == BonusLevelType::ZurirIdidi) {
        // Feathers replace the star count here whatever the state, but SetState ignores the number
        // unless the level was played.
        earned = data.EarnedFeathers ? 1 : 0;
    }
    button->SetState(state, earned);
    button->SetLevelButtonInfo(data);
    button->CheckPreviousScore(OwnEpisodeScores(data.EpisodeId));
    // Counts within the row, so each row starts its zigzag high. With 4 per row, index 4 is column
    // 0 of the second row, and index 5 is the first one lowered there.
    const int column = m_twoRows ? index % m_buttonsPerRow : index;
    if (column % 2 == 1) {
        // Only the graphics are moved, because the layout group controls the position of the
        // button itself.
        const Ref<GameObject> graphics = button->ButtonGraphicsRoot();
        graphics->GetTransform()->SetLocalPosition(
            graphics->GetTransform()->LocalPosition() - Vec3(0.0f, ZigzagOffset, 0.0f));
    }
    button->GetGameObject()->SetName(fmt::format("Bonus{}", data.LevelNumber));
    m_bonusButtons.push_back(button);
}

// Positions start at 1, so 1 maps to index 0. With 5 buttons, 0 and 6 both give null.
Ref<BirdIslandBonusLevelButton> BirdIslandBonusLevelsPage::GetBonusLevelButtonAtPosition(int position) const
{
    return position >= 1 && position <= std::ssize(m_bonusButtons)
        ? m_bonusButtons[static_cast<std::size_t>(position - 1)]
        : nullptr;
}

void BirdIslandBonusLevelsPage::HideAllTooltips()
{
    for (const Ref<BirdIslandBonusLevelButton>& button : m_bonusButtons) {
        if (button) {
            button->HideTooltip();
        }
    }
}

void BirdIslandBonusLevelsPage::UpdateCurrentStars()
{
    std::tie(m_currentTotalStars, m_currentTotalFeathers)
        = EpisodeMilestonesController::Instance()->GetEarnedStarsAndFeathers(m_episodeId);
}

// A played level stays played, even if the totals no longer reach its requirement. Otherwise
// reaching the count exactly is enough: with 12 required, 11 is locked and 12 is ready.
BonusButtonState BirdIslandBonusLevelsPage::DetermineButtonState(const BonusLevelData& data) const
{
    if (data.IsPlayed) {
        return BonusButtonState::Played;
    }
    const int current = data.LevelType == BonusLevelType::SpaceEgg ? m_currentTotalStars : m_currentTotalFeathers;
    return current >= data.RequiredCount ? BonusButtonState::ReadyToRedeem : BonusButtonState::Locked;
}

} // namespace tarnwick
