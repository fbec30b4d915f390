/*
 * Registers the hinge; its behaviour comes from MotorJoint2D and the header.
 */
#include "platform/physics/HingeJoint2D.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(HingeJoint2D);

} // namespace tarnwick
