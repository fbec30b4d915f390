/*
 * Registers the members of a sequence, its steps and their actions with Fields, each under its own
 * name, so the nesting runs from Elements through Actions down to the single values. The
 * UIAnimUtils helpers take their argument by value and return a copy with one component replaced,
 * so the caller's vector or colour stays as it was.
 */
#include "ui/animation/UIAnimSequence.h"

#include "platform/Engine.h"

namespace tarnwick {

void UIAnimSequence::SequenceAction::Describe(Fields& fields)
{
    fields.Add("Type", Type);
    fields.Add("Easing", Easing);
    fields.Add("Vector", Vector);
    fields.Add("Float", Float);
    fields.Add("Direction", Direction);
    fields.Add("TravelDirection", TravelDirection);
    fields.Add("Event", Event);
}

void UIAnimSequence::SequenceStep::Describe(Fields& fields)
{
    fields.Add("LinkToPrevious", LinkToPrevious);
    fields.Add("TargetPath", TargetPath);
    fields.Add("Delay", Delay);
    fields.Add("Duration", Duration);
    fields.Add("IgnoreTimeScale", IgnoreTimeScale);
    fields.Add("Actions", Actions);
}

void UIAnimSequence::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Elements", Elements);
}

Vec3 UIAnimUtils::WithX(Vec3 vector, float x)
{
    return {x, vector.y, vector.z};
}

Vec3 UIAnimUtils::WithY(Vec3 vector, float y)
{
    return {vector.x, y, vector.z};
}

Vec3 UIAnimUtils::WithZ(Vec3 vector, float z)
{
    return {vector.x, vector.y, z};
}

Color UIAnimUtils::WithA(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

} // namespace tarnwick
