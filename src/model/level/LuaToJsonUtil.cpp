#include "model/level/LuaToJsonUtil.h"

#include "model/level/LevelSerialization.h"
#include "platform/core/Regex.h"

#include <algorithm>
#include <cctype>

namespace tarnwick::LuaToJsonUtil {

namespace {

constexpr std::size_t MaxDepth = 64;
constexpr std::size_t None = std::string_view::npos;

struct Rewrite {
    Regex pattern;
    std::string_view replacement;
};

const std::vector<Rewrite>& Rewrites()
{
    // Every rewrite keeps the line breaks, so that an error in the result names the line of the table.
    static const std::vector<Rewrite> rewrites{
        // Line comments; block comments went before.
        {Regex(R"(--.*)"), ""},
        // A quoted key in brackets becomes a bare one.
        {Regex(R"re(\["(.*)"\])re"), R"(\1)"},
        // A comma after a table, and after a value, that ends its line.
        {Regex(R"((?m)\}[ \t]*$)"), "},"},
        {Regex(R"((?m)^(.*=\s*[^,{\[\s]+)[ \t]*[\r\n]*$)"), R"(\0,)"},
        // A decimal comma.
        {Regex(R"(=[ ]*(\d+),(\d+))"), R"(= \1.\2)"},
        // Keys get quotes and a colon.
        {Regex(R"(([^{,=\s]*)\s*?=)"), R"("\1":)"},
    };
    return rewrites;
}

/// Each block comment becomes the line breaks that it spanned.
std::string WithoutBlockComments(std::string_view text)
{
    std::string result;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t start = text.find("--[[", from);
        result += text.substr(from, start - from);
        if (start == None) {
            break;
        }
        const std::size_t end = text.find("]]", start);
        const std::string_view comment = text.substr(start, end == None ? None : end + 2 - start);
        result.append(static_cast<std::size_t>(std::ranges::count(comment, '\n')), '\n');
        from = start + comment.size();
    }
    return result;
}

bool IsWordCharacter(unsigned char character)
{
    return std::isalnum(character) != 0 || character == '_' || character >= 0x80;
}

/// What stands before a character of the text, or in its place.
enum class Edit : char { Keep, OpenArray, CloseArray, OpenElement, CloseElement, CloseElementAndArray };

/// In a flat table that mixes positional and keyed values, marks the keyed ones to become objects of their own.
/// `start` is where `content` lies in the text. False when every value has a key.
bool WrapKeyedElements(std::string_view content, std::size_t start, std::vector<Edit>& edits)
{
    std::vector<std::pair<std::size_t, std::size_t>> keyed;
    bool hasPositional = false;
    for (std::size_t from = 0; from <= content.size();) {
        const std::size_t to = std::min(content.find(',', from), content.size());
        const std::size_t colon = content.substr(from, to - from).find(':');
        hasPositional = hasPositional || colon == None;
        if (colon != None && colon > 0) {
            keyed.emplace_back(start + from, start + to);
        }
        from = to + 1;
    }
    if (hasPositional) {
        for (const auto& [from, to] : keyed) {
            edits[from] = Edit::OpenElement;
            edits[to] = Edit::CloseElement;
        }
    }
    return hasPositional;
}

void ClassifyTable(
    std::string_view text, std::size_t open, std::size_t close, bool emptyIsArray, std::vector<Edit>& edits)
{
    const std::string_view content = text.substr(open + 1, close - open - 1);
    const std::size_t nested = content.find('{');
    const std::size_t colon = content.find(':');
    bool isArray = nested < colon;
    if (nested == None && colon == None) {
        isArray = emptyIsArray || std::ranges::any_of(content, IsWordCharacter);
    } else if (nested == None) {
        isArray = WrapKeyedElements(content, open + 1, edits);
    }
    if (isArray) {
        edits[open] = Edit::OpenArray;
        edits[close] = edits[close] == Edit::CloseElement ? Edit::CloseElementAndArray : Edit::CloseArray;
    }
}

std::string ApplyEdits(std::string_view text, const std::vector<Edit>& edits)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (edits[i]) {
        case Edit::Keep:
            result += text[i];
            break;
        case Edit::OpenArray:
            result += '[';
            break;
        case Edit::CloseArray:
            result += ']';
            break;
        case Edit::OpenElement:
            result += {'{', text[i]};
            break;
        case Edit::CloseElement:
            result += {'}', text[i]};
            break;
        case Edit::CloseElementAndArray:
            result += "}]";
            break;
        }
    }
    return result;
}

} // namespace

std::string Convert(std::string_view luaString, bool emptyObjectAsArray)
{
    static const Regex trailingComma(R"(,(\s*[\]}$]))");
    std::string text = WithoutBlockComments(luaString);
    for (const Rewrite& rewrite : Rewrites()) {
        text = rewrite.pattern.ReplaceAll(std::move(text), rewrite.replacement);
    }
    return FixArrays(trailingComma.ReplaceAll("{" + text + "}", R"(\1)"), emptyObjectAsArray);
}

std::string FixArrays(std::string_view jsonString, bool emptyObjectAsArray)
{
    std::vector<Edit> edits(jsonString.size());
    std::vector<std::size_t> opened;
    for (std::size_t i = jsonString.find_first_of("{}"); i != None; i = jsonString.find_first_of("{}", i + 1)) {
        if (jsonString[i] == '{') {
            opened.push_back(i);
        } else if (opened.empty()) {
            throw LevelFormatError("a table is closed that was never opened");
        } else {
            ClassifyTable(jsonString, opened.back(), i, emptyObjectAsArray, edits);
            opened.pop_back();
        }
        if (opened.size() > MaxDepth) {
            throw LevelFormatError("the tables are nested too deeply");
        }
    }
    if (!opened.empty()) {
        throw LevelFormatError("a table is never closed");
    }
    return ApplyEdits(jsonString, edits);
}

} // namespace tarnwick::LuaToJsonUtil
