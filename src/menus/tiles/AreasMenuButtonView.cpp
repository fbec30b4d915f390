/*
 * Draws one area of the map as a locked or open tile and loads the area's scene when an open one
 * is tapped. SetEpisodeButtonInfo stores the record, and SetLockView then paints the whole tile
 * from it, leaving the shared parts to ProgressTileView::ShowTile. The look to draw is passed in
 * separately from the star count that really decides the lock, so an opened area can still look
 * locked until its animation reveals it.
 */
#include "menus/tiles/AreasMenuButtonView.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/tiles/TileAnimations.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(AreasMenuButtonView);

void AreasMenuButtonView::Describe(Fields& fields)
{
    ProgressTileView::Describe(fields);
    fields.Add("m_tileAnimation", m_tileAnimation);
    fields.Add("m_unlocksAfterText", m_unlocksAfterText);
    fields.Add("m_unlocksAfter", m_unlocksAfter);
    fields.Add("m_unlockStarsView", m_unlockStarsView);
    fields.Add("m_unlockStarsCount", m_unlockStarsCount);
    fields.Add("m_ZephrokFeather", m_ZephrokFeather);
    fields.Add("m_ZurirIdidiFeather", m_ZurirIdidiFeather);
    fields.Add("m_SkarraFeather", m_SkarraFeather);
    fields.Add("m_minUnlockFontSize", m_minUnlockFontSize);
    fields.Add("m_maxUnlockFontSize", m_maxUnlockFontSize);
}

void AreasMenuButtonView::SetEpisodeButtonInfo(AreasMenuButtonData info, bool isAnimationToBePlayed)
{
    // The old host character is destroyed while the old record still refers to it. The new one
    // hangs under the lock sprite, which ShowTile switches on and off with the lock.
    Destroy(m_data.HostCharacter);
    m_data = std::move(info);
    if (m_data.HostCharacter) {
        m_data.HostCharacter->GetTransform()->SetParent(m_lockSprite->GetTransform(), Keep::LocalPose);
    }
    SetLockView(isAnimationToBePlayed || Locked());
}

void AreasMenuButtonView::SetLockView(bool isLocked)
{
    ShowTile(m_data.TitleLocalizationKey, m_data.TileBg,
        {m_data.Stars, m_data.TotalStars, m_data.Feathers, m_data.TotalFeathers}, isLocked);
    m_EpisodeName->SetColor(isLocked ? Color::White() : m_data.TitleUnlockColor);
    m_unlockStarsCount->SetText(std::to_string(MissingStars()));
    ShowIf(m_unlockStarsView, isLocked);
    ShowIf(m_unlocksAfter, isLocked);
    // ShowTile shows the feather count on every open tile, so this line must follow it to hide the
    // count again for an area without feathers.
    ShowIf(m_FeatherView, !isLocked && m_data.HasFeathers);
    ShowFeatherOfArea();
}

bool AreasMenuButtonView::HasUnclaimedRewards() const
{
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    return milestones && milestones->HasUnclaimedRewardsForWorld(m_data.Area);
}

void AreasMenuButtonView::ShowFeatherOfArea()
{
    const bool isSpace = m_data.Area == AreaType::Space;
    // If the template has no Skarra feather, this area falls back to the Zephrok one, so exactly
    // one of the three is chosen for any area.
    const bool isGolden = m_data.Area == AreaType::DadaruRavude && m_SkarraFeather;
    ShowIf(m_ZurirIdidiFeather, isSpace);
    ShowIf(m_SkarraFeather, isGolden);
    ShowIf(m_ZephrokFeather, !isSpace && !isGolden);
}

void AreasMenuButtonView::ApplyFontSettings()
{
    SizeText(*m_EpisodeName, "TitleSizeLookUp", m_minFontSize, m_maxFontSize);
    SizeText(*m_unlocksAfterText, "UnlockSizeLookUp", m_minUnlockFontSize, m_maxUnlockFontSize);
}

void AreasMenuButtonView::OnClick()
{
    ButtonBase::OnClick();
    // Asks the star count and not the drawn look. The visit is recorded before the scene change is
    // requested.
    if (!Locked()) {
        MarkVisited();
        SceneChanger::LoadSceneByTag(m_data.NavigationScene);
    }
}

void AreasMenuButtonView::MarkVisited() const
{
    switch (m_data.Area) {
    case AreaType::SecretArea:
        MainMenuButtonsPopup::SetSecretEpisodeVisited(true);
        break;
    case AreaType::Space:
        MainMenuButtonsPopup::SetSpaceAreaVisited(true);
        break;
    case AreaType::EagleIsland:
        MainMenuButtonsPopup::SetEagleIslandVisited(true);
        break;
    case AreaType::DadaruRavude:
        MainMenuButtonsPopup::SetDadaruRavudeVisited(true);
        break;
    // Bird Island keeps no visited flag.
    case AreaType::BirdIsland:
        break;
    }
}

} // namespace tarnwick
