#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class IScreenResolutionService {
public:
    Event<> ResolutionChanged;

    virtual ~IScreenResolutionService() = default;
    /// In pixels.
    virtual Vec2i CurrentResolution() const = 0;
    virtual float CurrentAspectRatio() const = 0;
};

/// Watches the size of the screen. `ProjectContext` has the instance.
class ScreenResolutionService final : public Component, public IScreenResolutionService {
public:
    Vec2i CurrentResolution() const override { return m_resolution; }
    float CurrentAspectRatio() const override;
    void Tick();

private:
    void Awake() override;
    void Update() override { Tick(); }

    Vec2i m_resolution;
};

} // namespace tarnwick
