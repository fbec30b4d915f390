/*
 * Holds a shared, read-only mesh and a colour that multiplies its vertex colours, for
 * Renderer::Draw to use through DrawGeometry.
 */
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

/// Draws a mesh with its material's main texture.
class MeshRenderer final : public Renderer {
public:
    /// Adds "mesh" and "color".
    void Describe(Fields& fields) override;

    const Asset<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(Asset<Mesh> mesh) { m_mesh = std::move(mesh); }
    // Moves the mesh into a shared const copy, so changing its shape later takes another SetMesh.
    void SetMesh(Mesh mesh) { m_mesh = std::make_shared<const Mesh>(std::move(mesh)); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    Rect LocalBounds() const override { return m_mesh ? m_mesh->Bounds() : Rect(); }

private:
    void DrawGeometry(Painter& painter) override;

    Asset<Mesh> m_mesh;
    Color m_color;
};

} // namespace tarnwick
