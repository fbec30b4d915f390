/*
 * Names the settings of a particle system to Fields, member by member, and picks where and which
 * way a particle starts. The texts in the Describe methods are the names content uses, so the two
 * must stay in step. Sample works in two stages: the shape's type chooses a point and a heading
 * around zero, with up at 90 degrees, and then scale, rotation, spread and position are applied
 * alike to every type.
 */
#include "platform/particles/ParticleModules.h"

#include "platform/content/Fields.h"

namespace tarnwick {

namespace {

Vec2 PointOn(const Sprite& sprite, RandomSource& random)
{
    const std::vector<Vec2>& points = sprite.OpaquePoints();
    const Vec2 pixel = points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))];
    // Pixels count from the minimum corner of the bounds: at 16 pixels per unit, pixel (32, 16)
    // lies 2 units along x and 1 along y from it.
    return sprite.Bounds().Min() + pixel / sprite.PixelsPerUnit();
}

} // namespace

void ParticleMain::Describe(Fields& fields)
{
    fields.Add("duration", duration);
    fields.Add("loop", loop);
    fields.Add("prewarm", prewarm);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("startDelay", startDelay);
    fields.Add("startLifetime", startLifetime);
    fields.Add("startSpeed", startSpeed);
    fields.Add("startSize", startSize);
    fields.Add("startRotation", startRotation);
    fields.Add("startColor", startColor);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("simulationSpace", simulationSpace);
    fields.Add("simulationSpeed", simulationSpeed);
    fields.Add("useUnscaledTime", useUnscaledTime);
    fields.Add("maxParticles", maxParticles);
    fields.Add("stopAction", stopAction);
}

void ParticleBurst::Describe(Fields& fields)
{
    fields.Add("time", time);
    fields.Add("count", count);
    fields.Add("cycles", cycles);
    fields.Add("interval", interval);
    fields.Add("probability", probability);
}

void ParticleEmission::Describe(Fields& fields)
{
    fields.Add("enabled", enabled);
    fields.Add("rateOverTime", rateOverTime);
    fields.Add("rateOverDistance", rateOverDistance);
    fields.Add("bursts", bursts);
}

void ParticleShape::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("radius", radius);
    fields.Add("radiusThickness", radiusThickness);
    fields.Add("arc", arc);
    fields.Add("spread", spread);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("sprite", sprite);
}

void ParticleVelocity::Describe(Fields& fields)
{
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("radial", radial);
    fields.Add("orbital", orbital);
    fields.Add("space", space);
}

void ParticleSpeedLimit::Describe(Fields& fields)
{
    fields.Add("limit", limit);
    fields.Add("dampen", dampen);
}

void ParticleNoise::Describe(Fields& fields)
{
    fields.Add("strength", strength);
    fields.Add("rotation", rotation);
    fields.Add("frequency", frequency);
    fields.Add("scrollSpeed", scrollSpeed);
}

void ParticleSheet::Describe(Fields& fields)
{
    fields.Add("sprites", sprites);
    fields.Add("mode", mode);
    fields.Add("fps", fps);
    fields.Add("startFrame", startFrame);
    fields.Add("flip", flip);
    fields.Add("alignToVelocity", alignToVelocity);
    fields.Add("stretch", stretch);
}

ParticleShape::Start ParticleShape::Sample(RandomSource& random) const
{
    constexpr float Up = 90.0f;
    // Half the arc to either side of up: an arc of 60 gives 60 to 120 degrees.
    const float outwards = Up + random.Range(-arc, arc) / 2.0f;
    const Vec2 inSquare{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    Vec2 point;
    float heading = Up;
    switch (type) {
    case ParticleShapeType::Point:
        heading = outwards;
        break;
    case ParticleShapeType::Circle: {
        const float hole = 1.0f - Clamp01(radiusThickness);
        // Area grows with the square of the radius, so the square root spreads points evenly
        // instead of crowding them at the centre. A thickness of 0.5 draws from 0.25 to 1, which
        // gives distances of half to all of the radius; 0 leaves just the rim.
        point = Direction(outwards) * radius * std::sqrt(random.Range(hole * hole, 1.0f));
        heading = outwards;
        break;
    }
    case ParticleShapeType::Box:
        // Stays within half a unit of zero; `scale` below gives the box its size.
        point = inSquare;
        break;
    case ParticleShapeType::Edge:
        point.x = inSquare.x * 2.0f * radius;
        break;
    case ParticleShapeType::Sprite:
        point = sprite ? PointOn(*sprite, random) : Vec2(0.0f);
        heading = AngleOf(point);
        break;
    }
    heading += rotation + random.Range(-spread, spread) / 2.0f;
    // Scaling comes before turning, so it acts along the shape's own axes: with a scale of (2, 1)
    // and a rotation of 90, (0.5, 0) becomes (1, 0) and then (0, 1). The heading takes the
    // rotation but not the scale.
    return {position + Rotated(point * scale, rotation), Direction(heading)};
}

} // namespace tarnwick
