/*
 * Wires a back button to the action that the popup is given as its content; content of another
 * type, or an empty function, is logged and the button gets no action here.
 */
#include "ui/popups/BackPopup.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace tarnwick {

REGISTER_COMPONENT(BackPopup);

void BackPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_button", m_button);
}

void BackPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, content);
    const auto* action = std::any_cast<std::function<void()>>(&content);
    if (action != nullptr && *action) {
        m_button->onClick.Add(this, *action);
    } else {
        Log::Error("No action passed ClosePopupButton");
    }
}

void BackPopup::SetButtonNavigationType(NavigationMode mode)
{
    // Starting from the button's present navigation keeps its other settings as they are.
    Navigation navigation = m_button->GetNavigation();
    navigation.mode = mode;
    m_button->SetNavigation(navigation);
}

} // namespace tarnwick
