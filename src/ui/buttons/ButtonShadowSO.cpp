/*
 * Lists the shadow's colour, distance, and the time, delay and alpha of both tweens under their
 * own names. By default the alpha runs from 0.6 to 0.1.
 */
#include "ui/buttons/ButtonShadowSO.h"

#include "platform/Engine.h"

namespace tarnwick {

void ButtonShadowSO::Describe(Fields& fields)
{
    fields.Add("shadowColor", shadowColor);
    fields.Add("tweenOutTime", tweenOutTime);
    fields.Add("tweenInTime", tweenInTime);
    fields.Add("tweenOutStartDelay", tweenOutStartDelay);
    fields.Add("tweenInStartDelay", tweenInStartDelay);
    fields.Add("tweenFromAlpha", tweenFromAlpha);
    fields.Add("tweenToAlpha", tweenToAlpha);
    fields.Add("shadowDistance", shadowDistance);
}

} // namespace tarnwick
