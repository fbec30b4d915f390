#pragma once

#include "menus/common/MenuDialog.h"
#include "platform/core/Version.h"

namespace tarnwick {

class TextLabel;

/// Tells each profile once what an update has brought.
class WhatsNewPopup final : public MenuDialog {
public:
    /// The release that the text describes; it moves with new content.
    static constexpr Version ContentVersion{4, 8};

    static bool ShouldShow();
    /// Holds for the next opening only.
    static void SetHidePlayNow(bool hide);

    void Describe(Fields& fields) override;
    void Close() override;

    Ref<GameObject> GetCheckButton() const { return m_checkButton; }

private:
    void OnStart() override;
    void UpdateTextParagraphSize();
    void InputModeChanged();

    Ref<GameObject> m_checkButton;
    Ref<GameObject> m_playNowButton;
    Ref<TextLabel> m_text;
};

} // namespace tarnwick
