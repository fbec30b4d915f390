/*
 * Holds the code of the lobby's small popups, chiefly the loading one. That popup draws its
 * progress from events that the caller passes by pointer in the content table, and closes itself
 * when the completion event fires.
 */
#include "menus/lobbies/SmallLobbyPopups.h"

#include "platform/Engine.h"
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(BackToMainLobbyPopup);
REGISTER_COMPONENT(DailyChallengeButtonPopup);
REGISTER_COMPONENT(ContentLoadingPopup);
REGISTER_COMPONENT(MirrorWorldsEffectTogglePopup);

namespace {

int MaximumOf(const std::any* value)
{
    // For a list of states the highest value counts, not the number of entries: 0, 1 and 5 give 5.
    // The list must not be empty.
    if (const auto* states = std::any_cast<std::span<const EnumEntry>>(value)) {
        return std::ranges::max(*states, {}, &EnumEntry::value).value;
    }
    // A missing entry or one of another type gives 0.
    const int* number = std::any_cast<int>(value);
    return number != nullptr ? *number : 0;
}

} // namespace

void ContentLoadingPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_loadingStateProgressBar", m_loadingStateProgressBar);
}

void ContentLoadingPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    RunCallback(AddComponentKey, GetGameObject());
    Event<>* complete = GetContentValue<Event<>*>(LoadingStateCompleteKey);
    // Without a completion event the popup sets up no progress bar and must be closed from
    // outside.
    if (complete == nullptr) {
        return;
    }
    complete->Add(this, &ContentLoadingPopup::OnLoadingComplete);
    if (Event<int>* progress = GetContentValue<Event<int>*>(LoadingStateProgressKey)) {
        m_loadingStateProgressBar->Initialize(MaximumOf(GetContent<ContentTable>()->Find(LoadingStateMaxKey)),
            GetContentValue<int>(LoadingStateCurrentKey), *progress,
            GetContentValue<Event<float>*>(LoadingSubStateProgressKey));
    }
}

void ContentLoadingPopup::OnLoadingComplete()
{
    Close();
    std::exchange(m_onCompleteCallback, nullptr)();
}

void MirrorWorldsEffectTogglePopup::Describe(Fields& fields)
{
    MenuDialog::Describe(fields);
    fields.Add("okButton", okButton);
    fields.Method("OnClickConfirm", this, &MirrorWorldsEffectTogglePopup::OnClickConfirm);
}

} // namespace tarnwick
