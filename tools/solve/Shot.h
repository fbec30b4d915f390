#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;
class SlingshotBase;

/// All that the player does with one bird.
struct Shot {
    void Describe(Fields& fields);
    /// The driver commands that launch the bird and use its ability.
    std::string Script() const;
    /// Whether the slingshot launches the bird when the pull is let go, as `sling` pulls it: a pull that the lower
    /// limit of the aim cuts short of the launch range, as a steep one is, only puts the bird back in the pouch.
    bool Fires(const SlingshotBase& slingshot) const;

    float degrees = 0.0f;
    float power = 1.0f;
    /// The wait before each tap, in seconds.
    std::vector<float> tapDelays{};
    /// The world point that is tapped, for the abilities that aim.
    Vec2 tapTarget{};
    /// The choice of the draft ring that brings the bird first, counted from 1; empty where the level has no draft.
    std::string draft{};
};

/// A shot, and the level once it has come to rest after it.
struct Attempt {
    void Describe(Fields& fields);
    bool IsWin() const { return goalsLeft == 0 && !leftLevel; }
    bool Taps() const { return !shot.tapDelays.empty(); }
    /// Higher is better: fewer goals, then weaker goals and more points.
    double Merit() const;

    Shot shot;
    int goalsLeft = 0;
    /// The sum of each goal's share of its strength.
    float goalHealth = 0.0f;
    /// The share of health that a boss last reported, which its pig's strength does not show; whole before that.
    float bossHealth = 1.0f;
    /// From the bird's path to the nearest goal, for telling misses apart.
    float missDistance = 0.0f;
    int score = 0;
    int birdsLeft = 0;
    /// From the launch to the bird's first hit.
    float flightSeconds = 0.0f;
    /// The shot found a golden egg that took the play into the egg's own level: the line cannot go on.
    bool leftLevel = false;
};

/// The shots of a level in order; the last attempt tells where they lead.
using Line = std::vector<Attempt>;

/// The driver script that starts the level and plays those shots, each until the level has come to rest.
std::string ScriptOf(std::string_view level, const Line& line);

} // namespace tarnwick
