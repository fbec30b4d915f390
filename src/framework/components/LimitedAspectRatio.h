#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Puts bars round its camera's picture on very narrow and very wide screens, when that feature is switched on.
class LimitedAspectRatio final : public Component {
public:
    static constexpr float MinRatio = 4.0f / 3.0f;
    static constexpr float MaxRatio = 37.0f / 18.0f;

    static Rect ViewportFor(float screenRatio);

private:
    void Start() override;
    void Apply();
};

} // namespace tarnwick
