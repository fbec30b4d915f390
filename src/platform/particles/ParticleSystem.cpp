/*
 * Emits, moves and draws the particles of one object. LateUpdate drives it: after a due prewarm it
 * makes one Step, in which RunEmission adds particles through Spawn and MoveParticles then ages,
 * moves and removes them; DrawGeometry turns those left into quads. CurrentFrame ties together the
 * object's space, the particles' space and the world, so simulation and drawing both go through
 * it. Random choices that last a particle's whole life are not stored but worked out from its seed
 * by Chance. Play, Pause and Stop change flags, clocks and the particle list, on which the next
 * LateUpdate acts.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/animation/Noise.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace tarnwick {

namespace {

constexpr float SimulationStep = 1.0f / 30.0f;
constexpr float LongestPrewarm = 120.0f;
constexpr int MostPrewarmSteps = 200;
// Keeps the divisions by the duration, and the std::fmod in RunEmission, away from zero.
constexpr float ShortestDuration = 0.01f;
// The span in which the speed limit's dampen share is lost once; Move converts it to the length of
// the step.
constexpr float DampenInterval = 1.0f / 30.0f;

// One switch for all systems, not a setting of a single one; MoveParticles reads it on each step.
bool leavesUnseenAlone = false;

// Each system takes one seed from here in Awake and from then on draws from its own generator.
EngineLocal<RandomSource> systemSeeds;

/// The things in which each particle keeps one random choice for life.
enum class Trait { VelocityX, VelocityY, Radial, Orbital, Size, Spin, Alpha, Frame, FlipX, FlipY, Noise };

/// 0 to below 1.
float Chance(const ParticleSystem::Particle& particle, Trait trait)
{
    // Hashes the seed together with the trait, so a particle gets the same number for a trait in
    // every frame without storing it, and different traits get numbers that look unrelated.
    // Reordering the traits changes how existing seeds play out.
    std::uint32_t bits = particle.seed + static_cast<std::uint32_t>(trait) * 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    // The 24 bits that are left fit a float exactly, so the largest result is 16777215 / 16777216
    // and rounding cannot make it 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

float LifeShare(const ParticleSystem::Particle& particle)
{
    // Spawn keeps no particle without a positive lifetime, so this cannot divide by zero. During
    // the step in which a particle dies the share can exceed 1.
    return particle.age / particle.lifetime;
}

float ValueFor(const ParticleSystem::Particle& particle, const ParticleValue& value, Trait trait)
{
    // A constant needs neither the age nor the hash, which spares the work for each particle and
    // trait.
    return value.mode == ParticleValue::Mode::Constant ? value.Constant()
                                                       : value.Evaluate(LifeShare(particle), Chance(particle, trait));
}

/// -1 to 1; each channel is a field of its own.
float NoiseAt(Vec2 place, int channel)
{
    constexpr float ChannelGap = 37.7f;
    return PerlinNoise(place.x + ChannelGap * static_cast<float>(channel), place.y) * 2.0f - 1.0f;
}

/// Takes the whole part out of a running count.
int TakeWhole(float& due, int most)
{
    // The fraction stays in the count for the next step: 2.7 due gives 2 now and leaves 0.7. Whole
    // particles beyond the maximum are dropped, not carried over, so a full system builds up no
    // backlog.
    const float whole = std::floor(due);
    due -= whole;
    return Clamp(FloorToInt(whole), 0, most);
}

} // namespace

/// How the space in which the particles move lies to the system's object and to the world.
struct ParticleSystem::Frame {
    // Turns directions and offsets along the object's axes into the particles' space. It stays the
    // identity when particles are simulated in local space.
    glm::mat2 fromLocal{1.0f};
    Vec2 origin; ///< The object's place.
    // Does the same for world directions such as gravity, and stays the identity in world space.
    glm::mat2 fromWorld{1.0f};
    Mat4 toWorld{1.0f};
    // Stays 1 in local space, where toWorld already scales the finished quads.
    float sizeScale = 1.0f;
};

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    main.Describe(fields);
    sheet.Describe(fields);
    fields.Add("emission", emission);
    fields.Add("shape", shape);
    fields.Add("velocityOverLifetime", velocityOverLifetime);
    fields.Add("limitVelocity", limitVelocity);
    fields.Add("force", force);
    fields.Add("sizeOverLifetime", sizeOverLifetime);
    fields.Add("rotationOverLifetime", rotationOverLifetime);
    fields.Add("alphaOverLifetime", alphaOverLifetime);
    fields.Add("colorOverLifetime", colorOverLifetime);
    fields.Add("noise", noise);
    // Play and Stop take parameters, and default arguments are lost through a member pointer, so
    // wrappers without parameters are bound instead.
    fields.Method("Play", this, &ParticleSystem::PlayAll);
    fields.Method("Stop", this, &ParticleSystem::StopAll);
}

void ParticleSystem::Play(WithChildren children)
{
    ForSystems(children, [](ParticleSystem& system) {
        // The pause is lifted in any case, but a system that was paused is not restarted, even if
        // it had finished emitting and only its last particles remain.
        const bool wasPaused = std::exchange(system.m_paused, false);
        if (!wasPaused && !system.IsStillToEmit()) {
            system.Restart();
        }
    });
}

void ParticleSystem::Pause(WithChildren children)
{
    // A system with nothing left to do does not become paused; otherwise the next Play would
    // merely resume it instead of starting it anew.
    ForSystems(children, [](ParticleSystem& system) { system.m_paused = system.IsAlive(WithChildren::No); });
}

void ParticleSystem::Stop(ParticleStop how, WithChildren children)
{
    ForSystems(children, [how](ParticleSystem& system) {
        system.m_emitting = false;
        // Particles that outlive the emission must go on moving, so a stop also ends a pause.
        system.m_paused = false;
        if (how == ParticleStop::StopEmittingAndClear) {
            system.m_particles.clear();
        }
    });
}

void ParticleSystem::Clear(WithChildren children)
{
    ForSystems(children, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Emit(int count, const EmitParams& overrides)
{
    // The cap spares useless rounds for a huge count; Spawn itself refuses particles once the
    // system is full.
    for (int i = 0; i < std::min(count, main.maxParticles); ++i) {
        Spawn(overrides);
    }
}

void ParticleSystem::Simulate(float seconds)
{
    // Steps last at most 1/30 second until their number reaches the cap: 2 seconds make 60 steps,
    // while 120 seconds make 200 steps of 0.6 seconds. Zero or negative time still gives one step,
    // which Step ignores.
    const int steps = Clamp(CeilToInt(seconds / SimulationStep), 1, MostPrewarmSteps);
    for (int i = 0; i < steps; ++i) {
        Step(seconds / static_cast<float>(steps));
    }
}

bool ParticleSystem::IsAlive(WithChildren children) const
{
    if (m_emitting || !m_particles.empty()) {
        return true;
    }
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system->IsAlive(WithChildren::No); };
    return children == WithChildren::Yes && std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), isAlive);
}

Rect ParticleSystem::Bounds() const
{
    return TransformedBounds(CurrentFrame().toWorld, LocalBounds());
}

int ParticleSystem::BatchingKey() const
{
    // The first sprite stands for the whole sheet; without one the key is 0.
    return sheet.sprites.empty() || !sheet.sprites.front() ? 0 : sheet.sprites.front()->AtlasNumber();
}

void ParticleSystem::Awake()
{
    m_random = RandomSource(systemSeeds->Next());
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (main.playOnAwake) {
        Restart();
    }
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    // Children are left out, and the pause flag is cleared too, so enabling the object again
    // begins from an empty, unpaused system.
    Stop(ParticleStop::StopEmittingAndClear, WithChildren::No);
}

int ParticleSystem::ExecutionOrder() const
{
    return std::numeric_limits<int>::max(); // After everything that moves the object or changes the settings.
}

void ParticleSystem::LateUpdate()
{
    if (!IsPlaying()) {
        return;
    }
    // The flag is cleared before the run, so one Restart prewarms once. As this waits for the
    // first update, settings changed after Restart still count. The time is the upper end of the
    // lifetime range, or the end of its curve, so that the first particles have had time to live
    // out their lives.
    if (std::exchange(m_needsPrewarm, false)) {
        Simulate(std::min(main.startLifetime.Evaluate(1.0f, 1.0f), LongestPrewarm));
    }
    Step((main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * main.simulationSpeed);
    // IsPlaying held at the top, so this is reached in the very update whose step ended the last
    // particle, and Finish does not repeat in later frames.
    if (!IsAlive(WithChildren::No)) {
        Finish();
    }
}

Rect ParticleSystem::LocalBounds() const
{
    std::optional<Rect> bounds;
    for (const Particle& particle : m_particles) {
        const Rect square = Rect::FromCenter(particle.position, Vec2(particle.size));
        bounds = bounds ? bounds->Union(square) : square;
    }
    // Without particles the bounds shrink to a point at the origin of the frame.
    return bounds.value_or(Rect::FromCenter(CurrentFrame().origin, Vec2(0.0f)));
}

void ParticleSystem::DrawGeometry(Painter& painter)
{
    if (m_particles.empty()) {
        return;
    }
    const Frame frame = CurrentFrame();
    // CornersOf gives corners in the particles' space, so the painter needs this matrix before the
    // first quad.
    painter.SetTransform(frame.toWorld);
    for (const Particle& particle : m_particles) {
        const Sprite& sprite = SpriteOf(particle);
        painter.DrawQuad(&sprite.Page(), CornersOf(particle, sprite));
    }
}

void ParticleSystem::ForSystems(WithChildren children, const std::function<void(ParticleSystem&)>& visit)
{
    visit(*this);
    if (children == WithChildren::No) {
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // This system was visited first; if the list holds it as well, a second visit would, for
        // example, make Play look at a system it has just restarted.
        if (system.Get() != this) {
            visit(*system);
        }
    }
}

void ParticleSystem::Restart()
{
    // Living particles are kept, so a new start can overlap the end of the last one.
    m_emitting = true;
    m_needsPrewarm = main.prewarm && main.loop;
    // A prewarmed system looks as if it had long been running, so it skips the start delay.
    // Otherwise the clock starts below zero, and RunEmission emits nothing until it passes zero.
    m_time = m_needsPrewarm ? 0.0f : -main.startDelay.Evaluate(0.0f, m_random.Value());
    m_dueOverTime = 0.0f;
    m_dueOverDistance = 0.0f;
    // Forgets the old place, so that a move made while stopped leaves no trail of particles.
    m_lastPosition.reset();
}

bool ParticleSystem::IsStillToEmit() const
{
    const auto isToCome = [this](const ParticleBurst& burst) {
        // The time of the burst's last cycle: a start at 1 with an interval of 0.5 and 3 cycles
        // ends at 2.
        return burst.time + burst.interval * static_cast<float>(burst.cycles - 1) >= m_time;
    };
    const bool flows = main.loop || !emission.rateOverTime.IsZero() || !emission.rateOverDistance.IsZero();
    return m_emitting && (flows || std::ranges::any_of(emission.bursts, isToCome));
}

void ParticleSystem::Step(float seconds)
{
    if (seconds <= 0.0f) {
        return;
    }
    m_noiseTime += seconds * noise.scrollSpeed;
    if (m_emitting) {
        // Emission comes before movement, so newborn particles are aged and moved by the whole
        // step at once.
        RunEmission(seconds);
    }
    MoveParticles(seconds);
}

void ParticleSystem::RunEmission(float seconds)
{
    const float duration = std::max(main.duration, ShortestDuration);
    // While the delay runs, both ends of the span are at or below zero and nothing is emitted. In
    // the step that crosses zero only the part after it counts.
    const float from = std::max(m_time, 0.0f);
    m_time += seconds;
    // Without looping, emission ends exactly at the duration, even if the step reaches further.
    const float to = main.loop ? m_time : std::min(m_time, duration);
    if (emission.enabled && to > from) {
        m_dueOverTime += emission.rateOverTime.Evaluate(from / duration, m_random.Value()) * (to - from);
        Emit(TakeWhole(m_dueOverTime, main.maxParticles));
        EmitBursts(from, std::min(to, duration));
        EmitOverDistance();
    }
    // Noted even when emission is off or delayed, so that EmitOverDistance later measures one step
    // and not the whole way since.
    m_lastPosition = GetTransform()->Position2D();

    if (m_time >= duration) {
        m_emitting = main.loop;
        m_time = std::fmod(m_time, duration);
        // The bursts after the wrap need a second span. With a duration of 2, a clock at 1.9 and a
        // step of 0.3, the first call covers 1.9 to 2, the clock wraps to 0.2, and this call
        // covers 0 to 0.2.
        if (m_emitting && emission.enabled) {
            EmitBursts(0.0f, m_time);
        }
    }
}

void ParticleSystem::EmitBursts(float from, float to)
{
    for (const ParticleBurst& burst : emission.bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + burst.interval * static_cast<float>(cycle);
            // The span includes its start but not its end, so a burst on the border between two
            // steps fires once. The chance is rolled anew for each cycle.
            if (time >= from && time < to && m_random.Value() <= burst.probability) {
                Emit(RoundToInt(burst.count.Evaluate(0.0f, m_random.Value())));
            }
        }
    }
}

void ParticleSystem::EmitOverDistance()
{
    if (!m_lastPosition || emission.rateOverDistance.IsZero()) {
        return;
    }
    const Vec2 backwards = *m_lastPosition - GetTransform()->Position2D();
    m_dueOverDistance += emission.rateOverDistance.Evaluate(0.0f, m_random.Value()) * Length(backwards);
    const int count = TakeWhole(m_dueOverDistance, main.maxParticles);
    for (int i = 0; i < count; ++i) {
        // Spreads the particles from the present place back towards the last one. At a rate of 2,
        // a move of 1.6 makes 3.2 due: 3 particles at 0, 1/3 and 2/3 of the way back, with 0.2
        // left over.
        Spawn({}, backwards * static_cast<float>(i) / static_cast<float>(count));
    }
}

void ParticleSystem::Spawn(const EmitParams& overrides, Vec2 worldOffset)
{
    if (ParticleCount() >= main.maxParticles) {
        return;
    }
    const float time = Clamp01(m_time / std::max(main.duration, ShortestDuration));
    // Each sample draws a random number. As the arguments of value_or are evaluated even when an
    // override is set, overrides do not change how many numbers a spawn uses.
    const auto sample = [&](const ParticleValue& value) { return value.Evaluate(time, m_random.Value()); };
    const Frame frame = CurrentFrame();
    const ParticleShape::Start start = shape.Sample(m_random);

    Particle particle;
    particle.position = overrides.position.value_or(frame.origin);
    if (!overrides.position || overrides.applyShapeToPosition) {
        particle.position += frame.fromLocal * start.position;
    }
    // Particles in local space travel with the object, so there is no gap behind it to fill.
    if (main.simulationSpace == ParticleSpace::World) {
        particle.position += worldOffset;
    }
    particle.velocity = overrides.velocity.value_or(frame.fromLocal * start.direction * sample(main.startSpeed));
    particle.motion = particle.velocity;
    particle.lifetime = overrides.lifetime.value_or(sample(main.startLifetime));
    particle.size = overrides.size.value_or(sample(main.startSize)) * frame.sizeScale;
    particle.rotation = sample(main.startRotation);
    particle.color = overrides.color.value_or(main.startColor.Pick(m_random.Value()));
    particle.seed = static_cast<std::uint32_t>(m_random.Next());
    // Keeps the rule on which LifeShare rests: a stored particle has a lifetime above zero.
    if (particle.lifetime > 0.0f) {
        m_particles.push_back(particle);
    }
}

void ParticleSystem::MoveOnlyWhereItCounts(bool leaveUnseenAlone)
{
    leavesUnseenAlone = leaveUnseenAlone;
}

void ParticleSystem::MoveParticles(float seconds)
{
    const Frame frame = CurrentFrame();
    // Ageing alone is enough here because, without limits, age is all that can end a particle.
    // Positions and motions then stay as they were at birth.
    if (leavesUnseenAlone && !limits.killOutside && limits.killPlanes.empty()) {
        for (Particle& particle : m_particles) {
            particle.age += seconds;
        }
    } else {
        for (Particle& particle : m_particles) {
            Move(particle, seconds, frame);
        }
    }
    // Removal follows the movement, so particles that expire or leave in this step are not drawn
    // again.
    std::erase_if(m_particles, [&](const Particle& particle) {
        return particle.age >= particle.lifetime || HasLeftItsLimits(particle, frame);
    });
}

void ParticleSystem::Move(Particle& particle, float seconds, const Frame& frame) const
{
    particle.age += seconds;
    particle.velocity += frame.fromWorld * (force - Vec2(0.0f, main.gravity)) * seconds;
    // Dividing, rather than subtracting a share, keeps a positive drag from turning the velocity
    // round in a long step: drag 3 over 0.5 seconds leaves 1 / 2.5 of it.
    particle.velocity /= 1.0f + main.drag * seconds;
    particle.rotation += ValueFor(particle, rotationOverLifetime, Trait::Spin) * seconds;

    const ParticleVelocity& extra = velocityOverLifetime;
    const Vec2 linear(ValueFor(particle, extra.x, Trait::VelocityX), ValueFor(particle, extra.y, Trait::VelocityY));
    // The motion is built afresh from the velocity in each step, so the additions below do not
    // pile up.
    particle.motion
        = particle.velocity + (extra.space == ParticleSpace::Local ? frame.fromLocal : frame.fromWorld) * linear;
    if (!extra.radial.IsZero() || !extra.orbital.IsZero()) {
        const Vec2 arm = particle.position - frame.origin;
        particle.motion += Normalized(arm) * ValueFor(particle, extra.radial, Trait::Radial) * frame.sizeScale;
        // Uses the straight way between the two points on the circle, divided by the time, so that
        // the last line lands the particle on the circle instead of drifting outwards. This relies
        // on Step letting no zero time through.
        particle.motion += (Rotated(arm, ValueFor(particle, extra.orbital, Trait::Orbital) * seconds) - arm) / seconds;
    }

    if (SqrLength(particle.motion) > limitVelocity.limit * limitVelocity.limit) {
        // Makes the loss independent of the frame rate. A dampen of 0.5 takes half of the excess
        // in 1/30 second and three quarters in 1/15.
        const float lostShare = 1.0f - std::pow(1.0f - Clamp01(limitVelocity.dampen), seconds / DampenInterval);
        const Vec2 lost = (particle.motion - ClampLength(particle.motion, limitVelocity.limit)) * lostShare;
        // Taken from the velocity as well, or the full speed would be back in the next step.
        particle.velocity -= lost;
        particle.motion -= lost;
    }
    if (noise.strength != Vec2(0.0f) || noise.rotation != 0.0f) {
        // The growing noise time scrolls the field, and the particle's own offset lets two
        // particles at one place drift apart. The noise is added after the speed limit and is not
        // cut by it.
        const Vec2 place = particle.position * noise.frequency + m_noiseTime + Chance(particle, Trait::Noise);
        particle.motion += Vec2(NoiseAt(place, 0), NoiseAt(place, 1)) * noise.strength * frame.sizeScale;
        particle.rotation += NoiseAt(place, 2) * noise.rotation * seconds;
    }
    particle.position += particle.motion * seconds;
}

bool ParticleSystem::HasLeftItsLimits(const Particle& particle, const Frame& frame) const
{
    if (!limits.killOutside && limits.killPlanes.empty()) {
        return false;
    }
    // The last component, 1 here and 0 for the motion below, decides whether the object's place is
    // added.
    const Vec2 position = frame.toWorld * Vec4(particle.position, 0.0f, 1.0f);
    const Vec2 motion = frame.toWorld * Vec4(particle.motion, 0.0f, 0.0f);
    const auto leavesThrough = [&](const Ref<Transform>& plane) {
        // A missing plane gives a zero direction, so the first comparison below fails before the
        // plane is dereferenced. A particle ends only when it is behind the plane and still moving
        // away from its front.
        const Vec2 facing = plane ? Vec2(plane->LocalToWorld()[1]) : Vec2(0.0f);
        return Dot(motion, facing) < 0.0f && Dot(position - plane->Position2D(), facing) < 0.0f;
    };
    return (limits.killOutside && Distance(position, limits.killOutside->center) > limits.killOutside->radius)
        || std::ranges::any_of(limits.killPlanes, leavesThrough);
}

void ParticleSystem::Finish()
{
    if (main.stopAction == ParticleStopAction::Disable) {
        GetGameObject()->SetActive(false);
    } else if (main.stopAction == ParticleStopAction::Destroy) {
        Destroy(GetGameObject());
    }
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const
{
    const Mat4& localToWorld = GetTransform()->LocalToWorld();
    const glm::mat2 axes(localToWorld);
    // The root of the area is the mean scale: 2 by 8 gives 4. An area of 0 has no inverse, so
    // local space then takes world forces unturned.
    const float area = glm::determinant(axes);
    Frame frame;
    if (main.simulationSpace == ParticleSpace::World) {
        frame.fromLocal = axes;
        frame.origin = localToWorld[3];
        // Positions are already in the world here, so only the object's depth is left to apply.
        frame.toWorld[3].z = localToWorld[3].z;
        frame.sizeScale = std::sqrt(std::abs(area));
    } else {
        // World forces keep their direction but take the object's scale, so that a scaled effect keeps its shape.
        frame.fromWorld = area != 0.0f ? glm::inverse(axes) * std::sqrt(std::abs(area)) : glm::mat2(1.0f);
        frame.toWorld = localToWorld;
    }
    return frame;
}

std::array<Vertex, 4> ParticleSystem::CornersOf(const Particle& particle, const Sprite& sprite) const
{
    const Vec2 canvas = sprite.PixelSize();
    // The longer side of the canvas takes the particle's size: 200 by 100 pixels at size 2 become
    // 2 by 1.
    Vec2 scale(particle.size * ValueFor(particle, sizeOverLifetime, Trait::Size) / std::max(canvas.x, canvas.y));
    // Chance stays below 1, so a share of 0 flips no particle and a share of 1 flips them all.
    scale.x *= Chance(particle, Trait::FlipX) < sheet.flip.x ? -1.0f : 1.0f;
    scale.y *= Chance(particle, Trait::FlipY) < sheet.flip.y ? -1.0f : 1.0f;
    float angle = particle.rotation;
    if (sheet.alignToVelocity) {
        angle += AngleOf(particle.motion);
        // After the turn the x axis lies along the motion, so this lengthens the trail and leaves
        // the width alone.
        scale.x *= 1.0f + sheet.stretch * Length(particle.motion);
    }
    Color color
        = colorOverLifetime ? particle.color * colorOverLifetime->Evaluate(LifeShare(particle)) : particle.color;
    color.a *= ValueFor(particle, alphaOverLifetime, Trait::Alpha);

    const Vec2 right = Direction(angle);
    const Vec2 up(-right.y, right.x);
    const Rect& painted = sprite.PaintedArea();
    const auto corner = [&](Vec2 share) {
        // The pivot is measured on the whole canvas, so a sprite with trimmed edges still turns
        // about its intended point.
        const Vec2 offset = (painted.Min() + share * painted.Size() - sprite.Pivot() * canvas) * scale;
        const Vec2 uv = sprite.PageArea().Min() + share * sprite.PageArea().Size();
        return Vertex{Vec3(particle.position + right * offset.x + up * offset.y, 0.0f), uv, color};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

const Sprite& ParticleSystem::SpriteOf(const Particle& particle) const
{
    if (sheet.sprites.empty()) {
        return *Sprite::White();
    }
    const auto count = static_cast<float>(sheet.sprites.size());
    float frame = ValueFor(particle, sheet.startFrame, Trait::Frame);
    if (sheet.mode == ParticleSheetMode::Random) {
        frame = Chance(particle, Trait::Frame) * count;
    } else {
        // The start frame shifts the sequence, and the remainder below wraps it: with 4 sprites, a
        // start of 3 at half life gives 3 + 2 = 5, which is sprite 1.
        frame += sheet.mode == ParticleSheetMode::Fps ? particle.age * sheet.fps : LifeShare(particle) * count;
    }
    // Negative numbers are raised to 0 first, since converting them to an unsigned index is
    // undefined.
    const Asset<Sprite>& sprite = sheet.sprites[static_cast<std::size_t>(std::max(frame, 0.0f)) % sheet.sprites.size()];
    return sprite ? *sprite : *Sprite::White();
}

} // namespace tarnwick
