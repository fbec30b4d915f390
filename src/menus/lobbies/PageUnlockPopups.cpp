/*
 * Runs three announcement popups, two of which play an unlock clip. Those two turn the input
 * module off, start the clip by enabling its animator, and turn input on again once the clip has
 * called back and the steps after it are done. The golden eggs' popup can also appear merely to
 * say that the page is locked, and it remembers whether the page was opened so that closing can
 * send the focus to the right place. The carnival popup plays no clip and only fills in its text
 * and runs a callback on closing.
 */
#include "menus/lobbies/PageUnlockPopups.h"

#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "menus/lobbies/ProfileSetting.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "ui/effects/SmokeBursts.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/transition/SceneChangeTransition.h"
#include "view/input/InputManager.h"

#include <utility>

namespace tarnwick {

REGISTER_COMPONENT(BeakImpactPage2UnlockPopup);
REGISTER_COMPONENT(GoldenEggsPage3UnlockPopup);
REGISTER_COMPONENT(CarnivalIntroductionPopup);

namespace {

// Used twice in the unlock: the lock vanishes 0.75 seconds into the smoke, and the smoke is
// destroyed after 1.5.
constexpr float SmokeStepSeconds = 0.75f;

void StartUnlockClip(Animator& animator)
{
    animator.SetEnabled(true);
    AudioWrapper::Instance()->PostEvent("SFX/UI/UnlockEpisode");
}

} // namespace

void BeakImpactPage2UnlockPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_goButton", m_goButton);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_goLaterContainer", m_goLaterContainer);
    fields.Add("m_okContainer", m_okContainer);
    fields.Add("m_animator", m_animator);
    fields.Method("AnimationComplete", this, &BeakImpactPage2UnlockPopup::AnimationComplete);
}

void BeakImpactPage2UnlockPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Decided once here and kept, because AnimationComplete needs the same answer to pick the
    // button that gets the focus.
    m_onBeakImpactLevelSelect
        = BirdIslandController::IsBeakImpact() && SceneChanger::GetCurrentSceneTag() == SceneTag::BirdIsland;
    // The player is already looking at the level select, so the new page is brought up behind the
    // popup and there is nowhere to go: a plain OK replaces the choice between going and later.
    if (m_onBeakImpactLevelSelect) {
        BirdIslandLevelButtonSpawner::Instance()->ActivatePageForBeakImpact2();
    }
    m_okContainer->SetActive(m_onBeakImpactLevelSelect);
    m_goLaterContainer->SetActive(!m_onBeakImpactLevelSelect);
    PlayUnlockAnimation();
}

void BeakImpactPage2UnlockPopup::PlayUnlockAnimation()
{
    // Input stays off until AnimationComplete turns it on, so a clip without that call would leave
    // the player unable to press anything.
    EventSystemManager::SetStateOfInputModule(false);
    StartUnlockClip(*m_animator);
}

void BeakImpactPage2UnlockPopup::AnimationComplete()
{
    EventSystemManager::SetStateOfInputModule(true);
    // The button must be the one in the container that Init left visible.
    EventSystemManager::SetButtonActiveForGamePad(m_onBeakImpactLevelSelect ? m_okButton : m_goButton);
    OnAnimationCompleteCallback();
}

void BeakImpactPage2UnlockPopup::Close()
{
    Popup::Close();
    // The callback is taken out of the member before it runs, so it runs at most once, and a new
    // one set by the handler itself is not wiped afterwards.
    std::exchange(OnCloseCallback, nullptr)();
}

void GoldenEggsPage3UnlockPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_lock", m_lock);
    fields.Add("m_smokePrefab", m_smokePrefab);
    fields.Add("m_startDelay", m_startDelay);
    fields.Add("m_animator", m_animator);
    fields.Method("OnLockShakeComplete", this, &GoldenEggsPage3UnlockPopup::OnLockShakeComplete);
}

void GoldenEggsPage3UnlockPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // The spawner's flag decides between opening the page and only saying that it is locked.
    // UnlockRoutine clears it at the end.
    if (GoldenEggsButtonSpawner::PlayLastPageAnimation()) {
        PlayUnlockAnimation();
    } else {
        StartRoutine(ShowLocked());
    }
}

bool GoldenEggsPage3UnlockPopup::OnBackButtonPressed()
{
    Close();
    return true;
}

void GoldenEggsPage3UnlockPopup::Close()
{
    // The focus goes back to the eggs, and to the last page once it has opened.
    if (const Ref<GoldenEggsButtonSpawner> spawner = GoldenEggsButtonSpawner::Find()) {
        // True only after UnlockRoutine has finished; a popup that showed the locked page skips
        // this.
        if (m_animationPlayed) {
            if (const Ref<GameObject> dummy = spawner->DummyButton()) {
                dummy->SetActive(false);
            }
            spawner->ActivateNavigationToLastPage();
            // A gamepad brings the page into view by selecting its first egg.
            const Ref<InputManager> input = InputManager::Find();
            // Without an input manager the page is turned as it is for touch.
            if (!input || input->InputMode() == InputMode::Touch) {
                spawner->GotoPage(GoldenEggsButtonSpawner::HolidayCalendarPage);
            }
        }
        const Ref<GameObject> focus
            = m_animationPlayed ? spawner->PostHolidayHighlightable() : spawner->PreHolidayHighlightable();
        // If the wanted egg does not exist, the spawner's default level takes the focus instead.
        SetPreviousSelectedSceneObject(focus ? focus : spawner->GetLevelForDefaultSelection());
    }
    Popup::Close();
}

Routine GoldenEggsPage3UnlockPopup::ShowLocked()
{
    // The transition is looked at one frame after Init, and any still active is hidden before the
    // button gets the focus.
    co_await NextFrame();
    if (SceneChangeTransition::Instance()->IsTransitionAnimationActive()) {
        SceneChangeTransition::Instance()->HideTransitionAnimation();
    }
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
}

void GoldenEggsPage3UnlockPopup::PlayUnlockAnimation()
{
    EventSystemManager::SetStateOfInputModule(false);
    m_smokeEffect = Instantiate(m_smokePrefab, GetTransform());
    // Set before the clip can start, since OnLockShakeComplete does nothing without both this flag
    // and the smoke made above.
    m_isUnlockPending = true;
    StartRoutine(ShakeLock());
}

Routine GoldenEggsPage3UnlockPopup::ShakeLock()
{
    co_await RealSeconds(m_startDelay);
    StartUnlockClip(*m_animator);
}

void GoldenEggsPage3UnlockPopup::OnLockShakeComplete()
{
    // A replayed clip calls again once the smoke has gone; the page opens once.
    if (std::exchange(m_isUnlockPending, false) && m_smokeEffect) {
        StartRoutine(UnlockRoutine());
    }
}

Routine GoldenEggsPage3UnlockPopup::UnlockRoutine()
{
    m_smokeEffect->PlayParticles(false, 1.0f);
    co_await RealSeconds(SmokeStepSeconds);
    // The lock is removed while the smoke is still playing, so that its disappearance is covered.
    m_lock->SetActive(false);
    co_await RealSeconds(SmokeStepSeconds);
    Destroy(m_smokeEffect->GetGameObject());
    // The request stays set until the smoke has gone; from here on Init would show the page as
    // locked text rather than play the opening.
    GoldenEggsButtonSpawner::SetPlayLastPageAnimation(false);
    if (const Ref<GoldenEggsButtonSpawner> spawner = GoldenEggsButtonSpawner::Find()) {
        spawner->SetLastPageActive();
        spawner->ActivateNavigationToLastPage();
    }
    // From here on Close treats the last page as open and sends the focus there.
    m_animationPlayed = true;
    EventSystemManager::SetStateOfInputModule(true);
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
}

void CarnivalIntroductionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_closeButton", m_closeButton);
    fields.Add("m_descText2", m_descText2);
}

void CarnivalIntroductionPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The content must be read before it is moved into Popup::Init below. Content of another type
    // leaves m_onClosed as it was.
    if (const auto* onClosed = std::any_cast<std::function<void()>>(&content)) {
        m_onClosed = *onClosed;
    }
    Popup::Init(host, std::move(content));
    EventSystemManager::SetButtonActiveForGamePad(m_closeButton);
    if (const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find()) {
        SetLevelCount(dailyChallenge->DailyChallengeLevelsCount());
    }
}

void CarnivalIntroductionPopup::SetLevelCount(int levels)
{
    m_descText2->SetArgument("Levels", levels);
}

void CarnivalIntroductionPopup::Close()
{
    Popup::Close();
    std::exchange(m_onClosed, nullptr)();
}

} // namespace tarnwick
