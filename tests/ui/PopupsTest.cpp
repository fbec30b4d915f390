/*
 * Opens and closes popups through scripts and directly through PopupHost, and checks what they
 * leave behind: the order of the stack, the shade, the focus, the count of open modal popups and
 * whether the screen below can be used again. Further tests cover the legal terms, a scene change
 * behind its cover, and whether popups fit in every game language at several screen shapes. The
 * PopupsTest cases start with KitGallery open, so a list holding only that name means that
 * everything else has closed; the other tests create a Driver of their own.
 */
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "server/analytics/AnalyticsPermissionPopup.h"
#include "support/Languages.h"
#include "ui/ScreenTest.h"
#include "ui/legal/LegalTermsPopup.h"
#include "ui/legal/ToS_Popup.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

namespace {

using PopupsTest = ScreenTest;

// The shade hangs under the popup that it belongs to, so its parent tells which one that is; null
// if there is no shade.
Ref<Transform> ShadeOwner()
{
    const Ref<GameObject> shade = GameObject::Find("Shade1");
    return shade ? shade->GetTransform()->Parent() : nullptr;
}

TEST_F(PopupsTest, DialogsStackAndHandBackShadeAndFocus)
{
    Play("click Ok\ndialog ERROR_GENERIC BUTTON_OK\nwait 1");
    const Ref<Popup> lower = PopupHost::TopmostPopup();
    // The second Right and the Down have nowhere to go within the dialog and must not carry the
    // focus out to the gallery behind it.
    Play("dialog ERROR_GENERIC BUTTON_YES BUTTON_NO\nwait 1\npad Right\npad Right\npad Down");
    EXPECT_EQ(Focus(), "Right");
    EXPECT_EQ(ShadeOwner(), PopupHost::TopmostPopup()->GetTransform());
    // Only the two dialogs count as modal: the count is 0 at the end, with the gallery still open.
    EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, 2);

    // East dismisses the upper dialog alone; shade and focus have to pass to the lower one.
    Play("pad East\nwait 1");
    EXPECT_EQ(PopupHost::TopmostPopup(), lower);
    EXPECT_EQ(ShadeOwner(), lower->GetTransform());
    EXPECT_TRUE(lower->GetDefaultButton()->IsSelected());

    // No click is needed here: Enter reaches the lower dialog's button because the focus came back
    // to it.
    Play("key Enter\nwait 1");
    EXPECT_EQ(Popups(), R"(["KitGallery"])");
    EXPECT_FALSE(ShadeOwner());
    EXPECT_TRUE(Find<Button>("Buttons/Ok")->IsInteractable());
    EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, 0);
}

TEST_F(PopupsTest, DialogStaysAboveAScreenThatOpensAfterIt)
{
    // The avatar popup is shown later but takes its place below the dialog, which stays topmost
    // and keeps the shade.
    Play("dialog ERROR_GENERIC BUTTON_OK\nwait 1\nshow PlayerAvatarPopup\nwait 1");
    const Ref<Popup> dialog = PopupHost::TopmostPopup();
    ASSERT_TRUE(dialog.As<MessageDialogPopup>());
    EXPECT_EQ(ShadeOwner(), dialog->GetTransform());
    EXPECT_TRUE(dialog->GetDefaultButton()->IsInteractable());

    Play("click Left\nwait 1");
    EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
    EXPECT_EQ(Popups(), R"(["KitGallery","PlayerAvatarPopup"])");
}

TEST_F(PopupsTest, DialogsThatCloseTogetherOrAtOnceLeaveTheScreenUsable)
{
    Play("dialog ERROR_GENERIC\ndialog ERROR_GENERIC");
    int closings = 0;
    // Shown and closed without any script step between, so it closes before it has had time to
    // open.
    const Ref<Popup> unseen = PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{});
    unseen->onClose.emplace_back([&] { ++closings; });
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        if (popup.As<MessageDialogPopup>()) {
            popup->Close();
            // Closing twice must have the effect of closing once. A second round would call
            // onClose again, making closings 2, and could take the modal count below 0.
            popup->Close();
        }
    }
    Play("wait 1");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Popups(), R"(["KitGallery"])");
    EXPECT_TRUE(Find<Button>("Buttons/Ok")->IsInteractable());
    EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, 0);
}

TEST_F(PopupsTest, APopupOnItsWayOutTakesNoClicksEvenOnButtonsMadeAfterItOpened)
{
    // A lobby fills its popup with level buttons after the popup is set up; a press on one of them while the popup
    // slides out behind a starting level would choose a second level.
    Play("dialog ERROR_GENERIC BUTTON_OK\nwait 1");
    const Ref<Popup> dialog = PopupHost::TopmostPopup();
    // Added after the dialog was set up, so a list of buttons gathered at that time would not
    // contain it.
    const Ref<GameObject> late = GameObject::Create("LateLevelButton");
    late->GetTransform()->SetParent(dialog->GetTransform());
    const Ref<Button> button = late->AddComponent<Button>();
    // The button has to start out enabled, or the check after Close would prove nothing.
    ASSERT_TRUE(button->Enabled());

    dialog->Close();
    // Checked with no wait in between: the buttons go deaf within Close itself, while the popup is
    // still on its way out.
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(dialog->GetDefaultButton()->Enabled());
}

TEST_F(PopupsTest, AnErrorIsShownAndReportsItsDismissal)
{
    int dismissals = 0;
    ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic, [&] { ++dismissals; });
    Play("wait popup MessageDialogPopup");
    // The callback belongs to the dismissal; showing the error must not run it.
    EXPECT_EQ(dismissals, 0);
    Play("click MessageDialogPopup/Left\nwait closed MessageDialogPopup");
    EXPECT_EQ(dismissals, 1);
}

TEST_F(PopupsTest, TheTermsCanBeReadAndAreAcceptedOnce)
{
    int acceptances = 0;
    // The terms must still be open at the start, so that the last line shows the change that
    // accepting them makes.
    EXPECT_TRUE(LegalTermsPopup::ShouldShow());
    PopupHost::Show<LegalTermsPopup>(LegalTermsPopup::LegalTermsContent{[&] { ++acceptances; }});
    // Escape closes the text of the terms only. It neither accepts them nor closes the popup
    // below, whose Accept button is clicked next.
    Play("click Terms\nwait popup ToS_Popup\nkey Escape\nwait closed ToS_Popup\nclick Accept\nwait closed "
         "LegalTermsPopup");
    EXPECT_EQ(acceptances, 1);
    EXPECT_FALSE(LegalTermsPopup::ShouldShow());
}

TEST(TermsScrollTest, TheTermsOpenAtTheirTopAndOnlyThenScrollByThemselves)
{
    Driver game;
    game.Run("boot\ntap\nwait popup LegalTermsPopup\nclick Terms\nwait popup ToS_Popup");
    // Looks the object up again on each call and returns how far the text has been scrolled.
    const auto top
        = [] { return GameObject::Find("Viewport/Items")->GetComponent<RectTransform>()->AnchoredPosition().y; };
    const float start = top();
    game.Run("wait 3");
    // Nothing may move in the first 3 seconds, hence the exact comparison; within the next 3 the
    // text has to travel more than 10 units.
    EXPECT_EQ(top(), start);
    game.Run("wait 3");
    EXPECT_GT(top(), start + 10.0f);
}

TEST(TermsTextTest, TheTermsAreCutAtTheFirstLineBreakAfterTheirMiddleCharacter)
{
    using Halves = std::array<std::string, 2>;
    // The middle of the first is its fifth character, well past its fifth byte.
    EXPECT_EQ(ToS_Popup::HalvesOf("\u00e4\u00e4\u00e4\nb\ncccc"), (Halves{"\u00e4\u00e4\u00e4\nb", "cccc"}));
    // Seven characters, so the search starts at index 3, which is a line break. Indices 0 to 2
    // form the first half, and the breaks at 3 and 4 are both dropped.
    EXPECT_EQ(ToS_Popup::HalvesOf("ab\n\n\ncd"), (Halves{"ab\n", "cd"}));
    // Without a line break from the middle on, the first half takes everything and the second
    // stays empty.
    EXPECT_EQ(ToS_Popup::HalvesOf("one line"), (Halves{"one line", ""}));
    EXPECT_EQ(ToS_Popup::HalvesOf(""), (Halves{"", ""}));
}

TEST_F(PopupsTest, ASceneChangesBehindItsCoverEvenWhilePausedAndBeforeAnyScoreWasSent)
{
    // An empty scene stands in for the real one, so no popup opens in it and the list at the end
    // is "[]".
    Resources::Define("Scenes/" + SceneChanger::GetSceneByTag(SceneTag::Debug), "{}");
    const Ref<Button> button = Find<Button>("Buttons/Ok");
    button->onClick.Add(button, [] { ADD_FAILURE() << "Input must be blocked"; });
    // Gives the button the focus, so that Enter would press it if input were not blocked.
    button->Select();
    // The transition has to run on unscaled time; on game time it would never finish here.
    Time::SetTimeScale(0.0f);

    SceneChanger::LoadSceneAfterSync(SceneTag::Debug, false);
    EXPECT_TRUE(SceneChangeTransition::InTransition());
    // Clicks the place on the screen where the button stands, whatever lies over it by now.
    m_driver.Click(button->GetRectTransform()->ScreenBounds().Center());
    Play("key Enter");
    // The request returns with the cover in place but the old scene still current; the new one is
    // there only after the wait.
    EXPECT_NE(SceneChanger::GetCurrentSceneTag(), SceneTag::Debug);

    Play("wait 2");
    EXPECT_EQ(SceneChanger::GetCurrentSceneTag(), SceneTag::Debug);
    EXPECT_FALSE(SceneChangeTransition::Instance()->IsTransitionAnimationActive());
    EXPECT_EQ(Popups(), "[]");
}

/// Every popup that opens without content and without a player. The others are looked at with what they need by the
/// tests of their features: the main menu, the lobbies and the level's screens.
constexpr const char* PopupsWithoutContent[] = {"AreaUnlockTutorialPopup", "AreasMenuPopup", "BackToMainLobbyPopup",
    "BeakImpactPage2UnlockPopup", "BirdDraftPopup", "BirdIslandBackgroundPopup", "BirdLobbyMenuPopup",
    "BirdTossLevelsPopup", "CarnivalIntroductionPopup", "CarnivalShopPopup", "CarnivalTicketsPopup",
    "CarnivalWheelPopup", "ChallengeCostumeInfoPopup", "CloudSyncWaitPopup", "CoinsPopup", "ConfirmPurchasePopup",
    "ContentLoadingPopup", "ControllerTutorialPopup", "CreditsPopup", "DailyChallengeLobbyPopup",
    "DangerZoneBossTutorialPopup", "DebugButtonsPopup", "DebugErrorStatesPopup", "DebugTogglesPopup", "DiscordPopup",
    "EagleLobbyMenuPopup", "EggHuntEndPopup", "EggHuntEventTutorialPopup", "EggHuntHowToPlayTutorialPopup",
    "EggHuntMenuPopup", "EggHuntRewardPopup", "ExitGamePromptPopup", "FetchingConfigurationPopup",
    "GoldenEggAcquisitionPopup", "GoldenEggsLevelSelectPopup", "GoldenEggsPage3UnlockPopup", "GoldenEggsTutorialPopup",
    "HammerPowerupPopup", "HolidayCalendarButtonPopup", "HolidayCalendarPopup", "HolidayCalendarRewardPopup",
    "HowToPlayTutorialPopup", "InGameCurrencyPopup", "KitGallery", "LanguageSelectPopup", "LeaderboardPopup",
    "LeaderboardTutorialPopup", "LeaderboardsRewardPopup", "LegalTermsPopup", "LevelingUpPopup", "LoadingProgressBar",
    "MessageDialogPopup", "MirrorWorldsDialogPopup", "MirrorWorldsEffectTogglePopup", "MirrorWorldsLobbyMenuPopup",
    "MirrorWorldsTutorialPopup", "MirrorWorldsUnlockedPopup", "MultiPhaseEaglePopup", "NewShopConfirmationPopup",
    "NewShopPopup", "NoGravityPopup", "NotEnoughCurrencyPopup", "OnRailsTutorialPopup", "OutOfVudidOfferPopup",
    "PauseButtonPopup", "PauseMenu", "PlayerAvatarPopup", "PortalClamityBossTutorialPopup",
    "PostGameCompleteDailyChallengePopup", "PostGameCompleteEventPopup", "PostGameCompleteRandomLevelPopup",
    "PostGameCompleteSpaceHogPopup", "PostGameFailedPopup", "PostGameZephrokHighscorePopup", "PowerupButtons",
    "PurpleStarsPopup", "RandomLevelHowToPlayTutorialPopup", "RandomLevelMapTutorialPopup",
    "RandomLevelSpinWheelTutorialPopup", "RandomLevelWinScreenExitPopup", "RestartIndicatorPopup",
    "RewardIntroductionPopup", "SettingsPopup", "ShopLoadingPopup", "SkarraPopup", "SkipIndicatorPopup",
    "SmallRoundButtonsPopup", "SoundSettingsPopup", "SpaceAreaLobbyMenuPopup", "SpaceHogPopup",
    "SpecialAbilitiesTutorialPopup", "SpecialAbilitiesTutorialTheHeistPopup", "SpecialLobbyMenuPopup", "SpeedUpPopup",
    "SupportPopup", "ToS_Popup", "TutorialsPopup", "VudiriRidozPopup", "WeeklyChallengeGiftAnimationPopup",
    "WeeklyQuestMenuPopup", "WinterEventEndPopup", "WinterEventIntroductionPopup", "XpromoButtonPopup", "XpromoPopup",
    "ZephrokButtonPopup", "ZephrokCooldownPopup", "ZephrokIntroductionPopup", "ZoomButtonPopup"};

// The explanation of costumes hands its button the controller's focus as it opens.
TEST(PopupFocusTest, TheCostumeExplanationFocusesItsButton)
{
    Driver driver;
    driver.Run("login\nshow ChallengeCostumeInfoPopup\nwait popup ChallengeCostumeInfoPopup\nexpect focus == Ok");
    EXPECT_EQ(driver.Errors(), 0);
}

// A command that fails throws out of Run. The exception is noted for its language and the loop
// goes on, so one run names every language that does not fit. The popups stay open while the
// language changes, and the last language stays set afterwards.
void ExpectToFitInEveryLanguage(Driver& driver, std::string_view what)
{
    for (const char* language : GameLanguages) {
        EXPECT_NO_THROW(driver.Run(fmt::format("language {}\nfits", language))) << what << " in " << language;
    }
}

TEST(CommonPopups, FitInEveryLanguageAndShape)
{
    // Aspect ratios of about 1.33, 1.78 and 2.33.
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        DriverOptions options;
        options.size = size;
        // The size is an option given at construction, so each shape needs a Driver of its own.
        Driver driver(options);
        driver.Run("show KitGallery\nshow LegalTermsPopup\nshow ToS_Popup\nshow CloudSyncWaitPopup\nshow CoinsPopup\n"
                   "dialog ERROR_GENERIC BUTTON_RETRY BUTTON_CANCEL\nwait 0.5");
        ExpectToFitInEveryLanguage(driver, "the common popups");
    }
}

TEST(CommonPopups, EveryPopupFitsInEveryLanguageFromFourThirdsToUltraWide)
{
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        for (const char* popup : PopupsWithoutContent) {
            DriverOptions options;
            options.size = size;
            // A new Driver for each popup, so that none is measured with another one still open
            // from the round before.
            Driver driver(options);
            driver.Run(fmt::format("show {}\nwait 0.6", popup));
            ExpectToFitInEveryLanguage(driver, popup);
        }
    }
}

// No control of the game asks for the analytics consent, since it collects nothing; its dialog is looked at with the
// content that it needs.
TEST(CommonPopups, TheAnalyticsConsentFitsInEveryLanguageFromFourThirdsToUltraWide)
{
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        DriverOptions options;
        options.size = size;
        Driver driver(options);
        int answers = 0;
        // Shown from code because the script's `show` passes no content. The Driver has to exist
        // by then. Both answers raise the same counter.
        PopupHost::Show<AnalyticsPermissionPopup>(
            AnalyticsPermissionPopup::AnalyticsPermissionContent{[&answers] { ++answers; }, [&answers] { ++answers; }});
        driver.Run("wait popup AnalyticsPermissionPopup");
        ExpectToFitInEveryLanguage(driver, "the analytics consent");
        // Refusing must run exactly one of the two callbacks, once; if both ran, answers would be
        // 2.
        driver.Run("click AnalyticsPermissionPopup/Refuse\nwait closed AnalyticsPermissionPopup");
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(driver.Errors(), 0);
    }
}

} // namespace

} // namespace tarnwick
