/*
 * Lets the player type a name and pick an avatar, for a new profile or an existing one, and
 * returns both as a PlayerInfo. OnStart fills the inputs from the content and starts building the
 * avatar grid; once the grid reports that it is ready, SetUpNavigation links its toggles with the
 * buttons around it. Saving gathers the result, closes the popup and then passes the result on, to
 * the opener's callback first and to the static event second.
 */
#include "cloud/profiles/ProfileEditPopup.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/avatars/AvatarsList.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/views/RequiredContent.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int SmallestNumberLimit = 10000;
/// So many more numbers than profiles that a free one is found at once.
constexpr int NumbersPerProfile = 10;

} // namespace

REGISTER_COMPONENT(ProfileEditPopup);

void ProfileEditPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_playerNameInput", m_playerNameInput);
    fields.Add("m_avatarsList", m_avatarsList);
    fields.Add("m_renameButton", m_renameButton);
    fields.Add("m_saveButton", m_saveButton);
    fields.Add("m_closeButton", m_closeButton);
    fields.Method("OnSaveButtonClick", this, &ProfileEditPopup::OnSaveButtonClick);
    fields.Method("OnRenameButtonClick", this, &ProfileEditPopup::OnRenameButtonClick);
    fields.Method("OnEditNameDone", this, &ProfileEditPopup::OnEditNameDone);
}

std::string ProfileEditPopup::GenerateUniqueName()
{
    const PlayerProfiles& profiles = VuzController::Instance()->ListedProfiles();
    int limit = SmallestNumberLimit;
    // With 1000 profiles the limit of 10000 still holds; with 1001 the product is 10010, so the
    // limit becomes 100000.
    while (limit < std::ssize(profiles) * NumbersPerProfile) {
        limit *= NumbersPerProfile;
    }
    while (true) {
        std::string name = fmt::format("Player {}", Random::Range(1, limit));
        if (std::ranges::count(profiles, name, &PlayerProfile::OriginalName) == 0) {
            return name;
        }
    }
}

void ProfileEditPopup::OnStart()
{
    FocusInputs(true);
    const ProfileEditContent& content = RequiredContent<ProfileEditContent>(*this);
    m_resultCallback = content.ResultCallback;
    // An existing profile keeps its key whatever name is typed. A new one gets a generated key
    // that also serves as the suggested name.
    m_originalName = content.PlayerInfo ? content.PlayerInfo->OriginalName : GenerateUniqueName();
    m_playerNameInput->SetText(content.PlayerInfo ? content.PlayerInfo->Name : m_originalName);

    m_avatarsList->AvatarName = content.PlayerInfo ? content.PlayerInfo->Avatar : "";
    m_avatarsList->IsAddProfile = content.AddProfile;
    // The settings and the subscription come before Build, so the ready event is not missed even
    // if it is raised at once.
    m_avatarsList->OnAvatarsReady.Add(this, &ProfileEditPopup::SetUpNavigation);
    m_avatarsList->Build();
    EventSystemManager::SetButtonActiveForGamePad(m_renameButton);
}

void ProfileEditPopup::SetUpNavigation()
{
    const auto& items = m_avatarsList->AvatarObjects;
    const int columns = m_avatarsList->GetComponentInChildren<GridLayoutGroup>()->ConstraintCount();
    // With 4 columns and 10 avatars, item 5 leads up to 1 and down to 9. Item 2 would need -2
    // above it and so leads to the rename button; item 7 would need 11 below it and so leads to
    // the save button.
    const auto toggleOr = [&](int index, Ref<Selectable> beyond) -> Ref<Selectable> {
        return index >= 0 && index < std::ssize(items)
            ? Ref<Selectable>(items[static_cast<std::size_t>(index)]->GetToggle())
            : beyond;
    };
    for (int index = 0; index < std::ssize(items); ++index) {
        const Ref<Toggle> toggle = items[static_cast<std::size_t>(index)]->GetToggle();
        toggle->SetNavigation({NavigationMode::Explicit, toggleOr(index - columns, m_renameButton),
            toggleOr(index + columns, m_saveButton), toggleOr(index - 1, nullptr), toggleOr(index + 1, nullptr)});
        toggle->onValueChanged.Add(this, [this, toggle] { ToggleStateChanged(toggle); });
        // Called once by hand, because a toggle that is already on raises no change. For those
        // that are off it does nothing.
        ToggleStateChanged(toggle);
    }
    m_closeButton->SetNavigation({.mode = NavigationMode::Explicit, .down = m_renameButton});
}

void ProfileEditPopup::ToggleStateChanged(Ref<Toggle> change)
{
    if (change->IsOn()) {
        m_renameButton->SetNavigation({NavigationMode::Explicit, m_closeButton, change});
        m_saveButton->SetNavigation({NavigationMode::Explicit, change});
    }
}

void ProfileEditPopup::OnSaveButtonClick()
{
    // A second click while the popup is closing would deliver the result twice.
    if (IsDisappearing()) {
        return;
    }
    const PlayerInfo result{m_originalName, m_playerNameInput->Text(),
        m_avatarsList->GetSelectedAvatar().value_or(AvatarsHost::GetDefaultAvatarName()), WallClock::UtcNow()};
    Close();
    m_resultCallback(result);
    OnProfileEditCallback.Raise(result);
}

void ProfileEditPopup::OnRenameButtonClick()
{
    m_playerNameInput->Select();
    m_playerNameInput->ActivateInputField();
}

void ProfileEditPopup::OnEditNameDone()
{
    m_playerNameInput->DeactivateInputField();
    // While the event system is still moving the selection, no second change may be started from
    // here.
    if (!EventSystemManager::GetEventSystem()->AlreadySelecting()) {
        EventSystemManager::SetButtonActiveForGamePad(m_renameButton);
    }
}

void ProfileEditPopup::Close()
{
    // The counterpart of the call in OnStart; closing by a way that bypasses this override would
    // leave it out.
    FocusInputs(false);
    Popup::Close();
}

} // namespace tarnwick
