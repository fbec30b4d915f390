/*
 * Evaluates the expressions in braces within sprite attributes and text. Scope::Substitute cuts
 * out each expression and puts its value in its place, while the Evaluator parses and computes in
 * one pass. Variables are looked up through a chain of scopes, which share one Dice, so the order
 * of evaluation decides which random number each rand() gets. Values travel as text between the
 * steps, and errors are thrown as exceptions.
 */
#include "Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <iomanip>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace tarnwick::art {

namespace {

using Arguments = std::vector<std::string>;
using Channels = std::array<double, 4>;

// Paper is lit warmly and shaded coolly, so tints do not lean towards plain white and black.
constexpr std::string_view LightTint = "#fffbee";
constexpr std::string_view DarkTint = "#2b1a33";
constexpr double RadiansPerDegree = std::numbers::pi / 180;

// The whole text must be a number, so "12px" and empty text give nothing. from_chars does not
// depend on the locale.
std::optional<double> TryNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string Text(double number)
{
    // Four decimals keep the output short: 1/3 becomes 0.3333. Adding 0.0 turns a negative zero
    // into plain zero, which would otherwise print as "-0" and count as true.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

bool Truth(std::string_view value)
{
    return !value.empty() && value != "0" && value != "false";
}

bool Same(std::string_view a, std::string_view b)
{
    // Numbers are compared by value, so "1.0" equals "1". Anything else must match letter for
    // letter, so "#FFF" and "#fff" differ.
    return a == b || (TryNumber(a) && TryNumber(a) == TryNumber(b));
}

Channels ParseColour(std::string_view text)
{
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 5 && text.size() != 7 && text.size() != 9))
        throw std::runtime_error(fmt::format("'{}' is not a #colour", text));
    const std::size_t digits = text.size() <= 5 ? 1 : 2;
    Channels channels{0, 0, 0, 255};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const int value = std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16);
        // A short digit is doubled: f is 15 * 17 = 255, and 8 becomes 136, which is 0x88. Alpha
        // stays 255 if the text has none.
        channels[i] = digits == 1 ? value * 17 : value;
    }
    return channels;
}

std::string FormatColour(const Channels& channels)
{
    std::string text = "#";
    // Alpha is written only when it is below 255, so opaque colours keep six digits.
    for (std::size_t i = 0; i < (channels[3] < 255 ? 4u : 3u); ++i)
        text += fmt::format("{:02x}", std::lround(std::clamp(channels[i], 0.0, 255.0)));
    return text;
}

std::string Mix(std::string_view from, std::string_view to, std::string_view percent)
{
    Channels mixed = ParseColour(from);
    const Channels target = ParseColour(to);
    // Alpha is blended like the other channels. Mixing #000000 with #ffffff at 25 gives 63.75 per
    // channel, written as #404040.
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = std::lerp(mixed[i], target[i], ParseNumber(percent) / 100);
    return FormatColour(mixed);
}

std::string WithAlpha(std::string_view colour, std::string_view percent)
{
    Channels channels = ParseColour(colour);
    // Replaces any alpha that the colour had: alpha(#fff, 50) gives 127.5, rounded to 128, hence
    // #ffffff80.
    channels[3] = ParseNumber(percent) / 100 * 255;
    return FormatColour(channels);
}

std::string Call(std::string_view name, const Arguments& arguments, Dice& dice)
{
    // The number of arguments must match too, so rand(1) is reported as an unknown function.
    const auto is
        = [&](std::string_view wanted, std::size_t count) { return name == wanted && arguments.size() == count; };
    const auto number = [&](std::size_t i) { return ParseNumber(arguments[i]); };
    if (is("rand", 2))
        return Text(dice.Between(number(0), number(1)));
    if (is("sin", 1))
        return Text(std::sin(number(0) * RadiansPerDegree));
    if (is("cos", 1))
        return Text(std::cos(number(0) * RadiansPerDegree));
    if (is("min", 2))
        return Text(std::min(number(0), number(1)));
    if (is("max", 2))
        return Text(std::max(number(0), number(1)));
    if (is("abs", 1))
        return Text(std::abs(number(0)));
    if (is("floor", 1))
        return Text(std::floor(number(0)));
    if (is("sqrt", 1))
        return Text(std::sqrt(number(0)));
    if (is("light", 2))
        return Mix(arguments[0], LightTint, arguments[1]);
    if (is("dark", 2))
        return Mix(arguments[0], DarkTint, arguments[1]);
    if (is("mix", 3))
        return Mix(arguments[0], arguments[1], arguments[2]);
    if (is("alpha", 2))
        return WithAlpha(arguments[0], arguments[1]);
    throw std::runtime_error(fmt::format("there is no function {}() of {} arguments", name, arguments.size()));
}

// Both sides have been evaluated by now, so "and" and "or" do not short-circuit: an unknown
// variable on the right throws whatever the left side is.
std::string Apply(std::string_view symbol, const std::string& left, const std::string& right)
{
    if (symbol == "or")
        return Text(Truth(left) || Truth(right));
    if (symbol == "and")
        return Text(Truth(left) && Truth(right));
    if (symbol == "==" || symbol == "!=")
        return Text(Same(left, right) == (symbol == "=="));
    const double a = ParseNumber(left);
    const double b = ParseNumber(right);
    // Of the two-character symbols, only <= and >= get this far, so the length tells whether
    // equality counts.
    const bool orEqual = symbol.size() == 2 && a == b;
    switch (symbol.front()) {
    case '<':
        return Text(a < b || orEqual);
    case '>':
        return Text(a > b || orEqual);
    case '+':
        return Text(a + b);
    case '-':
        return Text(a - b);
    case '*':
        return Text(a * b);
    case '/':
        return Text(a / b);
    default:
        // The remainder takes the sign of the left side: -7 % 3 is -1.
        return Text(std::fmod(a, b));
    }
}

/// Evaluates by recursive descent. Every value is text, read as a number or colour where one is needed.
class Evaluator {
public:
    // Only a view of the text is kept, so the text must outlive the evaluator. m_rest shrinks from
    // the front as symbols are read.
    Evaluator(std::string_view text, const Scope& scope)
        : m_rest(text)
        , m_scope(scope)
    {
    }

    std::string Whole()
    {
        std::string value = Choice();
        SkipSpace();
        if (!m_rest.empty())
            throw std::runtime_error(fmt::format("unexpected '{}'", m_rest));
        return value;
    }

private:
    std::string Choice()
    {
        std::string condition = Binary(0);
        if (!Accept("?"))
            return condition;
        // Both branches are evaluated, since that is how their text gets consumed. The branch not
        // chosen can therefore still throw or draw a random number.
        std::string yes = Choice();
        Expect(":");
        std::string no = Choice();
        return Truth(condition) ? yes : no;
    }

    // Each level reads its operands from the next, tighter one. In 2 + 3 * 4, the level of + reads
    // 2 and then has the next level turn 3 * 4 into 12, which gives 14. The loop groups from the
    // left, so 10 - 3 - 2 is 5.
    std::string Binary(std::size_t level)
    {
        // Longer symbols come before their own beginnings. If "<" were tried before "<=", it would
        // match and leave a stray "=".
        static const std::vector<std::vector<std::string_view>> symbolsByLevel
            = {{"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == symbolsByLevel.size())
            return Operand();
        const auto& symbols = symbolsByLevel[level];
        std::string value = Binary(level + 1);
        while (true) {
            const auto symbol = std::ranges::find_if(symbols, [this](std::string_view s) { return Accept(s); });
            if (symbol == symbols.end())
                return value;
            value = Apply(*symbol, value, Binary(level + 1));
        }
    }

    std::string Operand()
    {
        if (Accept("-"))
            return Text(-ParseNumber(Operand()));
        if (Accept("!"))
            return Text(!Truth(Operand()));
        if (Accept("#"))
            return '#' + Word();
        if (Accept("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Quoted text is taken as it stands, spaces included. Without a closing quote,
            // everything is taken and Expect then throws.
            std::string text = Take(m_rest.find('\''));
            Expect("'");
            return text;
        }
        std::string word = Word();
        if (TryNumber(word))
            return word;
        // A word that is not a number is a function if a bracket follows, and a variable
        // otherwise.
        return Accept("(") ? Call(word, ArgumentList(), m_scope.Random()) : m_scope.Get(word);
    }

    Arguments ArgumentList()
    {
        Arguments arguments;
        // The opening bracket is already consumed. At least one argument is read, so an empty list
        // fails.
        do
            arguments.push_back(Choice());
        while (Accept(","));
        Expect(")");
        return arguments;
    }

    std::string Word()
    {
        // The character is taken as unsigned because isalnum is undefined for negative values.
        // Dots belong to words so that 2.5 is read whole.
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        return Take(std::ranges::find_if_not(m_rest, inWord) - m_rest.begin());
    }

    std::string Take(std::size_t count)
    {
        // The count may be npos, or beyond the end. substr cuts it down, so the prefix is removed
        // by the length actually taken.
        std::string taken(m_rest.substr(0, count));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpace() { Take(m_rest.find_first_not_of(" \t\n")); }

    bool Accept(std::string_view symbol)
    {
        SkipSpace();
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol)
    {
        if (!Accept(symbol))
            throw std::runtime_error(fmt::format("'{}' is missing", symbol));
    }

    std::string_view m_rest;
    const Scope& m_scope;
};

std::string Evaluate(std::string_view expression, const Scope& scope)
{
    try {
        return Evaluator(expression, scope).Whole();
    } catch (const std::exception& error) {
        // The expression is added to the message, so the author of a sprite can find the faulty
        // braces.
        throw std::runtime_error(fmt::format("in {{{}}}: {}", expression, error.what()));
    }
}

} // namespace

// The result is the same on every platform, which std::hash does not promise.
std::uint64_t HashText(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

double Dice::Between(double low, double high)
{
    // Each draw advances the shared state, so an added or removed draw changes all those after it.
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15; // SplitMix64
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fill a double's precision and give a fraction from 0 up to, but not
    // including, 1.
    return std::lerp(low, high, std::ldexp(static_cast<double>(bits >> 11), -53));
}

// The child points to this scope, which must therefore stay alive and in place as long as the
// child is used.
Scope Scope::Child() const
{
    Scope child(*m_dice);
    child.m_parent = this;
    return child;
}

// Writes to this scope alone: a variable of the same name in a parent is hidden, not changed.
void Scope::Set(const std::string& name, std::string value)
{
    m_variables[name] = std::move(value);
}

const std::string& Scope::Get(std::string_view name) const
{
    for (const Scope* scope = this; scope; scope = scope->m_parent) {
        if (const auto found = scope->m_variables.find(name); found != scope->m_variables.end())
            return found->second;
    }
    throw std::runtime_error(fmt::format("there is no variable '{}'", name));
}

std::string Scope::Substitute(std::string_view text) const
{
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first closing brace ends the expression, even one inside quotes. Inserted values are
        // not searched for braces again.
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("'}}' is missing in '{}'", text));
        result += text.substr(0, open);
        const std::string value = Evaluate(text.substr(open + 1, close - open - 1), *this);
        // Path data such as "h-{w}" stays valid when the value is itself negative.
        const bool cancels = result.ends_with('-') && value.starts_with('-');
        // With w = -5, "h-{w}" would read "h--5". The two signs cancel, and the result is "h 5".
        if (cancels)
            result.back() = ' ';
        result += cancels ? value.substr(1) : value;
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool Scope::IsTrue(std::string_view expression) const
{
    // Braces are optional here: with n = 3, both "n > 2" and "{n} > 2" are true, since the latter
    // is first turned into "3 > 2".
    return Truth(Evaluate(Substitute(expression), *this));
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    // Double quotes hold words together, so "a b" in quotes is one word.
    for (std::string word; in >> std::quoted(word);)
        words.push_back(word);
    return words;
}

std::vector<double> ParseNumbers(std::string_view text)
{
    constexpr std::string_view Separators = " ,\t\n";
    std::vector<double> numbers;
    for (std::size_t start = text.find_first_not_of(Separators); start != text.npos;) {
        // At the last number end is npos, so the rest of the text is taken and the next search
        // ends the loop.
        const std::size_t end = text.find_first_of(Separators, start);
        numbers.push_back(ParseNumber(text.substr(start, end - start)));
        start = text.find_first_not_of(Separators, end);
    }
    return numbers;
}

double ParseNumber(std::string_view text)
{
    if (const auto number = TryNumber(text))
        return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

} // namespace tarnwick::art
