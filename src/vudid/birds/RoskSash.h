#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;

/// A scarf that trails from a bird: a chain of bones, the first fixed to the bird and the others swinging from it.
class RoskSash final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Link {
        Vec2 position;
        Vec2 previousPosition;
        /// The unscaled distance to the link before.
        float length = 0.0f;
    };

    void Start() override;
    void OnEnable() override { m_positionResetPending = true; }
    void LateUpdate() override;

    float Growth() const;
    void SnapToBones();
    void Swing(float seconds);
    void KeepLengths();
    void PoseBones();

    Ref<GameObject> m_sashObject;
    std::vector<Ref<Transform>> m_bones;
    float m_gravity = 150.0f;
    /// The share of its own velocity that a bone keeps from frame to frame.
    float m_damping = 0.7f;
    float m_velocityInheritance = 0.5f;
    /// The share of a length error that one pass corrects.
    float m_stiffness = 0.95f;
    int m_iterations = 6;

    Ref<Bird> m_bird;
    std::vector<Link> m_links;
    Vec3 m_originalSashScale;
    bool m_positionResetPending = true;
};

} // namespace tarnwick
