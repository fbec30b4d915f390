/*
 * Declares a selectable control with one event, raised by pointer clicks and by submits alike.
 */
#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

class Button : public Selectable {
public:
    BoundEvent<> onClick;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
};

} // namespace tarnwick
