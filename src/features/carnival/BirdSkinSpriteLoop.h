#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

enum class BirdSprites;

/// Shows each pose of a bird in turn, as a costume preview does: every sprite of its kind, one after the other.
class BirdSkinSpriteLoop final : public Component {
public:
    /// Seconds of scaled time that each pose shows.
    static constexpr float SecondsPerPose = 1.5f;

    const std::vector<BirdSprites>& Poses() const { return m_poses; }

private:
    void Start() override;
    Routine ShowInTurn();
    void Show(BirdSprites pose);
    /// A puffer's swollen pose is drawn at its own size: the bird's radius over the puffed one.
    float ScaleOf(BirdSprites pose) const;

    std::vector<BirdSprites> m_poses;
};

} // namespace tarnwick
