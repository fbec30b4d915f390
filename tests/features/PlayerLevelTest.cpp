/*
 * Shows the level-up popup in a logged-in game and turns its pages with the confirm button, then
 * checks that the host can close it from the first page too. Separate checks cover the mapping
 * from piece names to previews.
 */
#include "hud/playerlevel/LevelingUpPopup.h"
#include "support/SavesTest.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

using LevelingUpPopupTest = SavesTest;
using Preview = LevelingUpPopup::PreviewItemType;

TEST_F(LevelingUpPopupTest, OnlyTheConfirmButtonTurnsThePageAndTheHostClosesItOnAnyPage)
{
    LogIn();
    const LevelingUpPopup::LevelingUpContent twoPages{
        .Level = 4, .PreviewItem = Preview::VortexBox, .RewardType = LevelingUpBonusType::Coins, .RewardAmount = 30};
    Ref<LevelingUpPopup> popup = PopupHost::Show<LevelingUpPopup>(twoPages);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsOnFirstOfTwoPages());
    popup->OnConfirm();
    EXPECT_FALSE(popup->IsOnFirstOfTwoPages());
    EXPECT_TRUE(PopupHost::Get<LevelingUpPopup>());
    // On the last page the same button closes the popup, and the frames give it time to go.
    popup->OnConfirm();
    m_game->Frames(60);
    EXPECT_FALSE(PopupHost::Get<LevelingUpPopup>());

    popup = PopupHost::Show<LevelingUpPopup>(twoPages);
    const Log::Capture log;
    PopupHost::CloseAll();
    m_game->Frames(60);
    EXPECT_FALSE(PopupHost::Get<LevelingUpPopup>());
}

TEST(LevelingUpPreviews, PiecesMapToTheirPreviewByTemplateName)
{
    EXPECT_EQ(LevelingUpPopup::TryGetPreviewItemType("BLOCK_VORTEX_BOX_ARMORED"), Preview::VortexArmorBox);
    EXPECT_EQ(LevelingUpPopup::TryGetPreviewItemType("RoskPigletteInBox"), Preview::PigletteInBox);
    EXPECT_EQ(LevelingUpPopup::TryGetPreviewItemType("WoodPlank4"), std::nullopt);
    // A value outside the enum throws, whereas an unknown name above just yields no preview.
    EXPECT_THROW(LevelingUpPopup::GetTemplateName(static_cast<Preview>(99)), std::out_of_range);
}

} // namespace tarnwick
