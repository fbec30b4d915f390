#pragma once

#include "hud/ITutorialPopup.h"
#include "hud/tutorials/GamePadTutorialController.h"
#include "menus/common/ButtonMappingSpriteInfo.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

/// Fills a picture of the controls with the symbols of the connected controller's buttons.
class GameControllerMappingUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetMapping();
    /// Null when there is no such symbol.
    static Asset<Sprite> GetButtonGlyph(NCGameControllerEngine::NCControlElementID element);

private:
    void OnEnable() override;

    std::vector<ButtonMappingSpriteInfo> m_mappingSpritesData;
    Asset<Sprite> m_doNotSymbolSprite;
    bool m_mapOnEnable = false;
};

/// The card that explains the controller's buttons and the keys.
class ControllerTutorialPopup final : public Popup, public ITutorialPopup {
public:
    void Describe(Fields& fields) override;
    void Close() override;
    Ref<GameObject> GetCheckButton() override { return okayBtn; }
    void ForceClose() override;

    void ShowTutorial(GamePadTutorialController::TutorialType type, bool hasContinuation);

private:
    void OnStart() override;

    Ref<GameObject> genericController;
    Ref<GameObject> m_genericControllerNewOs;
    Ref<GameControllerMappingUI> m_mappingUI;
    Ref<GameObject> siriRemote;
    Ref<RectTransform> m_bg;
    Ref<RectTransform> m_bgFrame;
    Ref<GameObject> okayBtn;
    Ref<LocalizedRichTextText> okayBtnText;
};

} // namespace tarnwick
