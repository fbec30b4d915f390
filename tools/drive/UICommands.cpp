// The commands that find, press and describe the UI.

#include "drive/Driver.h"
#include "framework/shell/CreatePersistentObject.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

namespace {

/// How long a press waits for its target to appear, to be uncovered and to listen.
constexpr int PatienceSeconds = 5;
/// A control that moves less than this in a frame is taken as still.
constexpr float StillPixels = 0.5f;

std::string PlainName(const SceneObject& object)
{
    return Strings::Replace(object.ObjectName(), "(Clone)", "");
}

/// The last name is the object's own; the others are those of some of its ancestors, in order. The answer is how
/// many generations the names span, which is fewest for the object that the path names most closely.
std::optional<int> Matches(Ref<Transform> node, std::vector<std::string> names)
{
    if (PlainName(*node) != names.back()) {
        return std::nullopt;
    }
    int generations = 0;
    for (; node && !names.empty(); node = node->Parent(), ++generations) {
        if (PlainName(*node) == names.back()) {
            names.pop_back();
        }
    }
    return names.empty() ? std::optional(generations) : std::nullopt;
}

/// The objects that the path names, the closest first: "Popup/Spin" is the popup's own Spin before one of its wheel.
std::vector<Ref<RectTransform>> FindRects(std::string_view path)
{
    const std::vector<std::string> names = Strings::Split(Strings::Replace(path, "(Clone)", ""), '/');
    std::vector<std::pair<int, Ref<RectTransform>>> found;
    for (const Ref<RectTransform>& rect : GameObject::FindObjectsOfType<RectTransform>()) {
        if (const std::optional<int> generations = Matches(rect, names)) {
            found.emplace_back(*generations, rect);
        }
    }
    std::ranges::stable_sort(found, {}, &std::pair<int, Ref<RectTransform>>::first);
    std::vector<Ref<RectTransform>> rects;
    for (const auto& [generations, rect] : found) {
        rects.push_back(rect);
    }
    return rects;
}

Vec2 MiddleOf(const RectTransform& rect)
{
    return rect.LocalToScreen(rect.GetRect().Center());
}

/// Whether a pointer on its middle lands on it, on a part of it, or on the control that it is a part of.
bool IsExposed(const Ref<RectTransform>& rect)
{
    const Ref<Graphic> hit = HitTest::Topmost(MiddleOf(*rect));
    return hit && (hit->GetTransform()->IsChildOf(rect) || rect->IsChildOf(hit->GetTransform()));
}

bool Listens(const RectTransform& rect)
{
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<Selectable> control = rect.GetComponentInParent<Selectable>();
    return events && events->Enabled() && InputActions::IsMapEnabled("DefaultTouch")
        && (!control || control->IsInteractable());
}

/// The screen point at which to press, once the control has come to rest on the screen, as a player would wait
/// for a popup to finish sliding in. A control that stays deaf or keeps moving is pressed all the same.
Vec2 AwaitTarget(Driver& driver, const std::string& path)
{
    std::optional<Vec2> before;
    for (int framesLeft = PatienceSeconds * driver.Options().fps;; --framesLeft) {
        const std::vector<Ref<RectTransform>> rects = FindRects(path);
        const auto exposed = std::ranges::find_if(rects, IsExposed);
        const std::optional<Vec2> middle = exposed != rects.end() ? std::optional(MiddleOf(**exposed)) : std::nullopt;
        const bool resting = middle && before && Distance(*middle, *before) < StillPixels
            && Rect::FromMinMax({}, Vec2(Screen::Size())).Contains(*middle);
        if (middle && ((resting && Listens(**exposed)) || framesLeft == 0)) {
            return *middle;
        }
        before = middle;
        if (framesLeft == 0) {
            const Ref<Graphic> hit = rects.empty() ? nullptr : HitTest::Topmost(MiddleOf(*rects.front()));
            throw ScriptFailure(hit ? fmt::format("\"{}\" is covered by {}", path, hit->GetGameObject()->Path())
                                    : fmt::format("there is no \"{}\" to press", path));
        }
        driver.Frames();
    }
}

std::string NameOf(const Popup& popup)
{
    return typeid(popup) == typeid(Popup) ? PlainName(popup) : TypeName(typeid(popup));
}

Ref<Popup> FindPopup(std::string_view name)
{
    const std::vector<Ref<Popup>> popups = PopupHost::VisiblePopups();
    const auto found
        = std::find_if(popups.rbegin(), popups.rend(), [&](const auto& each) { return NameOf(*each) == name; });
    return found != popups.rend() ? *found : nullptr;
}

/// Below this share of its own size a text counts as shrunk.
constexpr float ShrunkText = 0.995f;

void DumpTree(const Transform& node, int depth)
{
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + PlainName(node);
    if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
        const Rect bounds = rect->ScreenBounds();
        line += fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", bounds.x, bounds.y, bounds.width, bounds.height);
    }
    if (const Ref<TextLabel> label = node.GetComponent<TextLabel>()) {
        line += " " + Json(label->Text()).Dump();
        // A text that had to shrink to fit its box, in percent of its own size.
        if (const float fitted = label->Shaped().FittedFontSize(); fitted < label->Style().fontSize * ShrunkText) {
            line += fmt::format(" (at {:.0f}%)", 100.0f * fitted / label->Style().fontSize);
        }
    }
    if (const Ref<Selectable> control = node.GetComponent<Selectable>()) {
        line += fmt::format(" <{}{}>", TypeName(typeid(*control)), control->IsInteractable() ? "" : ", deaf");
    }
    const bool hasFocus = node.GetGameObject() == EventSystemManager::CurrentSelectedSceneObject();
    fmt::print(stderr, "{}{}\n", line, hasFocus ? " FOCUS" : "");
    for (const Transform* child : node.ChildSpan()) {
        if (child->GetGameObject()->ActiveSelf()) {
            DumpTree(*child, depth + 1);
        }
    }
}

void Click(Driver& driver, const Arguments& arguments)
{
    driver.Click(AwaitTarget(driver, arguments.Rest()));
}

void TouchObject(Driver& driver, const Arguments& arguments)
{
    const Vec2 point = AwaitTarget(driver, arguments.Rest());
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        InputFeed::ReportTouch(1, phase, point);
        driver.Frames(2);
    }
}

void Swipe(Driver& driver, const Arguments& arguments)
{
    constexpr int Steps = 10;
    const Vec2 start = AwaitTarget(driver, arguments.Word(0));
    const Vec2 way = Vec2(arguments.Number(1), arguments.Number(2)) * Canvas::ScaleFactor();
    driver.MoveMouse(start);
    driver.PressMouse();
    for (int step = 1; step <= Steps; ++step) {
        driver.MoveMouse(start + way * (static_cast<float>(step) / Steps));
    }
    driver.ReleaseMouse();
}

void WaitForPopup(Driver& driver, const Arguments& arguments)
{
    driver.WaitUntil("the popup " + arguments.Word(0), [&] {
        const Ref<Popup> popup = FindPopup(arguments.Word(0));
        return popup && popup->GetState() == Popup::State::Idle;
    });
}

void WaitForClosing(Driver& driver, const Arguments& arguments)
{
    driver.WaitUntil("the end of the popup " + arguments.Word(0), [&] { return !FindPopup(arguments.Word(0)); });
}

/// The popups that come between a player and what they were doing, now and then, with the button that sends each away.
constexpr std::pair<std::string_view, std::string_view> Notices[] = {
    {"HowToPlayTutorialPopup", "Ok"},
    {"SpecialAbilitiesTutorialPopup", "Ok"},
    {"TutorialsPopup", "Ok"},
    {"ZephrokIntroductionPopup", "Ok"},
    {"MessageDialogPopup", "Left"},
    {"LevelingUpPopup", "Ok"},
    {"WhatsNewPopup", "Check"},
    {"CarnivalIntroductionPopup", "Ok"},
    {"EggHuntEventTutorialPopup", "Ok"},
    {"EggHuntHowToPlayTutorialPopup", "Ok"},
    {"RandomLevelHowToPlayTutorialPopup", "Ok"},
    {"RandomLevelMapTutorialPopup", "Ok"},
    {"RandomLevelSpinWheelTutorialPopup", "Ok"},
    {"WinterEventIntroductionPopup", "Ok"},
    {"BeakImpactPage2UnlockPopup", "Later"},
    {"MirrorWorldsTutorialPopup", "Ok"},
    {"MirrorWorldsUnlockedPopup", "Later"},
    {"PortalClamityBossTutorialPopup", "Ok"},
    {"DangerZoneBossTutorialPopup", "Ok"},
    {"SpecialAbilitiesTutorialTheHeistPopup", "Ok"},
    {"GoldenEggsTutorialPopup", "Ok"},
    {"LeaderboardTutorialPopup", "Ok"},
    {"ControllerTutorialPopup", "Ok"},
};

/// More than these at once is a notice that its button does not send away.
constexpr int MostNoticesInARow = 12;
/// A notice that shows for longer cannot be answered.
constexpr int LongestNoticeSeconds = 30;

using Notice = std::pair<std::string_view, std::string_view>;

std::string PathOf(const Notice& notice)
{
    return fmt::format("{}/{}", notice.first, notice.second);
}

/// The notices whose topmost popup is open and idle, the topmost first.
std::vector<Notice> IdleNotices()
{
    std::vector<Notice> idle;
    const std::vector<Ref<Popup>> popups = PopupHost::VisiblePopups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        const std::string name = NameOf(**popup);
        const auto notice = std::ranges::find(Notices, name, &Notice::first);
        if (notice != std::end(Notices) && std::ranges::find(idle, *notice) == idle.end() && FindPopup(name) == *popup
            && (*popup)->GetState() == Popup::State::Idle) {
            idle.push_back(*notice);
        }
    }
    return idle;
}

/// A notice is on the screen, coming or going.
bool NoticeShows()
{
    const std::vector<Ref<Popup>> popups = PopupHost::VisiblePopups();
    return std::ranges::any_of(popups, [](const Ref<Popup>& popup) {
        return std::ranges::find(Notices, NameOf(*popup), &Notice::first) != std::end(Notices);
    });
}

/// A notice whose button can be pressed now.
bool CanAnswer(const Notice& notice)
{
    const std::vector<Ref<RectTransform>> rects = FindRects(PathOf(notice));
    return std::ranges::any_of(rects, [](const auto& rect) { return IsExposed(rect) && Listens(*rect); });
}

/// The line that answers a notice as the player would, with the device in hand: the controller's button when the
/// controller is in use and the notice's button has its focus, else a click on that button, so that the answer does
/// not put the controller down for the mouse in the middle of a level.
std::string AnswerOf(const Notice& notice)
{
    const Ref<GameObject> focus = EventSystemManager::CurrentSelectedSceneObject();
    const std::vector<Ref<RectTransform>> buttons = FindRects(PathOf(notice));
    const bool focused
        = focus && std::ranges::any_of(buttons, [&](const auto& button) { return button->GetGameObject() == focus; });
    return InputManager::IsController() && focused ? "pad South" : "click " + PathOf(notice);
}

std::string Seconds(int frames, int fps)
{
    return fmt::format("wait {:.6g}\n", static_cast<double>(frames) / fps);
}

/// Sends away the notices on the screen and those that open within the given time of each other, and prints the lines
/// that did it, then an empty line, so that a script can be written that does the same without asking. The lines take
/// as many frames as the answer took, so that the script goes on from the same state.
void AnswerNotices(Driver& driver, const Arguments& arguments)
{
    const int fps = driver.Options().fps;
    const int patienceFrames = RoundToInt((arguments.Count() > 0 ? arguments.Number(0) : 1.0f) * fps);
    std::string lines;
    int answered = 0;
    // The frame of the window at which each notice was first seen idle.
    std::vector<std::pair<Notice, int>> idleSince;
    for (int frame = 0;; ++frame) {
        const std::vector<Notice> idle = IdleNotices();
        for (const Notice& notice : idle) {
            if (std::ranges::find(idleSince, notice, &std::pair<Notice, int>::first) == idleSince.end()) {
                idleSince.emplace_back(notice, frame);
            }
        }
        if (!idle.empty() && CanAnswer(idle.front())) {
            if (++answered > MostNoticesInARow) {
                throw ScriptFailure(fmt::format("{} does not go away", PathOf(idle.front())));
            }
            const int since = std::ranges::find(idleSince, idle.front(), &std::pair<Notice, int>::first)->second;
            lines += fmt::format("wait popup {}\n", idle.front().first);
            if (frame > since) {
                lines += Seconds(frame - since, fps);
            }
            const std::string answer = AnswerOf(idle.front());
            lines += answer + "\n";
            driver.Run(answer);
            frame = -1;
            idleSince.clear();
        } else if (frame >= patienceFrames && idle.empty() && !NoticeShows()) {
            if (frame > 0) {
                lines += Seconds(frame, fps);
            }
            break;
        } else if (frame > LongestNoticeSeconds * fps) {
            throw ScriptFailure("a notice stays on the screen without an answer");
        } else {
            driver.Frames();
        }
    }
    fmt::print("{}\n", lines);
    std::fflush(stdout);
}

void Dump(Driver&, const Arguments& arguments)
{
    if (arguments.Count() > 0) {
        std::ranges::for_each(FindRects(arguments.Rest()), [](const auto& rect) { DumpTree(*rect, 0); });
        return;
    }
    for (const Ref<Canvas>& canvas : Canvas::Sorted()) {
        if (canvas->IsRootCanvas()) {
            DumpTree(*canvas->GetTransform(), 0);
        }
    }
}

void EnsureManagers(Driver& driver)
{
    if (!EventSystem::Current()) {
        CreatePersistentManagers();
        driver.Frames();
    }
}

void Show(Driver& driver, const Arguments& arguments)
{
    EnsureManagers(driver);
    PopupHost::ShowByName(arguments.Word(0));
    driver.Frames();
}

void ShowDialog(Driver& driver, const Arguments& arguments)
{
    const auto optional = [&](std::size_t index) { return index < arguments.Count() ? arguments.Word(index) : ""; };
    EnsureManagers(driver);
    PopupHost::Show<MessageDialogPopup>(
        MessageDialogPopup::MessageDialogContent{.MessageLocalizationKey = arguments.Word(0),
            .LButtonLocalizationKey = optional(1),
            .RButtonLocalizationKey = optional(2)});
    driver.Frames();
}

void SetLanguage(Driver& driver, const Arguments& arguments)
{
    EnsureManagers(driver);
    const std::vector<std::string> codes = Strings::Split(arguments.Word(0), '-');
    SettingsManager::Instance()->SetString(SettingsManager::Setting::Language, codes.front());
    SettingsManager::Instance()->SetString(SettingsManager::Setting::Locale, Strings::ToUpper(codes.back()));
    Localizer::Instance()->RefreshLocalization();
    driver.Frames();
}

void ExpectTextsToFit(Driver&, const Arguments&)
{
    for (const Ref<TextLabel>& label : GameObject::FindObjectsOfType<TextLabel>()) {
        if (label->Enabled() && !label->Text().empty() && label->Shaped().Overflows()) {
            throw ScriptFailure(fmt::format("\"{}\" does not fit {}", label->Text(), label->GetGameObject()->Path()));
        }
    }
}

Json OpenPopups()
{
    Json names = Json::Array();
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        names.Push(NameOf(*popup));
    }
    return names;
}

Json FocusName()
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    return selected ? PlainName(*selected) : "none";
}

/// The language that the settings keep, such as "en"; empty before the managers exist.
Json LanguageCode()
{
    const Ref<SettingsManager> settings = SettingsManager::Find();
    return settings ? settings->GetString(SettingsManager::Setting::Language) : "";
}

const DriverCommand click(
    "click", "PATH", "press and release the mouse on a UI object; names between may be left out", Click);
const DriverCommand finger("finger", "PATH", "the same with a finger", TouchObject);
const DriverCommand swipe("swipe", "PATH DX DY", "drag from a UI object, in canvas units", Swipe);
const DriverCommand waitPopup("wait popup", "TYPE", "until that popup is open and idle", WaitForPopup);
const DriverCommand waitClosed("wait closed", "TYPE", "until that popup has gone", WaitForClosing);
const DriverCommand answer("answer", "[SECONDS]",
    "send away the tutorials and notices on the screen or that open within that time (1 s), with the controller's "
    "button while it is in use, printing the lines that do it",
    AnswerNotices);
const DriverCommand dump("dump", "[PATH]", "print the active UI and its focus to standard error", Dump);
const DriverCommand show("show", "TYPE", "open a popup without content, to look at it", Show);
const DriverCommand dialog(
    "dialog", "MESSAGE [LEFT [RIGHT]]", "open the message dialog with these text keys", ShowDialog);
const DriverCommand language("language", "CODE", "change the language, such as de or pt-BR", SetLanguage);
const DriverCommand fits("fits", "", "fail if a text on the screen is cut or leaves its box", ExpectTextsToFit);

const ReportKey popups("popups", OpenPopups);
const ReportKey focus("focus", FocusName);
const ReportKey languageKey("language", LanguageCode);

} // namespace

} // namespace tarnwick
