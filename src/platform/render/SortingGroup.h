#pragma once

#include "platform/render/Drawable.h"

namespace tarnwick {

/// Sorts the drawables on and below its object among themselves, and all of them as one against the rest.
class SortingGroup final : public Drawable {
public:
    void Draw(Painter&) override {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnwick
