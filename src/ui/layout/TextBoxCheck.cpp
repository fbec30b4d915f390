#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {
namespace {

/// Canvas units that a text which fills its parent may stand out of it, as an edge that bleeds a little.
constexpr float Bleed = 10.0f;

bool Fills(const RectTransform& rect)
{
    return rect.AnchorMin() == Vec2(0.0f) && rect.AnchorMax() == Vec2(1.0f);
}

/// A text that fills its parent and is also given a size stands out of it by that size: it spills past the bubble or
/// tag that it was meant to fill while it still fits its own box.
void CheckFillingTexts()
{
    ForEachCheckedTemplate([](const std::string& path, GameObject& root) {
        for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>(Inactive::Include)) {
            const Ref<RectTransform> rect = RectTransform::Of(label->GetGameObject());
            if (!rect || !Fills(*rect)) {
                continue;
            }
            const Vec2 excess = rect->SizeDelta();
            if (excess.x > Bleed || excess.y > Bleed) {
                Log::Error("{}: the text {} fills its parent but stands {} x {} out of it; give it a size of 0", path,
                    label->GetGameObject()->ObjectName(), excess.x, excess.y);
            }
        }
    });
}

const ContentCheck checkFillingTexts("boxes", CheckFillingTexts);

} // namespace
} // namespace tarnwick
