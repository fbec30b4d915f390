#pragma once

#include "platform/content/Resources.h"
#include "platform/ui/Graphic.h"

namespace tarnwick {

class Texture;

/// Shows a texture, such as a video's or a camera's, or a part of one.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Asset<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Asset<Texture> texture) { m_texture = std::move(texture); }
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& uvRect) { m_uvRect = uvRect; }

    void Paint(Painter& painter, const Rect& rect, Color color) override;

private:
    Asset<Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace tarnwick
