#pragma once

#include "framework/runtime/Behaviour.h"

namespace tarnwick {

class Popup;
class PopupHost;
class RectTransform;

/// The root of a developer's scene in which popups are laid out and looked at.
class PopupTestScene final : public Behaviour {
public:
    struct PopupList {
        std::string Name;
        std::vector<Ref<Popup>> Popups;

        void Describe(Fields& fields);
    };

    std::vector<PopupList> PopupLists;

    void Describe(Fields& fields) override;
    Ref<PopupHost> Host() const { return m_popupHost; }
    /// The first child of the popups' root with that name, or empty.
    Ref<Transform> GetChildTransform(std::string_view name) const;
    void ClearAllPopups();
    /// Templates are files that are written by hand, so there is nothing to create.
    void CreateTemplate(Ref<Popup>) {}

private:
    Ref<PopupHost> m_popupHost;
    Ref<RectTransform> m_popupRoot;
    bool m_openDebugUiAtStart = true;
};

/// Marks a view whose content tags a developer wants to look at.
class ContentTagViewer final : public Behaviour {};

} // namespace tarnwick
