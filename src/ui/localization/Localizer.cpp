/*
 * Picks the game's locale from the stored settings, reads its texts on demand and answers lookups
 * from them. The stored language and region pass through DetectLocale, which maps them to a locale
 * of the game and falls back to English; SetActiveLocalization then makes its texts current and
 * raises the change event that labels listen to. Static lookups end in Resolve, which yields empty
 * text when it finds none. The count of language changes lets waiting coroutines end early after a
 * switch.
 */
#include "ui/localization/Localizer.h"

#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/text/FontCoverage.h"
#include "platform/text/TextStyle.h"

#include <set>

namespace tarnwick {

REGISTER_COMPONENT(Localizer);

namespace {

/// The regions whose Spanish is that of Latin America.
constexpr std::string_view LatinSpainVariants[] = {"419", "AR", "BO", "CL", "CO", "CP", "CR", "DO", "EC", "SV", "GT",
    "HN", "MX", "NI", "PA", "PY", "PE", "PR", "UY", "VE", "US"};

/// The languages that have one locale, whatever the region.
constexpr std::string_view SingleLocales[]
    = {"ko-KR", "it-IT", "tr-TR", "ru-RU", "fr-FR", "de-DE", "fi-FI", "ar-EG", "nl-NL", "ja-JP"};

Localizer::Locale StoredLocale()
{
    const Ref<SettingsManager> settings = SettingsManager::Find();
    if (!settings) {
        return {};
    }
    const Localizer::Locale stored{
        settings->GetString(SettingsManager::Setting::Language), settings->GetString(SettingsManager::Setting::Locale)};
    // Language and region count only as a pair: if either is empty, both fall back to the
    // defaults, en-EN.
    return stored.languageCode.empty() || stored.localeCode.empty() ? Localizer::Locale() : stored;
}

// Maps a stored locale to one of the game's ids. Chinese keeps its region and so does pt-BR, es-MX
// becomes es-419, de-AT becomes de-DE, and what matches nothing, such as pt-PT, becomes en-EN.
std::string GameLocaleOf(const Localizer::Locale& locale)
{
    if (locale.languageCode == "zh" || locale.ToString() == "pt-BR") {
        return locale.ToString();
    }
    if (locale.languageCode == "es") {
        return std::ranges::count(LatinSpainVariants, locale.localeCode) > 0 ? "es-419" : "es-ES";
    }
    for (const std::string_view id : SingleLocales) {
        // The hyphen makes the whole language code match, not just its first letters.
        if (id.starts_with(locale.languageCode + "-")) {
            return std::string(id);
        }
    }
    return std::string(Localizer::ENGLISH_LOCALE_ID);
}

void CollectMissingCharacters(const Json& node, const std::string& path, std::set<char32_t>& missing)
{
    if (node.IsObject()) {
        for (const auto& [name, child] : node.Members()) {
            // The path is joined with slashes, so the log names a text by the same id that
            // GetString takes.
            CollectMissingCharacters(child, path.empty() ? name : path + "/" + name, missing);
        }
    } else if (const std::u32string lacking = MissingCharacters(node.IsString() ? node.AsString() : "");
               !lacking.empty()) {
        Log::Info("Localization string {} uses characters not found in fonts", path);
        missing.insert(lacking.begin(), lacking.end());
    }
}

} // namespace

void Localizer::Locale::Describe(Fields& fields)
{
    fields.Add("languageCode", languageCode);
    fields.Add("localeCode", localeCode);
}

void Localizer::LocalizationData::Describe(Fields& fields)
{
    fields.Add("locale", locale);
    fields.Add("column", column);
    fields.Add("localizationFile", localizationFile);
    fields.Add("localizationMetaFile", localizationMetaFile);
}

std::string Localizer::LocaleParameters::InsertArguments(const TextArguments& arguments) const
{
    std::string text = translation;
    for (const auto& [name, value] : arguments) {
        // With count = 3, both "{count} left" and "%count% left" become "3 left"; a placeholder
        // that no argument names stays as written.
        for (const std::string& placeholder : {"{" + name + "}", "%" + name + "%", "[" + name + "]"}) {
            text = Strings::Replace(text, placeholder, value.text);
        }
    }
    return text;
}

void Localizer::Describe(Fields& fields)
{
    fields.Add("m_localizations", m_localizations);
    fields.Add("m_gameLocales", m_gameLocales);
}

Localizer::LocaleParameters Localizer::GetLocalization(std::string_view key)
{
    const Ref<Localizer> localizer = Instance();
    return localizer ? localizer->Resolve(key) : LocaleParameters();
}

Localizer::LocaleParameters Localizer::GetLocalizationByIdentifier(std::string_view id)
{
    return GetLocalization(Localization::KeyOf(id));
}

bool Localizer::IsArabic()
{
    return Instance() && Instance()->m_currentLocale == "ar-EG";
}

bool Localizer::IsTurkish()
{
    return Instance() && Instance()->m_currentLocale == "tr-TR";
}

Localizer::LocaleParameters Localizer::Resolve(std::string_view textId) const
{
    return Resolve(m_activeLocalization, textId);
}

Localizer::LocaleParameters Localizer::Resolve(const LoadedLocalization* loaded, std::string_view textId) const
{
    if (loaded == nullptr) {
        Log::Error("Localization error: no localization is loaded for {}", textId);
        return {};
    }
    const std::string text = loaded->localization.GetString(textId).value_or("");
    // A missing text and an empty one are treated alike; an empty id is let through without a
    // warning.
    if (text.empty() && !textId.empty()) {
        Log::Warning("<color=yellow>LOCALIZATION KEY MISSING OR EMPTY: </color>{} object: {}", textId, ObjectName());
    }
    return {text};
}

void Localizer::RefreshLocalization()
{
    Log::Info("Relocalize all texts");
    SetActiveLocalization(DetectLocale());
}

void Localizer::NextLocale()
{
    // The step wraps round: with three locales, index 2 is followed by 0. Nothing is written to
    // the settings, so a later RefreshLocalization returns to the stored language.
    m_currentGameLocale = (m_currentGameLocale + 1) % m_gameLocales.size();
    Log::Info("Relocalize all texts: {}", m_gameLocales[m_currentGameLocale]);
    SetActiveLocalization(m_gameLocales[m_currentGameLocale]);
}

void Localizer::CheckCharacterAvailability() const
{
    Log::Info("Checking {} localizations for missing characters ..", m_currentLocale);
    std::set<char32_t> missing;
    CollectMissingCharacters(m_activeLocalization->localization.strings, {}, missing);
    if (missing.empty()) {
        return;
    }
    std::string list;
    for (const char32_t character : missing) {
        list += fmt::format("{:04X},", static_cast<std::uint32_t>(character));
    }
    Log::Info("Found a total of {0} characters not available in fonts", missing.size());
    Log::Info("Missing: {}", list);
}

void Localizer::OnAwake()
{
    SetActiveLocalization(DetectLocale());
}

void Localizer::OnApplicationPause(bool paused)
{
    // The settings are read again when the game resumes, and the texts are redone only if the
    // locale differs.
    if (!paused && DetectLocale() != m_currentLocale) {
        RefreshLocalization();
    }
}

// The id is marked as tried before loading, so a locale that failed is not read again at every
// call. The mark also keeps a loaded entry from being replaced while m_activeLocalization points
// at it.
const Localizer::LoadedLocalization* Localizer::Loaded(const std::string& localeId)
{
    // A locale's texts are read when it is first asked for: a sitting needs one or two of them.
    if (m_triedLocales.insert(localeId).second) {
        for (const LocalizationData& data : m_localizations) {
            if (data.locale.ToString() == localeId) {
                LoadLocalization(data);
            }
        }
    }
    const auto loaded = m_loadedLocalizations.find(localeId);
    return loaded != m_loadedLocalizations.end() ? &loaded->second : nullptr;
}

void Localizer::LoadLocalization(const LocalizationData& data)
{
    LoadedLocalization loaded{data.locale.ToString(), {}, {}};
    try {
        loaded.localization = data.localizationFile.empty()
            ? Localization::FromTopics(data.column)
            : Localization{Resources::LoadRawJson(data.localizationFile).At("strings")};
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to load localization: {0}\n{1}", data.column + data.localizationFile, error.what());
        // With no entry stored, Loaded returns null for this locale and its callers turn to
        // English.
        return;
    }
    try {
        if (!data.localizationMetaFile.empty()) {
            loaded.localizationMeta = LocalizationMeta{Resources::LoadRawJson(data.localizationMetaFile)};
        }
    } catch (const ContentError& error) {
        // Only the notes are lost here: the texts are stored all the same.
        Log::Error("Failed to load localization meta: {0}\n{1}", data.localizationMetaFile, error.what());
    }
    m_loadedLocalizations[data.locale.ToString()] = std::move(loaded);
}

std::string Localizer::DetectLocale()
{
    const Locale stored = StoredLocale();
    Log::Info("Found locale {}", stored.ToString());
    std::string id = GameLocaleOf(stored);
    if (Loaded(id) == nullptr) {
        Log::Info("No localization for {}, switching to en-EN", id);
        id = ENGLISH_LOCALE_ID;
    }
    const char* systemLanguage = std::getenv("LANG");
    Log::Info("System language: {}, game locale: {}", systemLanguage != nullptr ? systemLanguage : "unknown", id);
    return id;
}

// The order matters: the locale, its texts, the default text language and the change count are in
// place before the event is raised, because listeners such as LocalizedLabel read the locale and
// the texts at once.
void Localizer::SetActiveLocalization(std::string localeId)
{
    m_currentLocale = std::move(localeId);
    m_activeLocalization = Loaded(m_currentLocale);
    if (m_activeLocalization == nullptr) {
        // m_currentLocale keeps the requested id even when the English texts stand in, so IsArabic
        // and the labels' style follow the request.
        m_activeLocalization = Loaded(std::string(ENGLISH_LOCALE_ID));
    }
    // Texts that code sets, and what players typed, are set in the fonts of the game's language too.
    SetDefaultTextLanguage(m_currentLocale);
    ++m_languageChanges;
    OnLocalizationChanged.Raise();
}

namespace {

// The count is zero while there is no localizer, so a wait then simply runs to its deadline.
std::uint64_t LanguageChangesSoFar()
{
    const Ref<Localizer> localizer = Localizer::Instance();
    return localizer ? localizer->LanguageChanges() : 0;
}

} // namespace

Wait SecondsOrNewLanguage(double seconds)
{
    const double deadline = Time::Now() + seconds;
    // The count is captured when the wait is made, so only a later change ends it: with the clock
    // at 10 and 60 seconds asked for, it ends at 70, or at the first check after a switch.
    return Until([deadline, changes = LanguageChangesSoFar()] {
        return Time::Now() >= deadline || LanguageChangesSoFar() != changes;
    });
}

Wait RealSecondsOrNewLanguage(double seconds)
{
    const double deadline = Time::RealtimeSinceStartup() + seconds;
    return Until([deadline, changes = LanguageChangesSoFar()] {
        return Time::RealtimeSinceStartup() >= deadline || LanguageChangesSoFar() != changes;
    });
}

} // namespace tarnwick
