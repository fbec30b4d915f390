#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

/// Every font that a text of that pattern may be drawn with, in the order Pango tries them, each with what it is
/// drawn with (file, face, weight, emboldening, hinting, matrix...).
std::vector<std::string> FontsFor(FcConfig* config, const std::string& name)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    std::vector<std::string> fonts;
    for (int i = 0; sorted != nullptr && i < sorted->nfont; ++i) {
        FcPattern* prepared = FcFontRenderPrepare(config, pattern, sorted->fonts[i]);
        FcChar8* text = FcNameUnparse(prepared);
        fonts.emplace_back(reinterpret_cast<const char*>(text));
        FcStrFree(text);
        FcPatternDestroy(prepared);
    }
    if (sorted != nullptr) {
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return fonts;
}

// The configuration read ahead of Pango leaves out only what fontconfig reads to describe its rules, so a text in any
// language, and any character that the game's own faces lack, is drawn with the fonts that fontconfig's own reading
// chooses.
TEST(FontsTest, TheConfigurationReadAheadChoosesEveryFontAsFontconfigsOwnReadingDoes)
{
    const Config own(Fonts::ReadSystemConfiguration(), &FcConfigDestroy);
    const Config standard(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(FcConfigGetFonts(own.get(), FcSetSystem)->nfont, FcConfigGetFonts(standard.get(), FcSetSystem)->nfont);

    const char* const families[] = {"Quicksand, Noto Sans Arabic, Noto Sans, MotoyaLMaru, Noto Sans CJK JP, Sans",
        "Quicksand, Noto Sans CJK KR, Noto Sans, Sans", "Quicksand, Noto Sans CJK SC, Noto Sans, Sans", "sans-serif"};
    const char* const languages[] = {"en", "ar", "ja", "ko", "zh-cn", "zh-tw", "ru", "tr", "he", "th", "hi", "el"};
    for (const char* family : families) {
        for (const char* language : languages) {
            const std::string name = std::string(family) + ":bold:pixelsize=64:lang=" + language;
            SCOPED_TRACE(name);
            const std::vector<std::string> fonts = FontsFor(own.get(), name);
            EXPECT_FALSE(fonts.empty());
            EXPECT_EQ(fonts, FontsFor(standard.get(), name));
        }
    }
}

} // namespace
} // namespace tarnwick
