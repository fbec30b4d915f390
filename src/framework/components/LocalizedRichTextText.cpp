#include "framework/components/LocalizedRichTextText.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(LocalizedRichTextText);

void LocalizedRichTextText::SetShortLocalizationKey(std::string_view identifier)
{
    SetLocalizationKey(identifier.empty() ? std::string() : Localization::KeyOf(identifier));
}

void LocalizedRichTextText::SetArgument(std::string_view name, const TextValue& value)
{
    if (StoreArgument(name, value)) {
        Localize();
    }
}

void LocalizedRichTextText::TryLocalizeTextOrUseGivenText(std::string_view text)
{
    SetLocalizationKey(text);
    if (Text().empty()) {
        // Without a key, a change of language leaves the text alone.
        SetLocalizationKey({});
        SetText(text);
    }
}

void LocalizedRichTextText::Awake()
{
    LocalizedLabel::Awake();
    SetRaycastTarget(false);
}

std::string LocalizedRichTextText::Adjust(std::string text) const
{
    if (!Style().upperCase || !Localizer::IsTurkish()) {
        return text;
    }
    // Turkish has a dotted and a dotless i, each with a capital of its own.
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "i", "İ"), "I", "İ"), "ı", "I");
}

} // namespace tarnwick
