/*
 * Turns the written sheet of a tune into timed notes. The players are worked through one after
 * another, and each walks the whole form from step 0, section by section, bar by bar and step by
 * step. A step's word strikes keys, rests or holds what was struck before. The step counter gives
 * the time and the accent, and the count of held notes tells which notes at the end of the list
 * may still grow.
 */
#include "Score.h"

#include "platform/core/Random.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace tarnwick::sounds {

namespace {

constexpr int Octave = 12;

// The words of `chords` set the number of bars, one word to a bar; a word such as "c/g" changes
// chord within its bar. The tune's entries are joined as bars.
struct Section {
    void Describe(Fields& fields)
    {
        fields.Add("chords", chords);
        fields.Add("tune", tune);
    }

    std::string chords;
    std::vector<std::string> tune;
};

// Plays its drums or its pattern; with neither it plays the section's tune.
struct Player {
    void Describe(Fields& fields)
    {
        fields.Add("program", program);
        fields.Add("pattern", pattern);
        fields.Add("drums", drums);
        fields.Add("octave", octave);
        fields.Add("velocity", velocity);
        fields.Add("pan", pan);
        fields.Add("in", in);
    }

    int program = 0;
    std::string pattern;
    std::string drums;
    int octave = 0;
    int velocity = 80;
    float pan = 0.0f;
    /// The places in the form, from 1, where it plays; all when empty.
    std::vector<int> in;
};

struct Sheet {
    void Describe(Fields& fields)
    {
        fields.Add("barsPerMinute", barsPerMinute);
        fields.Add("steps", steps);
        fields.Add("swing", swing);
        fields.Add("transpose", transpose);
        fields.Add("loop", loop);
        fields.Add("form", form);
        fields.Add("sections", sections);
        fields.Add("players", players);
    }

    double barsPerMinute = 30.0;
    int steps = 8;
    double swing = 0.0;
    int transpose = 0;
    bool loop = true;
    std::string form = "A";
    OrderedMap<std::string, Section> sections;
    std::vector<Player> players;
};

const OrderedMap<char, int> Drums{{'k', 36}, {'r', 37}, {'s', 38}, {'h', 42}, {'t', 45}, {'c', 49}, {'m', 54},
    {'b', 60}, {'g', 64}, {'z', 70}, {'w', 76}, {'v', 77}, {'i', 81}};

/// The semitones of the third, the fifth and the seventh.
const OrderedMap<std::string, std::array<int, 3>> ChordKinds{{"", {4, 7, 12}}, {"m", {3, 7, 12}}, {"7", {4, 7, 10}},
    {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}}, {"sus", {5, 7, 12}}};

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words = Strings::Split(text, ' ');
    // Lets extra spaces line the steps up in columns.
    std::erase(words, "");
    return words;
}

/// Takes a letter and its sharp or flat off the front of `name`, and returns the semitones above C.
int TakePitch(std::string& name)
{
    // The place in this string is the number of semitones: "f#" is 5 + 1 = 6. An empty name would
    // be found at 0, hence the separate test for it.
    const std::size_t natural = std::string_view("c d ef g a b").find(Strings::ToLower(name.substr(0, 1)));
    if (name.empty() || natural == std::string_view::npos) {
        throw ContentError("\"" + name + "\" is no note or chord");
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

// Takes a copy, because the pitch is cut off its front and the rest is the octave: "a4" gives 9 +
// 12 * 5 = 69.
int KeyOfNote(std::string name)
{
    const int pitch = TakePitch(name);
    return pitch + Octave * (Json::Parse(name).AsInt() + 1);
}

/// Roots lie from the F below middle C up, so that an accompaniment stays in one register.
int KeyOfChordTone(std::string chord, char degree)
{
    constexpr int LowestRoot = 53;
    // The octaves added keep the remainder from going negative. F gives 53 + 24 % 12 = 53, C gives
    // 53 + 19 % 12 = 60 and E, the highest, 53 + 23 % 12 = 64.
    const int root = LowestRoot + (TakePitch(chord) + 2 * Octave - LowestRoot % Octave) % Octave;
    const auto* kind = ChordKinds.Find(chord);
    // A sign's place here picks the entry of the array below, so the two must keep the same order.
    // For "am7" the root is 57, "7" gives 57 + 10 = 67, and "L", the fifth below the root, 57 + 7
    // - 12 = 52.
    const std::size_t tone = std::string_view("13578XTL").find(degree);
    if (kind == nullptr || tone == std::string_view::npos) {
        throw ContentError(fmt::format("there is no tone '{}' in a chord of the kind \"{}\"", degree, chord));
    }
    const auto [third, fifth, seventh] = *kind;
    return root + std::array{0, third, fifth, seventh, Octave, Octave + third, Octave + fifth, fifth - Octave}[tone];
}

// Good for one call of Arrange, since the score builds up in a member. The sheet is held by
// reference and must outlive it.
class Arranger {
public:
    explicit Arranger(const Sheet& sheet)
        : m_sheet(sheet)
    {
    }

    Score Arrange()
    {
        m_score.loop = m_sheet.loop;
        for (int channel = 0; const Player& player : m_sheet.players) {
            // Melodic players step over the drum channel, while drum players share it and use up
            // no number.
            channel += channel == Score::DrumChannel ? 1 : 0;
            // Added before the player's notes, which take their channel from the last instrument.
            m_score.instruments.push_back(
                {player.drums.empty() ? channel++ : Score::DrumChannel, player.program, player.pan});
            AddPlayer(player);
        }
        return m_score;
    }

private:
    void AddPlayer(const Player& player)
    {
        m_step = 0;
        for (int place = 1; const std::string& name : Words(m_sheet.form)) {
            if (!m_sheet.sections.contains(name)) {
                throw ContentError("the form names the unknown section \"" + name + "\"");
            }
            // A player that is silent here still walks the section with rests, so that its later
            // notes fall at the right time.
            const bool plays = player.in.empty() || std::ranges::count(player.in, place) > 0;
            ReadAt(name, [&] { AddSection(player, m_sheet.sections.at(name), plays); });
            ++place;
        }
        m_score.seconds = TimeOf(m_step);
    }

    void AddSection(const Player& player, const Section& section, bool plays)
    {
        const std::vector<std::string> chords = Words(section.chords);
        const std::string own = player.drums + player.pattern;
        const std::vector<std::string> bars = Strings::Split(own.empty() ? Strings::Join(section.tune, "|") : own, '|');
        // A "-" at the start of a section has nothing to lengthen.
        m_held = 0;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            // Bars start over when there are fewer than chords: a pattern of 2 bars plays four
            // times in a section of 8.
            const std::vector<std::string> steps = Words(bars[bar % bars.size()]);
            if (std::ssize(steps) != m_sheet.steps) {
                throw ContentError(fmt::format("bar {} has {} steps, not {}", bar + 1, steps.size(), m_sheet.steps));
            }
            const std::vector<std::string> changes = Strings::Split(chords[bar], '/');
            for (std::size_t step = 0; step < steps.size(); ++step, ++m_step) {
                // Shares the steps out among the bar's chords: with 2 chords and 8 steps, steps 0
                // to 3 take the first and 4 to 7 the second.
                AddStep(player, plays ? steps[step] : ".", changes[step * changes.size() / steps.size()]);
            }
        }
    }

    void AddStep(const Player& player, const std::string& word, const std::string& chord)
    {
        if (word != "-") {
            const std::vector<int> keys = word == "." ? std::vector<int>() : KeysOf(player, word, chord);
            m_held = keys.size();
            // The first step of a bar is louder and the odd steps are softer. The velocity stays
            // at 1 or more, because 0 would end the note.
            const int accent = m_step % m_sheet.steps == 0 ? 6 : m_step % 2 == 0 ? 0 : -7;
            for (const int key : keys) {
                const int velocity = Clamp(player.velocity + accent + m_random.Range(-4, 5), 1, 127);
                m_score.notes.push_back({TimeOf(m_step), 0.0, m_score.instruments.back().channel, key, velocity});
            }
        }
        constexpr double BreathSeconds = 0.02;
        // Runs for a strike and again for each "-" after it, moving the end on by a step. The held
        // notes are still the last in the list, because a player finishes before the next begins.
        // The short breath releases a key before it can be struck again.
        for (Score::Note& note : std::span(m_score.notes).last(m_held)) {
            note.end = TimeOf(m_step + 1) - BreathSeconds;
        }
    }

    std::vector<int> KeysOf(const Player& player, const std::string& word, const std::string& chord) const
    {
        // Applies to notes and chord tones; drum keys name an instrument and are not shifted. In a
        // pattern or drum word each character is a key, so "135" strikes three at once.
        const int shift = m_sheet.transpose + Octave * player.octave;
        if (player.drums.empty() && player.pattern.empty()) {
            return {KeyOfNote(word) + shift};
        }
        std::vector<int> keys;
        for (const char sign : word) {
            if (!player.drums.empty() && !Drums.contains(sign)) {
                throw ContentError(fmt::format("'{}' is no drum", sign));
            }
            keys.push_back(player.drums.empty() ? KeyOfChordTone(chord, sign) + shift : Drums.at(sign));
        }
        return keys;
    }

    double TimeOf(int step) const
    {
        // Swing delays the odd steps. With 30 bars a minute and 8 steps, a step lasts 0.25
        // seconds, and a swing of 0.2 moves step 1 from 0.25 to 0.3 seconds.
        return (step + (step % 2) * m_sheet.swing) * 60.0 / (m_sheet.barsPerMinute * m_sheet.steps);
    }

    const Sheet& m_sheet;
    Score m_score;
    RandomSource m_random;
    int m_step = 0;
    /// How many of the last notes a "-" lengthens.
    std::size_t m_held = 0;
};

} // namespace

Score Score::FromJson(const Json& json)
{
    // The sheet is a temporary that lives until the end of this statement, long enough for the
    // arranger that refers to it.
    return Arranger(tarnwick::FromJson<Sheet>(json)).Arrange();
}

} // namespace tarnwick::sounds
