#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Animator;
class AreasMenuButtonView;
class EpisodeTileView;
class EpisodetilesScrollController;
class SmokeBuffParticles;
class SortingGroup;

/// Shakes a tile's lock, hides the tile in smoke and opens it there, all in real time.
/// The unlock clip must call `OnLockShakeComplete`; only its first call after `PlayUnlockAnimation` counts.
class TileUnlockAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void PlayUnlockAnimation(Callback<> onAnimationComplete);
    void OnLockShakeComplete();
    virtual void OnEnhanceComplete() { Complete(); }

protected:
    virtual std::string_view UnlockState() const = 0;
    virtual void ShowOpen() = 0;
    /// Plays a state after the start delay.
    void Play(std::string_view state, std::string_view sound, Callback<> onAnimationComplete);
    void Complete();

private:
    Routine PlayRoutine(std::string state, std::string sound);
    Routine UnlockAnimationRoutine();

    Ref<SmokeBuffParticles> m_smokePrefab;
    Ref<Animator> m_animator;
    /// Real seconds.
    float m_startDelay = 0.5f;
    Callback<> m_OnAnimationCompleteCallback;
    Ref<SmokeBuffParticles> m_smokeEffect;
    /// An animator that replays its state, as after a resize or a loss of focus, calls the clip's event again.
    bool m_isUnlockPending = false;
};

class AreasMenuButtonTileAnimation final : public TileUnlockAnimation {
public:
    void Describe(Fields& fields) override;
    void PlayUnlockAnimation(Callback<> onAnimationComplete) override;

private:
    std::string_view UnlockState() const override { return "AreasMenuTileUnlock_Animation"; }
    void ShowOpen() override;

    Ref<AreasMenuButtonView> m_buttonView;
};

class EpisodeTileAnimation final : public TileUnlockAnimation {
public:
    void Describe(Fields& fields) override;

    /// The clip must call `OnEnhanceComplete` once.
    void PlayEnhanceAnimation(Callback<> onAnimationComplete);
    void OnEnhanceComplete() override;
    // The tile's layered graphics would show through a popup, and beyond the row's edge.
    void PauseEnhancedAnimation();
    void ResumeEnhancedAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    std::string_view UnlockState() const override { return "EpisodeUnlock_Animation"; }
    void ShowOpen() override;
    void ShowLayers(bool visible);

    Ref<EpisodeTileView> m_buttonView;
    Ref<SortingGroup> m_sortingGroup;
    Ref<EpisodetilesScrollController> m_scrollController;
    bool m_popupVisible = false;
};

class WatchtowerUnlockAnimation final : public TileUnlockAnimation {
public:
    /// Raised while the smoke covers the tower.
    Event<> OnSmokeEffectInProgress;

private:
    std::string_view UnlockState() const override { return "WatchtowerUnlock_Animation"; }
    void ShowOpen() override { OnSmokeEffectInProgress.Raise(); }
};

/// Keeps a badge in the upper right corner of the picture in its parent, whatever size that takes.
class EnhancePlusPlacer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// The picture's width over its height.
    float m_TileAspect = 0.4359171f;
    // Below the top edge, in parts of the height.
    float m_TopOffset = 0.16577129f;
    float m_GapOffset = 0.0038372986f;
    Rect m_LastRect;
};

} // namespace tarnwick
