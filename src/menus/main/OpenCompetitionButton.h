#pragma once

#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class MainMenuButtonAnimations;

/// The main menu's way into the weekly competition: it opens with stars, counts down to the first competition, and
/// shows how long the current one still runs. The first time a profile sees it open, it unlocks behind smoke.
class OpenCompetitionButton final : public ButtonBase {
public:
    static constexpr auto CompetitionButtonAnimation = "CompetitionButtonAnimation";

    static bool IsCompetitionAnimationPlayed();
    static void SetCompetitionAnimationPlayed(bool played);

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetButtonState(bool unlocked, std::optional<int> remainingStars);
    void SetButtonUI(bool unlocked, int remainingStars);
    bool IsClickable() const { return m_clickable; }

protected:
    void Start() override;

private:
    Routine CountDownToFirstCompetition();
    Routine ShowDuration();
    Routine PlayUnlockWhenDue();
    void RestartTimer(Routine routine);
    /// The time is written on a tag, which goes with it.
    void ShowRemainingTime(bool show);

    Ref<Image> m_buttonImage;
    Ref<GameObject> m_lockBluishPanel;
    Ref<GameObject> m_unlockAfter;
    Ref<GameObject> m_starBanner;
    Ref<LocalizedRichTextText> m_remainingStars;
    Ref<LocalizedRichTextText> m_remainingTime;
    /// The locked look's tint.
    Color m_tintColor{0.62f, 0.62f, 0.68f, 1.0f};
    Ref<MainMenuButtonAnimations> m_buttonUnlockAnimator;
    bool m_clickable = false;
    RoutineHandle m_timer;
};

} // namespace tarnwick
