/*
 * Flips the layout of its object's direct children whenever the language changes to or from
 * Arabic. Start subscribes to the localizer and applies the current language at once; m_mirrored
 * records which way round the children stand. An object with a horizontal row has the row
 * reversed, and otherwise each child is reflected by itself.
 */
#include "ui/layout/MirrorForRightToLeft.h"

#include "platform/Engine.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

REGISTER_COMPONENT(MirrorForRightToLeft);

void MirrorForRightToLeft::Describe(Fields& fields)
{
    fields.Add("m_keep", m_keep);
}

void MirrorForRightToLeft::Start()
{
    if (const Ref<Localizer> localizer = Localizer::Instance()) {
        localizer->OnLocalizationChanged.Add(this, &MirrorForRightToLeft::Apply);
    }
    Apply();
}

void MirrorForRightToLeft::Apply()
{
    // Mirroring twice restores the original, so the work is done only when the wanted state
    // differs from the present one; a change between two other languages must not flip anything.
    if (Localizer::IsArabic() == m_mirrored) {
        return;
    }
    m_mirrored = !m_mirrored;
    // A row is read the other way; its children keep their own places in it.
    if (const Ref<HorizontalLayoutGroup> row = GetComponent<HorizontalLayoutGroup>()) {
        row->SetReversed(m_mirrored);
        return;
    }
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        // Matched by name, so every direct child with a listed name stays put. The list has no
        // effect on a row, which is handled above.
        if (std::ranges::count(m_keep, child->GetGameObject()->Name()) > 0) {
            continue;
        }
        const Ref<RectTransform> rect = RectTransform::Of(child->GetGameObject());
        if (!rect) {
            // A picture of the world, such as a figure's, is turned round as a whole.
            const Vec3 position = child->LocalPosition();
            const Vec3 scale = child->LocalScale();
            child->SetLocalPosition({-position.x, position.y, position.z});
            child->SetLocalScale({-scale.x, scale.y, scale.z});
            continue;
        }
        const Vec2 min = rect->AnchorMin();
        const Vec2 max = rect->AnchorMax();
        const Vec2 pivot = rect->Pivot();
        const Vec2 position = rect->AnchoredPosition();
        // The two x anchors swap roles so that the minimum stays the smaller: 0 and 0.25 become
        // 0.75 and 1. With them a pivot of 0 becomes 1 and an offset of 20 becomes -20, which
        // keeps the same distance from the opposite edge.
        rect->SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
        rect->SetPivot({1.0f - pivot.x, pivot.y});
        rect->SetAnchoredPosition({-position.x, position.y});
    }
}

} // namespace tarnwick
