#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class LocalizedRichTextText;

/// Asks the player to accept the terms before the first login, and again when they have changed.
class LegalTermsPopup final : public Popup {
public:
    static constexpr int TermsVersion = 2;

    struct LegalTermsContent {
        std::function<void()> ResultCallback;
    };

    static bool ShouldShow();
    static bool HasPreviouslyAccepted();

    void Describe(Fields& fields) override;
    void OnOkButtonClick();
    void OnTermsButtonClick();

private:
    void OnStart() override;

    Ref<LocalizedRichTextText> m_description;
    std::function<void()> m_resultCallback;
};

} // namespace tarnwick
