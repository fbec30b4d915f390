/*
 * Drives debug overlays, sample error dialogs and cheat popups, mostly by passing a click on to
 * other parts of the game. The error samples flow from one static table through a creator that
 * makes a button for each entry, and each button keeps its own copy of the entry and shows it as a
 * message dialog when clicked. The overlays and the experience popup read the current game, and
 * the level shortcuts send cheat events to it. The game controller is looked up afresh at each use
 * and may be absent, so those paths check it first. The easy-quests switch keeps its state in the
 * per-session toggles, with a local copy in the button.
 */
#include "debug/menu/DebugPopups.h"

#include "cloud/VuzController.h"
#include "debug/levels/DebugLevelButtonSpawner.h"
#include "debug/levels/LevelFolders.h"
#include "debug/toggles/DebugTogglesPerSession.h"
#include "features/events/QuestController.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/SceneChanger.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "hud/playerlevel/PurpleStarsPopup.h"
#include "hud/results/PostGameFailedPopup.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/views/ContentTag.h"

namespace tarnwick {

// Every class declared in the matching header has an entry in this list, the empty popup classes
// included; a new component joins it with a line of its own.
REGISTER_COMPONENT(DebugScreenInfoPopup);
REGISTER_COMPONENT(DebugIngameInfoPopup);
REGISTER_COMPONENT(DebugLevelNameInfoPopup);
REGISTER_COMPONENT(DebugLevelNameInfo);
REGISTER_COMPONENT(DebugServerInfo);
REGISTER_COMPONENT(DebugBundleInfo);
REGISTER_COMPONENT(DebugErrorPopupButtonCreator);
REGISTER_COMPONENT(DebugErrorStatesPopup);
REGISTER_COMPONENT(DebugShowErrorPopupButton);
REGISTER_COMPONENT(DebugShowErrorStatesPopupButton);
REGISTER_COMPONENT(DebugBackButton);
REGISTER_COMPONENT(DebugPostGameFailScreenButton);
REGISTER_COMPONENT(DebugEasyQuests);
REGISTER_COMPONENT(DebugToggleFeatureTestButton);
REGISTER_COMPONENT(LobbyDebugButton);
REGISTER_COMPONENT(LobbyDebugGainLevelButton);
REGISTER_COMPONENT(IngameDebugPopup);

namespace {

// The wait handed to Invoke between showing a sample dialog and focusing its button.
constexpr float FocusDelay = 0.1f;

using Content = DebugErrorPopupButtonCreator::Content;

// Builds a dialog with the shared profile-error title. A code such as 123 becomes the "ErrorCode"
// parameter; with nullopt the key is left out altogether instead of being set to zero, as in the
// wipe sample.
Content ProfileError(std::string message, std::optional<int> code)
{
    Content content{.TitleLocalizationKey = "PLAYER_PROFILE_ERROR", .MessageLocalizationKey = std::move(message)};
    if (code) {
        content.Params["ErrorCode"] = *code;
    }
    return content;
}

} // namespace

// Overlays

void DebugLevelNameInfo::Describe(Fields& fields)
{
    fields.Add("m_text", m_text);
}

void DebugLevelNameInfo::Start()
{
    const Ref<GameController> game = GameController::Find();
    if (m_text) {
        // Without a game or its options the label is cleared, so it does not keep whatever text
        // its template had.
        m_text->SetText(game && game->Options() ? game->Options()->LevelName : std::string());
    }
}

void DebugServerInfo::Describe(Fields& fields)
{
    fields.Add("m_serverAddress", m_serverAddress);
}

void DebugServerInfo::Start()
{
    // The label is taken from this component's own object, not from a described field, so the two
    // must sit together. It has to be fetched before the update, which writes no text while the
    // reference is empty.
    m_serverInfoText = GetComponent<TextLabel>();
    UpdateServerInfo();
}

void DebugServerInfo::UpdateServerInfo()
{
    // The address is stored even when there is no label. This overwrites any value that came in
    // through the described field.
    m_serverAddress = NetworkProvider::ConnectionManager().GetServerAddress();
    if (m_serverInfoText) {
        m_serverInfoText->SetText(m_serverAddress);
    }
}

void DebugBundleInfo::Describe(Fields& fields)
{
    fields.Add("BundleInfoText", BundleInfoText);
}

// Error-dialog samples

const std::vector<std::pair<std::string, Content>>& DebugErrorPopupButtonCreator::ErrorPopupData()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The order of entries is the order of the buttons, and the first entry is the
    // one that gets gamepad focus.
    static const std::vector<std::pair<std::string, Content>> samples = [] {
        std::vector<std::pair<std::string, Content>> data{
            {"profile switch error", ProfileError("PLAYER_PROFILE_SWITCHING_ERROR", 123)},
            {"profile retrieve error", ProfileError("PLAYER_PROFILE_RETRIEVE_ERROR", 123)},
            {"profile fetch info error", ProfileError("PLAYER_PROFILE_FETCH_INFO_ERROR", 123)},
            {"profile resolving error", ProfileError("PLAYER_PROFILE_RESOLVING_ERROR", 123)},
            {"profile fetch zone error", ProfileError("PLAYER_PROFILE_FETCH_ZONE_ERROR", 123)},
            {"profile device resolving error", ProfileError("PLAYER_PROFILE_RESOLVING_DEVICE_ERROR", 123)},
            {"profile selecting device zone error", ProfileError("PLAYER_PROFILE_SELECTING_DEVICE_ZONE_ERROR", 123)},
            {"profile selecting public zone error", ProfileError("PLAYER_PROFILE_SELECTING_PUBLIC_ZONE_ERROR", 123)},
            {"profile selecting error", ProfileError("PLAYER_PROFILE_SELECTING_ERROR", 123)},
            {"profile wipe error", ProfileError("PLAYER_PROFILE_WIPE_ERROR", std::nullopt)},
            {"profile save score error", ProfileError("PLAYER_PROFILE_SAVE_SCORE_ERROR", 123)},
            {"profile create error", ProfileError("PLAYER_PROFILE_CREATE_ERROR", 145)},
            {"profile saving error", ProfileError("PLAYER_PROFILE_SAVING_ERROR", 555)},
        };
        Content deleteWarning{.TitleLocalizationKey = "PLAYER_PROFILE_WARNING",
            .MessageLocalizationKey = "PLAYER_PROFILE_WARNING_DELETE_PLAYER",
            .LButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
            .RButtonLocalizationKey = "PLAYER_PROFILE_DELETE"};
        // A long name with spaces and digits as the value for the message's player-name parameter.
        deleteWarning.Params["PlayerName"] = "This is a test name 123 abc";
        data.emplace_back("profile delete warning", std::move(deleteWarning));
        data.emplace_back("profile delete error", ProfileError("PLAYER_PROFILE_DELETING_ERROR", 444));
        data.emplace_back("Cloud Sync Error", ProfileError("CLOUD_SYNC_ERROR_MSG", 999));
        data.emplace_back("Cloud drive disabled Error",
            Content{.TitleLocalizationKey = "PLAYER_PROFILE_SELECTING_ICLOUD_DISABLED_ERROR_TITLE",
                .MessageLocalizationKey = "PLAYER_PROFILE_SELECTING_ICLOUD_DISABLED_ERROR_BODY",
                .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
                .RButtonLocalizationKey = "PLAYER_PROFILE_OK"});
        data.emplace_back("Profile modify warning",
            Content{.TitleLocalizationKey = "PLAYER_PROFILE_ERROR_NO_NETWORK",
                .MessageLocalizationKey = "PLAYER_PROFILE_WARNING_MODIFYING",
                .LButtonLocalizationKey = "PLAYER_PROFILE_OK"});
        // Starts as an ordinary error with code 7, then gains a continuation message and a left
        // button, so one sample covers all three parts together.
        Content offline = ProfileError("PLAYER_PROFILE_SELECTING_PUBLIC_ZONE_ERROR", 7);
        offline.ContinuationMessageLocalizationKey = "CONTINUE_OFFLINE_WARNING";
        offline.LButtonLocalizationKey = "PLAYER_PROFILE_OK";
        // The handler has an empty body: the sample carries a callback, but running it changes
        // nothing.
        offline.LButtonCallback = [] {};
        data.emplace_back("Continue offline warning", std::move(offline));
        data.emplace_back("No Network",
            Content{.TitleLocalizationKey = "PLAYER_PROFILE_WARNING_NO_NETWORK",
                .MessageLocalizationKey = "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE",
                .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
                .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
                .LButtonCallback = [] {},
                .RButtonCallback = [] {}});
        return data;
    }();
    return samples;
}

void DebugErrorPopupButtonCreator::Describe(Fields& fields)
{
    fields.Add("m_content", m_content);
    fields.Add("m_buttonTemplate", m_buttonTemplate);
}

void DebugErrorPopupButtonCreator::CreateButtons()
{
    m_errorButtons.clear();
    // Both references are needed, the template to copy and the content object to parent the copies
    // to. If either is missing the button list stays empty.
    if (!m_buttonTemplate || !m_content) {
        return;
    }
    for (const auto& [name, content] : ErrorPopupData()) {
        const Ref<GameObject> button = Instantiate(m_buttonTemplate, m_content);
        // The copy is switched on explicitly, so it shows whatever active state the template was
        // left in.
        button->SetActive(true);
        m_errorButtons.push_back(button);
        // A template without the sample component still yields a button in the list, but one with
        // no name or dialog data.
        if (const Ref<DebugShowErrorPopupButton> sample = button->GetComponent<DebugShowErrorPopupButton>()) {
            sample->SetData(name, content);
        }
    }
    // front() on an empty vector is undefined, hence the check before focus goes to the first
    // sample.
    if (!m_errorButtons.empty()) {
        EventSystemManager::SetButtonActiveForGamePad(m_errorButtons.front());
    }
}

void DebugErrorStatesPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_buttonsCreator", m_buttonsCreator);
}

void DebugErrorStatesPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The buttons are created before the base initialisation runs. Afterwards host and content
    // have been moved from, so nothing below that call may use them.
    if (m_buttonsCreator) {
        m_buttonsCreator->CreateButtons();
    }
    Popup::Init(std::move(host), std::move(content));
}

void DebugShowErrorPopupButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_label", m_label);
}

void DebugShowErrorPopupButton::Start()
{
    ButtonBase::Start();
    GetButton()->SetTransition(Selectable::Transition::ColorTint);
}

void DebugShowErrorPopupButton::SetData(std::string name, DebugErrorPopupButtonCreator::Content content)
{
    m_data = {std::move(name), std::move(content)};
    if (m_label) {
        // Reads the name back from m_data because the parameter was moved from two lines earlier.
        m_label->SetText(m_data.first);
    }
}

void DebugShowErrorPopupButton::OnClick()
{
    ButtonBase::OnClick();
    // The dialog is kept in a member so that the delayed call can still reach it. A further click
    // replaces the reference, and a pending focus call then acts on the newer dialog.
    popup = PopupHost::Show<MessageDialogPopup>(m_data.second);
    Invoke(FocusDelay, [this] { FocusButton(); });
}

void DebugShowErrorPopupButton::FocusButton()
{
    // Runs after the delay, so it tests the reference again instead of relying on the dialog shown
    // at click time.
    if (popup) {
        popup->DebugFocusButton();
    }
}

void DebugShowErrorStatesPopupButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<DebugErrorStatesPopup>();
}

void DebugBackButton::OnClick()
{
    SceneChanger::LoadSceneByTag(SceneTag::Lobby);
}

void DebugPostGameFailScreenButton::OnClick()
{
    ButtonBase::OnClick();
    if (const Ref<PostGameFailedPopup> failed = PopupHost::Show<PostGameFailedPopup>()) {
        failed->SetCloseWithBackButton(true);
        if (const Ref<PostGameFailedTipsView> tips = failed->TipsView()) {
            tips->CycleTipsText();
        }
    }
}

void DebugEasyQuests::Start()
{
    ButtonBase::Start();
    m_toggleState = DebugTogglesPerSession::Instance()->GetDebugToggleState(DebugToggleType::EasyQuestObjectives);
    // The search includes inactive children, so a colour tag that is switched off at start is
    // still found and set to the stored state.
    m_toggleColor = GetComponentInChildren<ColorToggleTag>(Inactive::Include);
    if (m_toggleColor) {
        m_toggleColor->SetContent(m_toggleState);
    }
}

void DebugEasyQuests::OnClick()
{
    ButtonBase::OnClick();
    // The flip works on the copy read in Start. If that was false, the first click stores true,
    // passes true to the quests and colours the tag to match; the second click sends false along
    // the same path.
    m_toggleState = !m_toggleState;
    DebugTogglesPerSession::Instance()->SetDebugToggle(DebugToggleType::EasyQuestObjectives, m_toggleState);
    // The session toggle has already been written, so the choice is kept even when no quest
    // controller is present to apply it now.
    if (const Ref<QuestController> quests = QuestController::Find()) {
        quests->ToggleEasyQuests(m_toggleState);
    }
    if (m_toggleColor) {
        m_toggleColor->SetContent(m_toggleState);
    }
}

void DebugToggleFeatureTestButton::OnClick()
{
    // The level set comes from the folder item on this same object; without it, or without a level
    // browser, the click does nothing.
    const Ref<FolderItem> folder = GetComponent<FolderItem>();
    const Ref<DebugLevelButtonSpawner> browser = DebugLevelButtonSpawner::Find();
    if (folder && browser) {
        browser->SwitchLevelSet(folder->Folder());
    }
}

// The main menu's and the level's own debug popups

void LobbyDebugButton::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_debugButton", m_debugButton);
}

void LobbyDebugButton::OnStart()
{
    Popup::OnStart();
    StartRoutine(SetButtonNavigationRoutine());
}

Routine LobbyDebugButton::SetButtonNavigationRoutine()
{
    // Waits one frame before looking up the round-buttons popup, which gives it a chance to appear
    // when both are opened together. If it is still not there, navigation is left as it was.
    co_await NextFrame();
    const Ref<SmallRoundButtonsPopup> round = PopupHost::Get<SmallRoundButtonsPopup>();
    if (round && m_debugButton) {
        UIExtensions::SetExplicitNavigation(m_debugButton, round->ShopButton(), {}, {}, {});
    }
}

void LobbyDebugGainLevelButton::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_xpLeftText", m_xpLeftText);
    // The string is separate from the C++ name: renaming the method does not change the name it is
    // published under.
    fields.Method("OnClickGiveLevel", this, &LobbyDebugGainLevelButton::OnClickGiveLevel);
}

void LobbyDebugGainLevelButton::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(std::move(host), std::move(content));
    RefreshXpText();
}

void LobbyDebugGainLevelButton::RefreshXpText()
{
    if (!m_xpLeftText) {
        return;
    }
    const Ref<GameController> game = GameController::Find();
    // Covers a missing game and a missing level configuration alike, showing dashes in place of a
    // number.
    if (!game || !game->PlayerLevelConfig()) {
        m_xpLeftText->SetText("-- XP left");
        return;
    }
    m_xpLeftText->SetText(
        fmt::format("{} XP left", game->PlayerLevelConfig()->GetXpToNextLevel(game->CurrentPlayerXp())));
}

void LobbyDebugGainLevelButton::OnClickGiveLevel()
{
    const Ref<GameController> game = GameController::Find();
    if (!game || !game->PlayerLevelConfig()) {
        return;
    }
    // Uses the same calculation as the label, taken anew at the click. If 40 points are missing,
    // 40 are granted; a result of zero or below grants nothing.
    const int xp = game->PlayerLevelConfig()->GetXpToNextLevel(game->CurrentPlayerXp());
    if (xp < 1) {
        return;
    }
    VuzController::Instance()->AddCurrentPlayerExperience(xp);
    RefreshXpText();
    // Get finds a panel that already exists, which is closed and shown again so that it is set up
    // anew after the gain. When there is none, none is opened.
    if (const Ref<PurpleStarsPopup> panel = PopupHost::Get<PurpleStarsPopup>()) {
        panel->Close();
        PopupHost::Show<PurpleStarsPopup>();
    }
}

void IngameDebugPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("LoseLevelButton", LoseLevelButton);
    fields.Add("WinLevelButton", WinLevelButton);
    fields.Add("FeatherLevelButton", FeatherLevelButton);
    fields.Add("AddScoreButton", AddScoreButton);
    fields.Method("LoseLevel", this, &IngameDebugPopup::LoseLevel);
    fields.Method("WinLevel", this, &IngameDebugPopup::WinLevel);
    fields.Method("TakeFeather", this, &IngameDebugPopup::TakeFeather);
    fields.Method("AddScore", this, &IngameDebugPopup::AddScore);
}

void IngameDebugPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The pointer form of any_cast gives null for empty content or another type instead of
    // throwing. The type must match exactly, and the pointer looks into content, so it has to be
    // used before content is moved below.
    const auto* given = std::any_cast<std::shared_ptr<GameOptions>>(&content);
    const Ref<GameController> game = GameController::Find();
    // Options passed in win over those of the running game; a null pointer inside the content
    // counts as not given. Holding a shared_ptr copy keeps them alive past the move.
    const std::shared_ptr<GameOptions> options = given && *given ? *given : game ? game->Options() : nullptr;
    Popup::Init(std::move(host), std::move(content));
    if (!options) {
        return;
    }
    if (WinLevelButton && options->IsMultiStageEagleMode) {
        WinLevelButton->SetActive(false);
    }
    // The feather button goes only when there is no eagle and the level is not multi-stage. A
    // multi-stage level with EagleType::None therefore loses the win button but keeps this one.
    if (FeatherLevelButton && options->AvailableEagle == EagleType::None && !options->IsMultiStageEagleMode) {
        FeatherLevelButton->SetActive(false);
    }
}

namespace {

void Cheat(InputDebugCheat::Kind kind)
{
    // The shortcuts differ only in the kind they pass. Without a game, or before it has a model,
    // the event is dropped silently.
    if (const Ref<GameController> game = GameController::Find(); game && game->GameModel()) {
        game->DispatchEvent(InputDebugCheat(kind));
    }
}

} // namespace

void IngameDebugPopup::LoseLevel()
{
    Cheat(InputDebugCheat::Kind::LoseLevel);
}

void IngameDebugPopup::WinLevel()
{
    Cheat(InputDebugCheat::Kind::WinLevel);
}

void IngameDebugPopup::TakeFeather()
{
    Cheat(InputDebugCheat::Kind::TakeFeather);
}

void IngameDebugPopup::AddScore()
{
    Cheat(InputDebugCheat::Kind::AddScore);
}

} // namespace tarnwick
