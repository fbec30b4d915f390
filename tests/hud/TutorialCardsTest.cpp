/*
 * Checks which tutorial cards come up, in which order, and when they count as seen. Most tests
 * start a level, clear the record of seen cards with ResetTutorials, and then either restart the
 * level and click through the cards or ask TutorialsController directly. The record is shared by
 * the whole game, so it has to be cleared after Start and before the first question. The last two
 * tests go through all cards, languages and screen shapes to check texts, clips and font sizes.
 */
#include "cloud/VuzController.h"
#include "hud/HudTools.h"
#include "hud/tutorials/TutorialsController.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "model/GameOptions.h"
#include "model/play/LevelTest.h"
#include "platform/ui/TextLabel.h"
#include "platform/video/VideoPlayer.h"
#include "support/Languages.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {

namespace {

// Extends the level fixture with a start for a player who has seen nothing. Its cards appear only
// after a Restart, so tests can still change the profile or the input device in between.
class TutorialCardsTest : public LevelTest {
protected:
    /// A level of an episode, with the birds Trillo and Dorrow, for a player who has seen no card.
    void StartAsNewcomer()
    {
        // Replaces two birds of the standard level by their names. SmallBlueBird brings the card
        // of Trillo and BlackBird that of Dorrow, in the order of their start numbers.
        Start(R"({"world": {
            "Bird_4": {"definition": "SmallBlueBird", "name": "Bird_4", "startNumber": 4, "x": -10, "y": -1},
            "Bird_5": {"definition": "BlackBird", "name": "Bird_5", "startNumber": 5, "x": -13, "y": -1.2}}})");
        TutorialsController::ResetTutorials();
        Play("progress 1 0 0");
        Controller().SetGameMode(GameMode::BirdIsland);
    }

    void Restart()
    {
        Controller().RestartGame(false);
        Play("wait 3");
    }

    static std::string TextOf(std::string_view path)
    {
        return GameObject::Find(path)->GetComponent<TextLabel>()->Text();
    }
    static bool IsAiming() { return InputManager::Instance()->LastActiveMap() == JoyStickMap::Gameplay; }
};

TEST_F(TutorialCardsTest, NewBirdsAreIntroducedOnceAndCanBeFoundInThePauseMenu)
{
    StartAsNewcomer();
    Restart();
    EXPECT_EQ(TextOf("Lesson/Name"), "Trillo");
    // The button reads Next while another card follows and something else on the last one. That
    // text is not fixed here, only that it differs.
    EXPECT_EQ(TextOf("Buttons/Ok/Face/Label"), "Next");
    Play("click TutorialsPopup/Ok\nwait 1");
    EXPECT_EQ(TextOf("Lesson/Name"), "Dorrow");
    EXPECT_NE(TextOf("Buttons/Ok/Face/Label"), "Next");
    Play("click TutorialsPopup/Ok\nwait closed TutorialsPopup");
    EXPECT_TRUE(IsAiming());

    Restart();
    EXPECT_FALSE(TutorialsController::IsAnyTutorialOpen());
    // After both cards have been seen, the restart shows none and they are reached through the
    // pause menu, where Next turns the page to Trillo.
    Play("click PauseButtonPopup/Pause\nclick TutorialsPopup/Next");
    EXPECT_EQ(TextOf("Lesson/Name"), "Trillo");
    // The menu's button works as a switch: the first click closes the cards and the second brings
    // them back. One back press on the controller then closes the cards and the menu together.
    Play("click PauseMenu/Tutorials\nwait closed TutorialsPopup\nclick PauseMenu/Tutorials\nwait popup TutorialsPopup");
    Play("pad East\nwait closed TutorialsPopup\nwait closed PauseMenu");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TutorialCardsTest, ThePauseMenuKeepsTheCardsOfBirdsFromOtherKindsOfLevel)
{
    // An episode of birds that also sends hogs and a penguin, which its kind of level does not list.
    Start(R"({"world": {
        "Bird_4": {"definition": "GorlothThePig", "name": "Bird_4", "startNumber": 4, "x": -10, "y": -1},
        "Bird_5": {"definition": "IceBird", "name": "Bird_5", "startNumber": 5, "x": -13, "y": -1.2}}})");
    TutorialsController::ResetTutorials();
    TutorialsController::SetTutorialShown(TutorialType::Gorloth);
    const auto listed = [](TutorialType card) {
        return std::ranges::count(TutorialsController::GetSeenTutorials(*CurrentOptions()), card);
    };
    // A count of 1 also rules out a card listed twice, which could happen if it came both from the
    // level's birds and from the record.
    EXPECT_EQ(listed(TutorialType::Gorloth), 1);
    EXPECT_EQ(listed(TutorialType::IceBird), 0);
    TutorialsController::SetTutorialShown(TutorialType::IceBird);
    EXPECT_EQ(listed(TutorialType::IceBird), 1);
    // Varn's card was not marked after the reset and is listed all the same, so the list holds
    // more than the cards marked as shown.
    EXPECT_EQ(listed(TutorialType::Varn), 1);
}

TEST_F(TutorialCardsTest, TheRuntInALevelIsIntroducedByBristosCard)
{
    Start(R"({"world": {
        "Bird_1": {"definition": "LyveshThePig", "name": "Bird_1", "startNumber": 1, "x": -10, "y": -1}}})");
    TutorialsController::ResetTutorials();
    EXPECT_EQ(TutorialsController::GetUnseenTutorials(*CurrentOptions(), {BirdType::Lyvesh}),
        TutorialsController::Cards{TutorialType::Lyvesh});
}

TEST_F(TutorialCardsTest, EverySpaceLevelExplainsGravityOnce)
{
    Start();
    TutorialsController::ResetTutorials();
    // Works on a copy, so the running level stays an ordinary one and can serve as the
    // counterexample in the last check.
    GameOptions space = *CurrentOptions();
    space.IsSpaceLevel = true;
    const TutorialsController::Cards cards = TutorialsController::GetUnseenTutorials(space, {BirdType::SpaceVarn});
    // The space bird adds no card of its own here. Gravity alone is expected, and once it is
    // marked as shown the list is empty.
    EXPECT_EQ(cards, TutorialsController::Cards{TutorialType::Gravity});
    TutorialsController::SetTutorialShown(TutorialType::Gravity);
    EXPECT_TRUE(TutorialsController::GetUnseenTutorials(space, {BirdType::SpaceVarn}).empty());
    EXPECT_TRUE(TutorialsController::GetUnseenTutorials(*CurrentOptions(), {BirdType::Varn}).empty());
}

TEST_F(TutorialCardsTest, AControllerGetsItsCardFirstAndBackEndsTheSequence)
{
    StartAsNewcomer();
    // A press on the controller makes it the current device before the restart, which is when the
    // cards are chosen. The flag set to false below makes its card due again.
    Play("pad LeftShoulder");
    VuzController::Instance()->SelectedProfile()->DefaultTutorial = false;
    Restart();
    Play("wait popup ControllerTutorialPopup\nexpect focus == Ok\npad South\nwait popup TutorialsPopup\nexpect focus "
         "== Ok");
    Play("pad East\nwait 2");
    EXPECT_FALSE(TutorialsController::IsAnyTutorialOpen());
    EXPECT_FALSE(PopupHost::Blocking());
    EXPECT_TRUE(IsAiming());
    // Back was pressed on the first bird's card, before Dorrow's came up. Ending the sequence
    // still marks the cards that were left, so they do not return at the next start.
    EXPECT_TRUE(TutorialsController::IsTutorialShown(BirdType::Dorrow));
    EXPECT_TRUE(VuzController::Instance()->SelectedProfile()->DefaultTutorial);
}

TEST_F(TutorialCardsTest, TakingUpAControllerInALevelShowsItsCard)
{
    Start();
    VuzController::Instance()->SelectedProfile()->DefaultTutorial = false;
    Play("wait 1\npad South\nwait popup ControllerTutorialPopup\nwait 1\npad South\nwait closed "
         "ControllerTutorialPopup");
    EXPECT_TRUE(IsAiming());
    // The first press brought up the card and the second confirmed it. Neither may reach the
    // slingshot, so all three birds are still there.
    Play("expect birdsLeft == 3");
}

TEST_F(TutorialCardsTest, APowerUpsCardReturnsUntilItIsConfirmed)
{
    Start();
    TutorialsController::ResetTutorials();
    std::string answers;
    // Each answer adds one letter, so the string records both the outcome and how often a callback
    // ran.
    const auto ask = [&] {
        TutorialsController::Instance()->ShowUnseenPowerupTutorial(
            PowerupId::KingSling, [&] { answers += 'y'; }, [&] { answers += 'n'; });
    };
    for (const std::string answer : {"click TutorialsPopup/Cancel", "key Escape", "click TutorialsPopup/Ok"}) {
        ask();
        Play("wait popup TutorialsPopup\n" + answer + "\nwait closed TutorialsPopup");
        EXPECT_TRUE(IsAiming());
    }
    // Cancel and Escape answer n and leave the card due, while Ok answers y and marks it. This
    // fourth question then gets its y at once, with no card and no time passing in between.
    ask();
    EXPECT_EQ(answers, "nnyy");
}

TEST_F(TutorialCardsTest, EveryCardHasItsClipAndTextsThatFitFromFourThirdsToUltraWide)
{
    Start();
    const Ref<TutorialsPopup> popup = PopupHost::Show<TutorialsPopup>();
    for (const std::string shape : {"1280 720", "1024 768", "1680 720"}) {
        Play("resize " + shape);
        for (const std::string language : GameLanguages) {
            Play("language " + language);
            for (const TutorialType card : EnumValues<TutorialType>()) {
                SCOPED_TRACE(EnumName(card) + " in " + language + " at " + shape);
                const TutorialEntry entry = TutorialEntry::Of(card);
                for (const std::string& key :
                    {entry.NameKey, entry.Category, entry.LeftDescription, entry.RightDescription}) {
                    // An empty key means the card has no such text and is fine. A key that is set
                    // must have a translation in the current language.
                    EXPECT_TRUE(key.empty() || !Localizer::GetLocalizationByIdentifier(key).translation.empty()) << key;
                }
                popup->ShowTutorial(card, 0);
                // One popup shows all cards in turn, so it needs a moment to lay out the new texts
                // and load the clip before it is checked.
                m_driver->Frames(2);
                Play("fits");
                // Works both ways: a card with a clip must have it ready, and a card without one
                // must not keep the clip of the card before.
                EXPECT_EQ(popup->GetComponentInChildren<VideoPlayer>()->IsPrepared(), !entry.VideoFilename.empty());
            }
        }
    }
}

// A card's two tips shrink to fit their boxes; the longest, in the wordiest languages, must still read at the
// smallest screens, four thirds and ultra-wide.
TEST_F(TutorialCardsTest, EveryCardsTipsStayReadableInEveryLanguageFromFourThirdsToUltraWide)
{
    // The smallest share of the styled font size that still counts as readable: a text styled at
    // 30 may shrink to 24, but no further.
    constexpr float LeastShare = 0.8f;
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        DriverOptions options;
        options.size = size;
        // Starts anew at the given size instead of resizing a running game, so each shape is
        // tested as a player with that screen would get it.
        Reset(options);
        Start();
        const Ref<TutorialsPopup> popup = PopupHost::Show<TutorialsPopup>();
        for (const std::string language : GameLanguages) {
            Play("language " + language);
            for (const TutorialType card : EnumValues<TutorialType>()) {
                popup->ShowTutorial(card, 0);
                m_driver->Frames(2);
                for (const char* tip : {"LeftTip", "RightTip"}) {
                    const Ref<TextLabel> label = popup->GetTransform()
                                                     ->Find(fmt::format("Content/Card/Lesson/Tips/{}", tip))
                                                     ->GetComponent<TextLabel>();
                    // Compares the size the text was actually fitted to with the size its style
                    // asks for, as a text can fit its box and still be too small.
                    EXPECT_GE(label->Shaped().FittedFontSize(), LeastShare * label->Style().fontSize)
                        << EnumName(card) << "'s " << tip << " at " << size.x << "x" << size.y << " in " << language;
                }
            }
        }
    }
}

} // namespace

} // namespace tarnwick
