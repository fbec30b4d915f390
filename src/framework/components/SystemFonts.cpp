#include "framework/components/SystemFonts.h"

namespace tarnwick {

REGISTER_COMPONENT(FallbackFontText);
REGISTER_COMPONENT(SystemFont);

namespace {

constexpr auto SystemFamily = "sans-serif";
/// In UTF-8, the characters from U+0180 on start with this byte or a higher one.
constexpr unsigned char FirstByteBeyondLatin = 0xc6;

void SetFamily(TextLabel& label, const std::string& family)
{
    if (label.Style().fontFamily != family) {
        TextStyle style = label.Style();
        style.fontFamily = family;
        label.SetStyle(style);
    }
}

} // namespace

void FallbackFontText::SetText(std::string_view text)
{
    m_preferredFont = m_preferredFont.value_or(Style().fontFamily);
    const bool isLatin = std::ranges::all_of(text, [](unsigned char byte) { return byte < FirstByteBeyondLatin; });
    SetFamily(*this, isLatin ? *m_preferredFont : SystemFamily);
    TextLabel::SetText(text);
}

void SystemFont::OnAwake()
{
    SetFamily(*GetComponent<TextLabel>(), SystemFamily);
}

} // namespace tarnwick
