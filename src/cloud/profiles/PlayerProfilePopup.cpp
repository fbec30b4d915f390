/*
 * Runs the popup in which a player picks, adds or deletes a profile. Starting it reads the
 * content, sorts the players, builds one row for each and then shows either the tutorial or the
 * default focus. Adding a player passes through a connection check, the edit popup, a second check
 * and the controller's creation, after which the new row is selected at once. `m_rows` holds the
 * rows in display order, and the gamepad navigation is rebuilt from it whenever a row is added.
 * The open state is reported to the game and to listeners through one method that ignores repeats.
 */
#include "cloud/profiles/PlayerProfilePopup.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "cloud/profiles/ProfileController.h"
#include "cloud/profiles/ProfileEditPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "server/NetworkProvider.h"
#include "server/analytics/AnalyticsController.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/views/RequiredContent.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr const char* ShowProfileSwitchTutorialKey = "ShowProfileSwitchTutorialKey";
/// Lets the press that asked for the tutorial end before the tutorial's button is there to take it.
constexpr float TutorialDelay = 0.1f;
constexpr int FramesBeforeFocus = 2;

// The selected profile comes first, then the others from the latest played to the earliest;
// players with equal keys keep their order.
void SortForDisplay(std::vector<PlayerInfo>& players)
{
    std::ranges::stable_sort(players, std::greater(), [](const PlayerInfo& player) {
        return std::pair(ProfileController::IsSelected(player), player.LastTimePlayed);
    });
}

} // namespace

REGISTER_COMPONENT(PlayerProfilePopup);

void PlayerProfilePopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_popupTitle", m_popupTitle);
    fields.Add("m_profileTemplate", m_profileTemplate);
    fields.Add("m_profilesParent", m_profilesParent);
    fields.Add("m_closeButton", m_closeButton);
    fields.Add("m_plusButton", m_plusButton);
    fields.Add("m_loadingSpinner", m_loadingSpinner);
    fields.Add("m_tutorialButton", m_tutorialButton);
    fields.Add("m_tutorialView", m_tutorialView);
    fields.Add("m_tutorialViewOkButton", m_tutorialViewOkButton);
    fields.Method("OnAddPlayerClick", this, &PlayerProfilePopup::OnAddPlayerClick);
    fields.Method("OnTutorialButtonClicked", this, &PlayerProfilePopup::OnTutorialButtonClicked);
    fields.Method("OnTutorialOkButtonClicked", this, &PlayerProfilePopup::OnTutorialOkButtonClicked);
}

void PlayerProfilePopup::OnStart()
{
    FocusInputs(true);
    m_popupTitle->SetShortLocalizationKey(VuzController::Instance()->SelectedProfile()
            ? "PLAYER_PROFILE_SELECT_OR_ADD_PLAYER"
            : "PLAYER_PROFILE_WHO_IS_PLAYING");

    PlayerProfileContent& content = RequiredContent<PlayerProfileContent>(*this);
    // Has to be set before the rows are added: the navigation and the tutorial check both read it.
    m_isClosable = content.Closable;
    m_closeButton->GetGameObject()->SetActive(m_isClosable);
    m_tutorialButton->GetGameObject()->SetActive(m_isClosable);
    m_loadingSpinner->SetActive(false);
    SetCloseWithBackButton(m_isClosable);

    SortForDisplay(content.Players);
    for (const PlayerInfo& player : content.Players) {
        // The current number of rows as index appends each row, which keeps the sorted order.
        AddProfile(player, static_cast<int>(m_rows.size()));
    }

    // Asked after the rows exist, since the answer depends on how many there are.
    if (IsTutorialDue()) {
        ShowTutorial(true);
    } else {
        if (m_isClosable) {
            AnalyticsController::SetProfileTutorialShown();
        }
        const Ref<Button> first = m_rows.empty() ? m_plusButton : m_rows.front()->GetDefaultSelectableObject();
        RoutineRunner::DoAfterFrames(
            this, [first] { EventSystemManager::SetButtonActiveForGamePad(first); }, FramesBeforeFocus);
    }
    SetOpen(true);
}

void PlayerProfilePopup::SetOpen(bool isOpen)
{
    // Closing and then destroying the popup both report it as closed; the exchange lets just the
    // first of them through, so listeners hear of each change once.
    if (std::exchange(m_isOpen, isOpen) == isOpen) {
        return;
    }
    if (const Ref<GameController> game = GameController::Find()) {
        game->IsProfileSelectionOpen = isOpen;
    }
    (isOpen ? OnProfilePopupOpened : OnProfilePopupClosed).Raise();
}

// While the tutorial is showing, the press closes that alone and the popup stays open.
bool PlayerProfilePopup::OnBackButtonPressed()
{
    if (m_tutorialView->ActiveSelf()) {
        ShowTutorial(false);
        return true;
    }
    return Popup::OnBackButtonPressed();
}

void PlayerProfilePopup::Close()
{
    Popup::Close();
    FocusInputs(false);
    SetOpen(false);
}

// Covers a popup that is destroyed without having been closed, which would otherwise leave the
// game believing that the selection is still open.
void PlayerProfilePopup::OnDestroy()
{
    SetOpen(false);
    Popup::OnDestroy();
}

// `index` must lie between 0 and the number of rows. It is applied to the transform's siblings and
// to `m_rows` alike, so that what is seen and what the navigation follows stay in the same order.
Ref<ProfileController> PlayerProfilePopup::AddProfile(const PlayerInfo& player, int index)
{
    const Ref<ProfileController> row = Instantiate(m_profileTemplate, m_profilesParent);
    row->GetTransform()->SetSiblingIndex(index);
    row->GetGameObject()->SetActive(true);
    row->Initialize(player, this);
    row->OnLoadingState.Add(this, &PlayerProfilePopup::SetLoadingState);
    row->OnDelete.Add(this, OnDeleteProfile);
    m_rows.insert(m_rows.begin() + index, row);
    // The new row changes the neighbours of those around it, so all links are set again.
    SetUpNavigation();
    return row;
}

// Needs at least one row, as it reads the front one; the call in `AddProfile` comes after the
// insertion.
void PlayerProfilePopup::SetUpNavigation()
{
    // With rows A and B in a closable popup, A lies between the close button and B, and B between
    // A and the plus button. When the popup cannot be closed, nothing lies above A.
    Ref<Selectable> above = m_isClosable ? m_closeButton : nullptr;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const bool isLast = index + 1 == m_rows.size();
        m_rows[index]->FixNavigation(above, isLast ? m_plusButton : m_rows[index + 1]->GetDefaultSelectableObject());
        above = m_rows[index]->GetDefaultSelectableObject();
    }
    const Ref<Button> first = m_rows.front()->GetDefaultSelectableObject();
    m_plusButton->SetNavigation({.mode = NavigationMode::Explicit, .up = above});
    m_closeButton->SetNavigation({.mode = NavigationMode::Explicit, .down = first, .left = m_tutorialButton});
    m_tutorialButton->SetNavigation({.mode = NavigationMode::Explicit, .down = first, .right = m_closeButton});
    // Explicit navigation without neighbours keeps the focus on this button while the tutorial is
    // shown.
    m_tutorialViewOkButton->SetNavigation({NavigationMode::Explicit});
}

/// Enlarges the focused button or, for a row's own button, the row. The list follows the focus by itself.
void PlayerProfilePopup::Update()
{
    const Ref<EventSystem> events = EventSystemManager::GetEventSystem();
    const Ref<GameObject> selected = events && events->IsNavigating() ? events->Selected() : nullptr;
    Ref<Transform> target;
    // A selection that belongs to another popup, or one made without navigating, leaves no target,
    // and the last highlight is then taken back.
    if (m_isOpen && selected && selected->GetComponentInParent<PlayerProfilePopup>() == this) {
        target = selected->GetTransform();
    }
    // Scales are touched only when the target changes, not in each frame.
    if (target == m_highlighted) {
        return;
    }
    if (m_highlighted) {
        m_highlighted->SetLocalScale(Vec3(1.0f));
    }
    m_highlighted = target;
    if (target) {
        target->SetLocalScale(Vec3(target->GetComponent<ProfileController>() ? NormHighlightScale : MaxHighlightScale));
    }
}

bool PlayerProfilePopup::IsTutorialDue() const
{
    // Due with at most one row, and only if neither the stored setting nor the start flow data
    // says that it was shown.
    return m_isClosable && m_rows.size() < 2 && KeyValueStore::GetInt(ShowProfileSwitchTutorialKey) != 1
        && !AnalyticsController::Instance()->StartFlowData().ProfileTutorialShown;
}

void PlayerProfilePopup::OnTutorialButtonClicked()
{
    RoutineRunner::DoAfterRealtimeDelay(this, TutorialDelay, [this] { ShowTutorial(true); });
}

// Hiding marks the tutorial as shown just as showing does, so `IsTutorialDue` does not ask for it
// again. The focus moves to the tutorial's button, or back to the close button.
void PlayerProfilePopup::ShowTutorial(bool show)
{
    KeyValueStore::SetInt(ShowProfileSwitchTutorialKey, 1);
    AnalyticsController::SetProfileTutorialShown();
    m_tutorialView->SetActive(show);
    EventSystemManager::SetButtonActiveForGamePad(show ? m_tutorialViewOkButton : m_closeButton);
}

void PlayerProfilePopup::OnAddPlayerClick()
{
    // The connection may be lost while the player is editing, so it is checked again before the
    // profile is created. The player is captured by value because a retry can run long after this
    // call has returned.
    const auto edited = Guarded(this,
        [this](const PlayerInfo& player) { CheckInternetAvailability([this, player] { CreateProfile(player); }); });
    CheckInternetAvailability([this, edited] {
        SetLoadingState(false);
        PopupHost::Show<ProfileEditPopup>(ProfileEditPopup::ProfileEditContent{std::nullopt, edited, true});
    });
}

// The row appears only once the controller reports success; a failure shows a dialog and leaves
// the list as it was.
void PlayerProfilePopup::CreateProfile(const PlayerInfo& player)
{
    const auto created = Guarded(this, [this, player] {
        VuzController::Instance()->BypassProfileLoads();
        // Index 0 puts the new player above all others, and the row is then selected as if it had
        // been clicked.
        AddProfile(player, 0)->OnSelectClick();
    });
    const auto failed = [](const ManagedError::ErrorData& error) {
        PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
            .TitleLocalizationKey = "PLAYER_PROFILE_ERROR",
            .MessageLocalizationKey = "PLAYER_PROFILE_CREATE_ERROR",
            .Params = {{"ErrorCode", error.errorCode.value_or(ManagedError::CodeUnknown)}},
        });
    };
    VuzController::Instance()->CreateProfile(player.OriginalName, player.Name, player.Avatar, created, failed);
}

void PlayerProfilePopup::OnDeleteProfile()
{
    NetworkProvider::ForgetPlayerState();
    SceneChanger::LoadSceneByTag(SceneTag::Loading);
}

void PlayerProfilePopup::SetLoadingState(bool state)
{
    EventSystemManager::ShowBusy(m_loadingSpinner, state);
}

// `onSuccess` runs within this call when the cloud can be used; otherwise it waits on the dialog
// and may never run. Callers must therefore put all that depends on it inside the callback.
void PlayerProfilePopup::CheckInternetAvailability(Callback<> onSuccess)
{
    const Ref<VuzController> cloud = VuzController::Instance();
    if (!InternetChecker::IsInternetReachable() || cloud->OfflineMode() || !cloud->DriveAccessible()) {
        ShowNoNetworkDialog(onSuccess);
    } else {
        onSuccess();
    }
}

void PlayerProfilePopup::ShowNoNetworkDialog(Callback<> onSuccess)
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "PLAYER_PROFILE_ERROR_NO_NETWORK",
        .MessageLocalizationKey = "PLAYER_PROFILE_WARNING_MODIFYING",
        .LButtonLocalizationKey = VuzController::Instance()->SelectedProfile() ? "PLAYER_PROFILE_TRY_AGAIN" : "",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = Guarded(this, [this, onSuccess] { TryToReconnect(onSuccess); }),
    });
}

void PlayerProfilePopup::TryToReconnect(Callback<> onSuccess)
{
    const Ref<VuzController> cloud = VuzController::Instance();
    // Still without a connection, the same dialog returns with the same action, so the player can
    // try as often as they like.
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowNoNetworkDialog(onSuccess);
        return;
    }
    if (!cloud->OfflineMode()) {
        onSuccess();
        return;
    }
    const auto reconnected = Guarded(this, [this, cloud, onSuccess] {
        // The listener is added for this one attempt. Left in place, it would pile up with each
        // retry and go on driving the spinner.
        cloud->OnLoadingState.RemoveAll(this);
        SetLoadingState(false);
        // If the cloud is still offline after the attempt, the action is dropped without another
        // dialog and the popup stays usable.
        if (!cloud->OfflineMode()) {
            onSuccess();
        }
    });
    SetLoadingState(true);
    // Added before the reconnect starts, so that loading changes raised during it reach the
    // spinner.
    cloud->OnLoadingState.Add(this, &PlayerProfilePopup::SetLoadingState);
    cloud->ReconnectNetwork(reconnected, false);
}

} // namespace tarnwick
