#pragma once

#include "platform/core/Ref.h"

namespace tarnwick {

class BoxCollider2D;
class CircleCollider2D;
class Joint2D;
class Rigidbody2D;

/// Copies the settings of one physics component onto another, but not its motion.
namespace PhysicsCopy {

/// All but the body type.
void CopyValuesBird(Ref<Rigidbody2D> target, Ref<Rigidbody2D> source);
void CopyValuesField(Ref<Rigidbody2D> target, Ref<Rigidbody2D> source);
/// The density is copied only where it decides the target's mass.
void CopyValues(Ref<CircleCollider2D> target, Ref<CircleCollider2D> source);
void CopyValues(Ref<BoxCollider2D> target, Ref<Rigidbody2D> targetBody, Ref<BoxCollider2D> source);
/// For two joints of one kind. A distance joint keeps its own break torque.
void CopyValues(Ref<Joint2D> target, Ref<Joint2D> source);

} // namespace PhysicsCopy

} // namespace tarnwick
