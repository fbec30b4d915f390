#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

class LocalizedRichTextText;

/// Tells where to get help.
class SupportPopup final : public MenuDialog {
public:
    static std::string SupportURL();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void Close_PopUp() { Close(); }
    void InputModeChanged();

private:
    void OnStart() override;

    Ref<LocalizedRichTextText> m_urlText;
    Ref<GameObject> m_close;
};

/// The invitation to the players' community.
class DiscordPopup final : public MenuDialog {
public:
    /// Players who reach this episode are invited.
    static constexpr int InvitationEpisodeId = 2;

    static std::string DiscordURL();
    /// Once for each profile, and only when there is an address to go to.
    static void MayShowPopup();

    void Describe(Fields& fields) override;
    void Close() override;
    void OnDiscordButtonClick();
    Ref<GameObject> GetCloseButton() const { return m_closeButton; }

private:
    void OnStart() override;

    Ref<LocalizedRichTextText> m_urlText;
    Ref<GameObject> m_closeButton;
    Ref<GameObject> m_discordButton;
    Ref<GameObject> m_tvOsView;
    Ref<GameObject> m_genericView;
};

} // namespace tarnwick
