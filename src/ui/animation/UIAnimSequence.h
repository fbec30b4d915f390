#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Math.h"

namespace tarnwick {

class Fields;

/// An authored animation of a piece of UI: steps that follow or accompany each other, each acting on one rectangle.
struct UIAnimSequence {
    enum class ActionType { Move, RotateZ, Scale, Fly, Fade, Show, Hide, Event, Shake };
    /// `From` starts at the given value and returns to the present one; `To` goes to the given value.
    enum class ActionDirection { From, To };
    enum class Side { Left, Right, Up, Down };

    struct SequenceAction {
        ActionType Type = ActionType::Move;
        /// An easing's name, or a curve of its own.
        AnimationCurve Easing;
        /// The offset of a move, the scale, or the magnitude of a shake.
        Vec3 Vector{0.0f, 0.0f, 1.0f};
        /// The degrees of a turn, the distance of a flight, the alpha of a fade, or the frequency of a shake.
        float Float = 0.0f;
        ActionDirection Direction = ActionDirection::From;
        Side TravelDirection = Side::Left;
        /// The method that an event calls on the target's components.
        std::string Event;

        void Describe(Fields& fields);
    };

    struct SequenceStep {
        /// Starts with the last step that is not linked, instead of after everything before it.
        bool LinkToPrevious = false;
        /// From the player's object; "." or its name is that object itself.
        std::string TargetPath;
        float Delay = 0.0f;
        float Duration = 0.0f;
        bool IgnoreTimeScale = true;
        std::vector<SequenceAction> Actions;

        void Describe(Fields& fields);
    };

    std::string Name;
    std::vector<SequenceStep> Elements;

    void Describe(Fields& fields);
};

namespace UIAnimUtils {
Vec3 WithX(Vec3 vector, float x);
Vec3 WithY(Vec3 vector, float y);
Vec3 WithZ(Vec3 vector, float z);
Color WithA(Color color, float alpha);
} // namespace UIAnimUtils

} // namespace tarnwick
