/*
 * Builds one vertex for each mesh point, with its texture coordinate and tinted colour, and hands
 * the list to the Painter.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"

namespace tarnwick {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Add("mesh", m_mesh);
    fields.Add("color", m_color);
}

void MeshRenderer::DrawGeometry(Painter& painter)
{
    if (!m_mesh) {
        return;
    }
    static std::vector<Vertex> vertices; // Kept, so that a frame allocates nothing.
    // All mesh renderers share this list, so what the last one drew must go first.
    vertices.clear();
    for (std::size_t i = 0; i < m_mesh->vertices.size(); ++i) {
        // Lists shorter than `vertices` fall back to a coordinate of 0 or the plain colour.
        const Vec2 uv = i < m_mesh->uv.size() ? m_mesh->uv[i] : Vec2(0.0f);
        const Color color = i < m_mesh->colors.size() ? m_mesh->colors[i] * m_color : m_color;
        vertices.push_back({m_mesh->vertices[i], uv, color});
    }
    painter.DrawMesh(vertices, m_mesh->triangles);
}

} // namespace tarnwick
