#pragma once

#include "cloud/profiles/PlayerInfo.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "server/ManagedError.h"

namespace tarnwick {

class Button;
class Image;
class PlayerProfilePopup;
class Selectable;
class TextLabel;

/// One row of the profile list. Another player's row selects that player; one's own offers editing and deleting.
class ProfileController final : public Component {
public:
    /// Raised with true while the row waits for the cloud.
    Event<bool> OnLoadingState;
    Event<> OnDelete;

    static bool IsSelected(const PlayerInfo& profile);

    void Describe(Fields& fields) override;
    void Initialize(const PlayerInfo& profile, Ref<PlayerProfilePopup> popup);
    void FixNavigation(Ref<Selectable> selectOnUp, Ref<Selectable> selectOnDown);
    Ref<Button> GetDefaultSelectableObject() const;

    void OnSelectClick();
    void OnEditClick();
    void OnDeleteClick();

private:
    void OnSelected();
    void Save(const PlayerInfo& edited);
    void OnSaved(const PlayerInfo& edited);
    void Delete();
    FailCallback ErrorHandler(const char* messageKey);

    Ref<TextLabel> m_playerNameText;
    Ref<Image> m_avatarImage;
    Ref<Button> m_selectButton;
    Ref<Button> m_editButton;
    Ref<Button> m_deleteButton;
    Ref<GameObject> m_starsObject;
    Ref<TextLabel> m_playerStarsCount;
    Ref<TextLabel> m_playerLastSyncDate;
    Ref<Image> m_card;

    PlayerInfo m_profileInfo;
    Ref<PlayerProfilePopup> m_popup;
};

} // namespace tarnwick
