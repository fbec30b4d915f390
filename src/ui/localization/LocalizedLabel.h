#pragma once

#include "platform/ui/TextLabel.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

/// A label that shows the translation of a key, with named arguments, and follows the language.
/// One without a key keeps whatever text it is given.
class LocalizedLabel : public TextLabel {
public:
    struct Argument {
        std::string name;
        std::string value;

        void Describe(Fields& fields);
    };

    /// Content gives the full key as "m_key", or the identifier as "key".
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::string& LocalizationKey() const { return m_key; }
    /// An empty key clears the text.
    void SetLocalizationKey(std::string_view key);
    Localizer::LocaleParameters GetLocalization() const;
    TextArguments GetArguments() const;
    void Localize();

protected:
    void Awake() override;

    /// False, with an error, when the template declares no such argument.
    bool StoreArgument(std::string_view name, const TextValue& value);
    /// A last change to a translation before it is shown.
    virtual std::string Adjust(std::string text) const { return text; }

private:
    std::string m_key;
    std::string m_identifier;
    std::vector<Argument> m_arguments;
};

/// A localised label whose arguments show at its next localisation.
class LocalizedText final : public LocalizedLabel {
public:
    void SetArgument(std::string_view name, const TextValue& value) { StoreArgument(name, value); }
};

} // namespace tarnwick
