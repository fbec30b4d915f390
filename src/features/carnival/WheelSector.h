#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class Sprite;

/// One sector of a prize wheel: its background and the picture of its prize.
class WheelSector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the prize, its picture turned back by half the sector's angle so that it stands on the sector's middle.
    void Initialize(const Asset<Sprite>& icon, float sectorDegrees);
    Ref<Image> Background() const { return m_Background; }

private:
    Ref<Image> m_Icon;
    Ref<Image> m_Background;
};

} // namespace tarnwick
