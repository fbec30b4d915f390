/*
 * Lets a script act on a level: send a power-up event, put an eagle on offer, and drag with the
 * mouse. Commands that need a level share one check, which throws when none is running. An eagle
 * asked for before a level waits in a file-wide slot until ApplyPendingEagleOffer writes it into
 * the options it is given.
 */
#include "drive/Driver.h"
#include "drive/EagleOffer.h"
#include "drive/LevelPlay.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "view/camera/CameraManager.h"

namespace tarnwick {
namespace {

// Turns a script word into an enum value; an unknown name throws ScriptError, so callers get a
// valid value or don't go on.
template <class Enum>
Enum Named(const std::string& name)
{
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    if (!value) {
        throw ScriptError("there is no such thing as " + name);
    }
    return *value;
}

Ref<GameController> RunningGame()
{
    if (!LevelPlay::Model()) {
        throw ScriptFailure("no level is running");
    }
    return GameController::Instance();
}

void UsePowerup(Driver& driver, const Arguments& arguments)
{
    const auto id = Named<PowerupId>(arguments.Word(0));
    RunningGame()->DispatchEvent(InputActivatePowerup(id, LoadAsset<Sprite>("powerups/icon_" + EnumName(id)), true));
    driver.Frames();
}

struct EagleOffer {
    EagleType kind = EagleType::None;
    /// The level counts as won already: the eagle comes in its small can, and clearing the level starts no cooldown.
    bool won = false;
};

std::optional<EagleOffer> pendingOffer;

void Offer(GameOptions& options, const EagleOffer& offer)
{
    options.AvailableEagle = offer.kind;
    options.IsRoskLevel = offer.kind == EagleType::Skarra;
    if (offer.won) {
        // Raises a highscore of 0 to 1, but keeps a greater one such as 52000.
        options.LevelHighscore = std::max(options.LevelHighscore, 1);
    }
}

/// In a level, restarts it with the eagle on offer; before any, offers it from the first frame of the next level that
/// `level` starts, with no restart.
void OfferEagle(Driver& driver, const Arguments& arguments)
{
    const EagleOffer offer{Named<EagleType>(arguments.Word(0)), arguments.Count() > 1 && arguments.Word(1) == "won"};
    if (!LevelPlay::Model()) {
        pendingOffer = offer;
        return;
    }
    Offer(*RunningGame()->Options(), offer);

    // Held across the restart: the wait below ends only once this reference has gone empty and a
    // new model is ready, so the outgoing level can't pass for the restarted one.
    const Ref<GameModelTarnwick> before = LevelPlay::Model();
    RunningGame()->RestartGame(false);
    driver.WaitUntil("the level to start again", [&] { return !before && LevelPlay::Model() && LevelPlay::IsReady(); });
}

void DragInLevel(Driver& driver, const Arguments& arguments)
{
    // Called for its check alone, so that without a level this throws before the mouse moves.
    RunningGame();
    // Each call converts through the camera as it stands at that moment, so the second point is
    // worked out after the press.
    const auto moveTo = [&](std::size_t word) {
        const Vec2 world(arguments.Number(word), arguments.Number(word + 1));
        driver.MoveMouse(CameraManager::Instance()->Camera()->WorldToScreenPoint(world));
    };
    moveTo(0);
    driver.PressMouse();
    moveTo(2);
}

void Release(Driver& driver, const Arguments&)
{
    driver.ReleaseMouse();
}

const DriverCommand powerup("powerup", "NAME", "ask for that power-up, as its button does", UsePowerup);
const DriverCommand offerEagle("offer", "EAGLE [won]",
    "start the level again, with that eagle on offer, or before a level, offer it on the next; with `won` as a level "
    "won already",
    OfferEagle);
const DriverCommand dragInLevel("draw", "X Y X Y", "drag between two points of the level, and keep hold", DragInLevel);
const DriverCommand release("lift", "", "let go after `draw`", Release);

} // namespace

void ApplyPendingEagleOffer(GameOptions& options)
{
    if (pendingOffer) {
        // The exchange empties the slot as it hands the offer over, so one request reaches one set
        // of options.
        Offer(options, *std::exchange(pendingOffer, std::nullopt));
    }
}

} // namespace tarnwick
