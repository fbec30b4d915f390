/*
 * Carries an object from one portal to its twin, turning its position and velocity to suit the
 * exit. Initialize makes the frame solid and looks up the pair of a normal portal. TeleportObject
 * then runs on the exit with the entrance's transform and relies on two static functions that work
 * from their arguments alone. Clear drops the ready flag, after which the setup can run again.
 */
#include "abilities/portals/Portal.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/portals/ClamPortal.h"

namespace tarnwick {

REGISTER_COMPONENT(Portal);

namespace {

constexpr float ParticleDistance = 2.0f;
constexpr float ExitSoundDelay = 0.1f;

bool IsFacingSameDirection(const Transform& a, const Transform& b)
{
    // Portals at right angles count as facing the same way, however their angles were rounded.
    constexpr float Rounding = 1.0e-5f;
    return Dot(a.Right(), b.Right()) >= -Rounding;
}

} // namespace

Vec2 Portal::CalculateTeleportedPosition(const Transform& from, const Transform& to, const SceneObject& object)
{
    // The offset is measured from a point 2.4 in front of the entrance. With an unrotated entrance
    // at (0, 0), an object at (-2.4, 0.5) has the offset (0, 0.5). An exit at (20, 0) turned by
    // 180 degrees mirrors this to (0, -0.5) and rotates it back to (0, 0.5), so the object appears
    // at (23.4, 0.5), at its old height.
    Vec2 offset = object.GetTransform()->Position2D() - (from.Position2D() - from.Right() * PortalOffset);
    if (!IsFacingSameDirection(from, to)) {
        offset = Reflect(offset, from.Up());
    }
    const Vec2 exit = to.Position2D() - to.Right() * (PortalOffset + OffsetInFrontOfOutPortal);
    return exit + Rotated(offset, SignedAngle(from.Right(), to.Right()));
}

Vec2 Portal::CalculateTeleportedVelocity(
    const Transform& from, const Transform& to, Vec2 velocity, bool isBird, float minSpeedOut)
{
    const bool faceSameWay = IsFacingSameDirection(from, to);
    // A resting object has no direction to scale up to the minimum speed, so it is treated as
    // moving straight into the entrance.
    velocity = velocity == Vec2() ? from.Right() : velocity;
    if (faceSameWay) {
        // Between two unrotated portals, (24, 7) is mirrored to (24, -7), and the half turn below
        // makes it (-24, 7): the object comes out of the front and still rises.
        velocity = Reflect(velocity, from.Up());
    }
    if (Length(velocity) < minSpeedOut) {
        // With a minimum of 20, a velocity of (3, 4) becomes (12, 16).
        velocity = Normalized(velocity) * minSpeedOut;
    }
    const Vec2 turned = Rotated(velocity, SignedAngle(from.Right(), -to.Right()));
    // A block dropping straight down keeps to the vertical, free of rounding from the rotation.
    // Its speed is capped too, so (0, -30) leaves as (0, -20) and repeated falls through a pair
    // cannot build up more.
    if (std::abs(velocity.x) < Tolerance && !isBird && faceSameWay) {
        return {0.0f, Clamp(turned.y, -minSpeedOut, minSpeedOut)};
    }
    return turned;
}

void Portal::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_portalType", m_portalType);
    fields.Add("m_soundEffect", m_soundEffect);
    fields.Add("m_particleEffect", m_particleEffect);
}

void Portal::TeleportObject(
    const Transform& inPortal, Ref<GameObject> object, Vec2 velocity, float gravityScale, Ref<Bird> bird)
{
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    // An egg grenade is a block but leaves like a bird, without the vertical cap.
    const bool isBird = bird || (block && block->IsEggGrenade());
    const Vec2 position = CalculateTeleportedPosition(inPortal, *GetTransform(), *object);
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>();
    body->SetLinearVelocity(CalculateTeleportedVelocity(inPortal, *GetTransform(), velocity, isBird, MinimumExitSpeed));
    body->SetGravityScale(gravityScale);
    GenerateParticles(position);
    Invoke(ExitSoundDelay, [this] { AudioWrapper::Instance()->PostEvent(m_soundEffect, GetGameObject()); });
}

void Portal::GenerateParticles(Vec2 objectPosition) const
{
    // The effect appears 2 units further out in front of the portal than the object.
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        m_particleEffect, objectPosition - GetTransform()->Right() * ParticleDistance);
}

void Portal::OnBirdEntered(Ref<Bird>)
{
    if (const Ref<ClamPortalEntrance> clam = GetComponent<ClamPortalEntrance>()) {
        clam->OnBirdEntered();
    }
}

void Portal::Clear()
{
    SpecialtyBase::Clear();
    m_initialized = false;
}

void Portal::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    AddRigidBodiesToSides();
    // Clam portals skip the search, so their pair is left as it was.
    if (m_portalType == Type::Normal) {
        FindPortalPair(model);
    }
}

void Portal::AddRigidBodiesToSides()
{
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        // The test for an existing body keeps a repeated setup after Clear from adding a second
        // one.
        if (Strings::Contains(child->ObjectName(), "Collider") && !child->GetComponent<Rigidbody2D>()) {
            BlockFactory::Instance()->CreateStaticGround(child->GetGameObject());
        }
    }
}

void Portal::FindPortalPair(const GameModelTarnwick& model)
{
    const Ref<BlockObject> own = GetComponent<BlockObject>();
    // The first other portal block with the same definition becomes the pair; without one the pair
    // is null.
    const auto twin = std::ranges::find_if(model.Blocks(), [&own](Ref<BlockObject> block) {
        return block && block != own && block->IsPortal() && block->Definition() == own->Definition();
    });
    m_pair = twin != model.Blocks().end() ? (*twin)->GetComponent<Portal>() : nullptr;
}

} // namespace tarnwick
