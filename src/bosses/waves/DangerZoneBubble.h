#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Transform;

/// The big space bubble that carries the danger-zone boss out of the large wormhole. It turns by its curves (seconds
/// to turns), the images inside it by their own, and a bird that touches it pops it and bounces off, mirrored on the
/// contact. The third and fourth stages each have one; they differ in their images and in how much speed a bird keeps.
class DangerZoneBubble : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the bubble a solid, weightless, unmoved body and notes the images' starting angles.
    void Initialize();
    float Time() const { return m_time; }

protected:
    /// The images inside, each turned by the sub-curve from its starting angle.
    virtual std::vector<Ref<Transform>> Images() const = 0;
    /// The share of its speed that a bird keeps as it bounces off.
    virtual float BounceShare() const = 0;

private:
    void Start() override { Initialize(); }
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    AnimationCurve m_rotationCurve;
    AnimationCurve m_subCurve;
    std::vector<float> m_startAngles;
    float m_time = 0.0f;
    bool m_initialized = false;
};

/// Stage 3's bubble: the machine and both boss pigs are inside.
class BossDangerZone3BubbleAi final : public DangerZoneBubble {
public:
    void Describe(Fields& fields) override;
    Ref<Transform> TransformMachine() const { return m_machine; }
    Ref<Transform> TransformGorloth() const { return m_gorloth; }
    Ref<Transform> TransformBrumwald() const { return m_brumwald; }

private:
    std::vector<Ref<Transform>> Images() const override { return {m_machine, m_gorloth, m_brumwald}; }
    float BounceShare() const override { return 1.0f; }

    Ref<Transform> m_machine;
    Ref<Transform> m_gorloth;
    Ref<Transform> m_brumwald;
};

/// Stage 4's bubble: only the machine is inside, and a bird keeps a third of its speed.
class BossDangerZone4Bubble final : public DangerZoneBubble {
public:
    void Describe(Fields& fields) override;
    Ref<Transform> MachineTransform() const { return m_machine; }

private:
    std::vector<Ref<Transform>> Images() const override { return {m_machine}; }
    float BounceShare() const override { return 1.0f / 3.0f; }

    Ref<Transform> m_machine;
};

} // namespace tarnwick
