#pragma once

#include "framework/runtime/SingletonBehaviour.h"
#include "platform/time/Coroutine.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextArguments.h"

#include <map>
#include <set>

namespace tarnwick {

/// Looks up every text that the player sees, in the language that the player chose.
class Localizer final : public SingletonBehaviour<Localizer, SingletonScopeGame> {
public:
    static constexpr std::string_view ENGLISH_LOCALE_ID = "en-EN";

    struct Locale {
        std::string languageCode = "en";
        std::string localeCode = "EN";

        void Describe(Fields& fields);
        /// The locale's id, such as "pt-BR".
        std::string ToString() const { return languageCode + "-" + localeCode; }
    };

    /// A locale takes its texts from a column of the topics in content/Texts/, or from a file of its own.
    struct LocalizationData {
        Locale locale;
        std::string column;
        std::string localizationFile;
        std::string localizationMetaFile;

        void Describe(Fields& fields);
    };

    struct LoadedLocalization {
        std::string localeId;
        Localization localization;
        std::optional<LocalizationMeta> localizationMeta;
    };

    struct LocaleParameters {
        std::string translation;

        /// Replaces {name}, %name% and [name] by each argument's value.
        std::string InsertArguments(const TextArguments& arguments) const;
    };

    Event<> OnLocalizationChanged;

    void Describe(Fields& fields) override;

    /// A missing text is empty, with a warning.
    static LocaleParameters GetLocalization(std::string_view key);
    /// Takes the short form of a key, such as "ERROR_GENERIC".
    static LocaleParameters GetLocalizationByIdentifier(std::string_view id);
    static bool IsArabic();
    static bool IsTurkish();

    LocaleParameters Resolve(std::string_view textId) const;
    LocaleParameters Resolve(const LoadedLocalization* loaded, std::string_view textId) const;
    const std::string& CurrentLocale() const { return m_currentLocale; }
    /// Counts the changes of language, so that a text that code has put together can tell that it is due again.
    std::uint64_t LanguageChanges() const { return m_languageChanges; }
    const std::vector<std::string>& Locales() const { return m_gameLocales; }
    const std::vector<LocalizationData>& Localizations() const { return m_localizations; }
    /// Switches to the language in the stored settings.
    void RefreshLocalization();
    /// Steps through the game's locales, whatever is stored.
    void NextLocale();
    /// Logs the characters of the current locale that no font has.
    void CheckCharacterAvailability() const;

private:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;

    /// The locale's texts, read the first time; null when it has none or they cannot be read.
    const LoadedLocalization* Loaded(const std::string& localeId);
    void LoadLocalization(const LocalizationData& data);
    std::string DetectLocale();
    void SetActiveLocalization(std::string localeId);

    std::vector<LocalizationData> m_localizations;
    std::vector<std::string> m_gameLocales;

    /// A map, whose entries stay where they are as others are read.
    std::map<std::string, LoadedLocalization> m_loadedLocalizations;
    std::set<std::string> m_triedLocales;
    const LoadedLocalization* m_activeLocalization = nullptr;
    std::string m_currentLocale;
    std::size_t m_currentGameLocale = 0;
    std::uint64_t m_languageChanges = 0;
};

/// Waits that many seconds of scaled time, or less when the language changes meanwhile: for countdowns that code
/// writes out and refreshes seldom.
Wait SecondsOrNewLanguage(double seconds);
/// The same in real seconds.
Wait RealSecondsOrNewLanguage(double seconds);

} // namespace tarnwick
