#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;

/// One of a pair of blocks, joined in the level, that bends a scream: a scream that reaches this block leaves from its
/// partner, at the partner's rotation plus this block's `outputAngle`.
class ScreamRedirect final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;

    /// The partner exists and its block is alive.
    bool HasAliveOutput() const;
    Ref<ScreamRedirect> OutputRedirect() const { return m_outputRedirect; }
    void SetOutputRedirect(Ref<ScreamRedirect> output) { m_outputRedirect = output; }
    /// Where a scream that enters this block leaves: the partner's centre.
    Vec2 GetRedirectOrigin() const;
    Vec2 GetRedirectDirection() const;
    /// A scream that leaves from this block has its whole length again.
    bool ResetDistance() const { return m_resetDistance; }

    /// The first block joined to this one that carries a redirect.
    Ref<ScreamRedirect> FindSource() const;

private:
    /// Degrees.
    float m_outputAngle = 0.0f;
    bool m_resetDistance = false;
    Ref<BlockObject> m_block;
    Ref<ScreamRedirect> m_outputRedirect;
};

} // namespace tarnwick
