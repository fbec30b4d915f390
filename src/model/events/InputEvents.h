/*
 * Describes what a player or developer does in a level as events that can be recorded as JSON and
 * rebuilt from it. A kind that carries data has one constructor for live values and another that
 * takes a recorded `Json`; kinds without data share one template and differ only in their type
 * code. `InputDebugTools::CreateFromJSON` leads back from a recording to an event object, returned
 * through the common base `InputEvent`.
 */
#pragma once

#include "model/events/InputEvent.h"
#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "vudid/powerups/PowerupId.h"
#include "vudid/slingshot/SlingModel.h"

namespace tarnwick {

class Sprite;

struct InputLaunchBird : InputEvent {
    /// `offset` is from the slingshot's launch anchor; `force` is an impulse.
    InputLaunchBird(Vec2 offset, Vec2 force, float magnitudeModifier);
    // The default argument makes this the default constructor too, so the live constructor above
    // must keep at least one argument without a default.
    explicit InputLaunchBird(const Json& recorded = {});
    Json ToJSON() const override;

    float forceX;
    float forceY;
    float offsetX;
    float offsetY;
    float magModifier;
};

struct InputActivateBirdPower : InputEvent {
    explicit InputActivateBirdPower(std::optional<Vec2> target = {});
    // No default here: the constructor above can already be called without arguments, and a second
    // such one would make `InputActivateBirdPower()` ambiguous.
    explicit InputActivateBirdPower(const Json& recorded);

    /// A world point.
    std::optional<Vec2> Target;
};

struct InputActivateSlingshot : InputEvent {
    InputActivateSlingshot(SlingModel model, float delaySeconds, bool skipEffect);
    explicit InputActivateSlingshot(const Json& recorded = {});
    Json ToJSON() const override;

    SlingModel slingModel;
    float delay;
    bool skipEffectDisplay = false;
};

/// An event that carries no data.
template <InputEventType Code>
struct PlainInputEvent : InputEvent {
    explicit PlainInputEvent(const Json& recorded = {})
        : InputEvent(Code, recorded)
    {
    }
};

using InputSkipToStageEnd = PlainInputEvent<InputEventType::SkipStageEnd>;
using InputDebugRefreshCheats = PlainInputEvent<InputEventType::DebugRefreshCheats>;
using InputDebugSkipToEndPrompt = PlainInputEvent<InputEventType::DebugSkipToEndPrompt>;

/// A developer's shortcut through a level, taken as input so that a recorded play replays it.
struct InputDebugCheat : InputEvent {
    enum class Kind { LoseLevel, WinLevel, TakeFeather, AddScore };
    // A constant of the type and not a member, so an event object holds only the kind of cheat.
    static constexpr int AddedScore = 10000;

    explicit InputDebugCheat(Kind kind);
    explicit InputDebugCheat(const Json& recorded);
    Json ToJSON() const override;

    Kind cheat = Kind::AddScore;
};

struct InputAnswerGameEndPrompt : InputEvent {
    explicit InputAnswerGameEndPrompt(bool isAccepted = false);
    explicit InputAnswerGameEndPrompt(const Json& recorded);

    bool accepted = false;
};

struct InputSwitchBird : InputEvent {
    explicit InputSwitchBird(std::string name = {});
    explicit InputSwitchBird(const Json& recorded);
    Json ToJSON() const override;

    std::string birdName;
};

struct InputActivatePowerup : InputEvent {
    InputActivatePowerup(tarnwick::PowerupId type, Asset<Sprite> effectSprite, bool showIntro);
    explicit InputActivatePowerup(const Json& recorded = {});
    Json ToJSON() const override;

    // The member hides the enum of the same name within this struct, which is why the type is
    // written with its namespace.
    tarnwick::PowerupId PowerupId;
    Asset<Sprite> EffectSprite;
    bool ShowIntro = false;
};

struct InputActivateZephrok : InputEvent {
    enum class SardineCan { Normal, Large };

    explicit InputActivateZephrok(SardineCan kind = SardineCan::Normal);
    explicit InputActivateZephrok(const Json& recorded);

    SardineCan canKind = SardineCan::Normal;
};

namespace InputDebugTools {
/// Rebuilds a recorded event. Null, with an error, for the kinds that cannot be played back.
std::shared_ptr<InputEvent> CreateFromJSON(const Json& json);
} // namespace InputDebugTools

} // namespace tarnwick
