/*
 * Measures a recorded mix and the baked takes played in it, and turns the results into a text
 * report and a picture. DescribeSound measures the mix, looks for a voice to blame for each click
 * and folds the voices into one row per event; DrawSound stacks a waveform, a spectrogram and
 * lanes of voices on one time axis. Both find the mix's clicks through ClicksInside, so report and
 * picture agree. Samples are interleaved floats, a frame being one sample per channel, and levels
 * are decibels of full scale with -120 standing for silence. Measures of takes are kept for the
 * life of the process.
 */
#include "drive/SoundMeasures.h"

#include "platform/Engine.h"
#include "platform/render/Bitmap.h"

#include <complex>
#include <map>
#include <numbers>

namespace tarnwick {

namespace {

/// The samples on each side of a step against which it is weighed: 5 ms.
constexpr std::size_t ClickNeighbourhood = 220;
/// How far away a like step makes one part of a buzz.
constexpr double AlikeSeconds = 0.03;
/// Clicks closer than this are one.
constexpr double ClickMergeSeconds = 0.02;
/// A click this close to a voice's start or end is put down to it.
constexpr double BlameSeconds = 0.012;
// The report's first line says "loudest 0.4 s" in plain text, and its table heading says 0.1 s for
// the take window below, so a change here needs the wording changed too.
constexpr double LoudnessWindowSeconds = 0.4;
/// The baked sounds are normalised over this window.
constexpr double TakeWindowSeconds = 0.1;
// Slightly under 1.0, so that peaks which rounding left just short still count as clipped. The
// report's count and the red in the waveform share it.
constexpr double FullScale = 0.999;
/// A loop's level is compared over this much on each side of its seam.
constexpr double SeamSideSeconds = 0.25;
/// A seam is heard when its step is this much larger than the largest inside the loop.
constexpr double SeamStandsOutDecibels = 1.0;

// The picture is the wave, the spectrum and a lane for each bus plus one: with 5 buses, 200 + 360
// + 6 * 14 = 644 rows.
constexpr int WaveHeight = 200;
constexpr int LaneHeight = 14;
constexpr int SpectrumHeight = 360;
// Must be a power of two, which Transform relies on. At 48000 Hz a band is 48000 / 2048 = 23.4 Hz
// wide and a spectrum covers about 43 ms.
constexpr std::size_t SpectrumSize = 2048;
// Must stay above zero, because the frequency axis is logarithmic and divides by it.
constexpr double LowestHertz = 30.0;
constexpr double HighestHertz = 20000.0;
// The level drawn in the darkest colour; 0 dB gets the brightest. It has to be negative for the
// division in DrawSpectrogram to come out between 0 and 1.
constexpr double FloorDecibels = -110.0;

// Needs at least one channel. The division rounds down, so samples that do not fill a last frame
// are not counted.
std::size_t FramesOf(const SoundSamples& sound)
{
    return sound.values.size() / static_cast<std::size_t>(sound.channels);
}

// Lets callers read past either end: a loop wraps round, anything else is silent there. A loop
// must have at least one frame, since the index is taken modulo the length.
float SampleAt(const SoundSamples& sound, std::ptrdiff_t frame, int channel, bool loops)
{
    const auto frames = static_cast<std::ptrdiff_t>(FramesOf(sound));
    if (loops) {
        // The remainder of a negative number is negative in C++, hence the second step: in a loop
        // of 100 frames, -1 gives -1, then 99, the last frame.
        frame = ((frame % frames) + frames) % frames;
    } else if (frame < 0 || frame >= frames) {
        return 0.0f;
    }
    return sound.values[static_cast<std::size_t>(frame * sound.channels + channel)];
}

/// The bend at each frame of one channel, and its running sum of squares. Unless the sound loops, the two frames after
/// its end are counted too.
struct Bends {
    // The bend at a frame is the second difference ending there, so a straight slope gives 0 and a
    // jump stands out.
    std::vector<double> bends;
    // One entry longer than bends: energy[n] is the sum over the bends before n, so the sum over
    // [a, b) is energy[b] - energy[a].
    std::vector<double> energy;

    Bends(const SoundSamples& sound, int channel, bool loops)
    {
        const auto frames = static_cast<std::ptrdiff_t>(FramesOf(sound));
        energy.push_back(0.0);
        for (std::ptrdiff_t frame = 0; frame < frames + (loops ? 0 : 2); ++frame) {
            // For samples 0, 0, 0.5, 0.5, 0.5 the bends are 0, 0, 0.5, -0.5, 0: a step shows as a
            // pair of equal size and opposite sign. Frames before the start read as silence or, in
            // a loop, as its end, which is how a bad seam shows up at frame 0.
            const double bend = SampleAt(sound, frame, channel, loops)
                - 2.0 * SampleAt(sound, frame - 1, channel, loops) + SampleAt(sound, frame - 2, channel, loops);
            bends.push_back(bend);
            energy.push_back(energy.back() + bend * bend);
        }
    }

    // The largest bend by size in [from, to). The range may reach past either end, and an empty
    // one gives 0.
    double Largest(std::ptrdiff_t from, std::ptrdiff_t to) const
    {
        double largest = 0.0;
        for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(from, 0); index < std::min(to, std::ssize(bends));
             ++index) {
            largest = std::max(largest, std::abs(bends[static_cast<std::size_t>(index)]));
        }
        return largest;
    }

    /// Root mean square over [from, to), clipped to what there is.
    double Level(std::ptrdiff_t from, std::ptrdiff_t to) const
    {
        // This has to come first: the next line uses it as its lower bound, and std::clamp needs
        // that to be no greater than the upper one.
        from = std::clamp<std::ptrdiff_t>(from, 0, std::ssize(bends));
        to = std::clamp<std::ptrdiff_t>(to, from, std::ssize(bends));
        return to > from ? std::sqrt((energy[to] - energy[from]) / static_cast<double>(to - from)) : 0.0;
    }
};

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// Drops points outside the picture, so the drawing functions need not check their edges; marks at
// the very end of the sound may fall one column beyond it.
void Paint(Bitmap& picture, int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
        // The bitmap's pixel is filled blue first, the reverse of Rgb.
        picture.At(x, y) = {colour.b, colour.g, colour.r, 255};
    }
}

/// A lane's colour, by its place among the mixer's buses.
Rgb LaneColour(std::size_t lane)
{
    static constexpr Rgb colours[]
        = {{90, 150, 255}, {120, 220, 120}, {255, 170, 60}, {230, 120, 230}, {110, 210, 210}, {230, 230, 110}};
    // Lanes past the sixth share one grey.
    return lane < std::size(colours) ? colours[lane] : Rgb{200, 200, 200};
}

// Blends between evenly spaced stops, 0 being darkest; values outside 0 to 1 are held to the ends.
// For 0.5 the position is 2.5, halfway from the third stop to the fourth: {205, 65, 50}.
Rgb HeatColour(double value)
{
    constexpr Rgb Stops[] = {{0, 0, 8}, {40, 10, 90}, {170, 20, 80}, {240, 110, 20}, {255, 220, 60}, {255, 255, 255}};
    const double position = Clamp(value, 0.0, 1.0) * (std::size(Stops) - 1);
    // At value 1 the position is 5, the last stop, which has no successor. Holding the index at 4
    // gives a blend of 1 and the same colour without reading past the table.
    const auto index = std::min(static_cast<std::size_t>(position), std::size(Stops) - 2);
    const double blend = position - static_cast<double>(index);
    const auto mix = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * blend));
    };
    const Rgb from = Stops[index];
    const Rgb to = Stops[index + 1];
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// A forward fast Fourier transform in place. The size must be a power of two, and the result is
// not scaled, so the caller divides.
void Transform(std::vector<std::complex<double>>& values)
{
    const std::size_t size = values.size();
    // Puts the values in bit-reversed order, which the merging below expects. The variable
    // reversed counts up with its carry running from the top bit down: for size 8 it goes 4, 2, 6,
    // 1 while index goes 1, 2, 3, 4.
    for (std::size_t index = 1, reversed = 0; index < size; ++index) {
        std::size_t bit = size >> 1;
        for (; (reversed & bit) != 0; bit >>= 1) {
            reversed ^= bit;
        }
        reversed ^= bit;
        // Each pair is met twice, and swapping both times would put it back.
        if (index < reversed) {
            std::swap(values[index], values[reversed]);
        }
    }
    // Merges neighbouring transforms of half the length into one, doubling until a single
    // transform covers everything.
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> twiddle = 1.0;
            for (std::size_t offset = 0; offset < length / 2; ++offset) {
                // Both inputs are read before either place is overwritten; the two results go back
                // where the inputs were.
                const std::complex<double> even = values[start + offset];
                const std::complex<double> odd = values[start + offset + length / 2] * twiddle;
                values[start + offset] = even + odd;
                values[start + offset + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

/// Decibels of full scale in each band of the frames around `centre`, both channels together.
std::vector<double> SpectrumAt(const SoundSamples& sound, std::ptrdiff_t centre)
{
    std::vector<std::complex<double>> values(SpectrumSize);
    double windowSum = 0.0;
    for (std::size_t index = 0; index < SpectrumSize; ++index) {
        // A Hann window: it fades the excerpt to nothing at both ends, so that cutting it out of
        // the sound does not smear energy across the bands.
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * index / (SpectrumSize - 1));
        // SpectrumSize is unsigned, so near the start the sum wraps round and becomes negative
        // again when stored as a signed frame. SampleAt then reads silence.
        const std::ptrdiff_t frame = centre + static_cast<std::ptrdiff_t>(index) - SpectrumSize / 2;
        double sum = 0.0;
        for (int channel = 0; channel < sound.channels; ++channel) {
            sum += SampleAt(sound, frame, channel, false);
        }
        // The channels are averaged, so whatever is opposite in the two cancels out and is not
        // seen in the spectrum.
        values[index] = window * sum / sound.channels;
        windowSum += window;
    }
    Transform(values);
    std::vector<double> decibels(SpectrumSize / 2);
    for (std::size_t bin = 0; bin < decibels.size(); ++bin) {
        // A real tone is split equally between a band and its mirror in the upper half, which is
        // not kept; the 2 makes up for that, and windowSum undoes the window's loss. A full-scale
        // sine centred on a band thus reads about 0 dB.
        decibels[bin] = ToDecibels(2.0 * std::abs(values[bin]) / windowSum);
    }
    return decibels;
}

// Draws for each column a bar from the lowest to the highest sample in it, so that a single-sample
// peak still shows when a column stands for hundreds of frames.
void DrawWave(Bitmap& picture, const SoundSamples& sound, int top, double framesPerPixel)
{
    const auto frames = static_cast<std::ptrdiff_t>(FramesOf(sound));
    const int middle = top + WaveHeight / 2;
    for (int x = 0; x < picture.Width(); ++x) {
        Paint(picture, x, top, {120, 40, 40});
        Paint(picture, x, top + WaveHeight - 1, {120, 40, 40});
        Paint(picture, x, middle, {60, 60, 60});
        const auto from = static_cast<std::ptrdiff_t>(x * framesPerPixel);
        // The extra frame makes neighbouring columns overlap by one and gives a column something
        // to show when it is narrower than a frame, as happens in very short sounds.
        const auto to = std::min(static_cast<std::ptrdiff_t>((x + 1) * framesPerPixel) + 1, frames);
        for (int channel = 0; channel < sound.channels; ++channel) {
            // Starting from 0 makes the bar touch the middle line, even where the wave stays on
            // one side of it.
            float low = 0.0f;
            float high = 0.0f;
            for (std::ptrdiff_t frame = from; frame < to; ++frame) {
                low = std::min(low, SampleAt(sound, frame, channel, false));
                high = std::max(high, SampleAt(sound, frame, channel, false));
            }
            const bool clips = std::max(-low, high) >= FullScale;
            // Red outranks the channel colours. The second channel is painted over the first and
            // hides it where they overlap.
            const Rgb colour = clips ? Rgb{255, 40, 40} : (channel == 0 ? Rgb{110, 170, 255} : Rgb{255, 190, 90});
            // Rows count downwards, so a high sample gets a smaller y. Full scale is 99 rows: with
            // top at 0 the middle is row 100 and a sample of 1.0 reaches row 1, just inside the
            // line.
            const int highY = middle - static_cast<int>(std::lround(high * (WaveHeight / 2 - 1)));
            const int lowY = middle - static_cast<int>(std::lround(low * (WaveHeight / 2 - 1)));
            for (int y = highY; y <= lowY; ++y) {
                Paint(picture, x, y, colour);
            }
        }
    }
}

// One transform per column, read out on a logarithmic frequency axis with the highest at the top.
// The axis ends at 20 kHz or at half the sample rate, whichever is lower.
void DrawSpectrogram(Bitmap& picture, const SoundSamples& sound, int top, double framesPerPixel)
{
    const double nyquist = sound.rate / 2.0;
    const double bandHertz = nyquist / (SpectrumSize / 2);
    for (int x = 0; x < picture.Width(); ++x) {
        // Taken at the middle of the column. At 100 columns a second they are 10 ms apart, so
        // neighbouring spectra share most of their frames.
        const std::vector<double> spectrum = SpectrumAt(sound, static_cast<std::ptrdiff_t>((x + 0.5) * framesPerPixel));
        for (int row = 0; row < SpectrumHeight; ++row) {
            const double share = 1.0 - (row + 0.5) / SpectrumHeight;
            // Equal steps in rows are equal ratios in frequency. At 48000 Hz, halfway up is 30 *
            // sqrt(20000 / 30), about 775 Hz, which falls in band 33. Low rows may share a band.
            const double hertz = LowestHertz * std::pow(std::min(HighestHertz, nyquist) / LowestHertz, share);
            const auto bin = std::min(static_cast<std::size_t>(hertz / bandHertz), spectrum.size() - 1);
            // Maps the floor to 0 and full scale to 1: -55 dB gives 1 - 55 / 110 = 0.5. Levels
            // beyond either end are held by HeatColour.
            Paint(picture, x, top + row, HeatColour(1.0 - spectrum[bin] / FloorDecibels));
        }
    }
    // A faint line at each power of ten.
    for (double hertz = 100.0; hertz < std::min(HighestHertz, nyquist); hertz *= 10.0) {
        // The inverse of the row's formula above, so the two must change together. With the top at
        // 20 kHz, 100 Hz has a share of 0.185 and lands on row 293 of 360.
        const double share = std::log(hertz / LowestHertz) / std::log(std::min(HighestHertz, nyquist) / LowestHertz);
        const int y = top + static_cast<int>((1.0 - share) * SpectrumHeight);
        for (int x = 0; x < picture.Width(); x += 4) {
            Paint(picture, x, y, {200, 200, 200});
        }
    }
}

/// A lane a bus, and one below them for a voice on a bus that the mixer does not have.
void DrawLanes(Bitmap& picture, const std::vector<HeardVoice>& voices, const std::vector<std::string>& buses, int top,
    double secondsPerPixel)
{
    std::vector<int> depths(buses.size() + 1);
    for (const HeardVoice& voice : voices) {
        // For an unknown bus, find returns the end, so the lane is buses.size(): the extra entry
        // in depths and the extra lane in the picture.
        const auto lane = static_cast<std::size_t>(std::ranges::find(buses, voice.bus) - buses.begin());
        // Voices in a lane take turns on four rows, 3 pixels apart, so that overlapping ones can
        // be told apart. The fifth returns to the first row; all four fit in LaneHeight, marks
        // included.
        const int y = top + static_cast<int>(lane) * LaneHeight + (depths[lane]++ % 4) * 3;
        const int from = static_cast<int>(voice.start / secondsPerPixel);
        // Even the shortest voice reaches one pixel past its start, which keeps its end mark clear
        // of its start mark.
        const int to = std::max(static_cast<int>(voice.end / secondsPerPixel), from + 1);
        const bool isFault
            = voice.ending == HeardVoice::Ending::Displaced || voice.ending == HeardVoice::Ending::Refused;
        for (int x = from; x <= to; ++x) {
            Paint(picture, x, y, LaneColour(lane));
            Paint(picture, x, y + 1, LaneColour(lane));
        }
        // A red mark at the end singles out voices that were displaced or refused.
        for (int dy = -1; dy < 4 && isFault; ++dy) {
            Paint(picture, to, y + dy, {255, 40, 40});
        }
        for (int dy = -1; dy < 4; ++dy) {
            Paint(picture, from, y + dy, {255, 255, 255});
        }
    }
}

// What is remembered of a baked file, before any voice's gain or pitch. Clicks are in seconds from
// the start of the take.
struct TakeMeasure {
    SoundMeasure level;
    std::vector<double> clicks;
    /// Of a loop: how much louder it is just after its seam than just before, in decibels.
    double seamJump = 0.0;
};

/// A recording begins and ends in the middle of what plays, which is no click.
std::vector<double> ClicksInside(const SoundSamples& sound)
{
    // FindClicks sees silence on both sides of a sound that does not loop, so a recording cut in
    // mid-wave has a step at each end. Clicks within 3 ms of the ends are dropped for that.
    constexpr double EdgeSeconds = 0.003;
    const double seconds = static_cast<double>(FramesOf(sound)) / sound.rate;
    std::vector<double> clicks = FindClicks(sound, false);
    std::erase_if(clicks, [&](double click) { return click < EdgeSeconds || click > seconds - EdgeSeconds; });
    return clicks;
}

/// A take's clicks and seam depend on whether it loops, so one played both ways is measured both ways.
const TakeMeasure& MeasureTake(const std::string& file, bool loops)
{
    // Shared by all callers, filled without a lock and never emptied: keep calls to one thread,
    // and expect a file changed on disk to be noticed only by a new process. Entries of a std::map
    // stay in place, so returned references outlive later insertions.
    static std::map<std::pair<std::string, bool>, TakeMeasure> measured;
    std::pair<std::string, bool> key(file, loops);
    if (const auto known = measured.find(key); known != measured.end()) {
        return known->second;
    }
    const SoundSamples take = ReadSoundFile(Resources::BakedFolder() / SoundBank::BakedFolder / file);
    TakeMeasure measure{MeasureSound(take, TakeWindowSeconds), FindClicks(take, loops)};
    if (loops) {
        measure.seamJump = SeamJump(take);
    }
    return measured.emplace(std::move(key), std::move(measure)).first->second;
}

/// What a click is put down to: the start, end or loop seam of a voice near it.
std::string Blame(double seconds, const std::vector<HeardVoice>& voices)
{
    // The first voice that fits wins, and for one voice its start is tried before its end and its
    // end before its seam. With several voices near a click, their order in the list decides.
    for (const HeardVoice& voice : voices) {
        if (voice.ending == HeardVoice::Ending::Refused) {
            continue;
        }
        const bool stopped
            = voice.ending == HeardVoice::Ending::Stopped || voice.ending == HeardVoice::Ending::Displaced;
        if (std::abs(seconds - voice.start) < BlameSeconds) {
            return fmt::format("start of \"{}\"{}", voice.event, voice.resumed ? ", part of the way in" : "");
        }
        // An end is allowed a sixtieth of a second more than a start: 12 + 16.7, so under 28.7 ms
        // either way.
        if (std::abs(seconds - voice.end) < BlameSeconds + 1.0 / 60.0) {
            return fmt::format("end of \"{}\"{}", voice.event, stopped ? " (stopped)" : "");
        }
        // Pitch shortens each pass: a take of 1 s at pitch 2 comes round every 0.5 s.
        const double length = MeasureTake(voice.file, voice.loop).level.seconds / voice.pitch;
        // How far into the current pass the click lies. With passes of 0.5 s from 2.0 s, a click
        // at 3.495 s is 0.495 s in, hence 5 ms before the next seam, which is near enough. The
        // test below takes the nearer of the seams before and after.
        const double sinceSeam = std::fmod(seconds - voice.start, length);
        if (voice.loop && seconds > voice.start && seconds < voice.end
            && std::min(sinceSeam, length - sinceSeam) < BlameSeconds) {
            return fmt::format("loop seam of \"{}\"", voice.event);
        }
    }
    return "nothing that started or stopped there";
}

std::string_view EndingName(HeardVoice::Ending ending)
{
    // Looked up by the enum's numeric value, so the names must stay in the order of
    // HeardVoice::Ending and grow with it.
    constexpr std::string_view Names[] = {"finished", "stopped", "displaced", "playing", "refused"};
    return Names[static_cast<std::size_t>(ending)];
}

// The running totals for one event over its voices. An event whose voices were all refused keeps
// these starting levels, and its row shows 0 plays and a peak of -120.0.
struct EventAccount {
    std::string bus;
    int plays = 0;
    double peak = -120.0;
    double loudest = -120.0;
    double quietest = 0.0;
    double mixPeak = -120.0;
    OrderedMap<std::string, int> endings;
    std::vector<std::string> faults;
};

// Adds one voice to its event's totals. Levels are the take's own with the voice's gain, except
// mixPeak, which comes from the recording; a refused voice is counted among the endings and
// nowhere else.
void Account(EventAccount& account, const HeardVoice& voice, const SoundSamples& mix)
{
    account.bus = voice.bus;
    ++account.endings[std::string(EndingName(voice.ending))];
    if (voice.ending == HeardVoice::Ending::Refused) {
        return;
    }
    ++account.plays;
    const TakeMeasure& take = MeasureTake(voice.file, voice.loop);
    // In decibels a gain is added rather than multiplied: a take peaking at -6 dB played at gain
    // 0.5, about -6 dB, peaks near -12 dB.
    const double gain = ToDecibels(voice.peakGain);
    account.peak = std::max(account.peak, take.level.peak + gain);
    account.loudest = std::max(account.loudest, take.level.loudest + gain);
    // The first play sets the value outright. A gain above 1 can lift a take over 0 dB, and a
    // minimum against the starting 0.0 would hide that.
    account.quietest
        = account.plays == 1 ? take.level.loudest + gain : std::min(account.quietest, take.level.loudest + gain);
    // The peak of everything heard while this voice played, so louder voices beside it raise the
    // figure. The window length of 1.0 has no effect on a peak.
    account.mixPeak = std::max(account.mixPeak, MeasureSound(Excerpt(mix, voice.start, voice.end), 1.0).peak);
    // The take's faults are added again for each play; DescribeSound prints repeated lines once.
    for (const double click : take.clicks) {
        account.faults.push_back(fmt::format("{} clicks at {:.3f} s", voice.file, click));
    }
    // Stays 0 for a take that does not loop, and for a loop whose seam does not stand out from its
    // inside.
    if (std::abs(take.seamJump) > 3.0) {
        account.faults.push_back(fmt::format("{} is {:+.1f} dB louder after its seam", voice.file, take.seamJump));
    }
    if (std::abs(take.level.offset) > MostTakeOffset) {
        account.faults.push_back(fmt::format("{} is off centre by {:.3f}", voice.file, take.level.offset));
    }
    const double expected = static_cast<double>(take.level.seconds) / voice.pitch;
    // A voice that finished by itself should have lasted the whole take at its pitch, give or take
    // 50 ms. A take of 2 s at pitch 1.25 should last 1.6 s, so one that ended after 1.5 s is
    // reported. Stopped and displaced voices are short by nature, and loops have no set length.
    if (voice.ending == HeardVoice::Ending::Finished && !voice.loop && voice.end - voice.start < expected - 0.05) {
        account.faults.push_back(
            fmt::format("{} ended after {:.2f} s of {:.2f} s", voice.file, voice.end - voice.start, expected));
    }
}

} // namespace

// Expects a magnitude: 1 gives 0, 0.5 about -6. The limit of 1e-6 is itself -120 dB, so the scale
// meets its floor without a jump, and 0 never reaches the logarithm.
double ToDecibels(double level)
{
    return level > 1e-6 ? 20.0 * std::log10(level) : -120.0;
}

// Gathers peak, RMS, offset, clipped samples and the loudest window in one pass, with the channels
// pooled. An empty sound returns early with a length of 0 and the other measures as SoundMeasure
// starts them, before anything is divided by the count.
SoundMeasure MeasureSound(const SoundSamples& sound, double windowSeconds)
{
    SoundMeasure measure;
    const std::size_t frames = FramesOf(sound);
    measure.seconds = static_cast<double>(frames) / sound.rate;
    if (frames == 0) {
        return measure;
    }
    // At least one frame and at most the whole sound, so a take shorter than the window is weighed
    // over its own length. At 44100 Hz, 0.1 s is 4410 frames.
    const std::size_t window = std::clamp<std::size_t>(std::lround(windowSeconds * sound.rate), 1, frames);
    double energy = 0.0;
    double windowEnergy = 0.0;
    double loudest = 0.0;
    double sum = 0.0;
    float peak = 0.0f;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < sound.channels; ++channel) {
            const double value = sound.values[frame * sound.channels + channel];
            // The sample that drops out as the window moves on: with a window of 3, frame 5 comes
            // in and frame 2 goes out, leaving 3, 4 and 5. Adjusting the sum this way keeps the
            // cost independent of the window's length.
            const double leaving = frame >= window ? sound.values[(frame - window) * sound.channels + channel] : 0.0;
            energy += value * value;
            windowEnergy += value * value - leaving * leaving;
            sum += value;
            peak = std::max(peak, static_cast<float>(std::abs(value)));
            measure.clipped += std::abs(value) >= FullScale ? 1 : 0;
        }
        // Compared after all channels of the frame are in, so the window holds whole frames. Until
        // it has filled the sum can only grow, so part-filled windows do not outdo the first full
        // one.
        loudest = std::max(loudest, windowEnergy);
    }
    const auto count = static_cast<double>(sound.values.size());
    measure.peak = ToDecibels(peak);
    measure.rms = ToDecibels(std::sqrt(energy / count));
    measure.loudest = ToDecibels(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window * sound.channels)));
    measure.offset = sum / count;
    return measure;
}

std::vector<double> FindClicks(const SoundSamples& sound, bool loops, const ClickLimits& limits)
{
    std::vector<double> clicks;
    constexpr auto Near = static_cast<std::ptrdiff_t>(ClickNeighbourhood);
    // A step bends the waveform twice, one frame apart; both are left out of its surroundings.
    constexpr std::ptrdiff_t Gap = 3;
    // 30 ms in frames, 1440 at 48000 Hz; unlike ClickNeighbourhood it follows the sound's rate.
    const auto Apart = static_cast<std::ptrdiff_t>(AlikeSeconds * sound.rate);
    for (int channel = 0; channel < sound.channels; ++channel) {
        const Bends bends(sound, channel, loops);
        for (std::ptrdiff_t index = 0; index < std::ssize(bends.bends); ++index) {
            const double size = std::abs(bends.bends[static_cast<std::size_t>(index)]);
            if (size < limits.least) {
                continue;
            }
            // The louder side counts. A noisy sound starting abruptly out of silence is thus
            // weighed against its own noise and not against the quiet before it. Both ranges leave
            // out the bend itself and three frames on either side.
            const double around = std::max(
                bends.Level(index - Near - Gap, index - Gap), bends.Level(index + Gap + 1, index + Near + Gap));
            // The edges of a low buzz are alike and come often; a click stands alone.
            const bool isAlone = size > limits.contrast * around
                && size > 2.0
                        * std::max(
                            bends.Largest(index - Apart, index - Gap), bends.Largest(index + Gap + 1, index + Apart));
            if (isAlone) {
                // A bend is worked out from its frame and the two before it, so its middle is one
                // frame back.
                const double seconds = static_cast<double>(std::max<std::ptrdiff_t>(index - 1, 0)) / sound.rate;
                if (clicks.empty() || seconds - clicks.back() > ClickMergeSeconds) {
                    clicks.push_back(seconds);
                }
            }
        }
    }
    std::ranges::sort(clicks);
    const auto [first, last]
        = std::ranges::unique(clicks, [](double a, double b) { return std::abs(a - b) < ClickMergeSeconds; });
    clicks.erase(first, last);
    return clicks;
}

// Compares the level of the loop's first quarter second with that of its last, and returns the
// difference only if it stands out from the changes inside the loop. A seam of +4 dB is returned
// when the largest change inside is 2.5 dB, but gives 0 when that is 3.2 dB, since 3.2 + 1 is more
// than 4.
double SeamJump(const SoundSamples& loop)
{
    const std::size_t frames = FramesOf(loop);
    // At most half the loop, so that the two sides do not overlap. A loop of fewer than two frames
    // has no sides and gives 0.
    const auto side = std::min(static_cast<std::size_t>(SeamSideSeconds * loop.rate), frames / 2);
    if (side == 0) {
        return 0.0;
    }
    // The energy before each frame, so that a window's level costs two look-ups.
    std::vector<double> before(frames + 1);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double energy = 0.0;
        for (int channel = 0; channel < loop.channels; ++channel) {
            energy += std::pow(loop.values[frame * static_cast<std::size_t>(loop.channels) + channel], 2);
        }
        before[frame + 1] = before[frame] + energy;
    }
    const auto level = [&](std::size_t from) {
        // The 1e-12 holds silence at -120 dB instead of minus infinity. Energy is summed over the
        // channels and not averaged, which shifts all levels alike and cancels out in the
        // differences.
        return 10.0 * std::log10(std::max((before[from + side] - before[from]) / static_cast<double>(side), 1e-12));
    };
    const double seam = level(0) - level(frames - side);
    double largestInside = 0.0;
    // Compares neighbouring windows of the same length as those at the seam, moving on by about
    // half a window. The + 1 keeps the loop advancing when side is 1 and side / 2 is 0.
    for (std::size_t at = side; at + side <= frames; at += side / 2 + 1) {
        largestInside = std::max(largestInside, std::abs(level(at) - level(at - side)));
    }
    return std::abs(seam) > largestInside + SeamStandsOutDecibels ? seam : 0.0;
}

// Copies the frames between two times in seconds. Times outside the sound are held to its ends.
SoundSamples Excerpt(const SoundSamples& sound, double from, double to)
{
    const std::size_t frames = FramesOf(sound);
    const auto frameAt = [&](double seconds) {
        return std::min(static_cast<std::size_t>(std::max(seconds, 0.0) * sound.rate), frames);
    };
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t start = frameAt(from);
    // If the times are the wrong way round the excerpt is empty, where a range running backwards
    // would be undefined behaviour.
    const std::size_t end = std::max(frameAt(to), start);
    return {std::vector<float>(sound.values.begin() + static_cast<std::ptrdiff_t>(start * channels),
                sound.values.begin() + static_cast<std::ptrdiff_t>(end * channels)),
        sound.channels, sound.rate};
}

void DrawSound(const SoundSamples& sound, const std::vector<HeardVoice>& voices, const std::filesystem::path& picture)
{
    constexpr double PixelsPerSecond = 100.0;
    constexpr int MaxWidth = 4000;
    const double seconds = static_cast<double>(FramesOf(sound)) / sound.rate;
    // Between 6 and 40 s the scale is 100 pixels a second; shorter sounds are stretched to 600
    // pixels and longer ones squeezed into 4000. Everything below is therefore placed by the real
    // ratio, framesPerPixel.
    const int width = std::clamp(static_cast<int>(seconds * PixelsPerSecond), 600, MaxWidth);
    const int lanesTop = WaveHeight + SpectrumHeight;
    const std::vector<std::string> buses = SoundSystem::Get().Mixer().LeafBuses();
    Bitmap image(width, lanesTop + LaneHeight * static_cast<int>(buses.size() + 1), {20, 20, 20, 255});
    const double framesPerPixel = static_cast<double>(FramesOf(sound)) / width;
    DrawWave(image, sound, 0, framesPerPixel);
    DrawSpectrogram(image, sound, WaveHeight, framesPerPixel);
    const double secondsPerPixel = framesPerPixel / sound.rate;
    // The 2 rows leave space for the voices' marks, which begin a row above their bars.
    DrawLanes(image, voices, buses, lanesTop + 2, secondsPerPixel);
    // A dotted line at each whole second, drawn after the lanes so that it stays visible across
    // the voices.
    for (double second = 1.0; second < seconds; second += 1.0) {
        for (int y = lanesTop; y < image.Height(); y += 2) {
            Paint(image, static_cast<int>(second / secondsPerPixel), y, {90, 90, 90});
        }
    }
    // Drawn last, over the full height of the waveform, so the wave cannot hide a click.
    for (const double click : ClicksInside(sound)) {
        for (int y = 0; y < WaveHeight; ++y) {
            Paint(image, static_cast<int>(click / secondsPerPixel), y, {255, 40, 40});
        }
    }
    image.SavePng(picture);
}

// Builds the report in three parts: the mix with its clicks, a table of events with the faults of
// their takes, and a timeline of voices. The first use of a take reads its file, so the baked
// sounds must be in place.
std::string DescribeSound(const SoundSamples& sound, const std::vector<HeardVoice>& voices)
{
    const SoundMeasure mix = MeasureSound(sound, LoudnessWindowSeconds);
    const std::vector<double> clicks = ClicksInside(sound);
    std::string text = fmt::format("{:.2f} s: peak {:.1f} dBFS, RMS {:.1f} dBFS, loudest 0.4 s {:.1f} dBFS, "
                                   "DC offset {:+.4f}, {} samples at full scale, {} clicks\n",
        mix.seconds, mix.peak, mix.rms, mix.loudest, mix.offset, mix.clipped, clicks.size());
    for (const double click : clicks) {
        text += fmt::format("  click at {:.3f} s: {}\n", click, Blame(click, voices));
    }

    OrderedMap<std::string, EventAccount> events;
    // The first voice of an event creates its account. Voices of one event may play different
    // takes, which is why the table gives a range from quietest to loudest.
    for (const HeardVoice& voice : voices) {
        Account(events[voice.event], voice, sound);
    }
    text += "\nEach event's level in the mix is its take's own with the gain that it was given, before the limiter.\n";
    text += fmt::format("{:<44} {:<8} {:>5} {:>7} {:>15} {:>8}  endings\n", "event", "bus", "plays", "peak",
        "loudest 0.1 s", "mix peak");
    for (const auto& [name, account] : events) {
        std::vector<std::string> endings;
        for (const auto& [ending, count] : account.endings) {
            endings.push_back(fmt::format("{} {}", count, ending));
        }
        text += fmt::format("{:<44} {:<8} {:>5} {:>7.1f} {:>7.1f} .. {:>5.1f} {:>8.1f}  {}\n", name, account.bus,
            account.plays, account.peak, account.quietest, account.loudest, account.mixPeak,
            Strings::Join(endings, ", "));
        // An event played ten times from one faulty take has gathered the same line ten times. The
        // set lets the first through and keeps the order in which faults were met.
        std::set<std::string, std::less<>> said;
        for (const std::string& fault : account.faults) {
            if (said.insert(fault).second) {
                text += "    " + fault + "\n";
            }
        }
    }
    text += "\nTimeline: seconds, gain in decibels, event, sound, ending\n";
    // Refused voices are listed here too, with their ending, in the order in which the voices were
    // handed in.
    for (const HeardVoice& voice : voices) {
        text += fmt::format("{:8.3f} {:8.3f} {:6.1f}  {:<44} {:<24} {}\n", voice.start, voice.end,
            ToDecibels(voice.peakGain), voice.event, voice.sound, EndingName(voice.ending));
    }
    return text;
}

} // namespace tarnwick
