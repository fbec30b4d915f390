/*
 * Takes the game from one scene to the next behind a cover. A covered change is a routine that
 * raises the start event, waits for its cover to close and lets the new scene in; the scene
 * manager's loaded signal then leads to OnSceneLoaded, which gives the input back and has the
 * plain cover opened. The two halves share m_isFadeInActive, the mark of a change that also locks
 * the input, m_isDadaruRavudeTransition, which tells the arrival to leave the opening to that
 * cover, and m_arrivals, by which Load notices that no scene came.
 */
#include "ui/transition/SceneChangeTransition.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "cloud/SyncAfterConnectivity.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/roots/MainMenuRoot.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SceneChangeTransition);

Event<SceneTag> SceneChangeTransition::OnSceneChangeStart;
Event<SceneTag> SceneChangeTransition::OnSceneChangeEnd;

namespace {

/// The longest wait for a special cover to close, in real seconds.
constexpr double EnterAnimationTimeout = 10.0;
constexpr float SnapshotSeconds = 0.1f;
constexpr std::string_view CoverSnapshot = "Transition";

// A game with options decides alone: its level's flag is returned even when false, and the island
// is not asked. Without either object the answer is false.
bool IsHeadingForSpace()
{
    if (const Ref<GameController> game = GameController::Find(); game && game->Options()) {
        return game->Options()->IsSpaceLevel;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    return island
        && (island->EpisodeWorld() == EpisodeWorld::SpaceArea
            || island->EpisodeWorld() == EpisodeWorld::MirrorWorldArea);
}

// The tags listed first serve more than one world, so the objects of the scene being left have to
// tell which look fits. Any other tag is judged by itself: SpaceAreaLobby gives true, MainMenu
// false.
bool HasSpaceLook(SceneTag sceneTag)
{
    switch (sceneTag) {
    case SceneTag::Game:
    case SceneTag::BirdIsland:
    case SceneTag::GoldenEggsLobby:
    case SceneTag::MirrorWorldsLobby:
        return IsHeadingForSpace();
    default:
        return sceneTag == SceneTag::SpaceAreaLobby;
    }
}

void SetActive(Ref<GameObject> look, bool active)
{
    if (look) {
        look->SetActive(active);
    }
}

} // namespace

void SceneChangeTransition::Describe(Fields& fields)
{
    fields.Add("m_transitionAnimation", m_transitionAnimation);
    fields.Add("m_maskAnimation", m_maskAnimation);
    fields.Add("m_trophyAnimation", m_trophyAnimation);
    fields.Add("m_fxRayAnimation", m_fxRayAnimation);
    fields.Add("m_fxRayRotationAnimation", m_fxRayRotationAnimation);
    fields.Add("m_background", m_background);
    fields.Add("m_mask", m_mask);
    fields.Add("m_trophy", m_trophy);
    fields.Add("m_normalTransitionBird", m_normalTransitionBird);
    fields.Add("m_spaceTransitionBird", m_spaceTransitionBird);
    fields.Add("m_specialTransitionCircle", m_specialTransitionCircle);
    fields.Add("m_spaceBgTint", m_spaceBgTint);
    fields.Add("m_eggsteroidAnimation", m_eggsteroidAnimation);
    fields.Add("m_mirrorWorldsAnimation", m_mirrorWorldsAnimation);
    fields.Add("m_eggsteroidTransition", m_eggsteroidTransition);
    fields.Add("m_mirrorWorldsTransition", m_mirrorWorldsTransition);
    fields.Add("m_dadaruRavudeTransition", m_dadaruRavudeTransition);
    fields.Add("m_transitionScenes", m_transitionScenes);
    fields.Add("m_skipFadeInAnimations", m_skipFadeInAnimations);
}

// Turns false on arrival, before the cover has opened; IsTransitionAnimationActive covers that
// stretch too. Without an instance there is no transition.
bool SceneChangeTransition::InTransition()
{
    const Ref<SceneChangeTransition> transition = Instance();
    return transition && transition->m_isFadeInActive;
}

bool SceneChangeTransition::IsTransitionAnimationActive() const
{
    return m_transitionAnimation->ActiveSelf() || (m_eggsteroidAnimation && m_eggsteroidAnimation->ActiveSelf());
}

// Moves the look and the input lock together, so hiding the cover also switches the input maps
// back on. No clip is played.
void SceneChangeTransition::ToggleTransitionAnimationVisibility(bool value)
{
    m_transitionAnimation->SetActive(value);
    SetFadeInActiveValue(value);
}

void SceneChangeTransition::PrepareCoverArt() const
{
    // The cover first shows its paper and its bird magnified, from their finest level, which the driver would otherwise
    // be handed on the main thread in the frame in which the cover starts to close.
    Graphics::PrepareArtOf(*m_transitionAnimation, 0);
}

void SceneChangeTransition::LoadSceneWithoutTransition(SceneTag sceneTag, LoadSceneMode mode)
{
    // Raised here because BeginChange is not run. The end event still comes from OnSceneLoaded, if
    // an instance exists, after the usual fade-out time although nothing fades.
    OnSceneChangeStart.Raise(sceneTag);
    SceneManager::LoadScene(SceneChanger::GetSceneByTag(sceneTag), mode);
}

void SceneChangeTransition::LoadSceneWithTransition(SceneTag sceneTag)
{
    SetActive(m_eggsteroidAnimation, false);
    ChooseLook(sceneTag);
    StartRoutine(LoadSceneRoutine(sceneTag, false, false));
}

void SceneChangeTransition::LoadSceneWithTransitionAfterSync(SceneTag sceneTag, bool blockerOverlayEnabled)
{
    if (!m_isFadeInActive) {
        StartRoutine(LoadSceneRoutine(sceneTag, true, blockerOverlayEnabled));
    }
}

void SceneChangeTransition::LoadSceneWithEggsteroidTransition(SceneTag sceneTag, int transitionType)
{
    // Without a cover from that world the plain one is used, and transitionType goes unused.
    if (!m_eggsteroidTransition) {
        LoadSceneWithTransition(sceneTag);
        return;
    }
    SetActive(m_eggsteroidAnimation, true);
    // LoadBehindSpecialCover does not touch the flag, so the input has to be locked before it
    // starts.
    SetFadeInActiveValue(true);
    StartRoutine(LoadBehindSpecialCover(sceneTag, m_eggsteroidTransition, transitionType));
}

void SceneChangeTransition::LoadSceneWithMirrorWorldsTransition(SceneTag sceneTag, int transitionType)
{
    if (!m_mirrorWorldsTransition) {
        LoadSceneWithTransition(sceneTag);
        return;
    }
    SetActive(m_mirrorWorldsAnimation, true);
    SetFadeInActiveValue(false);
    StartRoutine(LoadBehindSpecialCover(sceneTag, m_mirrorWorldsTransition, transitionType));
}

void SceneChangeTransition::LoadSceneWithDadaruRavudeTransition(
    SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled)
{
    StartRoutine(LoadDadaruRavudeRoutine(sceneTag, transitionType, blockerOverlayEnabled, false));
}

void SceneChangeTransition::LoadSceneWithDadaruRavudeTransitionAfterSync(
    SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled)
{
    StartRoutine(LoadDadaruRavudeRoutine(sceneTag, transitionType, blockerOverlayEnabled, true));
}

void SceneChangeTransition::OnAwake()
{
    SetActive(m_eggsteroidAnimation, false);
    m_transitionAnimation->SetActive(false);
    SceneManager::SceneLoaded.Add(this, [this](const std::string& name, LoadSceneMode) { OnSceneLoaded(name); });
    // Measured once here; the routines wait for these lengths and do not ask the animators whether
    // they have finished.
    m_fadeInTime = LongestClip("FadeIn");
    m_fadeOutTime = LongestClip("FadeOut");
}

void SceneChangeTransition::OnSceneLoaded(const std::string& sceneName)
{
    // Load compares this count before and after its wait, so each arrival has to be counted, on
    // every path below.
    ++m_arrivals;
    // Has to be tested before the flag is cleared below, or the sound would never play.
    if (m_isFadeInActive) {
        PlayFadeOutSound();
    }
    SetFadeInActiveValue(false);
    const SceneTag sceneTag = SceneChanger::GetSceneTagByName(sceneName);
    // The exchange clears the mark, so it holds for one arrival only. That cover plays its own
    // exit, and this path neither starts the plain fade-out nor raises the end event.
    if (std::exchange(m_isDadaruRavudeTransition, false)) {
        return;
    }
    // Nothing here hides the plain cover at a transition scene. Going from MainMenu through
    // ContentLoading to Game, it closes once, stays shut in between and opens at Game.
    if (IsTransitionScene(sceneTag)) {
        OnSceneChangeEnd.Raise(sceneTag);
    } else {
        PlayClips("FadeOut");
        StartRoutine(EndAfterUncovering(sceneTag));
    }
}

// The only place that writes the flag, so that the input maps are switched the opposite way in the
// same step. Without an InputManager just the flag changes.
void SceneChangeTransition::SetFadeInActiveValue(bool active)
{
    m_isFadeInActive = active;
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetAllMapsEnabled(!active);
    }
}

// The same images serve change after change, so whatever one look alters the other must set again:
// after the black background of SpecialLobby, an ordinary scene needs its white back. The trophy
// keeps its old sprite under the circle, as it is disabled there.
void SceneChangeTransition::ChooseLook(SceneTag sceneTag)
{
    const bool isCircle = sceneTag == SceneTag::SpecialLobby;
    m_trophy->SetEnabled(!isCircle);
    if (isCircle) {
        m_mask->SetSprite(m_specialTransitionCircle);
        m_background->SetColor(Color::Black());
        return;
    }
    const bool inSpace = HasSpaceLook(sceneTag);
    m_mask->SetSprite(inSpace ? m_spaceTransitionBird : m_normalTransitionBird);
    m_trophy->SetSprite(m_mask->GetSprite());
    m_background->SetColor(inSpace ? m_spaceBgTint : Color::White());
}

void SceneChangeTransition::BeginChange(SceneTag sceneTag, bool blockerOverlayEnabled)
{
    // Reuses a blocker that is still open instead of stacking a second one; the overlay is set
    // anew either way.
    PopupHost::GetOrShow<FullscreenInputBlockerPopup>()->SetOverlayActive(blockerOverlayEnabled);
    if (sceneTag == SceneTag::MainMenu) {
        // The main menu's first frame draws its lobby, whose pages are put together while the cover closes. It only
        // saves time, so nothing that goes wrong in it may stop the change.
        try {
            MainMenuRoot::PrepareArt();
        } catch (...) {
            Log::CurrentException("Preparing the main menu's art");
        }
    }
    // Comes last, so listeners run with the blocker already up.
    OnSceneChangeStart.Raise(sceneTag);
}

bool SceneChangeTransition::IsTransitionScene(SceneTag sceneTag) const
{
    return std::ranges::count(m_transitionScenes, sceneTag) > 0;
}

void SceneChangeTransition::PlayFadeInSound()
{
    AudioWrapper::Instance()->PostEvent("UI/LoadingScreen/In");
    const Ref<AudioMixerWrapper> mixer = AudioMixerWrapper::Instance();
    // A second change behind the same cover must not make the cover's own mix the one to return to.
    if (mixer->activeSnapshot != CoverSnapshot) {
        m_previousAudioMixerSnapshot = mixer->activeSnapshot;
    }
    mixer->TransitionToSnapshot(CoverSnapshot, SnapshotSeconds);
}

void SceneChangeTransition::PlayFadeOutSound()
{
    AudioWrapper::Instance()->PostEvent("UI/LoadingScreen/Out");
    // The new scene is the current one by now, so its own mix is chosen. An empty name leaves the
    // mixer alone.
    if (const std::string snapshot = SnapshotFor(SceneChanger::GetCurrentSceneTag()); !snapshot.empty()) {
        AudioMixerWrapper::Instance()->TransitionToSnapshot(snapshot, SnapshotSeconds);
    }
}

std::string SceneChangeTransition::SnapshotFor(SceneTag sceneTag) const
{
    switch (sceneTag) {
    case SceneTag::Lobby:
    case SceneTag::LevelEndScreen:
    case SceneTag::MainMenu:
        return "Menu";
    case SceneTag::Game:
        return "Game";
    case SceneTag::CutScene:
        return "Cutscene";
    default:
        // Scenes without a mix of their own go back to the one heard before the cover: leaving
        // Lobby under "Menu" for BirdIsland gives "Menu" again.
        return m_previousAudioMixerSnapshot;
    }
}

void SceneChangeTransition::PlayClips(const std::string& ending)
{
    // The cover has to be active before this is called, otherwise nothing plays. "FadeIn" starts
    // the clips FadeIn, TrophyFadeIn and FXRaysFadeIn.
    if (m_transitionAnimation->ActiveSelf()) {
        m_maskAnimation->Play(ending);
        m_trophyAnimation->Play("Trophy" + ending);
        m_fxRayAnimation->Play("FXRays" + ending);
    }
}

float SceneChangeTransition::LongestClip(const std::string& ending) const
{
    // The longest counts, so that no part is cut short: lengths of 0.5, 0.8 and 0.6 would give
    // 0.8.
    return std::max({m_maskAnimation->ClipLength(ending), m_trophyAnimation->ClipLength("Trophy" + ending),
        m_fxRayAnimation->ClipLength("FXRays" + ending)});
}

Routine SceneChangeTransition::LoadSceneRoutine(SceneTag sceneTag, bool waitForSync, bool blockerOverlayEnabled)
{
    SetFadeInActiveValue(true);
    BeginChange(sceneTag, blockerOverlayEnabled);
    // On leaving a transition scene there is neither a closing animation nor a wait for one.
    if (!IsTransitionScene(SceneChanger::GetCurrentSceneTag())) {
        if (!m_skipFadeInAnimations) {
            // Must come before PlayClips, which does nothing while the cover is inactive.
            ToggleTransitionAnimationVisibility(true);
            PlayFadeInSound();
            PlayClips("FadeIn");
            m_fxRayRotationAnimation->Play("FXRaysRotation");
        }
        // In real time, since a level is often left while it is paused or slowed.
        co_await RealSeconds(m_fadeInTime);
    }
    // Waits only after the cover has had its time to close, so the player does not see the old
    // scene stand still.
    if (waitForSync) {
        co_await Until(&TournamentNetworkHandler::IsSubmissionComplete);
        if (const auto sync = SyncAfterConnectivity::Find(); sync && sceneTag == SceneTag::BirdIsland) {
            sync->CheckForSync = true;
        }
    }
    co_await Load(sceneTag);
}

Routine SceneChangeTransition::LoadBehindSpecialCover(
    SceneTag sceneTag, Ref<ISpecialTransition> cover, int transitionType)
{
    m_transitionAnimation->SetActive(false);
    BeginChange(sceneTag, false);
    cover->PlayEnter(transitionType);
    // The load starts only when the animation has ended, or at once when a transition scene is
    // being left.
    while (!IsTransitionScene(SceneChanger::GetCurrentSceneTag()) && cover->AnimationPlaying()) {
        co_await NextFrame();
    }
    co_await Load(sceneTag);
}

Routine SceneChangeTransition::LoadDadaruRavudeRoutine(
    SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled, bool waitForSync)
{
    const Ref<ISpecialTransition> cover = m_dadaruRavudeTransition;
    SetFadeInActiveValue(true);
    BeginChange(sceneTag, blockerOverlayEnabled);
    m_transitionAnimation->SetActive(false);
    // Has to be set before the scene can arrive, as OnSceneLoaded reads it then.
    m_isDadaruRavudeTransition = true;
    if (cover) {
        cover->PlayEnter(transitionType);
    }
    const std::shared_ptr<SceneLoad> load = SceneManager::LoadScene(SceneChanger::GetSceneByTag(sceneTag));
    // Lets the scene load while the cover is still closing, but keeps it from taking over before
    // the waits below are done.
    load->allowSceneActivation = false;

    const bool waitsForCover = cover && !IsTransitionScene(SceneChanger::GetCurrentSceneTag());
    // Real time keeps the limit working in a paused game: a cover started at 42.0 is waited for
    // until 52.0 at most.
    const double deadline = Time::RealtimeSinceStartup() + EnterAnimationTimeout;
    while (waitsForCover && cover->AnimationPlaying() && Time::RealtimeSinceStartup() < deadline) {
        co_await NextFrame();
    }
    // Compared with HeldProgress and not isDone, since activation is still held back.
    while (load->progress < SceneLoad::HeldProgress
        || (waitForSync && !TournamentNetworkHandler::IsSubmissionComplete())) {
        co_await NextFrame();
    }
    m_skipFadeInAnimations = false;
    load->allowSceneActivation = true;
    if (cover) {
        cover->PlayExit(transitionType);
    }
}

Routine SceneChangeTransition::Load(SceneTag sceneTag)
{
    // Spares one change at most; nothing in this class sets it again.
    m_skipFadeInAnimations = false;
    const std::shared_ptr<SceneLoad> load = SceneManager::LoadScene(SceneChanger::GetSceneByTag(sceneTag));
    // Taken before the wait: if it was 4, an arrival makes it 5 and the branch below is skipped.
    // Still 4 means that no scene came, and OnSceneLoaded is run by hand for the old one to unlock
    // the input and open the cover.
    const int arrivals = m_arrivals;
    while (!load->isDone) {
        co_await NextFrame();
    }
    // A scene that cannot be loaded leaves the old one, which must not stay behind the cover.
    if (m_arrivals == arrivals) {
        if (const Ref<Popup> blocker = PopupHost::Get<FullscreenInputBlockerPopup>()) {
            blocker->Close();
        }
        OnSceneLoaded(SceneManager::ActiveSceneName());
    }
}

Routine SceneChangeTransition::EndAfterUncovering(SceneTag sceneTag)
{
    co_await RealSeconds(m_fadeOutTime);
    // Another change may have begun during the wait and be using the cover, which then has to
    // stay. The end event for this scene is raised all the same.
    if (!m_isFadeInActive) {
        m_transitionAnimation->SetActive(false);
        SetActive(m_eggsteroidAnimation, false);
    }
    OnSceneChangeEnd.Raise(sceneTag);
}

} // namespace tarnwick
