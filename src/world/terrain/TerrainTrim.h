#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class LineRenderer;

/// Finishes the picture of a piece of static terrain: a rim round its outline, and the theme's turf on its top sides.
class TerrainTrim final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnSetup(const WorldBlock& data) override;
    /// It has no step.
    bool RestsWithBlock() const override { return true; }

private:
    void LayTurf(const std::vector<Vec2>& outline);

    Ref<LineRenderer> m_rim;
    bool m_hasTurf = true;
};

} // namespace tarnwick
