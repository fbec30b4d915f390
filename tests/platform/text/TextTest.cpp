/*
 * Tests text from markup to pixels: parsing of tags, character boundaries, line breaking and
 * fitting, carets, and painting in the world. Most layout tests set `m_style`, build a layout
 * through the fixture and measure it. Where a line should break is checked by laying out the same
 * text with the break written in and comparing the two, so no glyph widths are fixed here.
 */
#include "platform/text/RichText.h"
#include "platform/text/Unicode.h"
#include "platform/text/WorldText.h"
#include "support/PictureTest.h"

namespace tarnwick {
namespace {

class TextTest : public PictureTest {
protected:
    // Takes `m_style` as it is at the call, so a test changes the style first and then calls
    // again; a layout built earlier is not updated. An empty box serves to ask for the preferred
    // size.
    TextLayout Set(std::string_view text, Vec2 box) const
    {
        TextLayout layout;
        layout.SetText(text);
        layout.SetStyle(m_style);
        layout.SetBox(box);
        return layout;
    }

    TextStyle m_style;
};

TEST_F(TextTest, TagsAreReadAndMalformedOnesAreShown)
{
    // A "<" that opens no tag stays as text: in the third case "< 2 " is kept, "<b>" is taken out
    // and the ">" after it remains. A sprite leaves one placeholder character, and an invalid byte
    // becomes the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<color=#f00>b</b>c</color><br>d", "abc\nd"},
        {"<noparse><b></noparse><sprite name=\"FontSprites_Coin\">", "<b>\uFFFC"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {RichText::Escape("<b></noparse>"), "<b></noparse>"},
        {"bad \xff byte", "bad \uFFFD byte"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Parse(markup, 20).text, shown);
    }
    for (const char* malformed :
        {"<color=mud>a", "a</b>", "<size=>", "<size=1e9>", "<b", "<>", "<sprite name=\"none\">"}) {
        EXPECT_EQ(RichText::Parse(malformed, 20).text, malformed);
    }

    // The tags overlap instead of nesting, and each closes only its own effect. The base size is
    // 20, so "b" has scale 40 / 20 = 2; "c" is back at scale 1 but still red, and "d" has the
    // default look.
    const RichText text = RichText::Parse("<size=40>a<color=#f00>b</size>c</color>d", 20);
    EXPECT_EQ(text.LookAt(1).scale, 2.0f);
    EXPECT_EQ(text.LookAt(2), (RichText::Look{.color = Color{1, 0, 0, 1}}));
    EXPECT_EQ(text.LookAt(3), RichText::Look());
}

TEST_F(TextTest, CutsBetweenCharactersAsAReaderSeesThem)
{
    // The "e" takes one byte and its combining accent two, so the first character ends at byte 3,
    // and no boundary is reported between them. Counts are in characters, boundaries in bytes.
    const std::string text = "e\u0301日本";
    EXPECT_EQ(Unicode::CharacterCount(text), 3);
    EXPECT_EQ(Unicode::Prefix(text, 2), "e\u0301日");
    EXPECT_EQ(Unicode::NextBoundary(text, 0), 3u);
    EXPECT_EQ(Unicode::PreviousBoundary(text, 3), 0u);
    EXPECT_EQ(Unicode::Prefix(text, 99), text);
}

TEST_F(TextTest, FitsItsPreferredSizeAndWrapsShrinksOrIsCutInASmallerBox)
{
    for (const char* text :
        {"Three little hogs went to market", "三匹の子豚が市場へ行きました", "ذهبت ثلاثة خنازير إلى السوق"}) {
        SCOPED_TRACE(text);
        // The round before left ellipsis and automatic sizing switched on.
        m_style = {};
        const Vec2 size = Set(text, {}).PreferredSize();
        EXPECT_FALSE(Set(text, size).Overflows());

        // The height still allows one line only, so wrapping into two has to overflow.
        const Vec2 narrow(size.x * 0.7f, size.y);
        EXPECT_EQ(Set(text, narrow).LineCount(), 2);
        EXPECT_TRUE(Set(text, narrow).Overflows());

        m_style.overflow = TextOverflow::Ellipsis;
        EXPECT_EQ(Set(text, narrow).LineCount(), 1);
        // Accepts widths from 41 below the box to 1 above it, since a cut falls between characters
        // and seldom fills the line.
        EXPECT_NEAR(Set(text, narrow).Bounds().width, narrow.x - 20, 21);

        m_style.autoSize = true;
        EXPECT_FALSE(Set(text, narrow).Overflows());
        EXPECT_NEAR(Set(text, narrow).FittedFontSize(), m_style.fontSize * 0.7f, 0.5f);
    }
}

TEST_F(TextTest, JapaneseBreaksBetweenWordsNotInsideAKanjiWordOrAKatakanaOne)
{
    // Each box has room for the first line up to the middle of a word; the line ends before the word instead.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"利用データは送信しません", "利用データは送", "利用データは\n送信しません"},
        {"クリア済みです", "クリア済", "クリア\n済みです"},
        {"まずはステージをえらぶ", "まずはステ", "まずは\nステージをえらぶ"},
    };
    for (const auto& [text, upToTheMiddle, brokenBeforeTheWord] : cases) {
        SCOPED_TRACE(text);
        // One unit of slack keeps rounding from pushing out the last character that should fit;
        // the height is ample, so only the width decides the break.
        const Vec2 box(Set(upToTheMiddle, {}).PreferredSize().x + 1.0f, 400.0f);
        const TextLayout layout = Set(text, box);
        const TextLayout expected = Set(brokenBeforeTheWord, box);
        EXPECT_EQ(layout.LineCount(), expected.LineCount());
        EXPECT_EQ(layout.Bounds().width, expected.Bounds().width);
    }
}

TEST_F(TextTest, KoreanBreaksAtTheSpacesAndChineseBetweenAnyTwoCharacters)
{
    // As above, each box ends in the middle of a word; Korean moves the word down, Chinese cuts where the box ends.
    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {"ko-KR", "사용 데이터는 전송되지 않아요", "사용 데이터는 전송", "사용 데이터는\n전송되지 않아요"},
        {"ko-KR", "사과? 무슨 사과?", "사과? 무슨 사", "사과? 무슨\n사과?"},
        {"zh-CN", "关卡中显示道具", "关卡中显", "关卡中显\n示道具"},
        {"zh-TW", "關卡中顯示道具", "關卡中顯", "關卡中顯\n示道具"},
    };
    for (const auto& [language, text, upToTheMiddle, broken] : cases) {
        SCOPED_TRACE(text);
        // The same layout code breaks differently by language, so this must be set before the
        // first measurement too.
        m_style.language = language;
        const Vec2 box(Set(upToTheMiddle, {}).PreferredSize().x + 1.0f, 400.0f);
        const TextLayout layout = Set(text, box);
        const TextLayout expected = Set(broken, box);
        EXPECT_EQ(layout.LineCount(), expected.LineCount());
        EXPECT_EQ(layout.Bounds().width, expected.Bounds().width);
    }
}

TEST_F(TextTest, TurkishCapitalsKeepTheDotOfTheIOnly)
{
    // Widths stand in for the letters here: English turns "i" into a dotless capital, Turkish
    // keeps its dot and gives the dotless capital to "ı" alone. The expected texts are measured
    // with capitals switched off, so they are taken as written.
    m_style.upperCase = true;
    const float english = Set("istif", {}).PreferredSize().x;
    m_style.language = "tr-TR";
    const float turkish = Set("istif ılık", {}).PreferredSize().x;
    m_style.upperCase = false;
    EXPECT_EQ(turkish, Set("\u0130ST\u0130F ILIK", {}).PreferredSize().x);
    EXPECT_EQ(english, Set("ISTIF", {}).PreferredSize().x);
}

TEST_F(TextTest, RightToLeftTextStartsOnTheRightAndCaretsFollowIt)
{
    m_style.align = TextAlign::Left;
    const TextLayout arabic = Set("مرحبا", {400, 50});
    // Even with left alignment the first caret stands at the right edge, x 400. Arabic letters
    // take two bytes each, so index 4 is the caret after the second letter.
    EXPECT_NEAR(arabic.CaretRect(0).x, 400, 0.1f);
    EXPECT_EQ(arabic.CaretAt(arabic.CaretRect(4).Center()), 4u);

    const TextLayout latin = Set("ab\ncd", {400, 100});
    EXPECT_NEAR(latin.CaretRect(0).x, 0, 0.1f);
    // A point beyond the end of a line gives the line's end: index 5 is after "d", on the lower
    // line, as y counts upwards.
    EXPECT_EQ(latin.CaretAt({300, 10}), 5u);
}

TEST_F(TextTest, PaintsFaceOutlineAndShadowAndShapesOnlyWhenTheTextChanges)
{
    const auto text = Spawn(R"({"components": {"WorldText": {"text": "<color=#f00>I</color>", "fontSize": 8,
        "outlineWidth": 0.1, "outlineColor": "#0f0", "shadowColor": "#00f", "shadowOffset": [0.5, 0]}}})")
                          ->GetComponent<WorldText>();
    Look();
    // The shadow is shifted to the right only, so the point on the left shows the bare background.
    EXPECT_EQ(ColorAt({0, 0}) + ColorAt({1, 0}) + ColorAt({4, 0}) + ColorAt({-2, 0}), "#f00#0f0#00f#000");

    // The count is shared by all layouts, so only its growth says anything about this text.
    const int shapes = TextLayout::ShapeCount();
    text->SetAlpha(0.5f);
    Look();
    EXPECT_EQ(TextLayout::ShapeCount(), shapes);
    text->SetText("II");
    Look();
    EXPECT_EQ(TextLayout::ShapeCount(), shapes + 1);
}

} // namespace
} // namespace tarnwick
