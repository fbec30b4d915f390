#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

/// Draws a sprite round its pivot.
class SpriteRenderer : public Renderer {
public:
    /// Adds "sprite", "color", "flipX", "flipY", "drawMode" and "size".
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    SpriteDrawMode DrawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
    /// The local size of a sliced or tiled sprite; the sprite's own until one is set. A simple sprite ignores it.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_size = size; }

    Rect LocalBounds() const override;
    std::optional<Rect> DrawnArea() const override;
    int BatchingKey() const override { return m_sprite ? m_sprite->AtlasNumber() : 0; }

private:
    void DrawGeometry(Painter& painter) override;
    /// Where the sprite's canvas lies; a flipped axis has a negative extent.
    Rect CanvasRect() const;

    Asset<Sprite> m_sprite;
    Color m_color;
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vec2 m_size{Infinity};
};

} // namespace tarnwick
