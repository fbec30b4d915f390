#pragma once

#include "bosses/BossHammerHandler.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class Component;
class Transform;
struct Collision2D;

/// What the bosses that count whole hit points share. Each boss is a component of its own; these are the steps they
/// have in common: the set-up that waits for the level model, the goals, the hit effects, the hammer and the flight
/// between waypoints.
namespace HitPoints {

/// The name that a boss looks for on a block that carries another pig: such a pig is no goal of a boss fight.
inline constexpr std::string_view PigMark = "Piglette";
inline constexpr std::string_view WhiskrelHit = "SFX/Characters/Whiskrel/Hit";
inline constexpr std::string_view BossStinger = "Music/Stingers/LevelEndBoss";

/// At least `cooldown` seconds of the game clock have passed since `since`. The clock sums frame times, so a wait
/// that falls exactly on a frame may come out a hair short; that still counts.
bool CooledDown(float since, float cooldown);
/// True while a level model is running: only then does a boss set itself up.
bool LevelIsRunning();
/// The block id of the block's definition; the scene object's name for a block without one.
std::string BlockIdOf(const BlockObject& block);
/// The length of the contact's relative velocity, in units a second.
float RelativeSpeed(const Collision2D& contact);
/// Every block of the running level but the boss whose id holds "Piglette" stops being a goal and pays a pig's
/// points (5000) when it is destroyed.
void DemotePiglettes(const Ref<BlockObject>& boss);
/// Every goal of the running level but the boss stops being a goal; what it pays stays.
void DemoteGoals(const Ref<BlockObject>& boss);
/// Of the listed pigs, all but the bosses stop being goals, and each still pays a pig's points when it is destroyed.
void DemotePigs(const std::vector<Ref<BlockObject>>& pigs, const std::vector<Ref<BlockObject>>& bosses);
/// Stops the body where it is and lets only code move it.
void MakeKinematic(const Ref<BlockObject>& block);
/// The distance from the point to the block: to the closest point of its enabled collider (0 inside), else to its
/// position; infinite without a block.
float DistanceTo(const Ref<BlockObject>& block, Vec2 point);
/// Of the particle templates of the block's definition, the first of that name; empty without one. An empty name
/// takes the first of them.
Ref<GameObject> ParticleNamed(const Ref<BlockObject>& block, std::string_view name);
/// A new instance of the effect at the point, made a child of the parent when there is one; empty without an effect.
Ref<GameObject> SpawnEffect(const Ref<GameObject>& effect, Vec2 at, const Ref<Transform>& parent);
/// Spawns the first particle template of that name in the definition of the block, at the point, as a child of the
/// parent. Nothing happens when there is no such template.
void SpawnNamedEffect(const Ref<BlockObject>& block, std::string_view name, Vec2 at, const Ref<Transform>& parent);
/// Deletes a bird as a spent one, or hits a non-static block with its full strength. Other objects stay.
void RemoveHitter(const Collision2D& contact);

/// Gives the boss's object the hammer: the listed blocks glitter, `distance` measures and `hit` strikes. Both must
/// guard themselves against the boss being gone.
void AttachHammer(const Ref<Component>& boss, std::vector<Ref<BlockObject>> highlight,
    std::function<float(Vec2)> distance, std::function<void(Vec2)> hit);

/// Adds the hammer support to the boss's own object: the highlighted blocks, the boss's distance function and its
/// hit step, both called only while the boss exists.
template <class Boss>
void SupportHammer(const Ref<Boss>& boss, std::vector<Ref<BlockObject>> highlight, float (Boss::*distance)(Vec2) const,
    void (Boss::*hit)(Vec2))
{
    const Ref<Boss> self = boss;
    AttachHammer(
        self, std::move(highlight),
        [self, distance](
            Vec2 point) { return self ? ((*self).*distance)(point) : std::numeric_limits<float>::infinity(); },
        [self, hit](Vec2 point) {
            if (self) {
                ((*self).*hit)(point);
            }
        });
}

/// Flies toward one waypoint after another by a critically damped step, one engine tick at a time. A waypoint that
/// is reached, or one that is drawn already within reach, is replaced only on the next tick, so a route whose points
/// all lie within reach never chooses twice in one tick; without a waypoint the flyer stands still.
class WaypointFlight {
public:
    /// Where the flyer should go next, or nothing when there is no waypoint.
    using Chooser = std::function<std::optional<Vec3>()>;

    struct Step {
        /// The waypoint was reached on this tick; the flyer stands still until the next.
        bool reached = false;
        /// Where to move the flyer on this tick; nothing when it stands still.
        std::optional<Vec3> position;
    };

    /// One tick: a waypoint closer than `threshold` units is reached; `speed` sets the smoothing time of a leg (its
    /// length / speed).
    Step Advance(Vec3 position, float threshold, float speed, float dt, const Chooser& choose);
    /// The waypoint being flown to, if one is chosen.
    const std::optional<Vec3>& Target() const { return m_target; }
    /// Seconds: the smoothing time of the current leg.
    float SmoothTime() const { return m_smoothTime; }
    void Reset();

private:
    std::optional<Vec3> m_target;
    float m_smoothTime = 0.0f;
    Vec3 m_velocity = Vec3(0.0f);
};

} // namespace HitPoints
} // namespace tarnwick
