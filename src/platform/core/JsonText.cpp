// Reading and writing JSON text: the one file that pays for the library's header.

#include "platform/core/Json.h"
#include "platform/core/JsonColumn.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>

namespace tarnwick {
namespace {

using Library = nlohmann::ordered_json;

// Counts the arrays and objects open at once: `Value(0)` opens the outermost at depth 1, so 128
// nested brackets are read and the 129th throws. `Value`, `Array`, `Object` and `Skip` recurse
// once per level, so this also bounds the stack a document can use.
constexpr std::size_t MaxDepth = 128;

/// Reads JSON text, with comments, straight into values: content is read at every start, and the library's own
/// reader costs several times as much. Of two members with one key the later value stands, in the first's place.
class Parser {
public:
    // Both views are held, not copied, so the text and the member's name must outlive the parser.
    // One parser reads one text, since `m_at` never goes back to the start.
    explicit Parser(std::string_view text, std::optional<std::string_view> keptMember = std::nullopt)
        : m_text(text)
        , m_keptMember(keptMember)
    {
    }

    Json Document()
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (m_text.starts_with(ByteOrderMark)) {
            // The mark is stepped over, not cut off, so it still counts as three columns of the
            // first line in an error.
            m_at = ByteOrderMark.size();
        }
        Json value = Value(0);
        SkipSpace();
        // Space and comments may follow the value; anything else, such as the second number in `1
        // 2`, is refused.
        if (m_at < m_text.size()) {
            Fail("syntax error while parsing value - unexpected text; expected end of input");
        }
        return value;
    }

private:
    /// Small objects are searched member by member for a key that came before; larger ones through a map.
    static constexpr std::size_t MostSearched = 16;

    [[noreturn]] void Fail(std::string_view what) const
    {
        constexpr std::size_t MaxMessageLength = 300;
        const std::string_view before = m_text.substr(0, std::min(m_at, m_text.size()));
        const std::size_t line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1;
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = m_at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        const std::string message = fmt::format("parse error at line {}, column {}: {}", line, column, what);
        // `what` may quote the input, as an overflowing number is quoted at its full length, so
        // the message is cut.
        throw JsonError(message.substr(0, MaxMessageLength));
    }

    bool AtEnd() const { return m_at >= m_text.size(); }
    // Must not be called at the end of the text: there is no check here, and callers test
    // `AtEnd()` first or have already seen the byte.
    char Peek() const { return m_text[m_at]; }

    void SkipSpace()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++m_at;
            } else if (c == '/') {
                // Either moves past a whole comment or throws, so the loop makes progress on every
                // turn.
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment()
    {
        const std::string_view rest = m_text.substr(m_at);
        if (rest.starts_with("//")) {
            const std::size_t end = rest.find_first_of("\n\r");
            // Without a line break the comment runs to the end of the text; with one, the break is
            // passed as well.
            m_at = end == std::string_view::npos ? m_text.size() : m_at + end + 1;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = rest.find("*/", 2);
            if (end == std::string_view::npos) {
                m_at = m_text.size();
                Fail("syntax error - invalid comment; missing closing '*/'");
            }
            m_at += end + 2;
        } else {
            Fail("syntax error - invalid comment; expecting '/' or '*' after '/'");
        }
    }

    // Chooses the reader by the first byte, which is enough to tell JSON's kinds apart. `depth` is
    // the number of containers open around the value, so only the two container cases add one.
    // `m_at` ends just behind the value; space after it is left to the caller.
    Json Value(std::size_t depth)
    {
        SkipSpace();
        if (AtEnd()) {
            Fail("syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal");
        }
        switch (Peek()) {
        case '{':
            return Object(depth + 1);
        case '[':
            return Array(depth + 1);
        case '"':
            return String();
        case 't':
            Literal("true");
            return true;
        case 'f':
            Literal("false");
            return false;
        case 'n':
            Literal("null");
            return nullptr;
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
                return Number();
            }
            Fail("syntax error while parsing value - invalid literal; expected '[', '{', or a literal");
        }
    }

    void Literal(std::string_view word)
    {
        // Near the end `substr` gives a shorter piece, which cannot equal the word. Only the
        // word's own length is compared: `trueish` passes here, and the letters left over are
        // refused by whatever reads next, `GoesOn` or `Document`.
        if (m_text.substr(m_at, word.size()) != word) {
            Fail(fmt::format("syntax error while parsing value - invalid literal; expected '{}'", word));
        }
        m_at += word.size();
    }

    void Expect(char c, std::string_view what)
    {
        SkipSpace();
        if (AtEnd() || Peek() != c) {
            Fail(fmt::format("syntax error while parsing {} - unexpected {}; expected '{}'", what,
                AtEnd() ? "end of input" : "character", c));
        }
        ++m_at;
    }

    /// Whether the container goes on after a comma, or ends.
    bool GoesOn(char close, std::string_view what)
    {
        SkipSpace();
        // A comma promises another element, and the closing bracket is not looked for behind it.
        // So `[1,]` goes round once more and fails in `Value`, and `{"a":1,}` fails where a key is
        // expected.
        if (!AtEnd() && Peek() == ',') {
            ++m_at;
            return true;
        }
        Expect(close, what);
        return false;
    }

    void Deeper(std::size_t depth) const
    {
        if (depth > MaxDepth) {
            throw JsonError("the document is nested too deeply");
        }
    }

    Json Array(std::size_t depth)
    {
        Deeper(depth);
        ++m_at;
        Json array = Json::Array();
        std::vector<Json>& items = array.Items();
        SkipSpace();
        // The empty array is settled before the loop, which demands a value on each turn.
        if (!AtEnd() && Peek() == ']') {
            ++m_at;
            return array;
        }
        do {
            items.push_back(Value(depth));
        } while (GoesOn(']', "array"));
        return array;
    }

    Json Object(std::size_t depth)
    {
        Deeper(depth);
        ++m_at;
        Json object = Json::Object();
        std::vector<Json::Member>& members = object.Members();
        // Each key's index in `members`. It stays empty while the object is small; `PlaceOf` fills
        // it when first needed.
        std::unordered_map<std::string, std::size_t> places;
        SkipSpace();
        if (!AtEnd() && Peek() == '}') {
            ++m_at;
            return object;
        }
        do {
            SkipSpace();
            if (AtEnd() || Peek() != '"') {
                Fail("syntax error while parsing object key - unexpected character; expected string literal");
            }
            std::string key = Text();
            Expect(':', "object separator");
            // The key and colon are already read here, so only the value is left to skip. Reading
            // `{"a":{"x":1,"y":2}}` for the member "x", "a" is met at depth 1 and kept, while "x"
            // and "y" are met at depth 2, where "y" is skipped. A row without the member stays as
            // an empty object.
            if (depth == KeepingDepth && m_keptMember && key != *m_keptMember) {
                Skip(depth);
                // In a do-while, `continue` goes to the condition, so `GoesOn` still reads the
                // comma or brace behind the skipped value.
                continue;
            }
            Json value = Value(depth);
            // For `{"a":1,"b":2,"a":3}` the second "a" finds place 0, and the result is a = 3,
            // then b = 2.
            if (const std::optional<std::size_t> place = PlaceOf(members, places, key)) {
                members[*place].second = std::move(value);
            } else {
                // Once the map is in use, each new member must be entered, or a later duplicate
                // would be missed. This comes before the append, while `members.size()` is still
                // the new member's index and `key` has not been moved from.
                if (!places.empty()) {
                    places.emplace(key, members.size());
                }
                members.emplace_back(std::move(key), std::move(value));
            }
        } while (GoesOn('}', "object"));
        return object;
    }

    /// Reads a value as `Value` does, errors and all, but keeps nothing of it.
    void Skip(std::size_t depth)
    {
        SkipSpace();
        // At the end of the text the zero byte leads to the last branch, where `Value` reports the
        // missing value. Numbers and literals go there too, and their result is dropped.
        const char open = AtEnd() ? '\0' : Peek();
        if (open == '"') {
            ReadText(nullptr);
        } else if (open == '[' || open == '{') {
            // The same depth that `Value` would check, so a document nested too deeply fails
            // whether or not this part of it is kept.
            Deeper(depth + 1);
            ++m_at;
            const char close = open == '[' ? ']' : '}';
            SkipSpace();
            if (!AtEnd() && Peek() == close) {
                ++m_at;
                return;
            }
            do {
                if (open == '{') {
                    SkipSpace();
                    if (AtEnd() || Peek() != '"') {
                        Fail("syntax error while parsing object key - unexpected character; expected string literal");
                    }
                    ReadText(nullptr);
                    Expect(':', "object separator");
                }
                Skip(depth + 1);
            } while (GoesOn(close, open == '[' ? "array" : "object"));
        } else {
            Value(depth);
        }
    }

    static std::optional<std::size_t> PlaceOf(const std::vector<Json::Member>& members,
        std::unordered_map<std::string, std::size_t>& places, const std::string& key)
    {
        if (members.size() < MostSearched) {
            const auto member = std::ranges::find(members, key, &Json::Member::first);
            return member != members.end() ? std::optional(static_cast<std::size_t>(member - members.begin()))
                                           : std::nullopt;
        }
        // Happens once in an object, when a key is looked up with 16 members present. The map is
        // not empty afterwards, which is what tells `Object` to keep it up to date from then on.
        if (places.empty()) {
            for (std::size_t index = 0; index < members.size(); ++index) {
                places.emplace(members[index].first, index);
            }
        }
        const auto place = places.find(key);
        return place != places.end() ? std::optional(place->second) : std::nullopt;
    }

    Json String() { return Text(); }

    std::string Text()
    {
        std::string text;
        ReadText(&text);
        return text;
    }

    /// Reads a string, checking it as a whole, into `text` unless that is null.
    void ReadText(std::string* text)
    {
        // Steps over the opening quote, which the callers have already seen.
        ++m_at;
        for (;;) {
            // The plain stretch up to a quote, an escape, a control character or a byte that is no well-formed
            // character: most texts in other scripts than the Latin are read here in one go.
            std::size_t end = m_at;
            while (end < m_text.size()) {
                const auto c = static_cast<unsigned char>(m_text[end]);
                if (c >= 0x80) {
                    const std::size_t length = WellFormedLength(end);
                    if (length == 0) {
                        break;
                    }
                    end += length;
                    continue;
                }
                if (c == '"' || c == '\\' || c < 0x20) {
                    break;
                }
                ++end;
            }
            // With a null `text` only the copying is left out; `m_at` moves the same way, so
            // errors are found at the same places.
            if (text != nullptr) {
                text->append(m_text.substr(m_at, end - m_at));
            }
            m_at = end;
            if (AtEnd()) {
                Fail("syntax error while parsing value - invalid string: missing closing quote");
            }
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++m_at;
                return;
            }
            if (c == '\\') {
                Escape(text);
            } else if (c < 0x20) {
                Fail("syntax error while parsing value - invalid string: control character must be escaped");
            } else {
                Character(text);
            }
        }
    }

    void Escape(std::string* text)
    {
        ++m_at;
        if (AtEnd()) {
            Fail("syntax error while parsing value - invalid string: missing closing quote");
        }
        const char c = m_text[m_at++];
        char plain = c;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u':
            plain = '\0';
            break;
        default:
            Fail("syntax error while parsing value - invalid string: forbidden character after backslash");
        }
        if (plain != '\0') {
            if (text != nullptr) {
                *text += plain;
            }
            return;
        }
        char32_t point = HexQuad();
        if (point >= 0xDC00 && point <= 0xDFFF) {
            Fail("syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow "
                 "U+D800..U+DBFF");
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            // A character above U+FFFF is written as two escapes, so the second must follow at
            // once. At the end of the text the piece is shorter and compares unequal.
            if (m_text.substr(m_at, 2) != "\\u") {
                Fail("syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed "
                     "by U+DC00..U+DFFF");
            }
            m_at += 2;
            const char32_t low = HexQuad();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail("syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed "
                     "by U+DC00..U+DFFF");
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        if (text != nullptr) {
            AppendUtf8(*text, point);
        }
    }

    char32_t HexQuad()
    {
        std::uint32_t point = 0;
        const std::string_view digits = m_text.substr(m_at, 4);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), point, 16);
        // `from_chars` takes no sign or `0x` and stops at the first character that is no hex
        // digit, without an error if some came before. For `12G4` it stops after two, so only
        // `end` shows the fault; the size check catches a text that ends too soon.
        if (digits.size() != 4 || error != std::errc() || end != digits.data() + 4) {
            Fail("syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits");
        }
        m_at += 4;
        return static_cast<char32_t>(point);
    }

    // The first byte tells the length and each later byte carries six bits: U+00E9 becomes 0xC0 |
    // 3 = 0xC3, then 0x80 | 0x29 = 0xA9. Lone surrogates do not get here, since `Escape` joins or
    // refuses them.
    static void AppendUtf8(std::string& text, char32_t point)
    {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    /// The length of the well-formed UTF-8 character of two to four bytes that starts at `at`, or 0.
    std::size_t WellFormedLength(std::size_t at) const
    {
        // Past the end this gives 0, which is below the range of a following byte, so a character
        // cut off by the end of the text counts as ill formed.
        const auto byte = [&](std::size_t offset) {
            return at + offset < m_text.size() ? static_cast<unsigned char>(m_text[at + offset]) : 0u;
        };
        const unsigned first = byte(0);
        // The range of the second byte, and how many bytes follow the first.
        unsigned low = 0x80;
        unsigned high = 0xBF;
        std::size_t following = 0;
        // 0xC0 and 0xC1 are left out because they could only begin a longer form of a character
        // that fits in one byte.
        if (first >= 0xC2 && first <= 0xDF) {
            following = 1;
        } else if (first >= 0xE0 && first <= 0xEF) {
            following = 2;
            // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above
            // 0x9F would be a surrogate.
            low = first == 0xE0 ? 0xA0 : 0x80;
            high = first == 0xED ? 0x9F : 0xBF;
        } else if (first >= 0xF0 && first <= 0xF4) {
            following = 3;
            // Likewise 0xF0 needs at least 0x90, and 0xF4 at most 0x8F, which ends the range at
            // U+10FFFF.
            low = first == 0xF0 ? 0x90 : 0x80;
            high = first == 0xF4 ? 0x8F : 0xBF;
        } else {
            return 0;
        }
        for (std::size_t i = 1; i <= following; ++i) {
            const unsigned next = byte(i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                return 0;
            }
        }
        return following + 1;
    }

    /// One character of two to four bytes, which must be well formed UTF-8.
    void Character(std::string* text)
    {
        const std::size_t length = WellFormedLength(m_at);
        if (length == 0) {
            Fail("syntax error while parsing value - invalid string: ill-formed UTF-8 byte");
        }
        if (text != nullptr) {
            text->append(m_text.substr(m_at, length));
        }
        m_at += length;
    }

    Json Number()
    {
        const std::size_t start = m_at;
        // Tells whether at least one digit was read, as JSON demands after a minus, a point and an
        // exponent.
        const auto digits = [&] {
            const std::size_t first = m_at;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
                ++m_at;
            }
            return m_at > first;
        };
        if (Peek() == '-') {
            ++m_at;
        }
        // A leading zero stands alone: `012` is read as 0, and the caller then refuses the `1`.
        if (!AtEnd() && Peek() == '0') {
            ++m_at;
        } else if (!digits()) {
            Fail("syntax error while parsing value - invalid number; expected digit after '-'");
        }
        bool isInteger = true;
        if (!AtEnd() && Peek() == '.') {
            ++m_at;
            isInteger = false;
            if (!digits()) {
                Fail("syntax error while parsing value - invalid number; expected digit after '.'");
            }
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++m_at;
            isInteger = false;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) {
                ++m_at;
            }
            if (!digits()) {
                Fail("syntax error while parsing value - invalid number; expected digit after exponent");
            }
        }
        const std::string_view number = m_text.substr(start, m_at - start);
        // An integer outside 64 bits is not an error but falls through to be read as a real:
        // 9223372036854775807 stays an integer, 9223372036854775808 becomes a double.
        if (isInteger) {
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), integer);
            if (error == std::errc() && end == number.data() + number.size()) {
                return integer;
            }
        }
        double real = 0.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), real);
        if (error == std::errc() && end == number.data() + number.size()) {
            return real;
        }
        // Out of range: too small reads as the nearest value, as strtod gives it; too large is an error.
        real = std::strtod(std::string(number).c_str(), nullptr);
        // `1e999` comes back as infinity and is refused; `1e-999` comes back as 0 and is kept.
        if (!std::isfinite(real)) {
            Fail(fmt::format("number overflow parsing '{}'", number));
        }
        return real;
    }

    /// The objects within the outermost one, of which only `m_keptMember` is kept when it is given.
    static constexpr std::size_t KeepingDepth = 2;

    std::string_view m_text;
    std::optional<std::string_view> m_keptMember;
    // The next byte to read. It may equal the text's size but not pass it, or `substr` would
    // throw.
    std::size_t m_at = 0;
};

// Copies the whole tree into the library's type, which is needed only for writing. Null leaves the
// switch and is returned at the end.
Library ToLibrary(const Json& json)
{
    switch (json.Type()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Integer:
        return json.AsInt64();
    case Json::Kind::Real:
        return json.AsDouble();
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Array: {
        Library array = Library::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToLibrary(item));
        }
        return array;
    }
    case Json::Kind::Object: {
        Library::object_t object;
        object.reserve(json.Size());
        for (const auto& [key, value] : json.Members()) {
            // Appends in order without looking for the key, so a key that stood twice in
            // `Members()` would be written twice.
            object.emplace_back(key, ToLibrary(value));
        }
        return Library(std::move(object));
    }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text)
{
    return Parser(text).Document();
}

Json ParseColumn(std::string_view text, std::string_view member)
{
    // Objects directly inside the outermost container are cut down to `member`. Its other values
    // stay whole, and so do objects deeper down, such as those in a list held by the outermost
    // object.
    return Parser(text, member).Document();
}

std::string Json::Dump(int indent) const
{
    // Text stays UTF-8 instead of being escaped to ASCII, and `replace` writes U+FFFD for
    // ill-formed bytes where the library would otherwise throw. A negative indent gives a single
    // line.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

} // namespace tarnwick
