/*
 * Keeps a label's text in step with the current language. The key comes from content or from
 * SetLocalizationKey, and Localize turns it into text: it looks up the translation, fills in the
 * stored arguments and lets Adjust make the last change. Awake runs this once and then subscribes
 * it to the localizer's change event.
 */
#include "ui/localization/LocalizedLabel.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(LocalizedText);

void LocalizedLabel::Argument::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("value", value);
}

void LocalizedLabel::Describe(Fields& fields)
{
    TextLabel::Describe(fields);
    fields.Add("m_key", m_key);
    fields.Add("key", m_identifier);
    fields.Add("m_arguments", m_arguments);
}

void LocalizedLabel::OnLoaded()
{
    TextLabel::OnLoaded();
    if (!m_identifier.empty()) {
        // The short form is expanded and emptied, so a second load leaves the key alone; where
        // content gives both forms, this one replaces m_key.
        m_key = Localization::KeyOf(std::exchange(m_identifier, {}));
    }
}

void LocalizedLabel::SetLocalizationKey(std::string_view key)
{
    if (key != m_key) {
        m_key = key;
        // Localize does not touch the text when the key is empty, so the old text has to go first.
        SetText({});
        Localize();
    }
}

Localizer::LocaleParameters LocalizedLabel::GetLocalization() const
{
    return Localizer::GetLocalization(m_key);
}

TextArguments LocalizedLabel::GetArguments() const
{
    TextArguments arguments;
    for (const Argument& argument : m_arguments) {
        if (arguments.contains(argument.name)) {
            // The first argument of a name keeps its value.
            Log::Warning("Duplicate argument name: {}", argument.name);
        } else {
            arguments[argument.name] = argument.value;
        }
    }
    return arguments;
}

void LocalizedLabel::Localize()
{
    TextStyle style = Style();
    style.rightToLeft = Localizer::IsArabic();
    const Ref<Localizer> localizer = Localizer::Instance();
    style.language = localizer ? localizer->CurrentLocale() : std::string();
    SetStyle(style);
    if (!m_key.empty()) {
        SetText(Adjust(GetLocalization().InsertArguments(GetArguments())));
    }
}

void LocalizedLabel::Awake()
{
    Localize();
    if (const Ref<Localizer> localizer = Localizer::Instance()) {
        localizer->OnLocalizationChanged.Add(this, &LocalizedLabel::Localize);
    }
}

bool LocalizedLabel::StoreArgument(std::string_view name, const TextValue& value)
{
    const auto argument = std::ranges::find(m_arguments, name, &Argument::name);
    if (argument == m_arguments.end()) {
        Log::Error("LocalizedText: Invalid argument name: {}", name);
        return false;
    }
    // Only the stored value changes; the shown text follows at the next Localize.
    argument->value = value.text;
    return true;
}

} // namespace tarnwick
