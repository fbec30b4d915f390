/*
 * Measures the line afresh in every LateUpdate and stretches its main texture to match.
 */
#include "framework/components/DottedLineTiling.h"

#include "platform/Engine.h"
#include "platform/render/LineRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(DottedLineTiling);

void DottedLineTiling::Describe(Fields& fields)
{
    fields.Add("DotsPerUnit", DotsPerUnit);
}

void DottedLineTiling::LateUpdate()
{
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    float length = 0.0f;
    // Starts at the second point, so a line with fewer than two has length 0.
    for (int point = 1; point < line->PositionCount(); ++point) {
        length += glm::distance(line->GetPosition(point - 1), line->GetPosition(point));
    }
    // Segments of 3 and 4 units at 2 dots a unit give 14.
    line->Properties().SetTextureScale(MaterialProperties::MainTex, {length * DotsPerUnit, 1.0f});
}

} // namespace tarnwick
