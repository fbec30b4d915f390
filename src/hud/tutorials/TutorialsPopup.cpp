/*
 * Shows tutorial cards in one of two layouts: a single card with buttons, or a browser with a row
 * of icons beside the pause menu. ShowTutorial fills its card directly, while the browser fills
 * one whenever the scroller reports a page, which OnTutorialChange looks up in m_showList. Both go
 * through PrepareTutorial, which sets texts and colours and starts the video; the picture appears
 * only when the video is ready. The layout also sets the blocking type, and Close uses that to
 * decide what it must undo.
 */
#include "hud/tutorials/TutorialsPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/input/GameViewInputManager.h"
#include "hud/menu/PauseMenu.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/focus/GamepadGlyphController.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(TutorialsPopup);

namespace {

constexpr float LoneTipWidening = 1.5f;

/// False for a blank key, which hides the label.
bool ShowTip(Ref<LocalizedRichTextText> label, const std::string& key)
{
    // A key made only of spaces, tabs or line breaks counts as blank as well.
    const bool hasText = key.find_first_not_of(" \t\r\n") != std::string::npos;
    SetShown(label, hasText);
    label->SetShortLocalizationKey(hasText ? key : "");
    return hasText;
}

ControllerTutorialType ControllerPage()
{
    // The Siri remote is tested first, so the system check only chooses between the two generic
    // pages.
    if (InputManager::IfSiriRemote()) {
        return ControllerTutorialType::SiriRemote;
    }
    return GamepadGlyphController::Instance()->IsCompatibleOS() ? ControllerTutorialType::GenericNewOS
                                                                : ControllerTutorialType::Generic;
}

// Changes only the buttons whose right neighbour is exactly "from" and leaves other links alone.
// That lets the same helper put the links back with its arguments swapped.
void RedirectRight(const PauseMenu& menu, Ref<Selectable> from, Ref<Selectable> to)
{
    for (const Ref<Button>& button : menu.GetComponentsInChildren<Button>()) {
        if (button->GetNavigation().right == from) {
            UIExtensions::SetRightNavigation(button, to);
        }
    }
}

} // namespace

TutorialEntry TutorialEntry::Of(TutorialType card)
{
    // The asset path is built from the enumerator's name, so Card::Tnt loads "Tutorials/Tnt". A
    // new or renamed card needs an asset of the same name.
    return *LoadAsset<TutorialEntry>("Tutorials/" + EnumName(card));
}

void TutorialEntry::Describe(Fields& fields)
{
    fields.Add("NameKey", NameKey);
    fields.Add("Category", Category);
    fields.Add("Icon", Icon);
    fields.Add("SmallIcon", SmallIcon);
    fields.Add("LeftDescription", LeftDescription);
    fields.Add("RightDescription", RightDescription);
    fields.Add("VideoFilename", VideoFilename);
    fields.Add("TopGradient", TopGradient);
    fields.Add("BottomGradient", BottomGradient);
    fields.Add("EdgeColor", EdgeColor);
}

void ControllerTutorialEntry::Describe(Fields& fields)
{
    fields.Add("NameKey", NameKey);
    fields.Add("Root", Root);
    fields.Add("Category", Category);
    fields.Add("SmallIcon", SmallIcon);
}

Ref<TutorialsPopup> TutorialsPopup::Current()
{
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        // A popup that is fading out is passed over, so that the next card is not put into one
        // about to vanish.
        if (popup.As<TutorialsPopup>() && !popup->IsDisappearing()) {
            return popup.As<TutorialsPopup>();
        }
    }
    return {};
}

void TutorialsPopup::SetInputTutorialToTrue()
{
    if (const Ref<GameViewInputManager> input = GameObject::FindObjectOfType<GameViewInputManager>()) {
        input->TutorialPopUpShown();
    }
}

void TutorialsPopup::FollowInputMode(Ref<GameObject> okButton)
{
    // On a switch to the controller the button takes the focus, but only while it is visible. On a
    // switch away, the object still selected is set back to its normal scale.
    if (InputManager::IsController()) {
        if (okButton->ActiveInHierarchy()) {
            EventSystemManager::SetButtonActiveForGamePad(okButton);
        }
    } else if (const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject()) {
        selected->GetTransform()->SetLocalScale(1.0f);
    }
}

void TutorialsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_defaultContainer", m_defaultContainer);
    fields.Add("m_controllerContainer", m_controllerContainer);
    fields.Add("m_browserContainer", m_browserContainer);
    fields.Add("m_buttonsContainer", m_buttonsContainer);
    fields.Add("m_videoPlayer", m_videoPlayer);
    fields.Add("m_rawImage", m_rawImage);
    fields.Add("m_title", m_title);
    fields.Add("m_leftDescription", m_leftDescription);
    fields.Add("m_rightDescription", m_rightDescription);
    fields.Add("m_category", m_category);
    fields.Add("m_okayBtnText", m_okayBtnText);
    fields.Add("m_icon", m_icon);
    fields.Add("m_videoBtn", m_videoBtn);
    fields.Add("m_videoBtnImage", m_videoBtnImage);
    fields.Add("m_playIcon", m_playIcon);
    fields.Add("m_pauseIcon", m_pauseIcon);
    fields.Add("m_okayBtn", m_okayBtn);
    fields.Add("m_cancelBtn", m_cancelBtn);
    fields.Add("m_leftArrow", m_leftArrow);
    fields.Add("m_rightArrow", m_rightArrow);
    fields.Add("m_scroller", m_scroller);
    fields.Add("m_scrollElement", m_scrollElement);
    fields.Add("m_scrollableWidth", m_scrollableWidth);
    fields.Add("m_controllerTutorials", m_controllerTutorials);
    fields.Add("m_fadeTime", m_fadeTime);
    fields.Method("ToggleVideoPlayback", this, &TutorialsPopup::ToggleVideoPlayback);
    fields.Method("OnConfirmClicked", this, &TutorialsPopup::OnConfirmClicked);
    fields.Method("OnCancelClicked", this, &TutorialsPopup::OnCancelClicked);
}

void TutorialsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Falls back to the image on the video player's own object when none was assigned.
    if (!m_rawImage) {
        m_rawImage = m_videoPlayer->GetComponent<RawImage>();
    }
    // Measured once, before any card changes the width. Measuring again per card would let the
    // widening pile up: 400 would become 600 and then 900.
    m_tipTextWidth = RectTransform::Of(m_leftDescription)->Size().x;
    // The browser depends on this event, since ShowPauseTutorials builds only the icons and does
    // not fill a card itself.
    m_scroller->OnPageScroll.Add(this, &TutorialsPopup::OnTutorialChange);
    m_videoPlayer->PrepareCompleted.Add(this, &TutorialsPopup::OnVideoPrepared);
}

void TutorialsPopup::OnStart()
{
    Popup::OnStart();
    // A popup that is already closing must not take over the input or subscribe again after Close
    // has unsubscribed.
    if (IsDisappearing()) {
        return;
    }
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    if (IsBlocking()) {
        FocusInputs(true);
    }
    GameEvents::Lobby::InputModeChange.Add(this, [this] { FollowInputMode(GetCheckButton()); });
}

void TutorialsPopup::Close()
{
    // A second call does nothing, so the focus is given back and the links are undone only once.
    if (IsDisappearing()) {
        return;
    }
    Popup::Close();
    // A blocking card gives back the input focus, while the pause browser took none and instead
    // removes its links from the menu.
    IsBlocking() ? FocusInputs(false) : UnlinkPauseNavigation();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    // The last picture stays while the card fades; the texture may already be the next card's.
    m_videoPlayer->Stop();
}

Ref<GameObject> TutorialsPopup::GetCheckButton()
{
    return m_okayBtn->GetGameObject();
}

void TutorialsPopup::ForceClose()
{
    // Must come before Close. The controller's close handler reads this flag, and without it the
    // next card of the sequence would open.
    TutorialsController::Instance()->StopIteration();
    Close();
}

void TutorialsPopup::OnConfirmClicked()
{
    // Raised before Close, so that the confirmation arrives first. The handler for a power-up card
    // treats a close without an answer as a cancellation.
    OnConfirm.Raise();
    Close();
}

void TutorialsPopup::OnCancelClicked()
{
    OnCancel.Raise();
    Close();
}

void TutorialsPopup::SetRenderTexture(std::shared_ptr<RenderTexture> texture)
{
    // Without a texture the player and the image keep the one they had.
    if (!texture) {
        Log::Error("RT is null!");
        return;
    }
    // The player draws into the same texture that the image displays, so the two must be set
    // together.
    m_videoPlayer->SetTargetTexture(texture);
    m_rawImage->SetTexture(texture);
}

void TutorialsPopup::ShowCancel(bool shown)
{
    SetShown(m_cancelBtn, shown);
}

// "remaining" counts the cards that follow this one. Above zero the button reads as a step to the
// next card; at zero its label is left as it is.
void TutorialsPopup::ShowTutorial(TutorialType card, int remaining)
{
    PrepareTutorial(TutorialEntry::Of(card));
    SetInputTutorialToTrue();
    m_browserContainer->SetActive(false);
    m_buttonsContainer->SetActive(true);
    EventSystemManager::SetButtonActiveForGamePad(m_okayBtn);
    if (remaining > 0) {
        m_okayBtnText->SetShortLocalizationKey("NEXT");
    }
    PopupHost::ChangeBlockingType(this, BlockingType::Shade3);
}

// focusIndex refers to the cards as passed in, and -1 means that none is preferred.
void TutorialsPopup::ShowPauseTutorials(const std::vector<TutorialType>& cards, int focusIndex)
{
    m_showList.assign(cards.begin(), cards.end());
    PopupHost::ChangeBlockingType(this, BlockingType::NotBlocking);
    m_closeWithBackButton = false;
    if (InputManager::IsController()) {
        m_showList.insert(m_showList.begin(), ControllerPage());
        // The page about the controls moves every card up by one, so card 2 becomes page 3. The
        // value -1 stays, and the browser then opens on the controls page.
        focusIndex += focusIndex == -1 ? 0 : 1;
    }
    m_browserContainer->SetActive(true);
    m_buttonsContainer->SetActive(false);

    std::vector<float> positions;
    const Ref<RectTransform> row = m_scroller->Content();
    for (const Page& page : m_showList) {
        // The number of positions so far is the index of this icon. With a width of 200 the icons
        // stand at 0, 200 and 400.
        const float offset = m_scrollableWidth * static_cast<float>(positions.size());
        const Ref<Image> icon = Instantiate(m_scrollElement, row);
        icon->SetSprite(SmallIconOf(page));
        // Each copy is switched on explicitly, so the template itself can stay inactive.
        icon->GetGameObject()->SetActive(true);
        RectTransform::Of(icon)->SetAnchoredPosition({offset, 0.0f});
        // The row moves left to bring a later icon into place, so the offset is subtracted. A row
        // that starts at 0 gets 0, -200 and -400 for a width of 200. The scroller therefore
        // receives positions of the row, not widths.
        positions.push_back(row->AnchoredPosition().x - offset);
    }
    m_scroller->SetPageWidths(std::move(positions));
    // An index outside the list, including -1, opens the first page.
    m_scroller->Init(focusIndex >= 0 && focusIndex < std::ssize(m_showList) ? focusIndex : 0);

    if (const Ref<PauseMenu> menu = PopupHost::Get<PauseMenu>()) {
        const Ref<RectTransform> rect = RectTransform::Of(this);
        // Leaves room for the pause menu. With its edge at 300 the left side moves in by 300; in
        // Arabic the layout is mirrored, so the right side moves in and the value is negated.
        if (Localizer::IsArabic()) {
            rect->SetOffsetMax({-menu->GetRightEdge(), rect->OffsetMax().y});
        } else {
            rect->SetOffsetMin({menu->GetRightEdge(), rect->OffsetMin().y});
        }
    }
    LinkPauseNavigation();
}

void TutorialsPopup::OnTutorialChange(int page)
{
    // The checked access throws for a page outside the list instead of reading past it.
    const Page& shown = m_showList.at(static_cast<std::size_t>(page));
    if (const auto* card = std::get_if<TutorialType>(&shown)) {
        PrepareTutorial(TutorialEntry::Of(*card));
        return;
    }
    // Every page that is not a card is a controls page, and its type needs an entry in
    // m_controllerTutorials, or the lookup throws.
    const ControllerTutorialEntry& entry = m_controllerTutorials.at(std::get<ControllerTutorialType>(shown));
    m_defaultContainer->SetActive(false);
    m_controllerContainer->SetActive(true);
    entry.Root->SetActive(true);
    m_category->SetShortLocalizationKey(entry.Category);
}

Asset<Sprite> TutorialsPopup::SmallIconOf(Page page) const
{
    if (const auto* card = std::get_if<TutorialType>(&page)) {
        const TutorialEntry entry = TutorialEntry::Of(*card);
        // A card without a small icon uses its full one in the row.
        return entry.SmallIcon ? entry.SmallIcon : entry.Icon;
    }
    return m_controllerTutorials.at(std::get<ControllerTutorialType>(page)).SmallIcon;
}

void TutorialsPopup::PrepareTutorial(const TutorialEntry& entry)
{
    // Undoes the switch made by a controls page, since the browser can move from that page to a
    // card.
    m_defaultContainer->SetActive(true);
    m_controllerContainer->SetActive(false);
    SetColorAndTexts(entry);
    SetShown(m_icon, entry.Icon != nullptr);
    m_icon->SetSprite(entry.Icon);
    // The texture may still hold the previous card's picture, so the image stays hidden until
    // OnVideoPrepared. For a card without a video it stays hidden.
    m_rawImage->SetEnabled(false);
    // A video starts playing at once, so the button begins with the pause icon even if the
    // previous card was left paused.
    m_videoBtnImage->SetSprite(m_pauseIcon);
    SetShown(m_videoBtn, !entry.VideoFilename.empty());
    if (entry.VideoFilename.empty()) {
        m_videoPlayer->Stop();
    } else {
        m_videoPlayer->SetUrl("Videos/" + entry.VideoFilename);
        m_videoPlayer->Play();
    }
}

void TutorialsPopup::OnVideoPrepared()
{
    m_rawImage->SetEnabled(true);
    // The earlier fade is cancelled first. When pages change quickly, two fades would otherwise
    // work on the same title at once.
    m_titleFade.Cancel();
    m_title->SetColor(m_title->GetColor().WithAlpha(0.0f));
    // Unscaled time lets the title fade in even while the game's time stands still in the pause
    // menu.
    m_titleFade = Tweens::Alpha(m_title, 1.0f, m_fadeTime).Unscaled();
}

void TutorialsPopup::SetColorAndTexts(const TutorialEntry& entry)
{
    m_title->SetShortLocalizationKey(entry.NameKey);
    // The style is copied, changed and set as a whole, so settings not named here keep their
    // values. The outline shares the colour of the gradient's top.
    TextStyle style = m_title->Style();
    style.gradientTop = entry.TopGradient;
    style.gradientBottom = entry.BottomGradient;
    style.outlineColor = entry.TopGradient;
    style.shadowColor = entry.EdgeColor;
    m_title->SetStyle(style);

    ShowTip(m_leftDescription, entry.LeftDescription);
    const bool hasRightTip = ShowTip(m_rightDescription, entry.RightDescription);
    // A lone left tip gets half as much width again, 600 instead of 400. The size is worked out
    // from the stored width each time, so a later card with two tips returns to 400.
    RectTransform::Of(m_leftDescription)
        ->SetSize(Axis::Horizontal, m_tipTextWidth * (hasRightTip ? 1.0f : LoneTipWidening));

    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // These two cards appear in egg hunts as well as among the eagle world's birds, so their
    // category depends on the level. The entry does not carry its card type, which is why the name
    // key is compared. Without options the entry's own category is used.
    const bool isGuestHog = entry.NameKey == "TUTORIAL_WEMBO" || entry.NameKey == "TUTORIAL_GORLOTH";
    m_category->SetShortLocalizationKey(isGuestHog && options && options->IsEgghunt() ? "PIGS" : entry.Category);
}

void TutorialsPopup::ToggleVideoPlayback()
{
    m_videoPlayer->IsPlaying() ? m_videoPlayer->Pause() : m_videoPlayer->Play();
    // Read after the switch, so the icon shows what the next press will do.
    m_videoBtnImage->SetSprite(m_videoPlayer->IsPaused() ? m_playIcon : m_pauseIcon);
}

// Joins the browser's arrows to the pause menu's buttons for navigation. Without an open pause
// menu there is nothing to join.
void TutorialsPopup::LinkPauseNavigation()
{
    const Ref<PauseMenu> menu = PopupHost::Get<PauseMenu>();
    if (!menu) {
        return;
    }
    UIExtensions::SetDownNavigation(m_videoBtn, m_rightArrow);
    UIExtensions::SetLeftNavigation(m_leftArrow, menu->TutorialButton());
    if (const Ref<Button> service = menu->GameCenterButton()) {
        // Puts the browser between the menu and this button: what led right to the button now
        // leads to the left arrow, and the right arrow leads on to the button. Moving left from
        // the button returns to the right arrow.
        RedirectRight(*menu, service, m_leftArrow);
        UIExtensions::SetRightNavigation(m_rightArrow, service);
        UIExtensions::SetLeftNavigation(service, m_rightArrow);
    }
}

// Restores the links that would otherwise still point at the arrows of a closed popup. Without the
// service button none of the menu's own links were changed, so there is nothing to restore.
void TutorialsPopup::UnlinkPauseNavigation()
{
    if (const Ref<PauseMenu> menu = PopupHost::Get<PauseMenu>(); menu && menu->GameCenterButton()) {
        RedirectRight(*menu, m_leftArrow, menu->GameCenterButton());
        UIExtensions::SetLeftNavigation(menu->GameCenterButton(), menu->TutorialButton());
    }
}

} // namespace tarnwick
