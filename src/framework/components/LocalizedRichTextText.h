#pragma once

#include "ui/localization/LocalizedLabel.h"

namespace tarnwick {

/// The label of the game's screens. It lets the pointer through.
class LocalizedRichTextText final : public LocalizedLabel {
public:
    /// Takes a text identifier, such as "ERROR_GENERIC"; an empty one clears the text.
    void SetShortLocalizationKey(std::string_view identifier);
    /// The value is read as markup: escape what a player typed.
    void SetArgument(std::string_view name, const TextValue& value);
    /// Uses the text as a full key, and shows the text itself when there is no such key.
    void TryLocalizeTextOrUseGivenText(std::string_view text);
    /// The key is kept, so that the next change of language brings its translation back.
    void SetTextWithoutLocalizing(std::string_view text) { SetText(text); }

private:
    void Awake() override;
    std::string Adjust(std::string text) const override;
};

} // namespace tarnwick
