#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
class GravityVortex;
class Rigidbody2D;

/// Keeps a block weightless while any vortex holds it, with the strongest damping that one of them wants.
class GravityVortexEffect final : public BlockBehaviour {
public:
    struct Damping {
        float linear = 0.0f;
        float angular = 0.0f;
    };

    /// The block's running effect. One that has ended stays on the object until the frame is over.
    static Ref<GravityVortexEffect> On(const BlockObject& block);

    void Register(Ref<GravityVortex> vortex);
    /// After the last one the block is as it was, and this component goes.
    void Unregister(Ref<GravityVortex> vortex);
    void UpdateDamping(Ref<GravityVortex> vortex, Damping damping);
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnDelete(GameModelTarnwick& model) override;

private:
    struct Source {
        Ref<GravityVortex> vortex;
        Damping damping;
    };

    void Hold() const;
    void Impose(float gravityScale, Damping damping) const;
    void Release();

    Ref<Rigidbody2D> m_rb;
    float m_originalGravity = 1.0f;
    Damping m_originalDamping;
    std::vector<Source> m_sources;
};

} // namespace tarnwick
