#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    /// Points from the other collider towards the own one.
    Vec2 normal;
};

/// A contact between two colliders as one side sees it. It is a value: keep it as long as needed.
struct Collision2D {
    /// The other party: its collider, that collider's body (or none), and the body's object (else the collider's).
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<GameObject> gameObject;

    Ref<Collider2D> ownCollider;
    Ref<Rigidbody2D> ownRigidbody;

    /// The other party's velocity minus the own one, before the contact was solved.
    Vec2 relativeVelocity;
    /// The first of `contacts`.
    Vec2 point;
    Vec2 normal;
    /// At least one on enter and stay, none on exit.
    std::vector<ContactPoint2D> contacts;
};

} // namespace tarnwick
