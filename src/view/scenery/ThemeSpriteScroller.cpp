/*
 * Places a sprite each frame by a formula of start position, velocity, wobble and elapsed time,
 * instead of adding small steps. Initialize draws the random parts and finds the renderer, without
 * which Update does nothing. Once the sprite no longer overlaps the widened camera rectangle, Wrap
 * may move it and restart the formula from there.
 */
#include "view/scenery/ThemeSpriteScroller.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "view/scenery/SceneryRandom.h"

namespace tarnwick {

namespace {

/// The move along one axis that takes a sprite beyond the opposite edge; 0 while it is inside or still coming in.
float WrapShift(float toCenter, float halfExtent, float spriteSize, float speed)
{
    const bool hasLeft = std::abs(toCenter) > halfExtent && Sign(toCenter) != Sign(speed);
    // With a half extent of 30, a sprite of size 4 drifting right to 33 has toCenter -33, so the
    // shift is -33 - 34 = -67 and it lands at -34. There toCenter has the sign of the speed, so it
    // is not wrapped again on its way in.
    return hasLeft ? toCenter + Sign(toCenter) * (spriteSize + halfExtent) : 0.0f;
}

} // namespace

REGISTER_COMPONENT(ThemeSpriteScroller);

void ThemeSpriteScroller::Describe(Fields& fields)
{
    fields.Add("m_ScrollSpeed", m_ScrollSpeed);
    fields.Add("m_SpeedVariance", m_SpeedVariance);
    fields.Add("m_ScrollWobble", m_ScrollWobble);
    fields.Add("m_WrapX", m_WrapX);
    fields.Add("m_WrapY", m_WrapY);
    fields.Add("m_RandomRestart", m_RandomRestart);
}

// Call this before Initialize, which draws the speed offset from the variance.
void ThemeSpriteScroller::Roam(Vec2 velocity, Vec2 variance)
{
    m_ScrollSpeed = velocity;
    m_SpeedVariance = variance;
    m_WrapX = true;
    m_WrapY = true;
    m_RandomRestart = true;
}

void ThemeSpriteScroller::Initialize(const Rect& cameraBounds)
{
    RandomSource& random = SceneryRandom();
    // The extra size is shared by both sides: 20 more in width is 10 on the left and 10 on the
    // right.
    m_CameraBounds = Rect::FromCenter(cameraBounds.Center(), cameraBounds.Size() + ExtraBounds);
    m_Renderer = GetComponentInChildren<SpriteRenderer>();
    m_StartPosition = GetTransform()->LocalPosition();
    m_SpeedOffset = m_SpeedVariance * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // A phase of its own keeps sprites from bobbing in step.
    m_PhaseOffset = random.Range(0.0f, 2.0f * Pi);
    m_Time = 0.0f;
}

void ThemeSpriteScroller::Update()
{
    if (!m_Renderer) {
        return;
    }
    m_Time += Time::DeltaTime();
    const Vec2 velocity = m_ScrollSpeed + m_SpeedOffset;
    GetTransform()->SetLocalPosition(
        m_StartPosition + velocity * m_Time + m_ScrollWobble * std::sin(m_Time + m_PhaseOffset));

    const Vec2 size = m_Renderer->Bounds().Size();
    if (!Rect::FromCenter(GetTransform()->Position2D(), size).Overlaps(m_CameraBounds)) {
        Wrap(velocity, size);
    }
}

void ThemeSpriteScroller::Wrap(Vec2 velocity, Vec2 spriteSize)
{
    Vec2 position = GetTransform()->Position2D();
    const Vec2 toCenter = m_CameraBounds.Center() - position;
    const Vec2 extents = m_CameraBounds.Extents();
    const Vec2 shift(m_WrapX ? WrapShift(toCenter.x, extents.x, spriteSize.x, velocity.x) : 0.0f,
        m_WrapY ? WrapShift(toCenter.y, extents.y, spriteSize.y, velocity.y) : 0.0f);
    if (shift == Vec2(0.0f)) {
        return;
    }
    position += shift;
    if (m_RandomRestart && shift.x != 0.0f) {
        position.y = SceneryRandom().Range(m_CameraBounds.y, m_CameraBounds.YMax());
    }
    if (m_RandomRestart && shift.y != 0.0f) {
        position.x = SceneryRandom().Range(m_CameraBounds.x, m_CameraBounds.XMax());
    }
    GetTransform()->SetPosition(position);
    // The position was set in world space, but Update works in local space, so the new start is
    // read back as a local one.
    m_StartPosition = GetTransform()->LocalPosition();
    m_Time = 0.0f;
}

} // namespace tarnwick
