/*
 * Pushes the bodies inside a pool or a ball of water and announces birds that enter or leave.
 * Trigger events keep m_Bodies up to date, and Push hands an occupant to the static ApplyPhysics.
 * That gets direction, strength and immersion from InPool or InBall, then adds a lift and a drag
 * to the body. Reset settles the shape before the visuals, because the shape decides whether they
 * are scaled as a ball or tiled as a pool.
 */
#include "world/fields/WaterField.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/Constants.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(WaterField);

namespace {

/// Below this depth a body is wholly under water.
constexpr float SurfaceDepth = 1.5f;
/// A pool pushes a sinking body down with this share of the strength.
constexpr float SinkingShare = 0.2f;
/// A body that already rises this fast gets no more lift.
constexpr float FastestRise = 15.0f;
// Share of the usual drag for a bird that has not collided yet, so it keeps more of its launch
// speed under water.
constexpr float FreshBirdDrag = 0.4f;

struct Buoyancy {
    /// Out of the water.
    Vec2 up;
    /// Along `up`, for a body that is wholly under water.
    float strength = 0.0f;
    /// 0 at the surface, 1 wholly under water.
    float immersion = 0.0f;
};

/// `lightness` is the zero level minus the body's density.
Buoyancy InPool(const Transform& pool, float height, Vec2 position, float lightness, float minForce, float maxForce)
{
    // The pool's position is its centre, so the surface lies half a height above it. With a height
    // of 4 around y = 0, a body at y = 1.25 has a depth of 0.75 and an immersion of 0.75 / 1.5 =
    // 0.5.
    const float depth = Clamp(pool.Position().y + height / 2.0f - position.y, 0.0f, height);
    const float strength = lightness * Lerp(maxForce, minForce, depth / height);
    // A pool shallower than SurfaceDepth uses its own height instead, so that a body at its floor
    // still counts as wholly under water.
    return {{0.0f, 1.0f}, strength < 0.0f ? strength * SinkingShare : strength,
        Clamp01(depth / std::min(height, SurfaceDepth))};
}

Buoyancy InBall(const Transform& ball, float radius, Vec2 position, float lightness, float minForce, float maxForce)
{
    const Vec2 outwards = position - ball.Position2D();
    const float distance = std::min(Length(outwards), radius);
    return {Normalized(outwards), lightness * Lerp(maxForce, minForce, distance / radius),
        Clamp01((radius - distance) / std::min(radius, SurfaceDepth))};
}

/// From the position of a partly immersed body towards its deeper end. Lifted there, a long body turns to float flat.
Vec2 Lever(const Rigidbody2D& body, Ref<BlockObject> block, Ref<Collider2D> collider, Vec2 down)
{
    constexpr float LeverShare = 0.25f;
    const float aspect = WaterField::GetPhysicalAspect(body, collider);
    const bool isBall = block && block->BlockCollider().As<CircleCollider2D>();
    const float length = isBall ? 1.0f : LeverShare * std::max(aspect, 1.0f / aspect);
    const Vec2 longAxis = Direction(body.Rotation() + (aspect >= 1.0f ? 0.0f : 90.0f));
    // A body 4 wide and 1 high has a length of 0.25 * 4 = 1. Turned by 30 degrees, its long axis
    // is (0.87, 0.5), and with down at (0, -1) the result is (-0.43, -0.25), towards the lower
    // left end. Lift there turns it back, and the lever shrinks to nothing once the body lies
    // flat.
    return longAxis * Dot(down, longAxis) * length;
}

// Takes the first match, inactive children included, and returns an empty reference if there is
// none, so callers have to check.
Ref<SpriteRenderer> FindSprite(const GameObject& root, std::string_view name)
{
    for (const Ref<SpriteRenderer>& sprite : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (sprite->ObjectName() == name) {
            return sprite;
        }
    }
    return {};
}

} // namespace

void WaterField::ApplyPhysics(const Transform& transform, float minForce, float maxForce, float radius,
    float waterDensityZeroLevel, float waterForceMultiplier, Rigidbody2D& body, Ref<Bird> bird, Ref<BlockObject> block,
    float boxHeight, Ref<Collider2D> collider)
{
    const bool isFreshBird = bird && !bird->TimeSinceCollision();
    const float lightness = waterDensityZeroLevel - (bird ? bird->DensityInWater() : block->DensityInWater());
    // Worked out from the transforms above the body, so asked once: nothing here moves the body.
    const Vec2 position = body.Position();
    // A positive boxHeight is what marks a pool. It is scaled by the transform here, while the
    // radius is used as given.
    const Buoyancy buoyancy = boxHeight > 0.0f
        ? InPool(transform, boxHeight * transform.LossyScale().y, position, lightness, minForce, maxForce)
        : InBall(transform, radius, position, lightness, minForce, maxForce);
    const float mass = body.Mass();
    // Lift and drag both carry the mass, so the acceleration depends on density, depth and speed
    // but not on how heavy the body is.
    const Vec2 force = buoyancy.up * buoyancy.strength * mass * MassMultiplier;

    if (isFreshBird) {
        // A bird that has not collided gets the whole force at its position, with neither the
        // fading near the surface nor the limit on rising speed.
        body.AddForceAtPosition(force * waterForceMultiplier, position);
    } else if (Dot(body.LinearVelocity(), buoyancy.up) < FastestRise) {
        Vec2 point = position;
        if (buoyancy.immersion < 1.0f) {
            // The lever fades with immersion: at 0.5 half of it is left, and wholly under water
            // the lift acts at the body's position and does not turn it this way.
            point += (1.0f - buoyancy.immersion)
                * Lever(body, block, collider ? collider : body.GetComponent<Collider2D>(), -buoyancy.up);
        }
        body.AddForceAtPosition(force * buoyancy.immersion, point);
    }
    body.AddForce(-body.LinearVelocity() * mass * (isFreshBird ? FreshBirdDrag : 1.0f));
}

bool WaterField::IsInside(const Collider2D& collider)
{
    return std::ranges::any_of(
        collider.Overlap(), [](Ref<Collider2D> other) { return static_cast<bool>(other->GetComponent<WaterField>()); });
}

float WaterField::GetPhysicalAspect(const SceneObject& object)
{
    return GetPhysicalAspect(object, object.GetComponent<Collider2D>());
}

float WaterField::GetPhysicalAspect(const SceneObject& object, Ref<Collider2D> collider)
{
    if (!collider) {
        // Without a collider the object counts as square, which favours neither axis.
        return 1.0f;
    }
    // Asked of every floating body in every step, most of them boxes.
    Vec2 min;
    Vec2 max;
    if (const Ref<BoxCollider2D> box = collider.As<BoxCollider2D>()) {
        max = box->Size();
    } else if (collider.As<CircleCollider2D>()) {
        return 1.0f;
    } else {
        const Transform& transform = *object.GetTransform();
        for (const PhysicsShape2D& shape : collider->GetShapes()) {
            for (const Vec2& vertex : shape.vertices) {
                // Measured along the object's own axes, so the aspect stays the same while the
                // body turns. The shape's radius widens rounded outlines on both sides.
                const Vec2 local = transform.InverseTransformDirection(vertex - transform.Position2D());
                min = glm::min(min, local - shape.radius);
                max = glm::max(max, local + shape.radius);
            }
        }
    }
    // The tiny lower bound keeps a collider without height from causing a division by zero.
    const Vec2 size = glm::max(max - min, std::numeric_limits<float>::min());
    return size.x / size.y;
}

void WaterField::Describe(Fields& fields)
{
    ForceField::Describe(fields);
    fields.Add("m_VisualScaleFactor", m_VisualScaleFactor);
    fields.Add("m_regularWater", m_regularWater);
    fields.Add("m_portalClamityWater", m_portalClamityWater);
    fields.Add("m_splashParticle", m_splashParticle);
    fields.Add("m_splashVelocityLimit", m_splashVelocityLimit);
    fields.Add("WaterDensityZeroLevel", m_waterDensityZeroLevel);
    fields.Add("WaterEnterSFX", WaterEnterSFX);
    fields.Add("WaterExitSFX", WaterExitSFX);
}

void WaterField::Reset(float levelMultiplier)
{
    m_waterMultiplier = levelMultiplier != 0.0f ? levelMultiplier : DefaultWaterMultiplier;
    ResetShape();
    SortVisuals();
    if (m_Shape.IsRound()) {
        // A radius of 10 with the default factor of 0.078 gives a scale of 0.78.
        ScaleVisuals(m_Shape.Radius * m_VisualScaleFactor);
    } else {
        FitPool();
    }
    const Ref<SpriteRenderer> base = FindSprite(*m_Visuals, "Base");
    if (base && m_regularWater && m_portalClamityWater) {
        const auto& options = GameController::Instance()->Options();
        const bool isClamity = options && options->LevelTheme == Constants::LevelTheme::PortalClamity;
        base->SetSprite(isClamity ? m_portalClamityWater : m_regularWater);
    }
}

void WaterField::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (const Ref<Rigidbody2D> body = Newcomer(other)) {
        Announce(*other, WaterEnterSFX);
        m_Bodies.push_back(body);
    }
}

void WaterField::OnTriggerExit2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    if (!body) {
        return;
    }
    Announce(*other, WaterExitSFX);
    // The body stays listed for as long as KeepsBodyInside answers true for the collider that
    // left.
    if (!KeepsBodyInside(*other)) {
        std::erase(m_Bodies, body);
    }
}

void WaterField::Push(Rigidbody2D& body, std::size_t index)
{
    const Occupant& occupant = OccupantAt(index, body);
    // A bird's own switch decides even if the occupant has a block too. Without a bird there has
    // to be a block, because ApplyPhysics reads the density from it.
    if (occupant.bird ? occupant.bird->WaterFieldPhysicsEnabled() : static_cast<bool>(occupant.block)) {
        ApplyPhysics(*GetTransform(), MinGravity(), MaxGravity(), m_Shape.Radius, m_waterDensityZeroLevel,
            m_waterMultiplier, body, occupant.bird, occupant.block, m_Shape.Height, occupant.collider);
    }
}

void WaterField::Announce(const Collider2D& collider, std::string_view sound)
{
    // An invisible field announces nobody, so it makes no splash and no sound.
    const Ref<Bird> bird = IsVisible() ? AnnouncedBird(collider) : nullptr;
    if (!bird) {
        return;
    }
    PlayGravityBuff(*bird);
    if (m_splashParticle && Length(bird->GetVelocity()) >= m_splashVelocityLimit) {
        const Ref<GameObject> splash = Instantiate(m_splashParticle, Pose(collider.GetTransform()->Position()));
        // The splash removes itself after one run of its particle system, which the template
        // therefore has to carry.
        Destroy(splash, splash->GetComponent<ParticleSystem>()->main.duration);
    }
    AudioWrapper::Instance()->PostEvent(sound, GetGameObject());
}

void WaterField::FitPool()
{
    if (const Ref<SpriteRenderer> base = FindSprite(*m_Visuals, "Base")) {
        base->SetDrawMode(SpriteDrawMode::Tiled);
        base->SetSize({m_Shape.Width, m_Shape.Height});
    }
    if (const Ref<SpriteRenderer> outline = FindSprite(*m_Visuals, "Outline")) {
        Transform& transform = *outline->GetTransform();
        // Puts the outline on the surface: for a height of 6 it sits 3 above the pool's centre.
        transform.SetLocalPosition(Vec3(transform.LocalPosition().x, m_Shape.Height / 2.0f, 0.0f));
        transform.SetLocalScale(1.0f);
        outline->SetDrawMode(SpriteDrawMode::Tiled);
        // The outline stretches to the pool's width but keeps the height of its sprite, or its
        // present height if it has no sprite.
        outline->SetSize({m_Shape.Width, outline->GetSprite() ? outline->GetSprite()->Size().y : outline->Size().y});
        outline->SetSortingOrder(outline->SortingOrder() + 1);
    }
}

} // namespace tarnwick
