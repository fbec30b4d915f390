/*
 * Declares a popup that doubles as a tutorial popup: the tutorial interface gets its button and
 * its closing from the same members that the popup itself uses.
 */
#pragma once

#include "hud/ITutorialPopup.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;

/// Introduces the eagle, ahead of a level's other tutorials.
class ZephrokIntroductionPopup final : public Popup, public ITutorialPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<GameObject> GetCheckButton() override { return m_okButton; }
    void ForceClose() override { Close(); }

private:
    void OnStart() override;
    void TweenIn();

    Ref<GameObject> m_okButton;
    Ref<CanvasGroup> m_background;
    Ref<RectTransform> m_popupContent;
};

} // namespace tarnwick
