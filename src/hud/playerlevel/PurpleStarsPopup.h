/*
 * Declares two cooperating pieces that display a player's level and star progress: a popup with
 * the panel, its level text and the level-up celebration, and a view with the bar's fill and the
 * stars that fly to it. The popup keeps a level number of its own, while the view keeps a last
 * known experience and level and a queue of fills still to be shown. The view is reached through
 * static functions and reports a level gained through a callback.
 */
#pragma once

#include "hud/playerlevel/LevelingUpBonusConfigSO.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

#include <deque>
#include <optional>

namespace tarnwick {

// These types appear below only inside a Ref, so their names are enough here. Code that calls into
// one of them needs its full header.
class FlyingReceivableTrail;
class Image;
class LoadingFlowProgressBar;
class LocalizedRichTextText;
class ParticleSystem;
class PopupImpactAnimation;

/// The player's level and the bar of purple stars toward the next. Opened after a level-up, it celebrates it once.
class PurpleStarsPopup final : public Popup {
public:
    static constexpr float MinLevelUpShakeInterval = 1.5f;
    static constexpr float MaxLevelUpShakeInterval = 3.5f;
    static constexpr float PulseHeight = 8.0f;
    static constexpr float PulseLegDuration = 0.09f;
    static constexpr int PulseLoops = 2;
    static constexpr float StarIconAnimDuration = 1.5f;
    static constexpr float StarIconRotateAngle = 15.0f;
    static constexpr float StarIconScaleAmount = 1.7f;
    static constexpr int StarIconPingPongLoops = 3;
    static constexpr int StarIconRotationPingPongLoops = 2;

    bool IsLevelUpAnimPlaying = false;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void SetRandomLevelPosition();
    void SetWinScreenProgress();
    void PlayWinScreenLevelUpAnim(int newLevel);
    void PlayWinScreenBarGainAnim();
    void StartLevelUpShake();
    void ShowLevelingUpPopup();
    void SetProgressPercentage(float percentage);
    // Changes the stored number only. The level text is left as it is, so a caller that wants the
    // label to change can't rely on this alone.
    void SetPlayerLevel(int level) { m_playerLevel = level; }
    int PlayerLevel() const { return m_playerLevel; }
    void PlayImpactAnim();
    Ref<PopupImpactAnimation> ImpactAnim() const { return m_impactAnim; }

private:
    void UpdateLevelText(int level);
    void PlayStarIconIntroAnim(std::function<void()> onComplete);
    void OnLevelingUpPopupClosed();
    void GrantPendingLevelingUpBonus(int level);
    void CelebrateLevel(int level);
    Routine ShakeLoop();
    void DoLevelUpPulse();

    Ref<LoadingFlowProgressBar> m_progressBar;
    Ref<LocalizedRichTextText> m_levelText;
    Ref<RectTransform> m_panel;
    Vec2 m_randomLevelWinScreenPosition;
    Ref<GameObject> m_starIcon;
    Ref<PopupImpactAnimation> m_impactAnim;

    int m_playerLevel = 0;
    bool m_levelUpShakeRunning = false;
    Vec3 m_panelRestPos;
    float m_panelRestRotZ = 0.0f;
    Vec3 m_panelRestScale;
    // Empty while no bonus waits. Test it before reading, because dereferencing an empty optional
    // is undefined.
    std::optional<LevelingUpBonusEntry> m_pendingBonus;
};

/// Has no action of its own.
class PurpleStarsButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Fills the panel's bar as purple stars fly into it, one star's experience each, step after step.
class PurpleStarsView final : public Component {
public:
    static constexpr float StarSize = 0.5f;
    // Four stars carry 100 experience.
    static constexpr int XpPerStar = 25;

    // Holds a single receiver, so a new assignment replaces the one before. It is empty until
    // assigned, and calling an empty std::function throws.
    std::function<void(int)> OnWinScreenLevelUp;

    static Ref<PurpleStarsView> Instance();
    static Ref<Transform> StarIconTargetTransform();
    /// Tells the open panel which level it stands for; its text stays.
    static void SetLevelText(int level);

    void Describe(Fields& fields) override;

    void SpawnSingleTrail(Vec3 fromPosition, Ref<Transform> sourceCanvasTransform);
    void SetActiveFillImage(Ref<Image> image);
    void RefreshFill();
    void AdvanceFill();
    int AnimationControllersActive() const { return m_animationControllersActive; }
    int KnownXp() const { return m_knownXp; }

private:
    void Awake() override;
    void OnEnable() override;
    // An image set as active takes the place of the view's own, and clearing it brings the own one
    // back. Ask again for each use instead of keeping the result, since the target can change in
    // between.
    Ref<Image> ActiveFill() const { return m_activeFillImage ? m_activeFillImage : m_fillImage; }
    Routine ProcessFillQueue();
    Routine AnimateFillTo(float from, float to, float duration);
    Routine AnimateFillWithLevelUp(float targetFill, int newLevel);
    void PlayStarIconCompressAnim();
    void SetParticlesActive(bool active);

    Ref<Image> m_fillImage;
    Ref<Image> m_starIcon;
    Ref<FlyingReceivableTrail> m_receivableTrailTemplate;
    Ref<ParticleSystem> m_starGainParticle;
    Ref<ParticleSystem> m_levelGainParticle;

    int m_animationControllersActive = 0;
    int m_knownXp = 0;
    int m_knownLevel = 0;
    bool m_xpInitialized = false;
    std::deque<std::pair<float, int>> m_pendingFills;
    bool m_fillAnimating = false;
    Ref<Image> m_activeFillImage;
};

} // namespace tarnwick
