/*
 * Builds the events of player input and carries them to and from JSON. Most kinds have one
 * constructor for live input and one for a recording. A kind with data of its own extends the base
 * object in ToJSON, and CreateFromJSON uses the stored type number to choose which kind to build.
 * The field names in ToJSON and in the recorded constructor must match, since a field that is not
 * found takes the default given there.
 */
#include "model/events/InputEvents.h"

#include "framework/helpers/Logs.h"
#include "platform/Engine.h"

namespace tarnwick {

// Live events pass no JSON, so they start at -1 and wait for SetGameTimeMs; a recorded one brings
// its time along.
InputEvent::InputEvent(InputEventType type, const Json& recorded)
    : m_type(type)
    , m_gameTimeMs(recorded.Get("gameTimeMs", -1).AsInt64())
{
}

void InputEvent::SetGameTimeMs(std::int64_t time)
{
    // Zero still counts as open: a time of -1 or 0 can be replaced, while one of 250 is kept and
    // the new value dropped.
    if (m_gameTimeMs > 0) {
        Logs::LogError("Trying to override input timestamp", Logs::Channel::Model);
        return;
    }
    m_gameTimeMs = time;
}

Json InputEvent::ToJSON() const
{
    // The type goes out as its number, which CreateFromJSON casts back, so changing an enum value
    // changes what existing recordings mean.
    return Json::Object({{"type", static_cast<int>(m_type)}, {"gameTimeMs", m_gameTimeMs}});
}

InputLaunchBird::InputLaunchBird(Vec2 offset, Vec2 force, float magnitudeModifier)
    : InputEvent(InputEventType::LaunchBird)
    , forceX(force.x)
    , forceY(force.y)
    , offsetX(offset.x)
    , offsetY(offset.y)
    , magModifier(magnitudeModifier)
{
}

// Absent numbers read as 0, and that includes magModifier.
InputLaunchBird::InputLaunchBird(const Json& recorded)
    : InputEvent(InputEventType::LaunchBird, recorded)
    , forceX(recorded.Get("forceX", 0).AsFloat())
    , forceY(recorded.Get("forceY", 0).AsFloat())
    , offsetX(recorded.Get("offsetX", 0).AsFloat())
    , offsetY(recorded.Get("offsetY", 0).AsFloat())
    , magModifier(recorded.Get("magModifier", 0).AsFloat())
{
}

Json InputLaunchBird::ToJSON() const
{
    // Starting from the base object keeps the type and time, without which the event could not be
    // rebuilt at its moment.
    Json json = InputEvent::ToJSON();
    json["forceX"] = forceX;
    json["forceY"] = forceY;
    json["offsetX"] = offsetX;
    json["offsetY"] = offsetY;
    json["magModifier"] = magModifier;
    return json;
}

InputActivateBirdPower::InputActivateBirdPower(std::optional<Vec2> target)
    : InputEvent(InputEventType::ActivateBirdPower)
    , Target(target)
{
}

InputActivateBirdPower::InputActivateBirdPower(const Json& recorded)
    : InputEvent(InputEventType::ActivateBirdPower, recorded)
{
}

InputActivateSlingshot::InputActivateSlingshot(SlingModel model, float delaySeconds, bool skipEffect)
    : InputEvent(InputEventType::ActivateSlingshot)
    , slingModel(model)
    , delay(delaySeconds)
    , skipEffectDisplay(skipEffect)
{
}

// Neither this constructor nor ToJSON handles skipEffectDisplay, so a rebuilt event has its
// initial value and not the one given live.
InputActivateSlingshot::InputActivateSlingshot(const Json& recorded)
    : InputEvent(InputEventType::ActivateSlingshot, recorded)
    , slingModel(static_cast<SlingModel>(recorded.Get("slingModel", 0).AsInt()))
    , delay(recorded.Get("delay", 0).AsFloat())
{
}

Json InputActivateSlingshot::ToJSON() const
{
    Json json = InputEvent::ToJSON();
    json["slingModel"] = static_cast<int>(slingModel);
    json["delay"] = delay;
    return json;
}

InputAnswerGameEndPrompt::InputAnswerGameEndPrompt(bool isAccepted)
    : InputEvent(InputEventType::AnswerGameEndPrompt)
    , accepted(isAccepted)
{
}

InputAnswerGameEndPrompt::InputAnswerGameEndPrompt(const Json& recorded)
    : InputEvent(InputEventType::AnswerGameEndPrompt, recorded)
{
}

InputDebugCheat::InputDebugCheat(Kind kind)
    : InputEvent(InputEventType::DebugCheat)
    , cheat(kind)
{
}

InputDebugCheat::InputDebugCheat(const Json& recorded)
    : InputEvent(InputEventType::DebugCheat, recorded)
    , cheat(static_cast<Kind>(recorded.Get("cheat", 0).AsInt()))
{
}

Json InputDebugCheat::ToJSON() const
{
    Json json = InputEvent::ToJSON();
    json["cheat"] = static_cast<int>(cheat);
    return json;
}

InputSwitchBird::InputSwitchBird(std::string name)
    : InputEvent(InputEventType::SwitchBird)
    , birdName(std::move(name))
{
}

InputSwitchBird::InputSwitchBird(const Json& recorded)
    : InputEvent(InputEventType::SwitchBird, recorded)
    , birdName(recorded.Get("birdName", "").AsString())
{
}

Json InputSwitchBird::ToJSON() const
{
    Json json = InputEvent::ToJSON();
    json["birdName"] = birdName;
    return json;
}

// The type is qualified because the member PowerupId hides its name inside the class.
InputActivatePowerup::InputActivatePowerup(tarnwick::PowerupId type, Asset<Sprite> effectSprite, bool showIntro)
    : InputEvent(InputEventType::ActivatePowerup)
    , PowerupId(type)
    , EffectSprite(std::move(effectSprite))
    , ShowIntro(showIntro)
{
}

InputActivatePowerup::InputActivatePowerup(const Json& recorded)
    : InputEvent(InputEventType::ActivatePowerup, recorded)
    , PowerupId(static_cast<tarnwick::PowerupId>(recorded.Get("powerupId", 0).AsInt()))
{
}

Json InputActivatePowerup::ToJSON() const
{
    Json json = InputEvent::ToJSON();
    // Only the id is stored; the sprite and the intro flag belong to the live event.
    json["powerupId"] = static_cast<int>(PowerupId);
    return json;
}

InputActivateZephrok::InputActivateZephrok(SardineCan kind)
    : InputEvent(InputEventType::ActivateZephrok)
    , canKind(kind)
{
}

InputActivateZephrok::InputActivateZephrok(const Json& recorded)
    : InputEvent(InputEventType::ActivateZephrok, recorded)
{
}

std::shared_ptr<InputEvent> InputDebugTools::CreateFromJSON(const Json& json)
{
    // A missing type reads as 0, which is Undefined and ends in the default case.
    const auto type = static_cast<InputEventType>(json.Get("type", 0).AsInt());
    switch (type) {
    case InputEventType::LaunchBird:
        // The whole object is passed on, so the constructor picks out its own fields and the base
        // class takes the time.
        return std::make_shared<InputLaunchBird>(json);
    case InputEventType::ActivateBirdPower:
        return std::make_shared<InputActivateBirdPower>(json);
    case InputEventType::ActivateSlingshot:
        return std::make_shared<InputActivateSlingshot>(json);
    case InputEventType::SkipStageEnd:
        return std::make_shared<InputSkipToStageEnd>(json);
    case InputEventType::AnswerGameEndPrompt:
        return std::make_shared<InputAnswerGameEndPrompt>(json);
    case InputEventType::DebugCheat:
        return std::make_shared<InputDebugCheat>(json);
    // Kinds without a case above, such as SwitchBird and ActivatePowerup, arrive here along with
    // unknown numbers. The result is null, so callers must check it before use.
    default:
        Logs::LogError("CreateFromJSON not implemented for " + EnumName(type), Logs::Channel::Model);
        return nullptr;
    }
}

} // namespace tarnwick
