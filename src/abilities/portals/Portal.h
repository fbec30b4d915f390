#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class BlockObject;

/// One of two twin blocks: what enters one leaves the other. The block's teleport queue decides when; this says where
/// and how fast. A portal's front, where things go in and come out, is its local left.
class Portal final : public SpecialtyBase {
public:
    /// Clam portals are paired by their own components.
    enum class Type { Normal, Clam };

    /// Entering is measured from a point this far before the portal, leaving from one a little further out.
    static constexpr float PortalOffset = 2.4f;
    static constexpr float OffsetInFrontOfOutPortal = 1.0f;
    /// A block that moves sideways more slowly than this leaves vertically.
    static constexpr float Tolerance = 0.0005f;
    static constexpr float MinimumExitSpeed = 20.0f;

    static Vec2 CalculateTeleportedPosition(const Transform& from, const Transform& to, const SceneObject& object);
    static Vec2 CalculateTeleportedVelocity(
        const Transform& from, const Transform& to, Vec2 velocity, bool isBird, float minSpeedOut);

    void Describe(Fields& fields) override;

    Type PortalType() const { return m_portalType; }
    Ref<Portal> Pair() const { return m_pair; }
    void SetPair(Ref<Portal> pair) { m_pair = pair; }

    /// Called on the exit. `bird` is empty for a block.
    void TeleportObject(
        const Transform& inPortal, Ref<GameObject> object, Vec2 velocity, float gravityScale, Ref<Bird> bird);
    void GenerateParticles(Vec2 objectPosition) const;
    void OnBirdEntered(Ref<Bird> bird);
    void OnBlockEntered(Ref<BlockObject>) {}

    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override {}
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    /// Its step only readies it.
    bool RestsWithBlock() const override { return m_initialized; }
    /// The portal pairs again at its next step.
    void Clear() override;

private:
    void Initialize(GameModelTarnwick& model) override;
    /// Makes the frame solid.
    void AddRigidBodiesToSides();
    void FindPortalPair(const GameModelTarnwick& model);

    Type m_portalType = Type::Normal;
    std::string m_soundEffect = "Run/Portal/Exit";
    Ref<GameObject> m_particleEffect;
    Ref<Portal> m_pair;
};

} // namespace tarnwick
