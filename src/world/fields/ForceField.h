#pragma once

#include "world/BlockBehaviour.h"
#include "world/fields/FieldShape.h"

namespace tarnwick {

class Bird;
class BlockObject;
class Rigidbody2D;

/// What gravity fields and water fields share: a trigger on a sensor block that keeps the dynamic bodies inside it and
/// pushes the awake ones at every model step.
class ForceField : public BlockBehaviour {
public:
    /// Force for each unit of mass and of strength.
    static constexpr float MassMultiplier = 0.1f;

    /// Whether the collider is away from where the latest bird was launched; false before the first launch.
    static bool LaunchedFromSlingshot(const Collider2D& collider);

    void Describe(Fields& fields) override;

    const FieldShape& Description() const { return m_Shape; }
    /// Whether birds enter and leave with an effect.
    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool visible) { m_isVisible = visible; }
    /// The strength at the far side: a round field's edge, a gravity box's top, a pool's bottom. It may be the greater.
    float MinGravity() const { return m_minGravity; }
    void SetMinGravity(float strength) { m_minGravity = strength; }
    /// The strength at a round field's centre, a gravity box's base, a pool's surface.
    float MaxGravity() const { return m_maxGravity; }
    void SetMaxGravity(float strength) { m_maxGravity = strength; }

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

protected:
    /// The bird on the collider, when it is one whose coming and going is shown.
    static Ref<Bird> AnnouncedBird(const Collider2D& collider);
    static void PlayGravityBuff(const Bird& bird);
    /// A bird's own gravity field rides on its body, and leaving with it does not take the bird out.
    static bool KeepsBodyInside(const Collider2D& leaving);

    /// `index` is the body's place in `m_Bodies`.
    virtual void Push(Rigidbody2D& body, std::size_t index) = 0;

    /// What a body inside is made of, looked up once and not in every step.
    struct Occupant {
        Ref<Rigidbody2D> body;
        Ref<Bird> bird;
        Ref<BlockObject> block;
        Ref<Collider2D> collider;
        std::size_t components = 0;
    };
    /// The occupant at that place in `m_Bodies`.
    const Occupant& OccupantAt(std::size_t index, Rigidbody2D& body);

    /// Forgets the bodies, to find them again at the end of the frame, and measures the collider. A box wins.
    Ref<Collider2D> ResetShape();
    void ScaleVisuals(float scale);
    /// Draws the visuals where the block's own sprite is drawn.
    void SortVisuals();
    /// The collider's body, when it is dynamic and not yet inside. One that is not dynamic enters when it becomes so,
    /// as a bird does that is launched inside the field.
    Ref<Rigidbody2D> Newcomer(Ref<Collider2D> collider);

    Ref<GameObject> m_Visuals;
    FieldShape m_Shape;
    /// In order of entry.
    std::vector<Ref<Rigidbody2D>> m_Bodies;

private:
    void LateUpdate() override;
    void AdmitWaitingColliders();

    std::vector<Ref<Collider2D>> m_waiting;
    /// Beside `m_Bodies`, as far as they were asked for.
    std::vector<Occupant> m_occupants;
    std::uint64_t m_occupantsRevision = ~std::uint64_t{0};
    bool m_Initialized = false;
    bool m_isVisible = true;
    float m_minGravity = 264.0f;
    float m_maxGravity = 124.0f;
};

} // namespace tarnwick
