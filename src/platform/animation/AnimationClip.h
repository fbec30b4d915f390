#pragma once

#include "platform/animation/Easing.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

#include <vector>

namespace tarnwick {

/// Keyed changes of described fields below an object, and named events. docs/animation.md gives the format.
struct AnimationClip {
    struct Key {
        float time = 0.0f;
        Json value;
        /// How the value arrives from the key before.
        Ease ease = Ease::Linear;
    };

    struct Track {
        /// Whether the keys are the values, or are added to or multiplied with the values of the rest pose.
        enum class Mode { Set, Add, Multiply };
        static constexpr int WholeField = -1;

        std::string name;
        std::string objectPath;
        /// Empty for the first component that describes the field.
        std::string componentType;
        std::string field;
        int axis = WholeField;
        Mode mode = Mode::Set;
        std::vector<Key> keys;
    };

    struct Cue {
        float time = 0.0f;
        std::string method;
        Json argument;
    };

    static AnimationClip FromJson(const Json& json);

    float length = 0.0f;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> events;
};

} // namespace tarnwick
