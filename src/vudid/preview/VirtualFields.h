#pragma once

#include "platform/scene/Component.h"
#include "world/fields/FieldShape.h"

namespace tarnwick {

class Bird;
class ForceField;
class GravityField;
class Rigidbody2D;
class WaterField;

/// A field's copy in the preview's world, which pushes the bodies inside it by the real field's rule.
class VirtualField : public Component {
public:
    /// Finds the bodies that are inside now.
    void StartSimulation();
    void OnPhysicsStep();

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

protected:
    void CopyField(const ForceField& field, const FieldShape& shape);

    FieldShape m_Shape;
    float m_minGravity = 0.0f;
    float m_maxGravity = 0.0f;

private:
    /// `bird` is the real one that the body stands for.
    virtual void Push(Rigidbody2D& body, Ref<Bird> bird) = 0;

    Ref<Collider2D> m_trigger;
    std::vector<Ref<Rigidbody2D>> m_Bodies;
};

class VirtualGravityField final : public VirtualField {
public:
    void Initialize(Ref<GravityField> field);
    Ref<GravityField> Parent() const { return m_parent; }
    /// Follows the real field as it moves or is switched off. True when anything changed.
    bool Sync();

private:
    void Push(Rigidbody2D& body, Ref<Bird> bird) override;

    Ref<GravityField> m_parent;
    float m_gravityMultiplier = 0.0f;
    bool m_Enabled = true;
};

class VirtualWaterField final : public VirtualField {
public:
    void Initialize(Ref<WaterField> field);

private:
    void Push(Rigidbody2D& body, Ref<Bird> bird) override;

    float m_waterMultiplier = 0.0f;
    float m_waterDensityZeroLevel = 0.0f;
};

} // namespace tarnwick
