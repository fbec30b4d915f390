#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// How far back and at what angle the slingshot is pulled.
struct SlingPull {
    float degrees = 0.0f;
    float power = 1.0f;
};

/// A shot aimed without looking at the level.
struct BlindAim {
    float degrees = 0.0f;
    float power = 1.0f;
    /// The pull of every bird after the first, where it differs from the first bird's.
    std::optional<SlingPull> later{};
    /// Seconds after letting go that the middle of the screen is tapped, where it is: for each bird that can still use
    /// its ability then, not one that has landed.
    std::optional<float> tapSeconds{};
};

/// Which of the blind aims are fired. The quick set spreads about a third of them across the same range, each
/// power's angles set off from the next power's so that together they still fall every 1.25 degrees; a level that
/// one of them wins falls to the full set too, so a level is reworked against the full set and held to the quick one.
enum class BlindAimSet { Full, Quick };

/// A fixed, wide set of aims: flat to steep and full pull to a soft one, a first bird's aim followed by another for
/// the rest, and aims tapped at a fixed moment of the flight.
std::vector<BlindAim> BlindAims(BlindAimSet set = BlindAimSet::Full);

/// An aim that wins a level when every bird is fired with it from a fresh start.
struct BlindWin {
    BlindAim aim;
    int stars = 0;
    /// Fired before the level was won.
    int birds = 0;
    /// The driver's script, a command a line, that plays the win again from a fresh start: it taps only the birds that
    /// were still flying at the moment, and waits for a late fall only where the last bird did not win.
    std::string script{};
};

/// Who plays the levels. The throw-away profile of the driver has seen every lesson; a player new to the golden island
/// has been taught none of its birds but those that it offers from the start, so its draft ring deals the places of
/// the others to those.
enum class BlindPlayer { Seasoned, New };

/// The driver lines that make the throw-away profile a player new to the golden island, before its `level` line.
std::string NewPlayerLines();

/// A level, or a golden-island pin ("LEVEL SEED"), as one player plays it.
struct BlindRun {
    std::string level;
    BlindPlayer player = BlindPlayer::Seasoned;
};

/// Those of the aims, all the blind aims by default, that win each of those levels, `jobs` levels played at a time.
std::vector<std::vector<BlindWin>> FindBlindWins(const std::vector<std::string>& levels, int jobs,
    const std::vector<BlindAim>& aims = BlindAims(), BlindPlayer player = BlindPlayer::Seasoned);
/// The same for runs that each name their player, all dealt out to one pool of `jobs`, so that no core waits for a
/// slow run of one kind before the next kind starts.
std::vector<std::vector<BlindWin>> FindBlindWins(
    const std::vector<BlindRun>& runs, int jobs, const std::vector<BlindAim>& aims = BlindAims());

} // namespace tarnwick
