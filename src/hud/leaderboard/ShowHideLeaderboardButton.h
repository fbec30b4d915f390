#pragma once

#include "platform/ui/Selectable.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// The tab that opens and closes the leaderboard.
class ShowHideLeaderboardButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    Ref<Button> ArrowButton() const { return GetButton(); }
    void SetButtonVisuals(bool isOpen);
    void SetButtonNavigationType(NavigationMode mode);
    /// Makes that button the only way on from here.
    void SetDownNavigation(Ref<Button> below);

private:
    Ref<GameObject> m_arrowOpen;
    Ref<GameObject> m_arrowClose;
};

} // namespace tarnwick
