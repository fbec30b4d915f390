/*
 * Checks how a stored language picks one of the loaded locales, how keys are looked up and how
 * labels fill in and change their text. The fixture replaces the Localizer's resource with six
 * small locales, and Choose stores a language and refreshes. The last test works without that
 * fixture: it defines a faulty text table and runs the content check named "texts" over it.
 */
#include "ui/localization/Localizer.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "support/EngineTest.h"

namespace tarnwick {

namespace {

class LocalizerTest : public EngineTest {
protected:
    void SetUp() override
    {
        Json locales = Json::Array();
        for (const std::string id : {"en-EN", "es-ES", "es-419", "pt-BR", "tr-TR", "zh-TW"}) {
            const std::vector<std::string> codes = Strings::Split(id, '-');
            // The text begins with its locale's id, which shows where a translation came from. The
            // rest offers three spellings of the argument n, an argument that nobody fills, and
            // the two Turkish letters i.
            Resources::Define("Test/" + id, R"({"strings": {"G": {"hi": ")" + id + R"( {n} %n% [n] {other} iı"}}})");
            locales.Push(Json::Object({{"locale", Json::Object({{"languageCode", codes[0]}, {"localeCode", codes[1]}})},
                {"localizationFile", "Test/" + id}}));
        }
        Resources::Define("Localizer", R"({"components": {"Localizer": {"m_localizations": )" + locales.Dump() + "}}}");
        m_settings = Make<SettingsManager>("Settings");
    }

    // Both settings are written before the refresh, which is what makes the Localizer choose
    // again.
    void Choose(const std::string& language, const std::string& region)
    {
        m_settings->SetString(SettingsManager::Setting::Language, language);
        m_settings->SetString(SettingsManager::Setting::Locale, region);
        Localizer::Instance()->RefreshLocalization();
    }

    Ref<SettingsManager> m_settings;
};

TEST_F(LocalizerTest, TheStoredLanguageChoosesALoadedLocale)
{
    // Stored language, stored region and the locale expected. A shared language is not always
    // enough: "es" without a region and "pt" with PT fall back to English although Spanish and
    // Portuguese are loaded, while "tr" with CY does get tr-TR.
    const std::array<std::string, 3> cases[] = {{"es", "MX", "es-419"}, {"es", "ES", "es-ES"}, {"es", "", "en-EN"},
        {"pt", "BR", "pt-BR"}, {"pt", "PT", "en-EN"}, {"zh", "TW", "zh-TW"}, {"zh", "CN", "en-EN"},
        {"tr", "CY", "tr-TR"}, {"fi", "FI", "en-EN"}};
    for (const auto& [language, region, expected] : cases) {
        Choose(language, region);
        EXPECT_EQ(Localizer::Instance()->CurrentLocale(), expected) << language << "-" << region;
    }
}

TEST_F(LocalizerTest, WhatIsNoTextIsEmptyWithAWarning)
{
    // A group of texts, a key that does not exist, and a path that goes on below a text.
    for (const std::string key : {"G", "G/missing", "G/hi/deeper"}) {
        // Captured anew for each key, so that an earlier key's warning cannot count for a later
        // one.
        const Log::Capture log;
        EXPECT_EQ(Localizer::GetLocalization(key).translation, "");
        EXPECT_TRUE(log.Contains(Log::Level::Warning, key));
    }
}

TEST_F(LocalizerTest, ALabelFillsItsArgumentsAndFollowsTheLanguageUnlessItHasNoKey)
{
    Choose("en", "EN");
    const auto label = Spawn(R"({"components": {"RectTransform": {}, "LocalizedRichTextText":
        {"m_key": "G/hi", "upperCase": true, "m_arguments": [{"name": "n", "value": "0"}]}}})")
                           ->GetComponent<LocalizedRichTextText>();
    const auto number = Spawn(R"({"extends": "UI/Label", "with": {"text": "42"}})")->GetComponent<TextLabel>();
    // Replaces the "0" that the label was created with, in all three spellings.
    label->SetArgument("n", 3);
    EXPECT_EQ(label->Text(), "en-EN 3 3 3 {other} iı");

    Choose("tr", "TR");
    // The label was not touched since the language changed. Only the letters i and ı at the end
    // are raised, to İ and I; the rest keeps its case.
    EXPECT_EQ(label->Text(), "tr-TR 3 3 3 {other} İI");
    EXPECT_EQ(number->Text(), "42");
}

using TextCheckTest = EngineTest;

TEST_F(TextCheckTest, NamesTheKeyAndTheLocaleThatLackItsText)
{
    Json translations = Json::Object();
    for (const Localizer::LocalizationData& locale : Localizer::Instance()->Localizations()) {
        translations.Members().emplace_back(locale.column, "Hi {name}");
    }
    // Drops the last locale, which is the zh-CN that the expected error names.
    Json lacking = translations;
    lacking.Members().pop_back();
    Json otherArguments = translations;
    // Index 4 is used again for the expected message, so at least five locales are needed and the
    // fifth must not be the English one.
    otherArguments.Members()[4].second = "Hi {nom}";
    Resources::Define("Texts/Test",
        Json::Object({{"TEST_FULL", translations}, {"TEST_LACKING", lacking}, {"TEST_OTHER", otherArguments}}).Dump());

    const Log::Capture log;
    const auto check = std::ranges::find(ContentCheck::All(), "texts", &ContentCheck::name);
    ASSERT_NE(check, ContentCheck::All().end());
    check->run();
    const std::vector<std::string> errors = log.Messages(Log::Level::Error);
    const std::vector<std::string> expected = {"Texts/Test: TEST_LACKING has no text in \"zh-CN\"",
        "Texts/Test: TEST_OTHER has other arguments in \"" + Localizer::Instance()->Localizations()[4].column
            + "\" than in English"};
    // The whole list is compared, so TEST_FULL and every other text that the check reads must
    // raise no error.
    EXPECT_EQ(errors, expected);
}

} // namespace

} // namespace tarnwick
