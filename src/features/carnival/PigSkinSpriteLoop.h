#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Sprite;

/// Shows each face of a pig in turn, as a costume preview does: for every stage of damage its own, blinking and
/// smiling face.
class PigSkinSpriteLoop final : public Component {
public:
    /// Seconds of scaled time that each face shows.
    static constexpr float SecondsPerFace = 1.5f;

    /// Three a stage, the empty ones too.
    const std::vector<Asset<Sprite>>& Faces() const { return m_faces; }

private:
    void Start() override;
    Routine ShowInTurn();

    std::vector<Asset<Sprite>> m_faces;
};

} // namespace tarnwick
