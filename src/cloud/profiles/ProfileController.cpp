/*
 * Draws one profile as a row and runs the cloud work behind its buttons. Initialize decides from
 * the cloud's selected profile which of two looks the row takes, and so which buttons can be
 * reached. Selecting, saving and deleting are chains of callbacks: a connection check where a
 * profile is to be changed, then a request, then a success step or the shared error handler.
 * OnLoadingState brackets the waits for selecting and deleting, so a path that raises it with true
 * needs one that raises it with false on both outcomes.
 */
#include "cloud/profiles/ProfileController.h"

#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfilePopup.h"
#include "cloud/profiles/ProfileEditPopup.h"
#include "features/carnival/AvatarsController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "platform/Engine.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/login/LoginController.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/avatars/PlayerAvatarPopup.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "vudid/eagle/hud/ZephrokButton.h"

namespace tarnwick {
namespace {

constexpr Color SelectedRowTint{0.4117647f, 0.69803923f, 0.63529414f, 1.0f};
/// Makes room for the date below the name.
constexpr float RaisedNameY = 13.0f;

} // namespace

REGISTER_COMPONENT(ProfileController);

void ProfileController::Describe(Fields& fields)
{
    fields.Add("m_playerNameText", m_playerNameText);
    fields.Add("m_avatarImage", m_avatarImage);
    fields.Add("SelectButton", m_selectButton);
    fields.Add("EditButton", m_editButton);
    fields.Add("DeleteButton", m_deleteButton);
    fields.Add("StarsObject", m_starsObject);
    fields.Add("m_playerStarsCount", m_playerStarsCount);
    fields.Add("m_playerLastSyncDate", m_playerLastSyncDate);
    fields.Add("m_card", m_card);
    fields.Method("OnSelectClick", this, &ProfileController::OnSelectClick);
    fields.Method("OnEditClick", this, &ProfileController::OnEditClick);
    fields.Method("OnDeleteClick", this, &ProfileController::OnDeleteClick);
}

bool ProfileController::IsSelected(const PlayerInfo& profile)
{
    // Profiles are compared by OriginalName, the key that editing leaves alone, so two profiles
    // that show the same Name are still told apart. With no profile selected, no row counts as
    // selected.
    const PlayerProfilePtr selected = VuzController::Instance()->SelectedProfile();
    return selected && selected->OriginalName == profile.OriginalName;
}

void ProfileController::Initialize(const PlayerInfo& profile, Ref<PlayerProfilePopup> popup)
{
    m_profileInfo = profile;
    m_popup = popup;
    // Slashes are replaced only in the object's name: "A/B" names the object "A B", while the
    // label below keeps the text as it is.
    GetGameObject()->SetName(Strings::Replace(profile.Name, "/", " "));
    // The name is free text, so markup in it has to appear as plain characters.
    m_playerNameText->SetRichText(false);
    m_playerNameText->SetText(profile.Name);
    const std::string datePattern = Localizer::GetLocalizationByIdentifier("PLAYER_PROFILE_DATE_PATTERN").translation;
    m_playerLastSyncDate->SetText(profile.LastTimePlayed.ToLocalTime().Format(datePattern));
    m_playerStarsCount->SetText(std::to_string(profile.TotalGameStars));
    m_avatarImage->SetSprite(AvatarsHost::ShownAvatar(profile.Avatar));

    const bool isSelected = IsSelected(profile);
    m_starsObject->SetActive(!isSelected);
    m_playerLastSyncDate->GetGameObject()->SetActive(!isSelected);
    m_editButton->GetGameObject()->SetActive(isSelected);
    m_deleteButton->GetGameObject()->SetActive(isSelected);
    const Ref<RectTransform> name = RectTransform::Of(m_playerNameText);
    // The selected row hides its date, so its name sits at height 0; in other rows it is lifted to
    // 13.
    name->SetAnchoredPosition({name->AnchoredPosition().x, isSelected ? 0.0f : RaisedNameY});
    // The row's own button is switched off here, which leaves edit and delete as its targets.
    if (isSelected) {
        m_selectButton->SetTransition(Selectable::Transition::None);
        m_selectButton->SetInteractable(false);
        m_card->SetColor(SelectedRowTint);
    }
}

void ProfileController::FixNavigation(Ref<Selectable> selectOnUp, Ref<Selectable> selectOnDown)
{
    m_selectButton->SetNavigation({NavigationMode::Explicit, selectOnUp, selectOnDown});
    // The fourth and fifth values are the left and right neighbours: edit leads right to delete,
    // and delete leads back left to edit. The three buttons share the neighbours above and below,
    // whichever of them is shown.
    m_editButton->SetNavigation({NavigationMode::Explicit, selectOnUp, selectOnDown, nullptr, m_deleteButton});
    m_deleteButton->SetNavigation({NavigationMode::Explicit, selectOnUp, selectOnDown, m_editButton});
}

Ref<Button> ProfileController::GetDefaultSelectableObject() const
{
    // Depends on the button states that Initialize sets, so call it after that.
    return m_editButton->GetGameObject()->ActiveSelf() ? m_editButton : m_selectButton;
}

FailCallback ProfileController::ErrorHandler(const char* messageKey)
{
    // The row may be gone by the time a request fails, so it is tested before use, and the dialog
    // appears either way. The key is kept as a bare pointer: pass text that outlives the request,
    // as the literals below do.
    return [row = Ref(this), messageKey](const ManagedError::ErrorData& error) {
        if (row) {
            row->OnLoadingState.Raise(false);
        }
        // An error without a code compares unequal and so does not count as a storage failure.
        const bool isStorageFailure = error.errorCode == Constants::CloudErrors::NetworkPartialFailure;
        const auto chooseAgain = [] {
            // A player who still has a profile must be able to leave with it.
            const Ref<VuzController> cloud = VuzController::Instance();
            cloud->ShowProfileSelectionPopup(cloud->SelectedProfile() != nullptr);
        };
        CloudErrorDialog{.messageKey = messageKey,
            .errorCode = error.errorCode,
            .recover = chooseAgain,
            .isStorageFailure = isStorageFailure}
            .Show();
    };
}

void ProfileController::OnSelectClick()
{
    ZephrokButton::ResetAvailableAnimation();
    // The last callback, not this method, turns the loading state on, so SelectPlayer decides when
    // that happens. OnSelected or the error handler turns it off.
    VuzController::Instance()->SelectPlayer(m_profileInfo.OriginalName, Guarded(this, [this] { OnSelected(); }),
        ErrorHandler("PLAYER_PROFILE_SWITCHING_ERROR"), Guarded(this, [this] { OnLoadingState.Raise(true); }));
}

void ProfileController::OnSelected()
{
    OnLoadingState.Raise(false);
    m_popup->Close();
    NetworkProvider::ForgetPlayerState();
    TournamentNetworkHandler::FetchScoreForPlayNow();
    // Inside the loading scene an event is enough to carry on. Elsewhere that scene is loaded, so
    // the game starts up again for the new player.
    if (SceneChanger::GetCurrentSceneTag() == SceneTag::Loading) {
        LoginController::PlayerSelected.Raise();
    } else {
        SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::Loading);
    }
}

void ProfileController::OnEditClick()
{
    // The connection is checked before the editor opens and again before saving, since it can drop
    // while the player types. The result is captured by value because the reference need not
    // outlive this call.
    const auto edited = Guarded(this, [this](const PlayerInfo& result) {
        m_popup->CheckInternetAvailability(Guarded(this, [this, result] { Save(result); }));
    });
    m_popup->CheckInternetAvailability([edited, profile = m_profileInfo] {
        PopupHost::Show<ProfileEditPopup>(ProfileEditPopup::ProfileEditContent{profile, edited});
    });
}

void ProfileController::Save(const PlayerInfo& edited)
{
    const Ref<VuzController> cloud = VuzController::Instance();
    // Edit is offered on the selected row alone, so the selected profile is the one to change. It
    // has to exist when this runs.
    const PlayerProfilePtr profile = cloud->SelectedProfile();
    profile->PlayerName = edited.Name;
    profile->Avatar = edited.Avatar;

    // Saving is followed by selecting the same key again, and the row is redrawn after both have
    // succeeded. Each step has its own error message.
    const auto selectAgain = Guarded(this, [=, this] {
        cloud->SelectPlayer(edited.OriginalName, Guarded(this, [this, edited] { OnSaved(edited); }),
            ErrorHandler("PLAYER_PROFILE_SELECTING_ERROR"));
    });
    cloud->CreateOrUpdateProfile(profile, selectAgain, ErrorHandler("PLAYER_PROFILE_SAVING_ERROR"));
}

void ProfileController::OnSaved(const PlayerInfo& edited)
{
    // This also replaces m_profileInfo, so the next edit starts from the saved values.
    Initialize(edited, m_popup);
    AvatarsController::Instance()->OnInventoryUpdate();
    if (const Ref<PlayerAvatarPopup> tag = PopupHost::Get<PlayerAvatarPopup>()) {
        tag->SetComponents(edited.Name, edited.Avatar);
    }
}

void ProfileController::OnDeleteClick()
{
    // Here too the connection is checked before the question and again after the answer. The name
    // is put into a message text, so its markup is escaped rather than switched off as in the
    // row's label.
    const MessageDialogPopup::MessageDialogContent question{
        .TitleLocalizationKey = "PLAYER_PROFILE_WARNING",
        .MessageLocalizationKey = "PLAYER_PROFILE_WARNING_DELETE_PLAYER",
        .LButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
        .RButtonLocalizationKey = "PLAYER_PROFILE_DELETE",
        .RButtonCallback
        = Guarded(this, [this] { m_popup->CheckInternetAvailability(Guarded(this, [this] { Delete(); })); }),
        .Params = {{"PlayerName", RichText::Escape(m_profileInfo.Name)}},
    };
    m_popup->CheckInternetAvailability([question] { PopupHost::Show<MessageDialogPopup>(question); });
}

void ProfileController::Delete()
{
    // The popup and the event are still used after Destroy, so this relies on the row outliving
    // the callback. OnDelete comes last, when the popup has already been told to close.
    const auto deleted = Guarded(this, [this] {
        OnLoadingState.Raise(false);
        Destroy(GetGameObject());
        m_popup->Close();
        OnDelete.Raise();
    });
    OnLoadingState.Raise(true);
    VuzController::Instance()->DeleteProfile(
        m_profileInfo.OriginalName, deleted, ErrorHandler("PLAYER_PROFILE_DELETING_ERROR"));
}

} // namespace tarnwick
