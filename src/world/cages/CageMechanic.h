#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace tarnwick {

class Transform;
enum class BirdType;
enum class TutorialType;

/// Cages: a block whose id names a caged bird sets that bird free when it is deleted. The bird joins the queue, arcs
/// out of the cage tinted grey and lands in the slingshot when it is free, else at its place in the queue.
/// Each release keeps its own state until its flight ends, so several may fly at once.
namespace CageMechanic {

/// Red, green and blue of the flying bird's tint.
inline constexpr float FLYING_SPRITE_WHITE_LEVEL = 0.75f;
/// Height of the release arc, in world units.
inline constexpr float PARABOLA_HEIGHT = 30.0f;
/// Seconds before the flight starts, and of the flight.
inline constexpr float ReleaseDelay = 0.25f;
inline constexpr float FlightTime = 1.25f;

/// Raised at the start and at the end of every release.
inline Event<> OnCageUnlockedEvent;

/// The bird template that a cage holds; empty for an id that is no cage or a cage without a bird.
std::string_view BirdMapping(std::string_view blockId);
/// `Undefined` for an id that is not a cage.
BirdType GetBirdType(std::string_view blockId);
/// The card that the first release of that bird template opens.
std::optional<TutorialType> TutorialVudid(std::string_view birdTemplate);

/// Releases the bird of a cage block. Ids that are no cage pass through.
void Hit(std::string_view blockId, Ref<Transform> cageTransform);
/// A point of the release arc: the straight path at `t`, lifted by up to `height` at its middle, across the path and
/// upwards.
Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t);

} // namespace CageMechanic
} // namespace tarnwick
