#include "drive/Driver.h"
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

void OfferEagle(Driver& driver, const Arguments& arguments)
{
    const auto kind = Named<EagleType>(arguments.Word(0));
    GameOptions& options = *RunningGame()->Options();
    options.AvailableEagle = kind;
    options.IsRoskLevel = kind == EagleType::Skarra;

    const Ref<GameModelTarnwick> before = LevelPlay::Model();
    RunningGame()->RestartGame(false);
    driver.WaitUntil("the level to start again", [&] { return !before && LevelPlay::Model() && LevelPlay::IsReady(); });
}

void DragInLevel(Driver& driver, const Arguments& arguments)
{
    RunningGame();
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
const DriverCommand offerEagle("offer", "EAGLE", "start the level again, with that eagle on offer", OfferEagle);
const DriverCommand dragInLevel("draw", "X Y X Y", "drag between two points of the level, and keep hold", DragInLevel);
const DriverCommand release("lift", "", "let go after `draw`", Release);

} // namespace

} // namespace tarnwick
