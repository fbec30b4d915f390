#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Drawable;
class Painter;

/// A shape inside or outside which renderers with a mask interaction show. Below a sorting group it masks only that
/// group's renderers.
class SpriteMask final : public Component {
public:
    /// "sprite".
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }

    /// Draws the shapes of all the masks that apply to a drawable.
    static void DrawShapesFor(const Drawable& masked, Painter& painter);

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Sprite> m_sprite;
};

} // namespace tarnwick
