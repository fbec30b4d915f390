/*
 * Draws an electric effect along a stretch of rail: a flash line that pulses, jagged bolts that
 * strike at random places, and sparks at the ends of each bolt. Setup, or Start if Setup has not
 * run, hands a path to InitPath, which measures it, scales the particles to its width, readies the
 * bolt pool and books the first strike. Update then drives the flash from the clock, starts a bolt
 * when one is due, books the next and steps the active ones. Places on the path are kept as
 * distances along it, which SamplePath turns back into points.
 */
#include "world/rails/RailBoostSparks.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(RailBoostSparks);

namespace {

// The pulse strength from which FindFlashWindow counts the flash as lit.
constexpr float FlashThreshold = 0.15f;
// Serves twice in UpdateFlash: as the smallest change worth writing and as the strength at or
// below which the line is switched off.
constexpr float FlashChange = 0.002f;

void Show(const Ref<LineRenderer>& line, bool shown)
{
    if (line) {
        line->SetEnabled(shown);
    }
}

// Scales the constants and the curve multiplier together, so the result holds whichever of them
// the value uses.
void ScaleValue(ParticleValue& value, float factor)
{
    value.constantMin *= factor;
    value.constantMax *= factor;
    value.curveMultiplier *= factor;
}

} // namespace

// Builds a curve that runs straight between its points by giving each key the slopes of the
// segments beside it; the end keys use their single segment for both sides. Points must be in
// order of time. From (0, 0) to (0.03, 0.32) the slope is about 10.7. Points at the same time are
// divided by 0.0001 instead of zero, and a lone point gets no slopes.
AnimationCurve RailBoostSparks::LinearCurve(const std::vector<std::pair<float, float>>& points)
{
    std::vector<AnimationCurve::Key> keys;
    const auto slope = [&](std::size_t a, std::size_t b) {
        return (points[b].second - points[a].second) / std::max(points[b].first - points[a].first, 0.0001f);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        AnimationCurve::Key key;
        key.time = points[i].first;
        key.value = points[i].second;
        key.hasSlopes = points.size() > 1;
        if (points.size() > 1) {
            key.inSlope = i == 0 ? slope(0, 1) : slope(i - 1, i);
            key.outSlope = i + 1 == points.size() ? slope(i - 1, i) : slope(i, i + 1);
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

// Two peaks, 1.0 at 0.12 seconds and 0.98 at 0.30, with a dark dip between them at 0.18, then a
// slow fade to zero at 0.69.
AnimationCurve RailBoostSparks::DefaultPulse()
{
    return LinearCurve({{0.0f, 0.0f}, {0.03f, 0.32f}, {0.06f, 0.68f}, {0.09f, 0.92f}, {0.12f, 1.0f}, {0.15f, 0.68f},
        {0.18f, 0.0f}, {0.21f, 0.68f}, {0.24f, 0.96f}, {0.30f, 0.98f}, {0.36f, 0.90f}, {0.42f, 0.78f}, {0.48f, 0.61f},
        {0.54f, 0.43f}, {0.60f, 0.25f}, {0.66f, 0.05f}, {0.69f, 0.0f}});
}

RailBoostSparks::RailBoostSparks()
    : m_pulse(DefaultPulse())
{
}

void RailBoostSparks::Describe(Fields& fields)
{
    fields.Add("m_flash", m_flash);
    fields.Add("m_bolt", m_bolt);
    fields.Add("m_sparks", m_sparks);
    fields.Add("m_period", m_period);
    fields.Add("m_pulse", m_pulse);
    fields.Add("m_flashColor", m_flashColor);
    fields.Add("m_flashWidthScale", m_flashWidthScale);
    fields.Add("m_boltsPer10Widths", m_boltsPer10Widths);
    fields.Add("m_boltIntervalSpread", m_boltIntervalSpread);
    fields.Add("m_boltDuringFlash", m_boltDuringFlash);
    fields.Add("m_boltDoubleChance", m_boltDoubleChance);
    fields.Add("m_boltDoubleDelay", m_boltDoubleDelay);
    fields.Add("m_boltDurationRange", m_boltDurationRange);
    fields.Add("m_boltFlicker", m_boltFlicker);
    fields.Add("m_maxBolts", m_maxBolts);
    fields.Add("m_boltLength", m_boltLength);
    fields.Add("m_boltPoints", m_boltPoints);
    fields.Add("m_boltSpacingRandom", m_boltSpacingRandom);
    fields.Add("m_boltLow", m_boltLow);
    fields.Add("m_boltHigh", m_boltHigh);
    fields.Add("m_boltJitter", m_boltJitter);
    fields.Add("m_boltWidth", m_boltWidth);
    fields.Add("m_boltAngle", m_boltAngle);
    fields.Add("m_boltScale", m_boltScale);
    fields.Add("m_boltRandomFlip", m_boltRandomFlip);
    fields.Add("m_sparksMin", m_sparksMin);
    fields.Add("m_sparksMax", m_sparksMax);
    fields.Add("m_referenceWidth", m_referenceWidth);
    fields.Add("m_sortingOffset", m_sortingOffset);
    fields.Add("m_previewLength", m_previewLength);
}

// Follows the part of the samples that starts at `first`. Both numbers are clamped to what exists:
// of 10 samples, first 8 and count 5 give the last two. InitPath has to come before the rail is
// copied, because it clears the flash's properties, where CopyRailLine puts the texture, and fills
// the bolt pool whose sorting is set below.
void RailBoostSparks::Setup(Ref<LineRenderer> rail, const std::vector<Vec2>& samples, int first, int count, float width)
{
    const auto begin = samples.begin() + std::clamp(first, 0, static_cast<int>(samples.size()));
    const auto end = begin + std::clamp(count, 0, static_cast<int>(samples.end() - begin));
    InitPath(std::vector<Vec2>(begin, end), width);
    if (rail) {
        CopyRailLine(*rail);
        const int order = rail->SortingOrder();
        if (m_flash) {
            m_flash->SetSortingLayer(rail->GetSortingLayer());
            m_flash->SetSortingOrder(order + m_sortingOffset);
        }
        // Bolts draw one step above the rail and sparks one above the bolts, while the flash has
        // its own adjustable offset.
        for (const Bolt& bolt : m_bolts) {
            bolt.Line->SetSortingOrder(order + 1);
        }
        if (m_sparks) {
            m_sparks->SetSortingOrder(order + 2);
        }
    }
    m_setUp = true;
}

void RailBoostSparks::Start()
{
    if (m_setUp) {
        return;
    }
    // Without a rail, a straight stretch along the object's own axis shows what the effect looks like.
    const Vec2 origin = GetTransform()->Position2D();
    const Vec2 along = GetTransform()->Right() * (m_previewLength * m_referenceWidth);
    InitPath({origin, origin + along}, m_referenceWidth);
    if (m_flash) {
        m_flash->SetUseWorldSpace(true);
        m_flash->SetPositions(std::span<const Vec2>(m_points));
        m_flash->style.widthMultiplier = m_flashWidthScale * m_referenceWidth;
    }
    m_setUp = true;
}

// Resets everything that depends on the path, so it can run again for a new one. The width is kept
// above zero because later steps divide by it.
void RailBoostSparks::InitPath(const std::vector<Vec2>& points, float width)
{
    GetTransform()->SetLocalScale(1.0f);
    m_width = std::max(width, 0.0001f);
    ApplyWidthScale(m_width / std::max(m_referenceWidth, 0.0001f));
    m_points = points;
    // Holds the distance from the start to each point: (0, 0), (3, 4), (3, 6) give 0, 5, 7.
    // SamplePath searches it, so it must stay as long as m_points and never decrease.
    m_dists.assign(1, 0.0f);
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        m_dists.push_back(m_dists.back() + tarnwick::Length(m_points[i] - m_points[i - 1]));
    }
    m_length = m_points.empty() ? 0.0f : m_dists.back();
    if (m_flash) {
        m_flash->Properties().Clear();
    }
    // Lies outside the range of 0 to 1, so the first UpdateFlash is sure to write its value.
    m_lastFlash = -1.0f;
    BuildBoltPool();
    FindFlashWindow();
    m_nextIsDouble = false;
    // Negative means that no bolt has struck yet.
    m_lastCentre = -1.0f;
    const float now = Time::Now();
    const float mean = MeanInterval();
    // An infinite mean is caught first, since infinity times a random 0 would not be a number. The
    // first wait is drawn from 0 up, without the lower bound of the spread, so a bolt may come at
    // once.
    m_nextStrike = std::isinf(mean)
        ? Infinity
        : PlaceStrike(now, now + mean * m_random.Range(0.0f, std::max(m_boltIntervalSpread.y, 0.0f)),
            m_random.Value() < m_boltDuringFlash);
    if (m_sparks) {
        m_sparks->Clear();
        m_sparks->Play();
    }
}

// The seconds between strikes on average, leaving out the quick second strikes of ScheduleNext. A
// setting of 2 on a path 30 long and 1 wide gives 2 * 3 = 6 bolts a second, so about 0.17 seconds.
// A rate near zero, as on an empty path, returns Infinity and no strike comes.
float RailBoostSparks::MeanInterval() const
{
    const float rate = m_boltsPer10Widths * m_length / (m_width * 10.0f);
    return rate <= 0.0001f ? Infinity : 1.0f / rate;
}

void RailBoostSparks::CopyRailLine(const LineRenderer& rail)
{
    if (!m_flash) {
        return;
    }
    m_flash->SetPositions(std::span<const Vec3>(rail.Positions()));
    m_flash->SetUseWorldSpace(rail.UseWorldSpace());
    m_flash->SetLoop(rail.Loop());
    m_flash->style.widthCurve = rail.style.widthCurve;
    m_flash->style.startWidth = rail.style.startWidth;
    m_flash->style.endWidth = rail.style.endWidth;
    // The flash takes over the rail's line as it is, apart from this multiplier, which sets its
    // width relative to the rail.
    m_flash->style.widthMultiplier = rail.style.widthMultiplier * m_flashWidthScale;
    m_flash->style.capVertices = rail.style.capVertices;
    m_flash->style.textureMode = rail.style.textureMode;
    m_flash->style.textureScale = rail.style.textureScale;
    // The rail's material is shared by every rail of its kind, so the flash keeps its texture and colour as its own.
    if (const MaterialRef& material = rail.SharedMaterial(); material && material->MainTexture()) {
        m_flash->Properties().SetTexture(MaterialProperties::MainTex, material->MainTexture());
    }
}

void RailBoostSparks::ApplyWidthScale(float scale)
{
    // Works from the scale applied last, because the particle values already contain it: going
    // from 2 to 3 multiplies by 1.5. Repeated setups therefore do not add up, and an unchanged
    // width is skipped below.
    const float factor = scale / m_appliedScale;
    m_appliedScale = scale;
    const float tolerance
        = std::max(1e-6f * std::max(std::abs(factor), 1.0f), 8.0f * std::numeric_limits<float>::min());
    if (std::abs(1.0f - factor) < tolerance) {
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        ScaleValue(system->main.startSize, factor);
        ScaleValue(system->main.startSpeed, factor);
        system->main.gravity *= factor;
        ScaleValue(system->velocityOverLifetime.x, factor);
        ScaleValue(system->velocityOverLifetime.y, factor);
        system->noise.strength *= factor;
        if (factor != 0.0f) {
            // Frequency runs against size: a noise pattern twice as large has half as many waves
            // per unit.
            system->noise.frequency /= factor;
        }
    }
}

void RailBoostSparks::BuildBoltPool()
{
    if (!m_bolt) {
        return;
    }
    // The pool is made once and reused by later setups. Its first slot is the original line itself
    // and the others are copies, so m_maxBolts matters only on the first call.
    if (m_bolts.empty()) {
        const int count = std::max(m_maxBolts, 1);
        for (int i = 0; i < count; ++i) {
            Bolt bolt;
            if (i == 0) {
                bolt.Line = m_bolt;
            } else {
                const Ref<GameObject> copy = Instantiate(m_bolt->GetGameObject(), m_bolt->GetTransform()->Parent());
                copy->SetName(fmt::format("{} ({})", m_bolt->ObjectName(), i));
                bolt.Line = copy->GetComponent<LineRenderer>();
            }
            m_bolts.push_back(std::move(bolt));
        }
    }
    for (Bolt& bolt : m_bolts) {
        bolt.Active = false;
        Show(bolt.Line, false);
        // ShapeBolt writes points of the path, which are world positions.
        bolt.Line->SetUseWorldSpace(true);
    }
}

// Samples one period at 201 times and keeps the first and last lit ones, so a dip between them
// counts as part of the flash. With a period that covers the whole default pulse, the window runs
// from about 0.014 to 0.63 seconds. Both ends stay at -1 if the pulse never reaches the threshold.
void RailBoostSparks::FindFlashWindow()
{
    m_flashStart = m_flashEnd = -1.0f;
    if (m_period <= 0.0f || m_pulse.Keys().empty()) {
        return;
    }
    for (int i = 0; i <= 200; ++i) {
        const float t = m_period * static_cast<float>(i) / 200.0f;
        if (m_pulse.Evaluate(t) >= FlashThreshold) {
            if (m_flashStart < 0.0f) {
                m_flashStart = t;
            }
            m_flashEnd = t;
        }
    }
}

// Moves a wanted strike time into or out of the flash when it falls on the wrong side, and returns
// it unchanged when there is no window. With period 1, window 0.1 to 0.6 and now 5.3, a strike
// wanted at 5.8 during the flash is redrawn between 5.32 and 5.5.
float RailBoostSparks::PlaceStrike(float now, float wanted, bool duringFlash)
{
    if (std::isinf(wanted) || m_flashStart < 0.0f || !(m_flashStart < m_flashEnd)) {
        return wanted;
    }
    // Counts cycles from time zero just as Update does for the pulse, so both agree on the phase.
    // The period is above zero here, as no window exists otherwise.
    const float cycle = m_period * std::floor(wanted / m_period);
    const float phase = wanted - cycle;
    const bool inside = phase >= m_flashStart && phase <= m_flashEnd;
    if (inside == duringFlash) {
        return wanted;
    }
    float from = 0.0f;
    float to = 0.0f;
    if (duringFlash) {
        const auto range = [&](float c0) {
            from = std::max(now + 0.02f, c0 + m_flashStart);
            // Leaves out the last 0.1 seconds of the window so that a bolt does not start as the
            // flash ends. A window shorter than that has no room, and the wanted time is kept.
            to = c0 + std::max(m_flashStart, m_flashEnd - 0.1f);
            return from < to;
        };
        if (!range(cycle) && !range(cycle + m_period)) {
            return wanted;
        }
    } else {
        // Picks one of the two dark gaps around this flash. The earlier gap is used half the time,
        // and only if some of it still lies ahead; the later one starts at the flash's end, after
        // the wanted time, so it needs no check against now.
        from = std::max(cycle - m_period + m_flashEnd, now + 0.02f);
        to = cycle + m_flashStart;
        if (!(from < to) || m_random.Value() >= 0.5f) {
            from = cycle + m_flashEnd;
            to = cycle + m_period + m_flashStart;
        }
    }
    return m_random.Range(from, to);
}

// A strike may be followed by a quick second one, which ignores the flash window. Update forbids
// this after such a second strike, so they come in pairs at most.
void RailBoostSparks::ScheduleNext(float now, bool doubleAllowed)
{
    if (doubleAllowed && m_random.Value() < m_boltDoubleChance) {
        m_nextIsDouble = true;
        m_nextStrike = now + RandomIn(m_boltDoubleDelay);
        return;
    }
    m_nextIsDouble = false;
    const float k = RandomIn(m_boltIntervalSpread);
    const bool during = m_random.Value() < m_boltDuringFlash;
    m_nextStrike = PlaceStrike(now, now + k * MeanInterval(), during);
}

void RailBoostSparks::Update()
{
    if (!m_setUp || m_length <= 0.0f) {
        return;
    }
    const float now = Time::Now();
    if (m_period > 0.0f) {
        UpdateFlash(m_pulse.Evaluate(std::clamp(std::fmod(now, m_period), 0.0f, m_period)));
    }
    if (now >= m_nextStrike) {
        // Read before ScheduleNext, which overwrites the flag for the strike after this one.
        const bool wasDouble = m_nextIsDouble;
        StartBolt(now, wasDouble);
        ScheduleNext(now, !wasDouble);
    }
    for (Bolt& bolt : m_bolts) {
        if (bolt.Active) {
            UpdateBolt(bolt, now);
        }
    }
}

void RailBoostSparks::UpdateFlash(float strength)
{
    if (!m_flash) {
        return;
    }
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Compares with the strength last written, not the last one seen, so slow changes add up until
    // they are large enough to show.
    if (std::abs(strength - m_lastFlash) < FlashChange) {
        return;
    }
    m_lastFlash = strength;
    m_flash->SetEnabled(strength > FlashChange);
    m_flash->Properties().SetColor(MaterialProperties::Tint, m_flashColor.WithAlpha(m_flashColor.a * strength));
}

// Builds a zigzag around a centre on the path and starts it in a free slot. If all slots are busy
// the strike is dropped, though Update still books the next.
void RailBoostSparks::StartBolt(float now, bool isDouble)
{
    const auto free = std::ranges::find_if(m_bolts, [](const Bolt& bolt) { return !bolt.Active; });
    if (free == m_bolts.end()) {
        return;
    }
    Bolt& bolt = *free;
    const int n = m_boltPoints < 4 ? 3 : m_boltPoints;
    const auto count = static_cast<std::size_t>(n);
    if (bolt.Along.size() != count) {
        bolt.Along.assign(count, 0.0f);
        bolt.Height.assign(count, 0.0f);
        bolt.Positions.assign(count, Vec3());
    }
    m_gaps.assign(count - 1, 0.0f);
    float total = 0.0f;
    for (float& gap : m_gaps) {
        // Gaps are relative and are divided by their total below, so the bolt keeps its length
        // whatever is drawn: 0.8 and 1.2 over a length of 10 become 4 and 6.
        gap = 1.0f + m_random.Range(-m_boltSpacingRandom, m_boltSpacingRandom);
        total += gap;
    }
    const float length = m_boltLength * m_width;
    // The middle of the height range, around which the bolt is flipped and turned, so neither
    // moves it off its usual height.
    const float middle = (m_boltLow.x + m_boltHigh.y) / 2.0f;
    const float angle = m_random.Range(-m_boltAngle, m_boltAngle) * Pi / 180.0f;
    const bool flipAlong = m_boltRandomFlip && m_random.Value() < 0.5f;
    const bool flipAcross = m_boltRandomFlip && m_random.Value() < 0.5f;
    const float k = RandomIn(m_boltScale);
    float x = -length / 2.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            x += length * m_gaps[i - 1] / total;
        }
        // Alternating low and high corners make the zigzag; the minimum of three points gives low,
        // high, low.
        const float h = i % 2 == 0 ? RandomIn(m_boltLow) : RandomIn(m_boltHigh);
        float y = (h - middle) * m_width;
        y = flipAcross ? -y : y;
        const float along = flipAlong ? -x : x;
        bolt.Along[i] = k * (along * std::cos(angle) - y * std::sin(angle));
        bolt.Height[i] = k * (middle * m_width + along * std::sin(angle) + y * std::cos(angle));
    }
    auto [lowest, highest] = std::ranges::minmax(bolt.Along);
    // Limits the bolt to nine tenths of the path so that there is room to place it. On a path of
    // 10, a spread of 12 is squeezed by 0.75; the heights stay as they are.
    if (highest - lowest > 0.9f * m_length) {
        const float squeeze = 0.9f * m_length / (highest - lowest);
        for (float& along : bolt.Along) {
            along *= squeeze;
        }
        lowest *= squeeze;
        highest *= squeeze;
    }
    const float spread = highest - lowest;
    // Keeps both ends on the path: with ends at -3 and 4 on a path of 20, the centre lies between
    // 3 and 16.
    const auto pick = [&] { return m_random.Range(-lowest, std::max(m_length - highest, -lowest)); };
    float centre = pick();
    // The second bolt of a pair is redrawn while it would overlap the first, but at most six
    // times, as a short path may have no clear place.
    for (int retry = 0; isDouble && m_lastCentre >= 0.0f && std::abs(centre - m_lastCentre) < spread && retry < 6;
         ++retry) {
        centre = pick();
    }
    m_lastCentre = centre;
    Vec2 point;
    Vec2 direction;
    SamplePath(centre, point, direction);
    // Chosen so that positive heights point upwards whichever way the path runs. It is fixed at
    // the centre, so the whole bolt stays on one side of a bend.
    bolt.Side = direction.x >= 0.0f ? 1.0f : -1.0f;
    bolt.Start = now;
    bolt.Centre = centre;
    bolt.Scale = k;
    bolt.Duration = RandomIn(m_boltDurationRange);
    // Makes the first UpdateBolt see a new blink step, which shows the bolt and emits its sparks.
    bolt.Blink = -1;
    bolt.Active = true;
    bolt.Line->style.widthMultiplier = k * m_width * m_boltWidth;
    UpdateBolt(bolt, now);
}

void RailBoostSparks::UpdateBolt(Bolt& bolt, float now)
{
    if (now - bolt.Start > bolt.Duration) {
        bolt.Active = false;
        Show(bolt.Line, false);
        return;
    }
    // Even steps show the bolt and odd ones hide it: with a flicker of 0.05, an age of 0.12 is
    // step 2, shown. Nothing changes within a step.
    const int blink = static_cast<int>(std::floor((now - bolt.Start) / std::max(m_boltFlicker, 0.001f)));
    if (blink == bolt.Blink) {
        return;
    }
    const bool first = bolt.Blink < 0;
    bolt.Blink = blink;
    const bool shown = blink % 2 == 0;
    Show(bolt.Line, shown);
    if (shown) {
        // Each shown step draws new jitter, so the bolt changes shape as it flickers. This must
        // precede EmitSparks, which reads the positions it writes.
        ShapeBolt(bolt);
        if (first) {
            EmitSparks(bolt);
        }
    }
}

void RailBoostSparks::ShapeBolt(Bolt& bolt)
{
    for (std::size_t i = 0; i < bolt.Along.size(); ++i) {
        Vec2 point;
        Vec2 direction;
        // Every corner is placed on the path by itself, so the bolt bends with the rail.
        SamplePath(std::clamp(bolt.Centre + bolt.Along[i], 0.0f, m_length), point, direction);
        const Vec2 corner = point + bolt.Side * Vec2(-direction.y, direction.x) * bolt.Height[i]
            + m_width * m_boltJitter * bolt.Scale * m_random.InsideUnitCircle();
        bolt.Positions[i] = Vec3(corner, 0.0f);
    }
    bolt.Line->SetPositions(std::span<const Vec3>(bolt.Positions));
}

void RailBoostSparks::SamplePath(float distance, Vec2& point, Vec2& direction) const
{
    if (m_points.size() < 2) {
        point = m_points.empty() ? Vec2() : m_points.front();
        direction = {1.0f, 0.0f};
        return;
    }
    const auto end = m_dists.end() - 1;
    // The last distance is left out of the search so that i + 1 stays valid. With distances 0, 5,
    // 7, a distance of 6 gives i = 1 and a share of 0.5, and 7 gives the same segment with a share
    // of 1. Distances outside the path are held to its ends.
    const auto found = std::upper_bound(m_dists.begin(), end, distance);
    const std::size_t i = found == m_dists.begin() ? 0 : static_cast<std::size_t>(found - m_dists.begin() - 1);
    const float span = m_dists[i + 1] - m_dists[i];
    const float share = span > 0.0f ? std::clamp((distance - m_dists[i]) / span, 0.0f, 1.0f) : 0.0f;
    point = m_points[i] + (m_points[i + 1] - m_points[i]) * share;
    // Points that coincide have no direction, so the path is taken to run right there.
    direction = span > 0.0001f ? (m_points[i + 1] - m_points[i]) / span : Vec2(1.0f, 0.0f);
}

// Gives each end of the bolt its own random number of sparks; a maximum below 1 turns them off.
void RailBoostSparks::EmitSparks(const Bolt& bolt)
{
    if (!m_sparks || m_sparksMax < 1 || bolt.Positions.empty()) {
        return;
    }
    for (const Vec3& end : {bolt.Positions.front(), bolt.Positions.back()}) {
        EmitParams params;
        params.position = Vec2(end);
        // Starts the particles at the given point itself, without an offset from the emitter's
        // shape.
        params.applyShapeToPosition = false;
        m_sparks->Emit(m_random.Range(m_sparksMin, m_sparksMax + 1), params);
    }
}

} // namespace tarnwick
