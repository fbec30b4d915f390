#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

/// Asks whether to leave the game. Its buttons get their actions from the template.
class ExitGamePromptPopup final : public MenuDialog {
public:
    /// Shows it, and announces that.
    static void Open();

    void Describe(Fields& fields) override;
    void Close() override;

    Ref<GameObject> GetConfirmButton() const { return m_ConfirmBtn; }

private:
    void OnStart() override { BeginModal(); }

    Ref<GameObject> m_ConfirmBtn;
};

} // namespace tarnwick
