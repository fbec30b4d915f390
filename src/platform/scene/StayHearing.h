#pragma once

namespace tarnwick {

class GameObject;

/// Whether what the object's components hear of the stay hooks can matter to a collider that the solver holds: each
/// asks the components of its own object and of its body's, and those objects are counted while it is held. Objects
/// that carry neither, such as a trail's puffs, gain and lose components without the colliders' hearing being looked
/// at again; a collider that comes later works out what it hears then. Defined by physics.
bool MayCarryStayHearers(const GameObject& object);

} // namespace tarnwick
