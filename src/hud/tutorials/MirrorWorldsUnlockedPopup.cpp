/*
 * Announces the mirror worlds with a timed scene. `Init` marks the popup as seen and starts two
 * routines side by side, one for the wormhole and one for the villain. The villain's routine also
 * unlocks the buttons at its end, so nothing in the button group can be used before the scene has
 * played. `Go` then changes the scene, `Later` tweens the popup out, and `Close` stops whatever is
 * still running and restores the menu's sound mix.
 */
#include "hud/tutorials/MirrorWorldsUnlockedPopup.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/scrolling/CircularScrollers.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(MirrorWorldsUnlockedPopup);

namespace {

constexpr SeenRecord Record{"_mirrorworlds_unlocked_popup", &PlayerProfile::MirrorWorldsUnlockPopupShown,
    &VuzController::UpdateMirrorWorldsUnlockedPopupShownState};

// In seconds.
constexpr float QuickMix = 0.01f;
constexpr float SlowMix = 0.5f;
constexpr float WormholeDelay = 0.5f;
constexpr float WormholeGrowTime = 0.4f;
constexpr float WormholeFadeTime = 0.5f;
constexpr float SpinDelay = 0.1f;
constexpr float VillainDelay = 0.75f;
constexpr float VillainInTime = 1.25f;
constexpr float VillainOutTime = 1.5f;
constexpr float ButtonsFadeTime = 1.0f;

constexpr float WormholeScale = 1.2f;
constexpr float VillainStartScale = 0.5f;
constexpr float FullTurn = 360.0f;

} // namespace

// The record is read first, so the stars are not counted once the popup has been seen. The limit
// is inclusive: 199 stars are too few, 200 are enough.
bool MirrorWorldsUnlockedPopup::CanShow()
{
    return !Record.Read() && EpisodeController::Instance()->GetTotalSpaceAreaUnlockedStars() >= UnlockStarsRequired;
}

bool MirrorWorldsUnlockedPopup::MirrorWorldsUnlockedShown()
{
    return Record.Read();
}

void MirrorWorldsUnlockedPopup::SetMirrorWorldsUnlockedShown(bool shown)
{
    Record.Write(shown);
}

void MirrorWorldsUnlockedPopup::Describe(Fields& fields)
{
    RisingPanelPopup::Describe(fields);
    fields.Add("m_buttonsAndText", m_buttonsAndText);
    fields.Add("m_wormhole", m_wormhole);
    fields.Add("m_brumwaldSnouven", m_brumwaldSnouven);
    fields.Method("Go", this, &MirrorWorldsUnlockedPopup::Go);
    fields.Method("Later", this, &MirrorWorldsUnlockedPopup::Later);
}

void MirrorWorldsUnlockedPopup::Init(Ref<PopupHost> host, std::any content)
{
    RisingPanelPopup::Init(host, std::move(content));
    TweenIn();
    m_wormholeRoutine = StartRoutine(SpawnAndRotateWormHole());
    m_villainRoutine = StartRoutine(SpawnBrumwaldSnouven());
    // Locked as well as transparent, because invisible buttons could still be pressed.
    // `SpawnBrumwaldSnouven` undoes both.
    m_buttonsAndText->SetInteractable(false);
    m_buttonsAndText->SetAlpha(0.0f);
    // Written on opening, so a player who leaves in the middle of the scene does not get it again.
    Record.Write(true);
    AudioMixerWrapper::Instance()->TransitionToSnapshot("MirrorWorldsActivate", QuickMix);
}

void MirrorWorldsUnlockedPopup::OnStart()
{
    RisingPanelPopup::OnStart();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer("UIAnimation");
    BeginModal(OkButton());
}

Routine MirrorWorldsUnlockedPopup::SpawnAndRotateWormHole()
{
    // Size and alpha go to zero ahead of the wait, or the wormhole would stand there in full
    // during the delay.
    m_wormhole->GetTransform()->SetLocalScale(0.0f);
    m_wormhole->SetColor(m_wormhole->GetColor().WithAlpha(0.0f));
    co_await RealSeconds(WormholeDelay);
    Tweens::Scale(m_wormhole, WormholeScale, WormholeGrowTime);
    Tweens::Alpha(m_wormhole, 1.0f, WormholeFadeTime).SetEase(Ease::InOutQuad);
    // One turn takes 360 / 60 = 6 seconds. A full turn ends at the angle it began with, so the
    // loop repeats without a jump.
    Tweens::RotateBy(m_wormhole, -FullTurn, FullTurn / WormholeSpinningSpeed).SetDelay(SpinDelay).SetLoops();
}

// The steps run one after another: 0.75 s of waiting, 1.25 s fading in, 0.75 s in full view, 1.5 s
// fading out and 1 s for the buttons. At normal time scale the buttons can thus be used after
// about 5.25 s.
Routine MirrorWorldsUnlockedPopup::SpawnBrumwaldSnouven()
{
    m_brumwaldSnouven->SetColor(m_brumwaldSnouven->GetColor().WithAlpha(0.0f));
    AudioWrapper::Instance()->PostEvent("SFX/UI/MirrorWorldsUnlock");
    co_await RealSeconds(VillainDelay);
    m_brumwaldSnouven->GetTransform()->SetLocalScale(VillainStartScale);
    co_await FadeVillain(1.0f, VillainInTime);
    co_await RealSeconds(VillainDelay);
    co_await FadeVillain(0.0f, VillainOutTime);
    const Tween fade = Tweens::Alpha(m_buttonsAndText, 1.0f, ButtonsFadeTime).SetEase(Ease::InOutQuad);
    co_await fade;
    m_buttonsAndText->SetInteractable(true);
    // `OnStart` named this button while its group was still locked, so it is selected again now
    // that it can be pressed.
    OkButton()->Select();
}

// `presence` is the target for both scale and alpha: 1 brings the villain to full size and
// opacity, 0 shrinks him away. Both tweens have the same length and ease, so waiting for one of
// them is enough.
Routine MirrorWorldsUnlockedPopup::FadeVillain(float presence, float seconds)
{
    Tweens::Scale(m_brumwaldSnouven, presence, seconds).SetEase(Ease::InOutQuad);
    const Tween fade = Tweens::Alpha(m_brumwaldSnouven, presence, seconds).SetEase(Ease::InOutQuad);
    co_await fade;
}

void MirrorWorldsUnlockedPopup::Go()
{
    const Ref<GameController> controller = GameController::Instance();
    controller->QuitGame(false, false);
    // Set before either load begins, so that the choice of episode is in place when the lobby
    // starts.
    controller->LastSelectedEpisodeId = SpaceAreaCircularScroller::m_mirrorWorldsEpisodeID;
    if (SceneChanger::GetCurrentSceneTag() == SceneTag::MainMenu) {
        SceneChanger::LoadSceneByTag(SceneTag::SpaceAreaLobby);
    } else {
        SceneChanger::LoadSceneAfterSync(SceneTag::SpaceAreaLobby, false);
    }
}

// Returns to the menu's mix over half a second. `Close` asks for the same snapshot, so a popup
// closed without this button gets it back too.
void MirrorWorldsUnlockedPopup::Later()
{
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", SlowMix);
    TweenOut();
}

void MirrorWorldsUnlockedPopup::Close()
{
    if (IsDisappearing()) {
        return;
    }
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", QuickMix);
    // A villain routine left running would go on to unlock and select the buttons of a popup that
    // is closing.
    m_wormholeRoutine.Stop();
    m_villainRoutine.Stop();
    RisingPanelPopup::Close();
}

} // namespace tarnwick
