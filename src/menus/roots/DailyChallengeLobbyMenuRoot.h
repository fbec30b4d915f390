#pragma once

#include "framework/runtime/Behaviour.h"

namespace tarnwick {

enum class CarnivalTransitionView { None = -1, BirdToss = 0, Shop = 2, Wheel, VudiriRidoz, SpaceHog };

/// The root of the carnival's scene. It chooses the booth that a visit begins at.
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
    /// True when the introduction is skipped. It is offered once to a profile, and not to one that knows tickets.
    static bool ShowIntroductionPopup();
    static void SetSmallRoundedButtonPopupVisible(bool visible);

    void TransitionTo(CarnivalTransitionView to);

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace tarnwick
