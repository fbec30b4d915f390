#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

/// A label that changes to the system's font for a text with any character beyond Latin Extended-A.
class FallbackFontText final : public TextLabel {
public:
    void SetText(std::string_view text) override;

private:
    std::optional<std::string> m_preferredFont;
};

/// Gives the label on its object the system's font.
class SystemFont final : public Behaviour {
private:
    void OnAwake() override;
};

} // namespace tarnwick
