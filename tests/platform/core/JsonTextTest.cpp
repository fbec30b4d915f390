/*
 * Parses short texts and compares the value, mostly through its compact dump, or expects a
 * JsonError. The cases mark the limits of what the parser takes: repeated keys, number ranges,
 * escapes, UTF-8, comments and nesting depth. ParseColumn is held to the same strictness, even for
 * the parts it drops.
 */
#include "platform/core/Json.h"
#include "platform/core/JsonColumn.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace tarnwick {
namespace {

/// An object of that many members "k0", "k1" ..., followed by "k1" once more with another value.
std::string ObjectWithRepeatedKey(int members)
{
    // Needs at least two members, so that "k1" has come before. For 2 the text is {"k0": 0, "k1":
    // 1, "k1": "again"}.
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        text += fmt::format("\"k{}\": {}, ", i, i);
    }
    return text + "\"k1\": \"again\"}";
}

TEST(JsonTextTest, ALaterMemberOfTheSameKeyTakesTheFirstsPlace)
{
    // Small objects and large ones find their members differently.
    for (const int members : {2, 15, 16, 17, 40}) {
        SCOPED_TRACE(members);
        const Json object = Json::Parse(ObjectWithRepeatedKey(members));
        // The repeated key adds no member: it keeps index 1 and only its value changes.
        ASSERT_EQ(object.Size(), static_cast<std::size_t>(members));
        EXPECT_EQ(object.Members()[1].first, "k1");
        EXPECT_EQ(object.At("k1").AsString(), "again");
        EXPECT_EQ(object.Members().back().first, fmt::format("k{}", members - 1));
        EXPECT_EQ(object.At("k0").AsInt(), 0);
    }
}

TEST(JsonTextTest, NestedObjectsKeepTheirOwnKeys)
{
    const Json nested = Json::Parse(R"({"a": {"a": 1, "b": 2, "a": 3}, "b": [{"a": 4}, {"a": 5, "a": 6}], "a2": 7})");
    EXPECT_EQ(nested.Dump(), R"({"a":{"a":3,"b":2},"b":[{"a":4},{"a":6}],"a2":7})");
}

TEST(JsonTextTest, ReadsWhatJsonAllowsWithComments)
{
    // A fraction or an exponent makes a real, so 1E2 is dumped as 100.0. An integer one above the
    // largest signed 64-bit value becomes a real as well, and 1e-400 underflows to zero. The two
    // escaped surrogates join into one character, and a leading byte order mark is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"-0", "0"},
        {"-0.5e1", "-5.0"},
        {"1E2", "100.0"},
        {"1e-400", "0.0"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", "9.223372036854776e+18"},
        {R"("\ud83d\ude00 \u20ac \/\b\f\n\r\t\"\\")", R"("😀 € /\b\f\n\r\t\"\\")"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"\"a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80z\"", "\"añ€😀z\""},
        {"// a comment\n[1, /* another */ 2] // at the end", "[1,2]"},
        {" [ [ ] , { } , true , false , null ] ", "[[],{},true,false,null]"},
    };
    for (const auto& [text, dumped] : cases) {
        EXPECT_EQ(Json::Parse(text).Dump(), dumped) << text;
    }
}

TEST(JsonTextTest, MalformedTextIsAnErrorThatSaysWhere)
{
    // Besides broken syntax, these hold lone surrogates, overlong, cut and out-of-range UTF-8,
    // text after the end, and 1e400, which is too large for a double.
    const char* malformed[] = {"", "{", "[1,]", R"({"a":1,})", R"({"a" 1})", "{a:1}", "01", "1.", ".5", "+1", "1e", "-",
        R"("open)", "\"a\x01\"", R"("\x")", R"("\u12")", R"("\ud800")", R"("\udc00")", "\"\xff\"", "\"\xc0\x80\"",
        "\"\xed\xa0\x80\"", "\"\xe2\x82\"", "\"\xf4\x90\x80\x80\"", "\"\xc3\"", "tru", "[1 2]", "/* open", "/x",
        "1e400", "[1]]", R"({"a":1} x)"};
    for (const char* text : malformed) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    try {
        Json::Parse("{\n  \"a\": [1,\n  2,,]}");
        FAIL();
    } catch (const JsonError& error) {
        // The third line is "  2,,]}", and its second comma, where a value should begin, is the
        // fifth character.
        EXPECT_TRUE(std::string_view(error.what()).starts_with("parse error at line 3, column 5")) << error.what();
    }
    // 128 nested arrays are the deepest allowed.
    EXPECT_NO_THROW(Json::Parse(std::string(128, '[') + std::string(128, ']')));
    EXPECT_THROW(Json::Parse(std::string(129, '[') + std::string(129, ']')), JsonError);
}

TEST(JsonTextTest, KeepsOneColumnOfATableAndStillFindsItsErrors)
{
    const Json column = ParseColumn(
        R"({"A": {"en": "a", "de": {"deep": [1, "x"]}, "fr": "à"}, "B": {"de": "b"}, "C": "plain", "D": {"fr": 1, "fr": 2}})",
        "fr");
    // B has no "fr" and stays as an empty row, C is no object and is kept whole, and in D the
    // later "fr" wins.
    EXPECT_EQ(column.Dump(), R"({"A":{"fr":"à"},"B":{},"C":"plain","D":{"fr":2}})");
    // The faults lie in columns other than "fr", so skipping a value must still check it.
    for (const char* malformed : {R"({"A": {"en": "a", "de": [1,], "fr": "b"}})", R"({"A": {"en": "\x", "fr": 1}})",
             R"({"A": {"de": {"k" 1}}})", "{\"A\": {\"de\": \"\xd0\xb0\xd0\", \"fr\": \"b\"}}"}) {
        EXPECT_THROW(ParseColumn(malformed, "fr"), JsonError) << malformed;
    }
}

} // namespace
} // namespace tarnwick
