#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

class Canvas;
class Painter;

/// What a canvas hands down its tree while it draws.
struct UIDrawState {
    Painter& painter;
    /// The product of the alphas of the groups above.
    float alpha = 1.0f;
};

/// A component on a rectangle of the UI.
class UIComponent : public Component {
public:
    /// Throws `ContentError` on an object that is no rectangle.
    void OnLoaded() override;
    /// A clip may have changed what the pointer hits. An override calls this first.
    void OnFieldsChanged() override;
    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

    /// Called before and after the object and its children are drawn.
    virtual void BeginDraw(UIDrawState&) {}
    virtual void EndDraw(UIDrawState&) {}
    /// False keeps a pointer at that screen position from hitting this object and its descendants.
    virtual bool LetsPointerIn(Vec2 /*screen*/) const { return true; }

protected:
    /// Asks for a new layout of whatever this object's size plays a part in.
    void SetLayoutDirty() const;
};

/// Calls `action` with each enabled `T` on the object. The action must not add or remove components.
template <class T, class Action>
void ForEachEnabled(const SceneObject& object, Action action)
{
    for (const std::unique_ptr<Component>& component : object.GetGameObject()->Components()) {
        if (auto* match = CachedCast<T>(*component); match != nullptr && component->Enabled()) {
            action(*match);
        }
    }
}

} // namespace tarnwick
