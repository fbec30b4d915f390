/*
 * Computes a sound effect from the layers of a recipe. Each repeat of a layer is rendered as a
 * note of its own, by adding up partials that pass from an oscillator through filters and an
 * envelope, and is then mixed into one mono buffer at its time. The whole buffer gets the reverb,
 * the fold into a loop and the final level. A single random source, seeded by the take, runs
 * through all of this, so the order of the draws is part of the result.
 */
#include "Synthesiser.h"

#include "platform/core/Random.h"

#include <numbers>

namespace tarnwick::sounds {

namespace {

constexpr int Rate = 44100;
constexpr double Tau = 2.0 * std::numbers::pi;
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double LoudnessDecibels = -16.0;
constexpr double ReverbTailSeconds = 1.5;
/// Sweeps, envelopes and wobbles are worked out once for this many samples.
constexpr std::size_t ControlStep = 8;

// Glides by equal ratios, as pitch is heard: halfway from 400 to 100 lies 200, not 250. The sweep
// must not be empty, nor hold a 0 that it would divide by. The minimum lets the last value, or a
// single one, stand for its own successor.
double ValueAt(const Sweep& sweep, double progress)
{
    const double position = progress * static_cast<double>(sweep.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    const double next = sweep[std::min(before + 1, sweep.size() - 1)];
    return sweep[before] * std::pow(next / sweep[before], position - static_cast<double>(before));
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    void Tune(double hertz, double q)
    {
        // The tangent grows without bound towards half the sample rate, so the frequency stops at
        // 0.45 of the rate, 19845 hertz.
        m_slope = std::tan(std::numbers::pi * Clamp(hertz, 10.0, 0.45 * Rate) / Rate);
        m_damping = 1.0 / q;
    }

    Outputs Pass(double input)
    {
        // Solves for this sample's own feedback instead of using the previous outputs, which is
        // what the division is for. The two members then carry the state to the next sample, so
        // samples must pass in order and once each.
        const double high = (input - (m_damping + m_slope) * m_band - m_low) / (1.0 + m_slope * (m_slope + m_damping));
        const double band = m_slope * high + m_band;
        const double low = m_slope * band + m_low;
        m_band = band + m_slope * high;
        m_low = low + m_slope * band;
        // The damping evens out the band's level, so that a higher q narrows it without making its
        // centre louder.
        return {low, band * m_damping, high};
    }

private:
    double m_slope = 0.0;
    double m_damping = 1.0;
    double m_band = 0.0;
    double m_low = 0.0;
};

/// A layer's filters, of which those without a sweep are left out.
class FilterChain {
public:
    explicit FilterChain(const Layer& layer)
        : m_layer(layer)
    {
    }

    void Tune(double progress, double pitch)
    {
        constexpr double Flat = 0.707;
        const auto tune = [&](Filter& filter, const Sweep& sweep, double q) {
            if (!sweep.empty()) {
                // The pitch moves the filters along with the tone, so a note sung higher keeps its
                // colour.
                filter.Tune(ValueAt(sweep, progress) * pitch, q);
            }
        };
        tune(m_band, m_layer.bandPass, m_layer.q);
        tune(m_secondBand, m_layer.secondBandPass, m_layer.q);
        tune(m_low, m_layer.lowPass, Flat);
        tune(m_high, m_layer.highPass, Flat);
    }

    double Pass(double value)
    {
        if (!m_layer.bandPass.empty()) {
            // Both bands hear the same input and are added up, whereas the low pass and the high
            // pass follow one after the other. A second band has an effect only beside a first.
            value = m_band.Pass(value).band + (m_layer.secondBandPass.empty() ? 0.0 : m_secondBand.Pass(value).band);
        }
        value = m_layer.lowPass.empty() ? value : m_low.Pass(value).low;
        return m_layer.highPass.empty() ? value : m_high.Pass(value).high;
    }

private:
    const Layer& m_layer;
    Filter m_band;
    Filter m_secondBand;
    Filter m_low;
    Filter m_high;
};

class Oscillator {
public:
    Oscillator(Wave wave, RandomSource& random)
        : m_wave(wave)
        , m_random(random)
    {
    }

    double Next(double hertz)
    {
        const double step = hertz / Rate;
        m_phase += step;
        m_phase -= std::floor(m_phase);
        // Relies on the noises standing last in the enum; a new tone belongs before white.
        if (m_wave >= Wave::white) {
            return Noise();
        }
        // A tone this close to half the sample rate would fold back as a false lower one, so it
        // falls silent. Its phase runs on meanwhile.
        return step < 0.45 ? Tone(step) : 0.0;
    }

private:
    /// With its jump rounded off over one sample, which keeps high notes from aliasing.
    static double Saw(double phase, double step)
    {
        // Both terms are 0 except within one step of the jump, where they bring the two sides
        // together at 0. At phase 0.02 with a step of 0.1, the plain -0.96 becomes -0.96 + 0.64 =
        // -0.32.
        const double sinceJump = std::max(1.0 - phase / step, 0.0);
        const double untilJump = std::max(1.0 - (1.0 - phase) / step, 0.0);
        return 2.0 * phase - 1.0 + sinceJump * sinceJump - untilJump * untilJump;
    }

    double Tone(double step) const
    {
        switch (m_wave) {
        case Wave::triangle:
            return 4.0 * std::abs(m_phase - 0.5) - 1.0;
        case Wave::saw:
            return Saw(m_phase, step);
        case Wave::square:
            // Two saws half a cycle apart differ by -1 in one half and by 1 in the other, and both
            // jumps come out rounded.
            return Saw(m_phase, step) - Saw(std::fmod(m_phase + 0.5, 1.0), step);
        default:
            return std::sin(Tau * m_phase);
        }
    }

    /// Pink noise is white noise plus two ever smoother copies of it; brown is the smoothest alone.
    double Noise()
    {
        const double white = m_random.Range(-1.0f, 1.0f);
        m_smooth += 0.15 * (white - m_smooth);
        m_smoother += 0.012 * (white - m_smoother);
        if (m_wave == Wave::white) {
            return white;
        }
        return m_wave == Wave::brown ? m_smoother : 0.25 * white + m_smooth + 3.5 * m_smoother;
    }

    Wave m_wave;
    RandomSource& m_random;
    double m_phase = 0.0;
    double m_smooth = 0.0;
    double m_smoother = 0.0;
};

double Wobble(const std::vector<double>& rateAndDepth, double seconds)
{
    // A rate of 5 and a depth of 0.02 swing by 2 percent five times a second. A list with a rate
    // but no depth throws.
    return rateAndDepth.empty() ? 0.0 : rateAndDepth.at(1) * std::sin(Tau * rateAndDepth.at(0) * seconds);
}

/// The edges are quarter sines, so that the release of a loop's layer and its attack add up to an even power.
double Envelope(const Layer& layer, double seconds)
{
    // With a width of 0 the comparison fails, which gives a hard edge and avoids dividing by 0.
    const auto edge
        = [](double elapsed, double width) { return elapsed < width ? std::sin(Tau / 4.0 * elapsed / width) : 1.0; };
    return edge(seconds, layer.attack) * edge(layer.length - seconds, layer.release)
        * (1.0 + Wobble(layer.tremolo, seconds));
}

/// Each partial is quieter than the one before and dies sooner, as in a struck object.
void AddPartial(std::vector<float>& note, const Layer& layer, std::size_t partial, double pitch, RandomSource& random)
{
    Oscillator oscillator(layer.wave, random);
    FilterChain filters(layer);
    const auto rank = static_cast<double>(partial);
    double hertz = 0.0;
    double level = 0.0;
    for (std::size_t index = 0; index < note.size(); ++index) {
        // True for the first sample, so the filters are tuned before anything passes through them.
        if (index % ControlStep == 0) {
            const double seconds = static_cast<double>(index) / Rate;
            const double progress = seconds / layer.length;
            filters.Tune(progress, pitch);
            hertz = ValueAt(layer.hz, progress) * ValueAt(layer.bend, progress) * layer.partials[partial] * pitch
                * (1.0 + Wobble(layer.vibrato, seconds));
            // The decay counts over the layer's length, not in seconds. With a decay of 5 the
            // first partial ends at exp(-5), about 0.007; the second starts at 1 / 1.6 of its
            // level and ends at exp(-7.5) of that.
            level = Envelope(layer, seconds) * std::exp(-layer.decay * progress * (1.0 + 0.5 * rank))
                / (1.0 + 0.6 * rank);
        }
        note[index] += static_cast<float>(filters.Pass(oscillator.Next(hertz)) * level);
    }
}

/// With a peak of 1 whatever its filters took away, so that the gains of layers can be compared.
std::vector<float> RenderNote(const Layer& layer, double pitch, RandomSource& random)
{
    std::vector<float> note(static_cast<std::size_t>(layer.length * Rate));
    for (std::size_t partial = 0; partial < layer.partials.size(); ++partial) {
        AddPartial(note, layer, partial, pitch, random);
    }
    // Above 0, so that a silent note stays silent instead of dividing 0 by 0.
    float peak = std::numeric_limits<float>::min();
    for (const float value : note) {
        peak = std::max(peak, std::abs(value));
    }
    const auto drive = static_cast<float>(layer.drive);
    for (float& value : note) {
        // A drive of 2 lifts a value at half the peak to tanh(1), about 0.76, while the peak
        // itself comes to 0.96.
        value = drive > 0.0f ? std::tanh(drive * value / peak) : value / peak;
    }
    return note;
}

void AddLayer(SoundSamples& sound, const Layer& layer, RandomSource& random)
{
    // Three notes play once each without any repeats set; with 8 repeats they start over until 8
    // have sounded.
    const std::size_t count = std::max(static_cast<std::size_t>(layer.repeats), layer.notes.size());
    for (std::size_t repeat = 0; repeat < count; ++repeat) {
        const double semitones = layer.notes.empty() ? 0.0 : layer.notes[repeat % layer.notes.size()];
        // The variation is in octaves: 0.04 is up to about half a semitone either way.
        const double pitch = layer.pitch * std::exp2(semitones / 12.0 + layer.vary * random.Range(-1.0f, 1.0f));
        const double offset = layer.every * static_cast<double>(repeat) + layer.scatter * random.Value();
        const double unevenness = layer.scatter > 0.0 ? random.Range(0.4f, 1.0f) : 1.0;
        // The fade goes by the time since the layer's start: a fade of 2 leaves exp(-1), about
        // 0.37, after half a second.
        const auto gain = static_cast<float>(layer.gain * unevenness * std::exp(-layer.fade * offset));

        const std::vector<float> note = RenderNote(layer, pitch, random);
        const std::size_t start = CountFor(sound, layer.at + offset);
        // Layers overlap, so the buffer grows when a note reaches past its end and never shrinks.
        sound.values.resize(std::max(sound.values.size(), start + note.size()));
        for (std::size_t index = 0; index < note.size(); ++index) {
            sound.values[start + index] += gain * note[index];
        }
    }
}

/// Dulled echoes at lengths that share no rhythm.
void AddReverb(SoundSamples& sound, float amount)
{
    constexpr std::size_t Delays[] = {1123, 1307, 1489, 1697, 1933, 2251};
    constexpr float Feedback = 0.78f;
    sound.values.resize(sound.values.size() + CountFor(sound, ReverbTailSeconds));
    // The delay lines are fed from this copy, so that none of them echoes what another has already
    // added.
    const std::vector<float> dry = sound.values;
    for (const std::size_t delay : Delays) {
        std::vector<float> line(delay);
        float dulled = 0.0f;
        for (std::size_t index = 0; index < dry.size(); ++index) {
            // The slot still holds what was written one delay ago, so it is read before it is
            // overwritten. At 0.78 a round, the longest line makes about 29 rounds in the tail and
            // falls below a thousandth.
            float& echo = line[index % delay];
            sound.values[index] += amount * echo / std::size(Delays);
            dulled += 0.6f * (echo - dulled);
            echo = dry[index] + Feedback * dulled;
        }
    }
}

} // namespace

SoundSamples Synthesise(const Recipe& recipe, int take)
{
    // The same take gives the same sound again, and another take varies its pitch, timing and
    // noise.
    RandomSource random(static_cast<std::uint64_t>(take) + 1);
    SoundSamples sound{{}, 1, Rate};
    for (const Layer& layer : recipe.layers) {
        AddLayer(sound, layer, random);
    }
    RemoveSubsonics(sound);
    if (recipe.reverb > 0.0) {
        AddReverb(sound, static_cast<float>(recipe.reverb));
    }
    if (recipe.loopSeconds > 0.0) {
        // Comes after the reverb, so that the echoes run on across the seam too.
        WrapAt(sound, recipe.loopSeconds);
    }
    Normalise(sound, LoudnessWindowSeconds, LoudnessDecibels);
    if (recipe.loopSeconds <= 0.0) {
        TrimSilentEnd(sound);
    }
    return sound;
}

} // namespace tarnwick::sounds
