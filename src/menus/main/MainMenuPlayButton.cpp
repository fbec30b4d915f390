/*
 * Works out which level comes next and shows its episode card, caption, number and progress on the
 * play button. Awake evaluates this once and stores the episode and level, and OnClick loads that
 * same pair, so the click starts what the button shows. PrepareArt makes the evaluation earlier
 * and without levels, just to get the card's art ready.
 */
#include "menus/main/MainMenuPlayButton.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/episodes/PlayNowLevelQuery.h"
#include "menus/main/EntryButtons.h"
#include "platform/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"
#include "view/scenery/MirrorWorldEffectUI.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuPlayButton);

namespace {

constexpr float FullPercentage = 100.0f;

std::string_view CaptionKey(EvaluateStatus status)
{
    switch (status) {
    case EvaluateStatus::NewPlayer:
        return "PLAY";
    case EvaluateStatus::Continue:
        return "CONTINUE";
    // Complete leaves the switch for the final return, which also catches any value not listed.
    // Without a default label, compilers can warn about a new status that has no case.
    case EvaluateStatus::Complete:
        break;
    }
    return "TO_BE_CONTINUED";
}

} // namespace

float MainMenuPlayButton::FeatherPercentage(int score, int limit)
{
    // The score is clamped first, so 3 of 4 gives 75, 9 of 4 gives 100 and a negative score gives
    // 0. The casts come before the division because whole numbers would turn 3 / 4 into 0. The
    // test of the limit rules out a division by zero.
    return limit < 1 ? 0.0f : static_cast<float>(Clamp(score, 0, limit)) / static_cast<float>(limit) * FullPercentage;
}

void MainMenuPlayButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_episodeCard", m_episodeCard);
    fields.Add("m_episodeText", m_episodeText);
    fields.Add("m_continueText", m_continueText);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_uiEffect", m_uiEffect);
    fields.Add("m_playButtonContent", m_playButtonContent);
    fields.Add("m_starView", m_starView);
    fields.Add("m_stars", m_stars);
    fields.Add("m_featherView", m_featherView);
    fields.Add("m_featherPercentage", m_featherPercentage);
    fields.Add("m_featherFill", m_featherFill);
}

void MainMenuPlayButton::PrepareArt()
{
    // Only the episode matters here, and reading a level would select its episode while the scene before still runs.
    const PlayNowLevelQuery query(PlayNowLevelQuery::WithoutLevels{});
    const EvaluateResult next = LevelToPlayEvaluator(query).Evaluate();
    // From the mipmap level at which a window of 1280 x 720 first draws it.
    constexpr int CardLevel = 1;
    if (const Asset<Sprite> card = EpisodeController::Instance()->UIData().GetContinueCard(next.Episode)) {
        Graphics::PrepareAhead(*card, CardLevel);
    }
}

void MainMenuPlayButton::Awake()
{
    ButtonBase::Awake();
    const PlayNowLevelQuery query;
    const EvaluateResult next = LevelToPlayEvaluator(query).Evaluate();
    m_lastPlayedEpisode = next.Episode;
    m_lastPlayedLevel = next.Level;
    // Stars and feathers are optional results. A view without a value is not touched here and
    // keeps the state that it already has.
    if (next.StarsToShow) {
        ShowStars(*next.StarsToShow);
    }
    if (next.FeatherToShow) {
        ShowFeather(FeatherPercentage(next.FeatherToShow->first, next.FeatherToShow->second));
    }
    m_continueText->SetShortLocalizationKey(CaptionKey(next.Status));
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Instance();
    // A bonus level shows the override from the milestones controller; other levels show their
    // plain number.
    m_levelNumberText->SetText(milestones->IsBonusLevel(next.Episode, next.Level)
            ? milestones->GetLevelNumberOverride(next.Episode, next.Level)
            : std::to_string(next.Level));
    // If the episode is not found, card and title stay as they are, but the stored pair is still
    // what a click loads.
    if (const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(next.Episode)) {
        ShowEpisode(*episode);
    }
}

void MainMenuPlayButton::ShowStars(int count)
{
    m_starView->SetActive(true);
    // With a count of 2 and three stars, the first two are switched on and the third off. A count
    // above the number of stars lights them all, and 0 lights none.
    for (int shown = 0; const Ref<GameObject>& star : m_stars) {
        star->SetActive(shown++ < count);
    }
}

void MainMenuPlayButton::ShowFeather(float percentage)
{
    m_featherView->SetActive(true);
    // The cast cuts off the fraction, so 99.9 reads "99%" and "100%" appears only when the limit
    // is reached. The fill takes a share from 0 to 1, so 75 becomes 0.75.
    m_featherPercentage->SetText(fmt::format("{}%", static_cast<int>(percentage)));
    m_featherFill->SetFillAmount(percentage / FullPercentage);
}

void MainMenuPlayButton::ShowEpisode(const EpisodeItemData& episode)
{
    m_episodeCard->SetSprite(EpisodeController::Instance()->UIData().GetContinueCard(episode.EpisodeId));
    m_episodeText->SetShortLocalizationKey(episode.FullTitleKey());
    const bool isMirrored = episode.World == EpisodeWorld::MirrorWorldArea;
    m_uiEffect->SetEffectActive(isMirrored);
    // Mirror world episodes flip the card and the button's content horizontally. The scale is
    // written for the other worlds too, so the result does not depend on an earlier one.
    const Vec2 facing(isMirrored ? -1.0f : 1.0f, 1.0f);
    m_episodeCard->GetTransform()->SetLocalScale(facing);
    m_playButtonContent->GetTransform()->SetLocalScale(facing);
}

void MainMenuPlayButton::OnClick()
{
    // The lock is taken before the level loads, so a second click while it holds does not load it
    // again.
    if (EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        ButtonBase::OnClick();
        BirdIslandController::Instance()->LoadLevelDirect(m_lastPlayedEpisode, m_lastPlayedLevel, false);
    }
}

} // namespace tarnwick
