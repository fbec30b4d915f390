#pragma once

#include "menus/lobbies/LobbyMenuPopup.h"
#include "menus/transitions/CarnivalBackgroundTransition.h"
#include "platform/core/Math.h"

namespace tarnwick {

/// The carnival's tabs down the side of the screen, one for each booth; the booth on show slides its tab out.
class DailyChallengeLobbyPopup final : public LobbyMenuPopup {
public:
    static constexpr float ActiveTabX = 50.0f;
    static constexpr float InactiveTabX = 110.0f;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;

    Ref<GameObject> DefaultButton() const { return m_birdTossButton; }
    Ref<GameObject> ShopButton() const { return m_shopButton; }
    Ref<GameObject> WheelButton() const { return m_wheelButton; }
    Ref<GameObject> VudiriRidozButton() const { return m_vudiriRidozButton; }
    Ref<GameObject> SpaceHogButton() const { return m_spaceHogButton; }
    Ref<GameObject> GetLobbyButton() override { return m_birdTossButton; }

    /// Marks the tab of the booth on show.
    void SetWheelButtonState(CarnivalTransitionView transition);
    /// One chain from the wheel's tab down to the shop's, each leading left to `selectOnLeftButton`.
    void SetExplicitNavigation(Ref<GameObject> selectOnLeftButton);
    void RestoreDefaultNavigation();

private:
    std::vector<Ref<GameObject>> Tabs() const;
    void SetTabLook(const Ref<GameObject>& tab, bool active);

    Ref<GameObject> m_birdTossButton;
    Ref<GameObject> m_shopButton;
    Ref<GameObject> m_wheelButton;
    Ref<GameObject> m_vudiriRidozButton;
    Ref<GameObject> m_spaceHogButton;
    Color m_deactiveButtonColor{0.75f, 0.72f, 0.8f, 1.0f};
};

} // namespace tarnwick
