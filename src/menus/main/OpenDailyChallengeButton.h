#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class MainMenuButtonAnimations;

/// The main menu's way into the carnival. It opens with stars, and shows how many are still missing until then. The
/// first time a profile sees it open, it unlocks behind smoke.
class OpenDailyChallengeButton final : public ButtonBase {
public:
    enum class CarnivalIndicators { CarnivalUnlocked, SlingVevizevurAvailable, SpaceHogRefresh };

    static constexpr auto DailyChallengeButtonAnimation = "DailyChallengeButtonAnimation";

    /// Whether the profile has seen the carnival open.
    static bool IsDailyChallengeAnimationPlayed();
    static void SetDailyChallengeAnimationPlayed(bool played);

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetButtonState(bool unlocked, int remainingStars);
    void SetButtonUI(bool unlocked, int remainingStars);
    void SetIndicatorActive(CarnivalIndicators indicator, bool active);
    bool ShouldPlayDailyChallengeAnimation() const { return m_clickable && !IsDailyChallengeAnimationPlayed(); }

protected:
    void Start() override;

private:
    static void OpenCarnival();
    Routine PlayUnlockWhenDue();

    Ref<Image> m_buttonImage;
    Ref<GameObject> m_lockBluishPanel;
    Ref<GameObject> m_unlockAfter;
    Ref<LocalizedRichTextText> m_remainingStars;
    /// The locked look's tint.
    Color m_TintColor{0.62f, 0.62f, 0.68f, 1.0f};
    std::vector<Ref<GameObject>> m_indicators;
    Ref<MainMenuButtonAnimations> m_buttonUnlockAnimator;
    bool m_clickable = false;
};

} // namespace tarnwick
