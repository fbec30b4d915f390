#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class Sprite;

/// Names the two stacked pictures of a shade. Whoever gets the shade sets them, and fades the upper over the lower.
class CrossFadeBackground final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> Background() const { return m_backgroundImage; }
    Ref<Image> Overlay() const { return m_overlayImage; }

private:
    Ref<Image> m_backgroundImage;
    Ref<Image> m_overlayImage;
    Asset<Sprite> m_defaultBackgroundImage;
};

} // namespace tarnwick
