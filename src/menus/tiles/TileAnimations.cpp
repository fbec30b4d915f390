/*
 * Plays the unlock and enhance animations of tiles and reports when they are over. Play stores the
 * callback and starts an animator state after a delay; the methods published by name in Describe
 * then carry the sequence on. For an unlock, the end of the lock's shake starts the smoke,
 * ShowOpen changes the tile's look behind it, and Complete runs the callback. Episode tiles also
 * switch off their sorting group while a popup is open or they are scrolled out of view, and a
 * small placer keeps an icon at its tile's corner.
 */
#include "menus/tiles/TileAnimations.h"

#include "audio/AudioWrapper.h"
#include "cloud/profiles/PlayerProfilePopup.h"
#include "menus/scrolling/EpisodetilesScrollController.h"
#include "menus/settings/SettingsPopup.h"
#include "menus/tiles/AreasMenuButtonView.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/SmokeBursts.h"

namespace tarnwick {

REGISTER_COMPONENT(AreasMenuButtonTileAnimation);
REGISTER_COMPONENT(EpisodeTileAnimation);
REGISTER_COMPONENT(WatchtowerUnlockAnimation);
REGISTER_COMPONENT(EnhancePlusPlacer);

namespace {

constexpr float SmokeRiseSeconds = 1.0f;
constexpr float SmokeClearSeconds = 0.75f;

} // namespace

void TileUnlockAnimation::Describe(Fields& fields)
{
    fields.Add("m_smokePrefab", m_smokePrefab);
    fields.Add("m_animator", m_animator);
    fields.Add("m_startDelay", m_startDelay);
    fields.Method("OnLockShakeComplete", this, &TileUnlockAnimation::OnLockShakeComplete);
    fields.Method("OnEnhanceComplete", this, &TileUnlockAnimation::OnEnhanceComplete);
}

void TileUnlockAnimation::PlayUnlockAnimation(Callback<> onAnimationComplete)
{
    m_smokeEffect = Instantiate(m_smokePrefab, GetTransform());
    // Set before the animation starts, so that OnLockShakeComplete knows the shake belongs to an
    // unlock.
    m_isUnlockPending = true;
    Play(UnlockState(), "SFX/UI/UnlockEpisode", std::move(onAnimationComplete));
}

void TileUnlockAnimation::Play(std::string_view state, std::string_view sound, Callback<> onAnimationComplete)
{
    // There is room for one callback: a new animation replaces one that has not run yet.
    m_OnAnimationCompleteCallback = std::move(onAnimationComplete);
    // The routine gets its own strings, because the views passed in may no longer be valid after
    // its delay.
    StartRoutine(PlayRoutine(std::string(state), std::string(sound)));
}

Routine TileUnlockAnimation::PlayRoutine(std::string state, std::string sound)
{
    co_await RealSeconds(m_startDelay);
    m_animator->SetEnabled(true);
    m_animator->Play(state);
    AudioWrapper::Instance()->PostEvent(sound);
}

void TileUnlockAnimation::OnLockShakeComplete()
{
    // Clears the flag as it reads it, so a repeated or unrelated call does not start a second
    // reveal.
    if (std::exchange(m_isUnlockPending, false)) {
        StartRoutine(UnlockAnimationRoutine());
    }
}

Routine TileUnlockAnimation::UnlockAnimationRoutine()
{
    m_smokeEffect->PlayParticles(false, 1.0f);
    // The tile changes 1 second into the smoke, and the callback follows 0.75 seconds later, 1.75
    // seconds after the shake ended.
    co_await RealSeconds(SmokeRiseSeconds);
    ShowOpen();
    co_await RealSeconds(SmokeClearSeconds);
    // Checked again because the effect may have been destroyed during the waits.
    if (m_smokeEffect) {
        Destroy(m_smokeEffect->GetGameObject());
    }
    Complete();
}

void TileUnlockAnimation::Complete()
{
    // The member is emptied before the call, so the callback runs once and may itself start
    // another animation without its new callback being lost.
    if (const Callback<> callback = std::exchange(m_OnAnimationCompleteCallback, nullptr)) {
        callback();
    }
}

void AreasMenuButtonTileAnimation::Describe(Fields& fields)
{
    TileUnlockAnimation::Describe(fields);
    fields.Add("m_buttonView", m_buttonView);
}

void AreasMenuButtonTileAnimation::PlayUnlockAnimation(Callback<> onAnimationComplete)
{
    // The area may already have enough stars and be drawn open, so the locked look is put back for
    // the lock to shake.
    m_buttonView->SetLockView(true);
    TileUnlockAnimation::PlayUnlockAnimation(std::move(onAnimationComplete));
}

void AreasMenuButtonTileAnimation::ShowOpen()
{
    m_buttonView->SetLockView(false);
}

void EpisodeTileAnimation::Describe(Fields& fields)
{
    TileUnlockAnimation::Describe(fields);
    fields.Add("m_buttonView", m_buttonView);
    fields.Add("m_sortingGroup", m_sortingGroup);
}

void EpisodeTileAnimation::OnEnable()
{
    SettingsPopup::OnSettingsOpened.Add(this, &EpisodeTileAnimation::PauseEnhancedAnimation);
    SettingsPopup::OnSettingsClosed.Add(this, &EpisodeTileAnimation::ResumeEnhancedAnimation);
    PlayerProfilePopup::OnProfilePopupOpened.Add(this, &EpisodeTileAnimation::PauseEnhancedAnimation);
    PlayerProfilePopup::OnProfilePopupClosed.Add(this, &EpisodeTileAnimation::ResumeEnhancedAnimation);
}

void EpisodeTileAnimation::OnDisable()
{
    SettingsPopup::OnSettingsOpened.RemoveAll(this);
    SettingsPopup::OnSettingsClosed.RemoveAll(this);
    PlayerProfilePopup::OnProfilePopupOpened.RemoveAll(this);
    PlayerProfilePopup::OnProfilePopupClosed.RemoveAll(this);
}

void EpisodeTileAnimation::Start()
{
    // Stays empty for a tile outside a scrolling row. Update then leaves the layers alone, and
    // only the popup events switch them.
    m_scrollController = GetComponentInParent<EpisodetilesScrollController>();
}

void EpisodeTileAnimation::Update()
{
    if (m_scrollController && m_sortingGroup) {
        ShowLayers(!m_popupVisible && m_scrollController->EpisodeVisible(GetGameObject()));
    }
}

void EpisodeTileAnimation::PlayEnhanceAnimation(Callback<> onAnimationComplete)
{
    Play("EpisodeEnhance_Animation", "SFX/UI/EnhanceEpisode", std::move(onAnimationComplete));
}

void EpisodeTileAnimation::OnEnhanceComplete()
{
    // Redrawn before completion is reported, so the callback finds the tile in its new look.
    m_buttonView->UpdateView();
    Complete();
}

void EpisodeTileAnimation::PauseEnhancedAnimation()
{
    m_popupVisible = true;
    ShowLayers(false);
}

void EpisodeTileAnimation::ResumeEnhancedAnimation()
{
    m_popupVisible = false;
    // Takes effect at once. In a scrolling row the next Update hides the layers again if the tile
    // is out of view.
    ShowLayers(true);
}

void EpisodeTileAnimation::ShowOpen()
{
    // Redraws from the tile's own lock flag and does not clear it, so whoever starts the animation
    // must call SetLocked(false) before this point for the tile to appear open.
    m_buttonView->UpdateView();
}

void EpisodeTileAnimation::ShowLayers(bool visible)
{
    if (m_sortingGroup) {
        m_sortingGroup->SetEnabled(visible);
    }
}

void EnhancePlusPlacer::Describe(Fields& fields)
{
    fields.Add("m_TileAspect", m_TileAspect);
    fields.Add("m_TopOffset", m_TopOffset);
    fields.Add("m_GapOffset", m_GapOffset);
}

void EnhancePlusPlacer::Update()
{
    const Rect parent = RectTransform::Of(GetTransform()->Parent())->GetRect();
    // Stores the new rectangle while comparing the old one, so the position is worked out only
    // after the parent has changed.
    if (std::exchange(m_LastRect, parent) != parent) {
        // Half the height times the aspect leads from the centre to the right edge of the tile's
        // picture. With a centre at 0, a height of 200, a top at 100, an aspect of 0.8 and offsets
        // adding up to 0.1, the icon lands at (80, 80).
        GetTransform()->SetLocalPosition(Vec2(parent.Center().x + parent.height * m_TileAspect / 2.0f,
            parent.YMax() - parent.height * (m_TopOffset + m_GapOffset)));
    }
}

} // namespace tarnwick
