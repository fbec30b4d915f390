/*
 * Turns a shot into driver commands and ranks the state it led to. ScriptOf replays a whole line
 * by joining each shot's own script, so a search can rebuild any position from the level's start.
 * Merit then orders the attempts that come back.
 */
#include "solve/Shot.h"

#include "platform/Engine.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

// What these are worth to the search, in points.
constexpr double GoalMerit = 100000.0;
constexpr double GoalHealthMerit = 5000.0;
// PlayShot starts the distance at 1000, so a miss costs at most 50000, half a goal.
constexpr double MissDistanceMerit = 50.0;

} // namespace

void Shot::Describe(Fields& fields)
{
    fields.Add("draft", draft);
    fields.Add("degrees", degrees);
    fields.Add("power", power);
    fields.Add("tapDelays", tapDelays);
    fields.Add("tapTarget", tapTarget);
}

std::string Shot::Script() const
{
    std::string script = draft.empty() ? "" : fmt::format("draft {}\n", draft);
    script += fmt::format("sling {:.2f} {:.3f}\n", degrees, power);
    // Delays add up: 0.5 and 0.3 tap 0.5 and 0.8 seconds after the sling command, both at the same
    // point.
    for (const float delay : tapDelays) {
        script += fmt::format("wait {:.2f}\ntap at {:.1f} {:.1f}\n", delay, tapTarget.x, tapTarget.y);
    }
    return script;
}

bool Shot::Fires(const SlingshotBase& slingshot) const
{
    // The drag runs against the flight, hence the minus.
    const Vec2 drag = SlingshotBase::SnapPull(-Direction(degrees) * power * slingshot.MaxMagnitude());
    // A locked aim keeps its own direction, and the length of the drag decides.
    const Vec2 held = slingshot.LockedAimVector() ? drag : slingshot.LimitPull(drag);
    return Length(held) >= SlingshotBase::MinLaunchDistance;
}

void Attempt::Describe(Fields& fields)
{
    fields.Add("shot", shot);
    fields.Add("goalsLeft", goalsLeft);
    fields.Add("goalHealth", goalHealth);
    fields.Add("bossHealth", bossHealth);
    fields.Add("missDistance", missDistance);
    fields.Add("score", score);
    fields.Add("birdsLeft", birdsLeft);
    fields.Add("flightSeconds", flightSeconds);
    fields.Add("leftLevel", leftLevel);
}

// With 3000 points, bossHealth 1 and one unhurt goal missed by 10, this gives 3000 - 100000 - 5000
// - 100000 - 500 = -202500; a win with the same points gives -97000.
double Attempt::Merit() const
{
    // A boss worn down to nothing is as good as a goal taken.
    return score - goalsLeft * GoalMerit - goalHealth * GoalHealthMerit - bossHealth * GoalMerit
        - (IsWin() ? 0.0 : missDistance * MissDistanceMerit);
}

std::string ScriptOf(std::string_view level, const Line& line)
{
    std::string script = fmt::format("level {}\n", level);
    // Settling after each shot keeps the next one from starting in a moving level.
    for (const Attempt& attempt : line) {
        script += attempt.shot.Script() + "wait settled\n";
    }
    return script;
}

} // namespace tarnwick
