/*
 * Holds the default language for texts that name none, and lists a style's members under fixed
 * keys.
 */
#include "platform/text/TextStyle.h"

#include "platform/content/Fields.h"
#include "platform/core/EngineLocal.h"

namespace tarnwick {

namespace {

EngineLocal<std::string> defaultLanguage;

std::string& DefaultLanguage()
{
    return *defaultLanguage;
}

} // namespace

// Assigns to the one stored string, so a reference got earlier from `DefaultTextLanguage` reads
// the new language afterwards.
void SetDefaultTextLanguage(std::string language)
{
    DefaultLanguage() = std::move(language);
}

const std::string& DefaultTextLanguage()
{
    return DefaultLanguage();
}

const std::string& TextFormat::Language() const
{
    // Decided anew at each call, so a format with an empty `language` follows a later change of
    // the default.
    return language.empty() ? DefaultLanguage() : language;
}

void TextStyle::Describe(Fields& fields)
{
    // The keys land among those of the component that calls this: `WorldText` adds "text" and
    // "size" to the same `fields`, so a new key here has to differ from both.
    fields.Add("fontSize", fontSize);
    fields.Add("align", align);
    fields.Add("verticalAlign", verticalAlign);
    fields.Add("wrap", wrap);
    fields.Add("overflow", overflow);
    fields.Add("autoSize", autoSize);
    fields.Add("minFontSize", minFontSize);
    fields.Add("richText", richText);
    fields.Add("fontFamily", fontFamily);
    fields.Add("language", language);
    fields.Add("upperCase", upperCase);
    fields.Add("rightToLeft", rightToLeft);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("paragraphSpacing", paragraphSpacing);
    fields.Add("characterSpacing", characterSpacing);
    fields.Add("color", color);
    fields.Add("gradientTop", gradientTop);
    fields.Add("gradientBottom", gradientBottom);
    fields.Add("weight", weight);
    fields.Add("outlineWidth", outlineWidth);
    fields.Add("outlineColor", outlineColor);
    fields.Add("shadowColor", shadowColor);
    fields.Add("shadowOffset", shadowOffset);
    fields.Add("shadowSoftness", shadowSoftness);
}

} // namespace tarnwick
