#pragma once

#include "framework/runtime/Behaviour.h"

namespace tarnwick {

class Camera;

/// The root of the scene that shows an episode's levels.
class BirdIslandMenuRoot final : public Behaviour {
private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    bool m_isMirrorWorld = false;
    /// False when the game had not loaded what the levels read, and the scene stays empty.
    bool m_canOpen = false;
};

/// Gives that scene's camera the size that a cut scene asks for.
class BirdIslandRoot final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> m_camera;
};

} // namespace tarnwick
