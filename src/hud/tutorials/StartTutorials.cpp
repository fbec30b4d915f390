/*
 * Chooses what a level shows before play. A chain of conditions opens at most one how-to panel,
 * and the first condition that holds wins. The unseen cards are wrapped in one guarded
 * continuation, which runs at once when no panel applies or is handed to the panel to run
 * afterwards. The two boss panels get no continuation, so no cards follow them.
 */
#include "hud/tutorials/StartTutorials.h"

#include "hud/HudTools.h"
#include "hud/tutorials/GamePadTutorialController.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/TutorialsController.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

struct LevelPlace {
    int episodeId;
    int levelIndex;
};

constexpr LevelPlace FirstAbility{1, 5};
constexpr LevelPlace FirstAbilityInNewEpisode{74, 3};
constexpr LevelPlace DangerZoneBoss{42, 29};
constexpr LevelPlace PortalClamityBoss{62, 29};

bool IsAt(LevelPlace place)
{
    // Without an island controller no place matches, so a panel tied to a place is never chosen
    // then.
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    return island && island->EpisodeID() == place.episodeId && CurrentOptions()->LevelIndex == place.levelIndex;
}

void ShowUnseenCards(const std::vector<BirdType>& birds)
{
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // Core mode gets neither the controls card nor the bird cards.
    if (!options || GameController::Instance()->GameMode() == GameMode::Core) {
        return;
    }
    std::function<void()> continuation;
    // The continuation stays empty when nothing is unseen, so ShowTutorials is not entered with an
    // empty list, which would raise its closed event.
    if (const auto cards = TutorialsController::GetUnseenTutorials(*options, birds); !cards.empty()) {
        continuation = [cards] { TutorialsController::Instance()->ShowTutorials(cards); };
    }
    GamePadTutorialController::Instance()->ShowUnseenControllerTutorials(continuation);
}

} // namespace

void ShowLevelStartTutorials(const std::vector<BirdType>& levelBirdTypes)
{
    // A panel also closes when its level is left, and then nothing follows.
    const std::function<void()> showCards
        = Guarded(TutorialsController::Instance(), [=] { ShowUnseenCards(levelBirdTypes); });
    const bool abilitiesAreNew = SpecialAbilitiesTutorialPopup::CanShow();
    // A profile that already has a star skips this panel and falls through to the later
    // conditions.
    if (HowToPlayTutorialPopup::CanShow() && VuzController::Instance()->SelectedProfile()->CurrentStars < 1) {
        PopupHost::Show<HowToPlayTutorialPopup>()->onClose.push_back(showCards);
    } else if (abilitiesAreNew && IsAt(FirstAbility)) {
        PopupHost::Show<SpecialAbilitiesTutorialPopup>();
        SpecialAbilitiesTutorialPopup::CallNextTutorial(showCards);
    } else if (abilitiesAreNew && GameController::Instance()->EnableNewFirstEpisode()
        && IsAt(FirstAbilityInNewEpisode)) {
        PopupHost::Show<SpecialAbilitiesTutorialTheHeistPopup>();
        SpecialAbilitiesTutorialPopup::CallNextTutorial(showCards);
    } else if (DangerZoneBossTutorialPopup::CanShow() && IsAt(DangerZoneBoss)) {
        // The cards skipped here stay unseen, because only showing them marks them, so a later
        // level can still offer them.
        PopupHost::Show<DangerZoneBossTutorialPopup>();
    } else if (PortalClamityBossTutorialPopup::CanShow() && IsAt(PortalClamityBoss)) {
        PopupHost::Show<PortalClamityBossTutorialPopup>();
    } else if (EggHuntHowToPlayTutorialPopup::CanShow() && CurrentOptions()->IsEgghunt()) {
        PopupHost::Show<EggHuntHowToPlayTutorialPopup>()->onClose.push_back(showCards);
    } else if (RandomLevelHowToPlayTutorialPopup::CanShow() && GameController::IsRandomLevel()) {
        PopupHost::Show<RandomLevelHowToPlayTutorialPopup>()->onClose.push_back(showCards);
    } else {
        showCards();
    }
}

} // namespace tarnwick
