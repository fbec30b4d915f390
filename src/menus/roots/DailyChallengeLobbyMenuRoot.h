#pragma once

#include "framework/runtime/Behaviour.h"
#include "menus/transitions/CarnivalBackgroundTransition.h"

namespace tarnwick {

/// The root of the carnival's scene. It chooses the booth that a visit begins at, and moves between the booths.
class DailyChallengeLobbyMenuRoot final : public Behaviour {
public:
    /// What the carnival's features have to offer just now.
    struct Offers {
        bool wheelAvailable = false;
        bool dayLevelsCompleted = false;
        bool spaceHogReady = false;
        bool roskClaimed = false;
    };

    /// Forgets the last visit.
    static void ResetValues();
    static CarnivalTransitionView ChooseFirstView(const Offers& offers);
    /// What the carnival's controllers offer now.
    static Offers CurrentOffers();
    /// True when the introduction is skipped. It is offered once to a profile, and not to one that knows tickets.
    static bool ShowIntroductionPopup();
    static void SetSmallRoundedButtonPopupVisible(bool visible);

    void Describe(Fields& fields) override;
    /// Ignored while the backdrop moves.
    void TransitionTo(CarnivalTransitionView to);

private:
    void OnStart() override;
    void OnDestroy() override;
    void CloseBooths();
    void OpenBooth(CarnivalTransitionView view, bool skipIntro);
    /// Gives the focus to `button` now, or once the introduction has been read.
    static void FocusAfterIntroduction(Ref<GameObject> button, bool skipIntro);

    Ref<CarnivalBackgroundTransition> m_backgroundTransition;
};

} // namespace tarnwick
