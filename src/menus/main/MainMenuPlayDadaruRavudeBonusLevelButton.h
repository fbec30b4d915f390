#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class RectTransform;

/// Leads from the main menu to the daily levels of the golden island, with its badge placed over another button.
class MainMenuPlayDadaruRavudeBonusLevelButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;

    Ref<RectTransform> m_notificationRoot;
    /// Where the badge goes, once the layout has settled.
    Ref<RectTransform> m_matchPosition;
};

} // namespace tarnwick
