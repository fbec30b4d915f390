/*
 * Transfers settings between physics components one setter at a time, except for joints, which are
 * copied as a whole. The two collider overloads share a helper, but each decides for itself
 * whether the density goes along.
 */
#include "framework/helpers/PhysicsCopy.h"

#include "platform/physics/Physics.h"

namespace tarnwick::PhysicsCopy {

namespace {

void CopyCollider(Collider2D& target, const Collider2D& source, bool withDensity)
{
    target.SetOffset(source.Offset());
    target.SetIsTrigger(source.IsTrigger());
    target.SetSharedMaterial(source.SharedMaterial());
    if (withDensity) {
        target.SetDensity(source.Density());
    }
}

} // namespace

void CopyValuesBird(Ref<Rigidbody2D> target, Ref<Rigidbody2D> source)
{
    target->SetSimulated(source->Simulated());
    target->SetSharedMaterial(source->SharedMaterial());
    // An automatic mass follows from the colliders, so only a mass set by hand is carried over.
    if (!source->UseAutoMass()) {
        target->SetMass(source->Mass());
    }
    target->SetUseAutoMass(source->UseAutoMass());
    target->SetLinearDamping(source->LinearDamping());
    target->SetAngularDamping(source->AngularDamping());
    target->SetGravityScale(source->GravityScale());
    target->SetCollisionDetectionMode(source->CollisionDetectionMode());
    target->SetSleepMode(source->SleepMode());
    target->SetConstraints(source->Constraints());
}

void CopyValuesField(Ref<Rigidbody2D> target, Ref<Rigidbody2D> source)
{
    target->SetBodyType(source->BodyType());
    CopyValuesBird(target, source);
}

void CopyValues(Ref<CircleCollider2D> target, Ref<CircleCollider2D> source)
{
    const Ref<Rigidbody2D> body = target->AttachedRigidbody();
    target->SetRadius(source->Radius());
    // The target's own attached body decides here, and it must be dynamic; without a body the
    // density stays as it was. The box overload takes the body from its caller and does not ask
    // for its type.
    CopyCollider(*target, *source, body && body->IsDynamic() && body->UseAutoMass());
}

void CopyValues(Ref<BoxCollider2D> target, Ref<Rigidbody2D> targetBody, Ref<BoxCollider2D> source)
{
    target->SetSize(source->Size());
    CopyCollider(*target, *source, targetBody && targetBody->UseAutoMass());
}

void CopyValues(Ref<Joint2D> target, Ref<Joint2D> source)
{
    // Read before CopyFrom can overwrite it, so that a distance joint gets it back afterwards.
    const float breakTorque = target->BreakTorque();
    target->CopyFrom(*source);
    if (target.As<DistanceJoint2D>()) {
        target->SetBreakTorque(breakTorque);
    }
}

} // namespace tarnwick::PhysicsCopy
