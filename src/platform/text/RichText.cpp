/*
 * Turns markup into text plus runs that say how each stretch of it looks. Parser eats its input
 * from the front and hands text to Append under the look that the open tags add up to; a tag that
 * it cannot read stays in the text as written. Append keeps the runs adjoining, non-empty and in
 * order, which the binary search in LookAt needs. Offsets count bytes.
 */
#include "platform/text/RichText.h"

#include "platform/core/Strings.h"
#include "platform/text/Unicode.h"

namespace tarnwick {

namespace {

constexpr std::string_view SpritePlaceholder = "\uFFFC";
constexpr std::string_view SpriteFolder = "text/";
constexpr std::string_view NoParseEnd = "</noparse>";
constexpr double LeastScale = 0.05;
constexpr double GreatestScale = 20.0;

using Look = RichText::Look;

constexpr std::pair<std::string_view, bool Look::*> Switches[] = {{"b", &Look::bold}, {"i", &Look::italic},
    {"u", &Look::underline}, {"s", &Look::strikethrough}, {"nobr", &Look::noBreak}};

std::string_view Unquoted(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// "48", "+6", "-6" or "150%".
std::optional<float> ParseScale(std::string_view value, float fontSize)
{
    const bool isPercent = value.ends_with('%');
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(isPercent ? 1 : 0);
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    const std::optional<double> number = Strings::ParseNumber(value);
    if (!number) {
        return std::nullopt;
    }
    // At a font size of 24, "48" gives 2, "+6" gives 6 / 24 + 1 = 1.25, "-6" keeps its sign and
    // gives 0.75, and "+50%" gives 1.5. A font size of zero yields infinity or NaN, which the
    // range test refuses.
    const double scale = *number / (isPercent ? 100.0 : fontSize) + (isRelative ? 1.0 : 0.0);
    return scale >= LeastScale && scale <= GreatestScale ? std::optional(static_cast<float>(scale)) : std::nullopt;
}

class Parser {
public:
    Parser(std::string_view markup, float fontSize)
        : m_rest(markup)
        , m_fontSize(fontSize)
    {
    }

    RichText Parse()
    {
        while (!m_rest.empty()) {
            TakeText(m_rest.find('<'));
            if (!m_rest.empty() && !TakeTag()) {
                TakeText(1);
            }
        }
        return std::move(m_result);
    }

private:
    /// A tag that is in force. Tags need not close in the order in which they opened.
    struct OpenTag {
        std::string name;
        std::function<void(Look&)> apply;
    };

    Look CurrentLook() const
    {
        Look look;
        // Later tags overwrite earlier ones: a size of 150% inside one of 200% gives 1.5, not 3.
        // Adding the look up afresh lets a tag close while those opened after it stay in force.
        for (const OpenTag& tag : m_open) {
            tag.apply(look);
        }
        return look;
    }

    void TakeText(std::size_t length)
    {
        const std::string_view piece = m_rest.substr(0, length);
        m_result.Append(piece, CurrentLook());
        m_rest.remove_prefix(piece.size());
    }

    bool TakeTag()
    {
        // A second opening bracket before the closing one means that the first begins no tag; it
        // becomes text, and the second is tried in its turn.
        const std::size_t close = m_rest.find_first_of("<>", 1);
        if (close == std::string_view::npos || m_rest[close] != '>') {
            return false;
        }
        const std::string_view tag = m_rest.substr(1, close - 1);
        const std::size_t equals = tag.find('=');
        const std::string name = Strings::ToLower(tag.substr(0, equals));
        const bool understood
            = equals == tag.npos ? ReadBare(name) : ReadValued(name, Unquoted(tag.substr(equals + 1)));
        if (understood) {
            m_rest.remove_prefix(close + 1);
        }
        if (understood && name == "noparse") {
            // Nothing in here is read as a tag. Without an end tag, find gives npos and the whole
            // rest is taken, so the next line must not remove more than is left.
            TakeText(m_rest.find(NoParseEnd));
            m_rest.remove_prefix(std::min(NoParseEnd.size(), m_rest.size()));
        }
        return understood;
    }

    bool ReadBare(const std::string& name)
    {
        if (name.starts_with('/')) {
            return Close(name.substr(1));
        }
        if (name.starts_with('#')) {
            // Stored under the name "color", so that the closing color tag ends this short form
            // too.
            return ReadValued("color", name);
        }
        if (name == "br") {
            m_result.Append("\n", CurrentLook());
            return true;
        }
        for (const auto& [tag, flag] : Switches) {
            if (name == tag) {
                m_open.push_back({name, [flag = flag](Look& look) { look.*flag = true; }});
                return true;
            }
        }
        return name == "noparse";
    }

    bool ReadValued(const std::string& name, std::string_view value)
    {
        if (const auto color = name == "color" ? Color::Parse(value) : std::nullopt) {
            m_open.push_back({name, [color](Look& look) { look.color = color; }});
            return true;
        }
        if (const auto scale = name == "size" ? ParseScale(value, m_fontSize) : std::nullopt) {
            m_open.push_back({name, [scale](Look& look) { look.scale = *scale; }});
            return true;
        }
        return name == "sprite name" && AppendSprite(std::string(value));
    }

    bool AppendSprite(const std::string& name)
    {
        Look look = CurrentLook();
        look.sprite = Sprite::Find(Strings::Contains(name, "/") ? name : std::string(SpriteFolder) + name);
        if (look.sprite) {
            m_result.Append(SpritePlaceholder, look);
        }
        // A picture that is not found refuses the tag, which then shows as written.
        return look.sprite != nullptr;
    }

    bool Close(const std::string& name)
    {
        const auto latest = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &OpenTag::name);
        if (latest == m_open.rend()) {
            return false;
        }
        m_open.erase(std::prev(latest.base()));
        return true;
    }

    std::string_view m_rest;
    float m_fontSize;
    std::vector<OpenTag> m_open;
    RichText m_result;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize)
{
    // Parser holds only a view, so what MakeValid returns has to outlive Parse; as a temporary it
    // lasts to the end of this statement.
    return Parser(Unicode::MakeValid(markup), fontSize).Parse();
}

RichText RichText::Plain(std::string_view text)
{
    RichText plain;
    plain.Append(Unicode::MakeValid(text), {});
    return plain;
}

std::string RichText::Escape(std::string_view text)
{
    // Each bracket is wrapped by itself, since a closing noparse tag within the text would end a
    // wrapping around the whole of it early.
    return Strings::Replace(text, "<", "<noparse><</noparse>");
}

void RichText::Append(std::string_view piece, const Look& look)
{
    if (piece.empty()) {
        return;
    }
    // A sprite starts a run even after an equal look, so that the same picture twice in a row
    // stays two placeholders.
    if (runs.empty() || runs.back().look != look || look.sprite) {
        runs.push_back({text.size(), text.size(), look});
    }
    text += piece;
    runs.back().end = text.size();
}

const RichText::Look& RichText::LookAt(std::size_t offset) const
{
    static const Look plain;
    // Finds the first run that ends after the offset: with runs 0 to 3 and 3 to 5, offset 3 is in
    // the second. At the text's end or beyond, the look is plain. A reference into the runs holds
    // only until they change.
    const auto run = std::ranges::upper_bound(runs, offset, {}, &Run::end);
    return run != runs.end() ? run->look : plain;
}

} // namespace tarnwick
