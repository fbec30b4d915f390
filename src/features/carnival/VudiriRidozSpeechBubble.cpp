/*
 * Opens and closes a speech bubble in two modes: a first-visit tutorial that steps through a list
 * of lessons, and single messages about a goal. Both modes share ShowBubble and HideBubble, and
 * m_tutorial decides whether closing leads to the next lesson or hands the gamepad focus back to a
 * button. During the tutorial the carnival's back button is hidden and the lobby's navigation is
 * rerouted; the last lesson undoes both and stores a flag for the profile.
 */
#include "features/carnival/VudiriRidozSpeechBubble.h"

#include "cloud/VuzController.h"
#include "features/carnival/VudiriRidozLevelButtonSpawner.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/lobbies/CarnivalViewButtons.h"
#include "menus/lobbies/DailyChallengeLobbyPopup.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Selectable.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(VudiriRidozSpeechBubble);

namespace {

constexpr float TutorialDelay = 0.2f;
constexpr float ScaleSeconds = 0.2f;

} // namespace

std::string VudiriRidozSpeechBubble::TutorialKey()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return "vudiriridoz_tutorial_bubble_" + (profile ? profile->OriginalName : "");
}

void VudiriRidozSpeechBubble::Describe(Fields& fields)
{
    fields.Add("m_bubble", m_bubble);
    fields.Add("m_descText", m_descText);
    fields.Add("m_nextDialogButton", m_nextDialogButton);
    fields.Add("m_downArrow", m_downArrow);
    fields.Add("m_tutorialOverlay", m_tutorialOverlay);
    fields.Add("m_tutorialDialogLocaKeys", m_tutorialDialogLocaKeys);
    fields.Add("m_goalIntroLocaKeys", m_goalIntroLocaKeys);
    fields.Method("OnHideButtonClicked", this, &VudiriRidozSpeechBubble::OnHideButtonClicked);
}

void VudiriRidozSpeechBubble::OnEnable()
{
    VudiriRidozLevelButtonSpawner::OnViewInitializedEvent->Add(this, &VudiriRidozSpeechBubble::CheckTutorial);
}

void VudiriRidozSpeechBubble::OnDisable()
{
    VudiriRidozLevelButtonSpawner::OnViewInitializedEvent->RemoveAll(this);
}

bool VudiriRidozSpeechBubble::IsVisible() const
{
    return m_bubble->ActiveSelf();
}

void VudiriRidozSpeechBubble::CheckTutorial()
{
    const std::optional<TournamentScores>& scores = TournamentNetworkHandler::CurrentTournamentScores();
    const bool played = scores && !scores->playerScores.empty();
    // Either sign of an earlier visit is enough to skip the tutorial: the stored flag, or any
    // player score in the current tournament.
    if (KeyValueStore::GetInt(TutorialKey()) != 1 && !played) {
        RoutineRunner::DoAfterRealtimeDelay(this, TutorialDelay, [this] { ShowTutorial(); });
    }
}

void VudiriRidozSpeechBubble::ShowTutorial()
{
    // Leaves before anything is changed: front() needs at least one key, and the overlay would
    // otherwise cover the view with no lesson to end it.
    if (m_tutorialDialogLocaKeys.empty()) {
        return;
    }
    m_tutorial = true;
    m_tutorialCounter = 0;
    // The arrow is worked out from m_tutorial and m_tutorialCounter, so both are set first.
    SetTutorialDownArrow();
    ShowBubble(m_tutorialDialogLocaKeys.front());
    m_tutorialOverlay->SetActive(true);
    if (const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>()) {
        buttons->SetCarnivalBackButtonVisible(false);
    }
    // The lobby's tabs lead the controller to the bubble, and the bubble back to its tab.
    const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>();
    const Ref<Selectable> next = m_nextDialogButton->GetComponentInChildren<Selectable>();
    if (lobby && next) {
        lobby->SetExplicitNavigation(m_nextDialogButton);
        const Ref<GameObject> tab = lobby->VudiriRidozButton();
        // Three directions lead nowhere. The remaining one leads to the lobby's tab, or nowhere
        // either if there is no tab.
        next->SetNavigation({NavigationMode::Explicit, nullptr, nullptr, nullptr,
            tab ? tab->GetComponentInChildren<Selectable>() : nullptr});
        m_isLobbyNavigationExplicit = true;
    }
}

void VudiriRidozSpeechBubble::RestoreLobbyNavigation()
{
    // The flag is cleared as it is read, so the end of the tutorial and OnDestroy can both call
    // this and the lobby is restored once. Navigation that was not rerouted is left alone.
    if (!std::exchange(m_isLobbyNavigationExplicit, false)) {
        return;
    }
    if (const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>()) {
        lobby->RestoreDefaultNavigation();
    }
}

void VudiriRidozSpeechBubble::OnDestroy()
{
    RestoreLobbyNavigation();
}

void VudiriRidozSpeechBubble::SetTutorialDownArrow()
{
    // With three lessons the arrow shows at counters 0 and 1 and is gone at 2, the last one.
    m_downArrow->SetActive(m_tutorial && m_tutorialCounter < std::ssize(m_tutorialDialogLocaKeys) - 1);
}

void VudiriRidozSpeechBubble::ShowBubble(const std::string& key)
{
    m_descText->SetShortLocalizationKey(key);
    // Scaled to nothing before it is activated, so the bubble does not appear at full size for a
    // moment before it grows.
    m_bubble->GetTransform()->SetLocalScale(Vec3(0.0f));
    m_bubble->SetActive(true);
    Tweens::Scale(m_bubble, Vec3(1.0f, 1.0f, 0.0f), ScaleSeconds).SetEase(Ease::OutBack);
    m_nextDialogButton->SetActive(true);
    EventSystemManager::SetButtonActiveForGamePad(m_nextDialogButton);
}

void VudiriRidozSpeechBubble::ShowRewardUnlockDescription(int goal, Ref<GameObject> button)
{
    ShowBubble(fmt::format("VUDIRIRIDOZ_UNLOCK_REWARD_{}", goal));
    // Kept until the bubble closes, when HideBubble gives this button the gamepad focus.
    m_highlightButtonAfterClose = button;
}

void VudiriRidozSpeechBubble::ShowGoalIntro(int goal, Ref<GameObject> button)
{
    // Goals count from 1, so goal 2 takes the key at index 1. A goal without a key shows nothing
    // and leaves the remembered button as it was.
    if (goal >= 1 && goal <= std::ssize(m_goalIntroLocaKeys)) {
        ShowBubble(m_goalIntroLocaKeys[static_cast<std::size_t>(goal - 1)]);
        m_highlightButtonAfterClose = button;
    }
}

void VudiriRidozSpeechBubble::OnHideButtonClicked()
{
    // Clicks during the closing tween are dropped; in the tutorial a second one would skip a
    // lesson.
    if (m_isHiding) {
        return;
    }
    HideBubble(m_tutorial ? std::function<void()>([this] { NextTutorialStep(); }) : nullptr);
}

void VudiriRidozSpeechBubble::HideBubble(std::function<void()> onHidden)
{
    m_isHiding = true;
    Tweens::Scale(m_bubble, Vec3(0.0f), ScaleSeconds).SetEase(Ease::InBack).OnComplete(this, [this, onHidden] {
        // The bubble is switched off and m_isHiding cleared before onHidden runs, because
        // NextTutorialStep shows the bubble again at once. In the other order the new lesson would
        // be hidden straight away.
        m_bubble->SetActive(false);
        m_isHiding = false;
        if (onHidden) {
            onHidden();
        }
    });
    // A single message gives the focus back while the bubble is still shrinking. In the tutorial
    // the button stays, since the next lesson needs it.
    if (!m_tutorial) {
        m_nextDialogButton->SetActive(false);
        EventSystemManager::SetButtonActiveForGamePad(m_highlightButtonAfterClose);
    }
}

void VudiriRidozSpeechBubble::NextTutorialStep()
{
    ++m_tutorialCounter;
    // With three lessons the counter shows those at 1 and 2, and at 3 falls through to the ending
    // below.
    if (m_tutorialCounter < std::ssize(m_tutorialDialogLocaKeys)) {
        ShowBubble(m_tutorialDialogLocaKeys[static_cast<std::size_t>(m_tutorialCounter)]);
        SetTutorialDownArrow();
        return;
    }
    if (const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>()) {
        buttons->SetCarnivalBackButtonVisible(true);
    }
    m_tutorialOverlay->SetActive(false);
    m_nextDialogButton->SetActive(false);
    m_tutorial = false;
    if (const Ref<OpenVudiriRidozButton> tab = GameObject::FindObjectOfType<OpenVudiriRidozButton>()) {
        EventSystemManager::SetButtonActiveForGamePad(tab->GetGameObject());
    }
    RestoreLobbyNavigation();
    // Written only after the last lesson, so a tutorial broken off halfway can start again on a
    // later visit.
    KeyValueStore::SetInt(TutorialKey(), 1);
}

// Removes just the overlay; the lesson counter and the bubble are untouched.
void VudiriRidozSpeechBubble::HideTutorialOverlay()
{
    m_tutorialOverlay->SetActive(false);
}

} // namespace tarnwick
