/*
 * Shows an episode's card and answers taps on it, with special handling for the one secret
 * episode. The shared drawing and the opening of the episode come from EpisodeTileView; this code
 * adds titles, part labels and a font table chosen by the current lobby. A tap on the secret
 * episode while it is locked brings up a tip with a star count, which hides itself after a while.
 */
#include "menus/tiles/EpisodeButtonView.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EpisodeButtonView);
REGISTER_COMPONENT(UnlocksAfterTip);

namespace {

constexpr float DoubleClickGuardSeconds = 0.2f;

std::string_view FontTableOf(SceneTag lobby)
{
    switch (lobby) {
    case SceneTag::EagleIslandLobby:
        return "EagleIslandFontLookUp";
    case SceneTag::SpecialLobby:
        return "SpecialAreaFontLookUp";
    case SceneTag::DadaruRavudeLobby:
        return "DadaruRavudeFontLookUp";
    // Every scene without a table of its own, not just one lobby, uses the Bird Island sizes.
    default:
        return "BirdIslandFontLookUp";
    }
}

} // namespace

void EpisodeButtonView::Describe(Fields& fields)
{
    EpisodeTileView::Describe(fields);
    fields.Add("m_part1Text", m_part1Text);
    fields.Add("m_part1", m_part1);
    fields.Add("m_part2", m_part2);
    fields.Add("m_newTag", m_newTag);
    fields.Add("m_unlocksAfterTip", m_unlocksAfterTip);
}

void EpisodeButtonView::UpdateView()
{
    // The base writes the title from the record, so the secret episode's own keys have to be set
    // afterwards or they would be overwritten.
    EpisodeTileView::UpdateView();
    if (IsSecretEpisode()) {
        SetTitleKey("GOLDEN_ISLAND_CHAPTER");
        SetPart1Key("GOLDEN_ISLAND_SECRET");
    }
}

void EpisodeButtonView::OnClick()
{
    // A second tap within 0.2 seconds finds the input still locked and is dropped before it can
    // click or open anything.
    if (!EventSystemManager::TryLockInputForRealtimeDelay(DoubleClickGuardSeconds)) {
        return;
    }
    ButtonBase::OnClick();
    OpenEpisode();
    // OpenEpisode has done nothing for a locked tile, so the tip is the only answer to this tap.
    // Tiles that merely announce an episode do not show it.
    if (Locked() && !m_comingSoonTile && IsSecretEpisode() && m_unlocksAfterTip) {
        m_unlocksAfterTip->Show();
    }
}

void EpisodeButtonView::SetPartText(int part)
{
    if (!m_part1 || !m_part2) {
        return;
    }
    m_part1->SetActive(part == 1);
    m_part2->SetActive(part == 2);
    // Only the height changes; the title keeps its horizontal position.
    if (part != 1 && part != 2) {
        const Ref<RectTransform> title = RectTransform::Of(m_EpisodeName);
        title->SetAnchoredPosition({title->AnchoredPosition().x, NoPartTitleYPosition});
    }
}

void EpisodeButtonView::SetUnlockAfterCount(int count)
{
    if (m_unlocksAfterTip) {
        m_unlocksAfterTip->SetTip(count);
    }
}

void EpisodeButtonView::SetTitleKey(std::string_view key)
{
    m_EpisodeName->SetShortLocalizationKey(key);
}

void EpisodeButtonView::SetPart1Key(std::string_view key)
{
    if (m_part1Text) {
        m_part1Text->SetShortLocalizationKey(key);
    }
}

void EpisodeButtonView::ApplyFontSettings()
{
    SizeText(*m_EpisodeName, FontTableOf(SceneChanger::GetCurrentSceneTag()), m_minFontSize, m_maxFontSize);
}

bool EpisodeButtonView::IsSecretEpisode() const
{
    // The record is checked first because EpisodeId() reads through it.
    return Data() && EpisodeId() == Constants::EpisodeIds::NIGHT_OF_THE_BLING;
}

void UnlocksAfterTip::Describe(Fields& fields)
{
    fields.Add("m_starCount", m_starCount);
}

void UnlocksAfterTip::SetTip(int starCount)
{
    m_starCount->SetText(std::to_string(starCount));
}

void UnlocksAfterTip::Show()
{
    GetGameObject()->SetActive(true);
    // Ends the countdown of an earlier tap, which would otherwise hide the tip too soon. A tip
    // tapped again after 2 seconds stays until 5 seconds after the first tap.
    m_hiding.Stop();
    m_hiding = StartRoutine(HideRoutine());
}

Routine UnlocksAfterTip::HideRoutine()
{
    co_await Seconds(VISIBLE_DURATION);
    GetGameObject()->SetActive(false);
}

} // namespace tarnwick
