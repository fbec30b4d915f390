#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::art {

/// A hash that is the same on every machine and in every run.
std::uint64_t HashText(std::string_view text);

/// The numbers behind `rand()`; they depend only on the seed.
class Dice {
public:
    void Seed(std::string_view seed) { m_state = HashText(seed); }
    double Between(double low, double high);

private:
    std::uint64_t m_state = 0;
};

/// The variables that an element can see. A scope must not outlive its parent.
class Scope {
public:
    explicit Scope(Dice& dice)
        : m_dice(&dice)
    {
    }

    Scope Child() const;
    void Set(const std::string& name, std::string value);
    /// Throws if there is no such variable.
    const std::string& Get(std::string_view name) const;
    Dice& Random() const { return *m_dice; }

    /// Replaces each `{expression}` in the text by its value.
    std::string Substitute(std::string_view text) const;
    bool IsTrue(std::string_view expression) const;

private:
    Dice* m_dice;
    const Scope* m_parent = nullptr;
    std::map<std::string, std::string, std::less<>> m_variables;
};

/// Splits at white space, keeping "quoted words" together.
std::vector<std::string> SplitWords(std::string_view text);
/// Reads numbers separated by white space or commas; throws at anything else.
std::vector<double> ParseNumbers(std::string_view text);
double ParseNumber(std::string_view text);

} // namespace tarnwick::art
