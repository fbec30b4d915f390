/*
 * Paints what all progress tiles share and holds the record and lock flag of an episode tile.
 * ShowTile is the single place where title, picture, counts, lock and badge are set, and it calls
 * the virtual HasUnclaimedRewards and ApplyFontSettings so that each kind of tile supplies its own
 * part. Episode tiles reach it through UpdateView, and areas call it directly. Font sizes are
 * looked up by locale and applied again whenever the language changes.
 */
#include "menus/tiles/ProgressTileView.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/tiles/TileAnimations.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

CustomFontSize CustomFontSize::FromJson(const Json& json)
{
    // The qualified name reaches the free function template, which the static member of the same
    // name would otherwise hide. A pair [40, 30] gives 40 on a tablet and 30 elsewhere.
    const Vec2 sizes = tarnwick::FromJson<Vec2>(json);
    return {sizes.x, sizes.y};
}

void ProgressTileView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_EpisodeImage", m_EpisodeImage);
    fields.Add("m_lockedTile", m_lockedTile);
    fields.Add("m_lockSprite", m_lockSprite);
    fields.Add("m_EpisodeName", m_EpisodeName);
    fields.Add("m_StarView", m_StarView);
    fields.Add("m_Stars", m_Stars);
    fields.Add("m_FeatherView", m_FeatherView);
    fields.Add("m_Feathers", m_Feathers);
    fields.Add("m_TintMaterial", m_TintMaterial);
    fields.Add("m_unclaimedRewardsBadge", m_unclaimedRewardsBadge);
    fields.Add("m_minFontSize", m_minFontSize);
    fields.Add("m_maxFontSize", m_maxFontSize);
}

void ProgressTileView::Start()
{
    ButtonBase::Start();
    // ApplyFontSettings is virtual, so a language change runs the derived tile's version.
    Localizer::Instance()->OnLocalizationChanged.Add(this, &ProgressTileView::ApplyFontSettings);
}

void ProgressTileView::ShowTile(
    const std::string& titleKey, const Asset<Sprite>& picture, const StarFeatherUnlockData& progress, bool isLocked)
{
    // Remembered once, before the tint can first be applied. Reading it on a later call could pick
    // up the tint itself, and the tile would then stay tinted after opening.
    if (!m_OriginalMaterial) {
        m_OriginalMaterial = m_EpisodeImage->GetMaterial();
    }
    m_EpisodeName->SetShortLocalizationKey(titleKey);
    m_EpisodeImage->SetSprite(picture);
    m_EpisodeImage->SetMaterial(isLocked ? m_TintMaterial : *m_OriginalMaterial);
    m_Stars->SetText(progress.StarsText());
    m_Feathers->SetText(progress.FeathersText());
    ShowIf(m_lockedTile, isLocked);
    ShowIf(m_lockSprite, isLocked);
    ShowIf(m_StarView, !isLocked);
    ShowIf(m_FeatherView, !isLocked);
    // Milestones are asked about only for an open tile; a locked one never shows the badge.
    ShowIf(m_unclaimedRewardsBadge, !isLocked && HasUnclaimedRewards());
    ApplyFontSettings();
}

void ProgressTileView::SizeText(TextLabel& label, std::string_view table, float minSize, float maxSize)
{
    const auto sizes = FromJson<FontSizeLookUp>(Resources::LoadJson("Config/TileFontSizes").At(table));
    const CustomFontSize* size = sizes.Find(Localizer::Instance()->CurrentLocale());
    TextStyle style = label.Style();
    // A locale missing from the table lets the label fit itself between minSize and maxSize. A
    // listed one turns that off, and its fixed size replaces maxSize below.
    style.autoSize = size == nullptr;
    style.minFontSize = minSize;
    style.fontSize = maxSize;
    if (size != nullptr) {
        style.fontSize = Constants::IsTab() ? size->m_tablet : size->m_normal;
    }
    label.SetStyle(style);
}

void ProgressTileView::ShowIf(Ref<SceneObject> object, bool visible)
{
    if (object) {
        object->GetGameObject()->SetActive(visible);
    }
}

void EpisodeTileView::Describe(Fields& fields)
{
    ProgressTileView::Describe(fields);
    fields.Add("m_comingSoonTile", m_comingSoonTile);
    fields.Add("m_tileAnimation", m_tileAnimation);
    fields.Add("m_enhanceIcon", m_enhanceIcon);
}

void EpisodeTileView::SetEpisodeButtonInfo(EpisodeItemDataPtr info)
{
    m_EpisodeData = std::move(info);
    // The tile keeps its own copy of the lock, so SetLocked can change the look without touching
    // the record. The record must not be null here.
    m_locked = m_EpisodeData->IsLocked;
    UpdateView();
}

void EpisodeTileView::UpdateView()
{
    if (m_EpisodeData) {
        const EpisodeItemData& episode = *m_EpisodeData;
        ShowTile(episode.TitleLocalizationKey, episode.TileBg, StarFeatherUnlockData::Of(episode), m_locked);
    }
}

bool EpisodeTileView::HasUnclaimedRewards() const
{
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    return milestones && m_EpisodeData && milestones->HasUnclaimedRewardsForEpisode(m_EpisodeData->EpisodeId);
}

const EpisodeUIData* EpisodeTileView::DataUI() const
{
    return EpisodeController::Instance()->GetData(EpisodeId());
}

bool EpisodeTileView::Enhanced() const
{
    // Needs a record, since DataUI() looks the episode up by its id. An episode without UI data
    // counts as not enhanced.
    return DataUI() != nullptr && DataUI()->m_IsEnhanced;
}

void EpisodeTileView::OpenEpisode()
{
    // Uses the tile's own lock flag, so a tile set to locked for its animation does not open yet.
    if (m_EpisodeData && !m_comingSoonTile && !m_locked) {
        BirdIslandController::Instance()->OpenBirdIslandMenu(m_EpisodeData);
        GameController::Instance()->LastSelectedEpisodeId = EpisodeId();
    }
}

} // namespace tarnwick
