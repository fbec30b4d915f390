/*
 * Lists the scene's fields through Describe and gives two helpers for the popups laid out under
 * one root: a lookup by name and a sweep that destroys the children.
 */
#include "ui/popups/PopupTestScene.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(PopupTestScene);
REGISTER_COMPONENT(ContentTagViewer);

void PopupTestScene::PopupList::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Popups", Popups);
}

void PopupTestScene::Describe(Fields& fields)
{
    fields.Add("m_popupHost", m_popupHost);
    fields.Add("m_popupRoot", m_popupRoot);
    fields.Add("m_openDebugUiAtStart", m_openDebugUiAtStart);
    fields.Add("PopupLists", PopupLists);
}

Ref<Transform> PopupTestScene::GetChildTransform(std::string_view name) const
{
    // The root is used untested, so it has to be assigned before this or ClearAllPopups is called.
    return m_popupRoot->Find(name);
}

void PopupTestScene::ClearAllPopups()
{
    for (const Ref<Transform>& child : m_popupRoot->Children()) {
        DestroyImmediate(child->GetGameObject());
    }
}

} // namespace tarnwick
