/*
 * Creates popups from named templates and keeps the visible ones in a stack whose back is the
 * topmost. ShowPopup finds the template, takes the sorting override from the popups below, sets up
 * canvas and shade, calls Init and then lifts open message dialogs back to the top. A closing
 * popup returns through PopupClosed, which unlists it and gives the new top its override. Popups
 * of one blocking type share a single shade, held by the last in that type's m_blockingPopups
 * list. OnAwake fills the template table, so it must run before a popup can be shown.
 */
#include "ui/popups/PopupHost.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"

namespace tarnwick {

REGISTER_COMPONENT(PopupHost);

namespace {

constexpr std::string_view PopupFolder = "Popups";
constexpr int RefocusDelayFrames = 2;

// Compared whole with the popup's class name. These popups are passed over when the focus is
// handed back, so an entry has to change along with its class name.
constexpr std::string_view InteractablePopupsToIgnore[] = {"MainMenuLobbyPopup", "BirdLobbyMenuPopup",
    "EagleLobbyMenuPopup", "SpecialLobbyMenuPopup", "BirdIslandLevelsPopup", "SmallRoundButtonsPopup",
    "BirdIslandBackgroundPopup", "HolidayCalendarPopup", "WeeklyQuestMenuPopup", "GoldenEggsLevelSelectPopup",
    "AreasMenuPopup", "SpaceAreaLobbyMenuPopup", "MirrorWorldsLobbyMenuPopup", "MirrorWorldsTutorialPopup",
    "MirrorWorldsEffectTogglePopup", "PlayerProfilePopup", "EggHuntMenuPopup", "DebugMenuBackgroundPopup",
    "DebugErrorStatesPopup", "DadaruRavudeLobbyMenuPopup"};

void SetButtonsInteractable(const Popup& popup, bool state)
{
    for (const Ref<ButtonBase>& button : popup.GetComponentsInChildren<ButtonBase>()) {
        button->SetButtonInteractable(state);
    }
}

void HandFocusTo(Popup& popup)
{
    SetButtonsInteractable(popup, true);
    const Ref<Button> button = popup.GetDefaultButton();
    // A default button that is inactive or disabled, as while its popup is still appearing, gets
    // no focus, though the popup's buttons have become interactable.
    if (button && button->IsActiveAndEnabled()) {
        RoutineRunner::DoAfterFrames(
            button, [button] { EventSystemManager::SetButtonActiveForGamePad(button); }, RefocusDelayFrames);
    }
}

// As the first child the shade is drawn under the popup's own content, yet over whatever lies
// beneath the popup.
void PutBehindContent(RectTransform& shade, const Popup& popup)
{
    shade.SetParent(popup.GetTransform(), Keep::LocalPose);
    shade.SetAsFirstSibling();
    shade.GetGameObject()->SetActive(true);
}

} // namespace

void PopupHost::Describe(Fields& fields)
{
    fields.Add("m_canvas", m_canvas);
    fields.Add("m_popupRoot", m_popupRoot);
    fields.Add("m_blocks", m_blocks);
    fields.Add("m_restartFade", m_restartFade);
    fields.Add("m_sortingLayer", m_sortingLayer);
    fields.Add("m_sortingOrder", m_sortingOrder);
    fields.Add("m_defaultAppearAnimName", m_defaultAppearAnimName);
    fields.Add("m_defaultDisappearAnimName", m_defaultDisappearAnimName);
    fields.Add("m_shadowEffectData", m_shadowEffectData);
}

Ref<Popup> PopupHost::ShowByName(std::string_view type, std::any content, Ref<GameObject> previousSelected)
{
    return Instance()->ShowPopup(type, std::move(content), true, previousSelected);
}

// Without a host, or with an unknown name, this quietly does nothing, whereas ShowPopup logs an
// error for such a name.
void PopupHost::PrepareArtByName(std::string_view type)
{
    if (Graphics::HasSteadyPictures()) {
        return;
    }
    const Ref<PopupHost> host = Instance();
    if (const std::string* path = host ? host->m_popupTemplates.Find(type) : nullptr) {
        Graphics::PrepareArtOf(*LoadTemplate(*path));
    }
}

// Drops references to destroyed popups, then returns a copy, so callers can close or reorder
// popups while they loop over the result.
std::vector<Ref<Popup>> PopupHost::VisiblePopups()
{
    const Ref<PopupHost> host = Instance();
    if (!host) {
        return {};
    }
    std::erase(host->m_visiblePopups, nullptr);
    return host->m_visiblePopups;
}

Ref<Popup> PopupHost::TopmostPopup()
{
    const std::vector<Ref<Popup>> popups = VisiblePopups();
    return popups.empty() ? nullptr : popups.back();
}

bool PopupHost::Empty()
{
    return VisiblePopups().empty();
}

bool PopupHost::Blocking()
{
    return std::ranges::any_of(VisiblePopups(), [](const Ref<Popup>& popup) { return popup->IsBlocking(); });
}

bool PopupHost::IsPopupToIgnore(const Popup& popup)
{
    return std::ranges::count(InteractablePopupsToIgnore, TypeName(typeid(popup))) > 0;
}

void PopupHost::BringToFront(Ref<Popup> popup)
{
    std::vector<Ref<Popup>>& stack = Instance()->m_visiblePopups;
    // A popup that is not in the stack is left alone rather than added. List and sibling order
    // move together; sorting override and shade are up to the caller.
    if (popup && std::erase(stack, popup) > 0) {
        stack.push_back(popup);
        popup->GetTransform()->SetAsLastSibling();
    }
}

void PopupHost::ChangeBlockingType(Ref<Popup> popup, BlockingType blockingType)
{
    if (blockingType == popup->GetBlockingType() || popup->IsDisappearing()) {
        return;
    }
    // Must come before SetBlockingType, because it finds the shade to release by the popup's
    // current type. For a popup that was not blocking it finds no holder and returns.
    Instance()->HandleBlockingPopupDisappearingWithMainPopup(popup);
    popup->SetBlockingType(blockingType);
    if (popup->IsBlocking()) {
        Instance()->StartBlocking(popup);
        popup->GetTransform()->SetAsLastSibling();
    }
}

void PopupHost::SetVisiblePopupsState(bool state)
{
    for (const Ref<Popup>& popup : VisiblePopups()) {
        popup->GetGameObject()->SetActive(state);
    }
}

void PopupHost::SetAllInteractables(bool state, Ref<Popup> focusedPopup)
{
    const std::vector<Ref<Popup>> popups = VisiblePopups();
    // Searches from the top for the blocking popup that should take over from focusedPopup.
    const auto heir = std::find_if(popups.rbegin(), popups.rend(), [&](const Ref<Popup>& popup) {
        return popup->IsBlocking() && popup != focusedPopup && !popup->IsDisappearing() && !IsPopupToIgnore(*popup);
    });
    // When interaction is given back and there is an heir, its buttons alone are switched on; the
    // popups below it stay as they are.
    if (state && heir != popups.rend()) {
        HandFocusTo(**heir);
        return;
    }
    for (const Ref<Popup>& popup : popups) {
        // The focused popup gets the opposite of the rest. With state false it gets false != true,
        // so on, and the others false != false, so off; with state true it goes off and the others
        // on.
        SetButtonsInteractable(*popup, state != (popup == focusedPopup));
    }
}

// Loops over a copy, as closing can change the stack. An exception from one popup is logged and
// the rest are still closed.
void PopupHost::CloseAll()
{
    for (const Ref<Popup>& popup : VisiblePopups()) {
        try {
            if (popup) {
                popup->Close();
            }
        } catch (const std::exception& error) {
            Log::Error("Failed to close popup: {}", error.what());
        }
    }
}

// An open dropdown list takes the press first. Otherwise it is offered from the top downwards
// until a popup returns true, so a popup that always does, such as FullscreenInputBlockerPopup,
// keeps it from those below.
void PopupHost::HandleBackButtonPress()
{
    if (Dropdown::HideOpenList()) {
        return;
    }
    const std::vector<Ref<Popup>> popups = VisiblePopups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup && (*popup)->OnBackButtonPressed()) {
            return;
        }
    }
}

void PopupHost::PrintVisiblePopups()
{
    Log::Info("PrintVisiblePopups()");
    for (const Ref<Popup>& popup : VisiblePopups()) {
        Log::Info("PrintVisiblePopups() popup.name == {}", popup->ObjectName());
    }
}

void PopupHost::PlayGameRestartTransition(
    float fadeInDuration, float fadeOutDuration, std::function<void()> onScreenFilled)
{
    StartRoutine(FadeThroughCover(fadeInDuration, fadeOutDuration, std::move(onScreenFilled)));
}

// Makes a copy for one popup alone. It is not entered in m_blocks, so the sharing of shades does
// not move it, and as a child it goes when the popup's object is destroyed.
Ref<RectTransform> PopupHost::InstantiateNewShade(Ref<Popup> popup, BlockingType blockingType)
{
    const Ref<RectTransform> shade = tarnwick::Instantiate(m_blocks[blockingType], popup->GetTransform());
    PutBehindContent(*shade, *popup);
    return shade;
}

Ref<Camera> PopupHost::GetCamera() const
{
    return m_canvas->WorldCamera();
}

void PopupHost::SetCamera(Ref<Camera> camera)
{
    m_canvas->SetWorldCamera(camera);
}

void PopupHost::ResetCamera()
{
    const Ref<GameObject> tagged = GameObject::FindWithTag("UICamera");
    // The main camera is tried only if no object has the tag. If no camera turns up, the canvas
    // keeps the one it has.
    if (const Ref<Camera> camera = tagged ? tagged->GetComponent<Camera>() : Camera::Main()) {
        SetCamera(camera);
    }
}

void PopupHost::ResetCanvas()
{
    SetCamera(Camera::Main());
    m_canvas->SetSortingLayerName("WorldUI");
}

void PopupHost::HandleBlockingPopupDisappearingWithMainPopup(Ref<Popup> popup)
{
    const BlockingType type = popup->GetBlockingType();
    std::vector<Ref<Popup>>& sharers = m_blockingPopups[type];
    std::erase(sharers, nullptr);
    // Only the last sharer has the shade. With A and B listed, closing A just removes it, while
    // closing B passes the shade to A.
    const bool holdsShade = !sharers.empty() && sharers.back() == popup;
    std::erase(sharers, popup);
    if (!holdsShade) {
        return;
    }
    if (!sharers.empty()) {
        SetShadeAsChild(sharers.back());
    } else if (const Ref<RectTransform> shade = m_blocks[type]) {
        shade->GetGameObject()->SetActive(false);
        // Taken out of the popup, or it would be destroyed along with it and be lost to later
        // popups.
        shade->SetParent(m_popupRoot, Keep::LocalPose);
    }
}

void PopupHost::PopupClosed(Ref<Popup> popup)
{
    std::erase(m_visiblePopups, popup);
    if (const Ref<Popup> top = TopmostPopup()) {
        // Gives back the override that ShowPopup took away when the closed popup was opened above
        // this one.
        top->canvas->SetOverrideSorting(true);
    }
    if (OnPopupClosed.HasListeners()) {
        OnPopupClosed.Raise(popup);
        AudioWrapper::Instance()->PostEvent("UI/Slide/Out");
    }
}

void PopupHost::OnAwake()
{
    SceneManager::SceneLoaded.Add(this, &PopupHost::OnSceneLoaded);
    for (const std::string& path : Resources::List(PopupFolder)) {
        // The key is the part after the last slash: "Popups/CoinsPopup" gives "CoinsPopup".
        // Without a slash rfind returns npos, and npos + 1 wraps to 0, which keeps the whole path.
        m_popupTemplates[path.substr(path.rfind('/') + 1)] = path;
    }
}

void PopupHost::OnStart()
{
    ResetCanvas();
    ResetCamera();
}

void PopupHost::OnSceneLoaded()
{
    // ResetCanvas sets the main camera and ResetCamera then prefers the tagged one; in reverse
    // order the main camera would win.
    ResetCanvas();
    ResetCamera();
    CloseAll();
}

// Compares the exact class, so an open popup of a derived class does not count.
bool PopupHost::IsTypeOpen(const std::type_info& type)
{
    return std::ranges::any_of(VisiblePopups(), [&](const Ref<Popup>& popup) { return typeid(*popup) == type; });
}

Ref<Popup> PopupHost::ShowPopup(
    std::string_view type, std::any content, bool addToChildren, Ref<GameObject> previousSelected)
{
    const std::string* path = m_popupTemplates.Find(type);
    const Ref<Popup> source = path != nullptr ? LoadTemplate(*path)->GetComponent<Popup>() : nullptr;
    if (!source) {
        Log::Error("No popup prefab defined for: {}", type);
        return {};
    }
    for (const Ref<Popup>& lower : VisiblePopups()) {
        lower->canvas->SetOverrideSorting(false);
    }
    // With addToChildren false the popup gets no parent and is not listed, so CloseAll and the
    // back button do not reach it.
    const Ref<Popup> popup = tarnwick::Instantiate(source, addToChildren ? m_popupRoot : nullptr);
    GiveCanvas(*popup);
    if (addToChildren) {
        RectTransform::Of(popup)->Stretch();
        m_visiblePopups.push_back(popup);
    }
    // Read before Init, so that a selection made while the popup sets itself up is not taken for
    // the control to return to.
    popup->SetPreviousSelectedSceneObject(
        previousSelected ? previousSelected : EventSystemManager::CurrentSelectedSceneObject());
    if (popup->IsBlocking()) {
        StartBlocking(popup);
    }
    // Init thus gets an empty table rather than an any without a value.
    popup->Init(this, content.has_value() ? std::move(content) : ContentTable());
    if (addToChildren) {
        KeepDialogsOnTop(popup);
    }
    OnPopupOpened.Raise(popup);
    return popup;
}

/// A message stays above the screens that open after it, such as those that a scene opens when it starts: beneath
/// them it could be neither read nor answered.
void PopupHost::KeepDialogsOnTop(const Ref<Popup>& opened)
{
    if (opened.As<MessageDialogPopup>()) {
        return;
    }
    // The loop runs over a copy while BringToFront reorders the stack. From D1, D2, P it makes D2,
    // P, D1 and then P, D1, D2, so the dialogs keep their order among themselves.
    for (const Ref<Popup>& dialog : VisiblePopups()) {
        if (!dialog.As<MessageDialogPopup>() || dialog->IsDisappearing()) {
            continue;
        }
        opened->canvas->SetOverrideSorting(false);
        BringToFront(dialog);
        dialog->canvas->SetOverrideSorting(true);
        if (dialog->IsBlocking()) {
            std::vector<Ref<Popup>>& sharers = m_blockingPopups[dialog->GetBlockingType()];
            // Moved to the end of the list along with the shade, since
            // HandleBlockingPopupDisappearingWithMainPopup takes the last entry for the holder.
            std::erase(sharers, dialog);
            sharers.push_back(dialog);
            SetShadeAsChild(dialog);
        }
        SetAllInteractables(false, dialog);
        HandFocusTo(*dialog);
    }
}

void PopupHost::GiveCanvas(Popup& popup) const
{
    popup.canvas = popup.GetGameObject()->GetOrAddComponent<Canvas>();
    popup.canvas->SetOverrideSorting(true);
    popup.canvas->SetSortingLayerName(m_sortingLayer);
    popup.canvas->SetSortingOrder(m_sortingOrder);
}

void PopupHost::StartBlocking(Ref<Popup> popup)
{
    // The popup takes the shade and becomes the last sharer in one go, which keeps list and holder
    // in step.
    SetShadeAsChild(popup);
    m_blockingPopups[popup->GetBlockingType()].push_back(popup);
}

void PopupHost::SetShadeAsChild(Ref<Popup> popup)
{
    const Ref<RectTransform> shade = m_blocks[popup->GetBlockingType()];
    if (!shade) {
        Log::Error("<color=red>Block is null or doesn't contain RectTransform component</color>");
        Log::Warning("<color=yellow>Maybe Shade was accidentally destroyed?</color>");
        return;
    }
    PutBehindContent(*shade, *popup);
    popup->SetShade(shade);
}

// Unscaled tweens run on even if game time is stopped. The callback runs once the cover is opaque,
// and the fade-out starts after it returns. It is taken by value because the routine can outlive
// the call that started it.
Routine PopupHost::FadeThroughCover(float fadeInDuration, float fadeOutDuration, std::function<void()> onScreenFilled)
{
    m_restartFade->GetTransform()->SetAsLastSibling();
    m_restartFade->GetGameObject()->SetActive(true);
    const Tween fadeIn = Tweens::Alpha(m_restartFade, 1.0f, fadeInDuration).Unscaled();
    co_await fadeIn;
    if (onScreenFilled) {
        onScreenFilled();
    }
    const Tween fadeOut = Tweens::Alpha(m_restartFade, 0.0f, fadeOutDuration).Unscaled();
    co_await fadeOut;
    m_restartFade->GetGameObject()->SetActive(false);
}

} // namespace tarnwick
