/*
 * Fills a general dialog from the content it is given and makes it modal while it is open. Init
 * copies the content, sets texts and buttons and schedules the rise above other effects; OnStart
 * then counts the dialog as modal and takes the focus. While a controller is in use, Update
 * enlarges the selected button. Close runs the close callback once, undoes the modal state and the
 * focus, and leaves the animation and destruction to Popup.
 */
#include "ui/popups/MessageDialogPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/buttons/ExitGameButton.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

REGISTER_COMPONENT(MessageDialogPopup);

namespace {

constexpr float ScaleAmount = 1.2f;
/// Real seconds after which the dialog rises above the flying rewards and other effects.
constexpr float RiseDelay = 0.2f;
constexpr int RaisedSortingOrder = 4;

// An empty key hides the button, and GetDefaultButton then passes over it.
void ShowLabelledButton(Button& button, const std::string& key)
{
    if (key.empty()) {
        button.GetGameObject()->SetActive(false);
    } else {
        button.GetComponentInChildren<LocalizedRichTextText>()->SetShortLocalizationKey(key);
    }
}

// The callbacks are optional, and calling an empty std::function throws.
void Run(const std::function<void()>& callback)
{
    if (callback) {
        callback();
    }
}

} // namespace

void MessageDialogPopup::ShowOffline(std::function<void()> tryAgain, std::function<void()> accept)
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogContent{
        .TitleLocalizationKey = "CARNIVAL_OFFLINE_TITLE",
        .MessageLocalizationKey = "BIRD_TOSS_STREAK_OFFLINE",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = std::move(tryAgain),
        .RButtonCallback = std::move(accept),
    });
}

void MessageDialogPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_titleText", m_titleText);
    fields.Add("m_messageText", m_messageText);
    fields.Add("m_lButton", m_lButton);
    fields.Add("m_rButton", m_rButton);
    fields.Add("m_closeButton", m_closeButton);
    fields.Method("OnLButtonClick", this, &MessageDialogPopup::OnLButtonClick);
    fields.Method("OnRButtonClick", this, &MessageDialogPopup::OnRButtonClick);
}

void MessageDialogPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // If there is no such content, m_dialog keeps its defaults: the texts stay as they are, both
    // labelled buttons are hidden and the close button is shown.
    if (const auto* dialog = GetContent<MessageDialogContent>()) {
        m_dialog = *dialog;
    }
    // Replaces the value that the template supplied through Describe.
    m_closeWithBackButton = m_dialog.CloseWithBackButton;
    ShowTexts();
    SetUpButtons();
    RoutineRunner::DoAfterRealtimeDelay(this, RiseDelay, [this] { RiseAboveEffects(); });
}

void MessageDialogPopup::Close()
{
    // The callback may well close the dialog again.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    // Runs while this dialog is still modal and listed by the host. A blocking popup that the
    // callback opens is therefore already listed when FocusInputs(false) looks for one to hand the
    // focus to.
    Run(m_dialog.CloseCallback);
    if (m_dialog.QuitGameOnClose) {
        ExitGame::QuitApp();
    }
    SetModal(false);
    FocusInputs(false);
    Popup::Close();
    // SetModal(false) has already removed this dialog's handler, so the event reaches the other
    // listeners, which can choose a new selection.
    if (EventSystemManager::IsControllerMode() && !EventSystemManager::CurrentSelectedSceneObject()) {
        GameEvents::Lobby::InputModeChange.Raise();
    }
}

// Goes by what the content left visible, not by the template's choice. With a right label alone,
// the left button is inactive and the right one is returned.
Ref<Button> MessageDialogPopup::GetDefaultButton()
{
    for (const Ref<Button>& button : {m_lButton, m_rButton, m_closeButton}) {
        if (button->GetGameObject()->ActiveSelf()) {
            return button;
        }
    }
    return {};
}

// Runs just the callback; closing is a separate call to Close, which Popup::Describe registers as
// a method of its own.
void MessageDialogPopup::OnLButtonClick()
{
    Run(m_dialog.LButtonCallback);
}

void MessageDialogPopup::OnRButtonClick()
{
    Run(m_dialog.RButtonCallback);
}

void MessageDialogPopup::DebugFocusButton()
{
    EventSystemManager::SetButtonActiveForGamePad(
        m_closeButton->GetGameObject()->ActiveSelf() ? m_closeButton : m_lButton);
}

// The scale itself is the record: HighlightButton sets 1.2 or 1, and a scale that differs from 1
// counts as highlighted.
bool MessageDialogPopup::IsHighlighted(Ref<Button> button)
{
    return button && button->GetTransform()->LocalScale() != Vec3(1.0f);
}

void MessageDialogPopup::HighlightButton(Ref<Button> button, bool highlight)
{
    if (button) {
        button->GetTransform()->SetLocalScale(highlight ? ScaleAmount : 1.0f);
    }
}

void MessageDialogPopup::OnStart()
{
    // Close may have run before the dialog started. Becoming modal now would raise ModalPopupsOpen
    // with no later Close to lower it.
    if (m_isClosing) {
        return;
    }
    if (const Ref<Popup> waiting = PopupHost::Get<CloudSyncWaitPopup>()) {
        waiting->Close();
        EventSystemManager::SetStateOfInputModule(true);
    }
    SetModal(true);
    FocusInputs(true);
}

void MessageDialogPopup::Update()
{
    if (m_isClosing || !EventSystemManager::IsControllerMode() || PopupHost::TopmostPopup() != this) {
        return;
    }
    if (const Ref<GameController> game = GameController::Find()) {
        // Set again in every such frame, because another dialog that closes clears this flag even
        // though this one is still open.
        game->IsMessagePopUpOpen = true;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    if (selected && selected->GetTransform()->IsChildOf(GetTransform())) {
        // The old button shrinks before the new one grows. If both are the same, its scale goes to
        // 1 and then back to 1.2, so it stays highlighted. A selected object without a Button
        // leaves m_previousButton empty, which HighlightButton tolerates.
        HighlightButton(std::exchange(m_previousButton, selected->GetComponent<Button>()), false);
        HighlightButton(m_previousButton, true);
    }
}

// Also runs when the language changes, so it builds the message anew from the keys. Params are
// inserted into the message and its continuation, not into the title.
void MessageDialogPopup::ShowTexts()
{
    const auto translate = [this](const std::string& key) {
        return Localizer::GetLocalizationByIdentifier(key).InsertArguments(m_dialog.Params);
    };
    if (!m_dialog.TitleLocalizationKey.empty()) {
        m_titleText->SetShortLocalizationKey(m_dialog.TitleLocalizationKey);
    }
    // Without a main message the continuation is not shown either.
    if (m_dialog.MessageLocalizationKey.empty()) {
        return;
    }
    std::string message = translate(m_dialog.MessageLocalizationKey);
    if (!m_dialog.ContinuationMessageLocalizationKey.empty()) {
        message += "\n\n" + translate(m_dialog.ContinuationMessageLocalizationKey);
    }
    m_messageText->SetTextWithoutLocalizing(message);
}

void MessageDialogPopup::SetUpButtons()
{
    ShowLabelledButton(*m_lButton, m_dialog.LButtonLocalizationKey);
    ShowLabelledButton(*m_rButton, m_dialog.RButtonLocalizationKey);
    const bool hasLabelledButton = !m_dialog.LButtonLocalizationKey.empty() || !m_dialog.RButtonLocalizationKey.empty();
    // With no labels the close button is the one way out on screen, so it shows. With one label it
    // shows only if ShowClose asks for it.
    m_closeButton->GetGameObject()->SetActive(!hasLabelledButton || m_dialog.ShowClose);
}

void MessageDialogPopup::SetModal(bool isModal)
{
    // Repeating a state does nothing, so the counter below rises and falls in pairs. A dialog
    // closed before OnStart meets false with false and leaves the counter alone.
    if (std::exchange(m_isModal, isModal) == isModal) {
        return;
    }
    if (const Ref<GameController> game = GameController::Find()) {
        game->IsMessagePopUpOpen = isModal;
        game->ModalPopupsOpen += isModal ? 1 : -1;
    }
    if (isModal) {
        GameEvents::Lobby::InputModeChange.Add(this, &MessageDialogPopup::InputModeChanged);
        Localizer::Instance()->OnLocalizationChanged.Add(this, &MessageDialogPopup::ShowTexts);
    } else {
        GameEvents::Lobby::InputModeChange.RemoveAll(this);
    }
}

void MessageDialogPopup::InputModeChanged()
{
    if (!EventSystemManager::IsControllerMode()) {
        // m_previousButton is kept, so a return to controller mode can select the same button
        // again.
        HighlightButton(m_previousButton, false);
    } else if (m_previousButton && PopupHost::TopmostPopup() == this) {
        EventSystemManager::SetButtonActiveForGamePad(m_previousButton);
    }
}

// Layer and order are set even if another popup is in front; they take effect once
// PopupHost::PopupClosed turns the override on for this dialog.
void MessageDialogPopup::RiseAboveEffects()
{
    canvas->SetSortingLayerName("UIAnimation");
    canvas->SetSortingOrder(RaisedSortingOrder);
    // A popup that has opened meanwhile stays in front.
    canvas->SetOverrideSorting(PopupHost::TopmostPopup() == this);
}

} // namespace tarnwick
