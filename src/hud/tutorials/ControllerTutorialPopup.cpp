/*
 * Shows a card that explains the controls and fills its picture with the connected controller's
 * symbols. ShowTutorial picks one of three pictures and, for the one with glyphs, calls SetMapping
 * and widens the background. The card takes the UI joystick map and the input focus in OnStart;
 * Close gives the focus up and, if there is a current TutorialsPopup, sets the UI map again and
 * passes the focus to it.
 */
#include "hud/tutorials/ControllerTutorialPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/GamepadGlyphController.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GameControllerMappingUI);
REGISTER_COMPONENT(ControllerTutorialPopup);

namespace {

constexpr Vec2 RoomForGlyphs{260.0f, 0.0f};

} // namespace

void GameControllerMappingUI::Describe(Fields& fields)
{
    fields.Add("m_mappingSpritesData", m_mappingSpritesData);
    fields.Add("m_doNotSymbolSprite", m_doNotSymbolSprite);
    fields.Add("m_mapOnEnable", m_mapOnEnable);
}

void GameControllerMappingUI::OnEnable()
{
    if (m_mapOnEnable) {
        SetMapping();
    }
}

void GameControllerMappingUI::SetMapping()
{
    // The symbols are drawn pictures, so of the controllers' symbol style they take the colour and the size against
    // the one they are laid out for.
    const NCGameControllerEngine::GlyphStyle& style = NCGameControllerEngine::GetGlyphStyle();
    // A style of 30 points against a default of 20 gives 1.5. The scale is set outright below and
    // not multiplied in, so SetMapping can run again on each enable without the symbols growing.
    const float scale = style.pointSize / NCGameControllerEngine::GlyphStyle{}.pointSize;
    for (const ButtonMappingSpriteInfo& mapping : m_mappingSpritesData) {
        const Asset<Sprite> glyph = GetButtonGlyph(mapping.m_mappedId);
        mapping.m_sprite->SetSprite(glyph ? glyph : m_doNotSymbolSprite);
        // White leaves the fallback sprite in its own colours, though it still takes the scale.
        mapping.m_sprite->SetColor(glyph ? style.color : Color::White());
        mapping.m_sprite->GetTransform()->SetLocalScale(Vec2(scale));
    }
}

Asset<Sprite> GameControllerMappingUI::GetButtonGlyph(NCGameControllerEngine::NCControlElementID element)
{
    return NCGameControllerEngine::GetGlyphSprite(element);
}

void ControllerTutorialPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("genericController", genericController);
    fields.Add("m_genericControllerNewOs", m_genericControllerNewOs);
    fields.Add("m_mappingUI", m_mappingUI);
    fields.Add("siriRemote", siriRemote);
    fields.Add("m_bg", m_bg);
    fields.Add("m_bgFrame", m_bgFrame);
    fields.Add("okayBtn", okayBtn);
    fields.Add("okayBtnText", okayBtnText);
}

void ControllerTutorialPopup::ShowTutorial(GamePadTutorialController::TutorialType type, bool hasContinuation)
{
    const bool isGeneric = type == GamePadTutorialController::TutorialType::Generic;
    // On a system that is not compatible, the generic tutorial falls back to the picture without
    // glyphs.
    const bool withGlyphs = isGeneric && GamepadGlyphController::Instance()->IsCompatibleOS();
    SetShown(genericController, isGeneric && !withGlyphs);
    SetShown(m_genericControllerNewOs, withGlyphs);
    SetShown(siriRemote, !isGeneric);
    TutorialsPopup::SetInputTutorialToTrue();
    if (withGlyphs) {
        m_mappingUI->SetMapping();
        for (const Ref<RectTransform>& background : {m_bg, m_bgFrame}) {
            background->SetSizeDelta(background->SizeDelta() + RoomForGlyphs);
        }
    }
    if (hasContinuation) {
        // Without a continuation the button keeps the text that it has.
        okayBtnText->SetShortLocalizationKey("NEXT");
    }
}

void ControllerTutorialPopup::OnStart()
{
    Popup::OnStart();
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    FocusInputs(true);
    GameEvents::Lobby::InputModeChange.Add(this, [this] { TutorialsPopup::FollowInputMode(okayBtn); });
}

void ControllerTutorialPopup::ForceClose()
{
    // The iteration has to stop before the card closes, because closing leads through onClose to
    // IterateTutorialTypesList, which would otherwise go on with the next entry.
    GamePadTutorialController::Instance()->StopIteration();
    Close();
}

void ControllerTutorialPopup::Close()
{
    // A second call while the card disappears must not take the focus away again, as a
    // TutorialsPopup may hold it by then.
    if (IsDisappearing()) {
        return;
    }
    Popup::Close();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    FocusInputs(false);
    if (const Ref<TutorialsPopup> cards = TutorialsPopup::Current()) {
        InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
        TutorialsPopup::SetInputTutorialToTrue();
        cards->FocusInputs(true);
    }
}

} // namespace tarnwick
