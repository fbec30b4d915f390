// Seeded random input of every kind, to find what no script thought of.

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "hud/OutOfVudidOfferPopup.h"
#include "hud/powerups/PowerupButtons.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

constexpr Key Keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter, Key::Escape, Key::Backspace,
    Key::Tab, Key::A, Key::D, Key::W, Key::S, Key::E, Key::P, Key::R};
constexpr Vec2i WindowSizes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {1920, 1200}};
/// Random input leaves any screen well within this, unless there is no way out of it. A seed plays longer.
constexpr double StuckSeconds = 150.0;
/// A won level's end counts down for 7 s; its final scoring takes a second a bird.
constexpr float WonLevelEndSeconds = 25.0f;
/// Now and then the monkey leaves the game alone for this long at most, as a player who only waits.
constexpr float LongestHandsOff = 12.0f;
constexpr std::string_view Texts[] = {"a", "Wren", " ", "<b>", "../", "ミソサザイ", "صعو", "{0}"};

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : m_driver(driver)
        , m_random(driver.Options().seed + static_cast<std::uint64_t>(Time::FrameCount()))
    {
    }

    /// One action, and a moment's wait that is often none at all.
    void Act()
    {
        // Listed as often as each should happen.
        static constexpr void (Monkey::*Actions[])()
            = {&Monkey::ClickButton, &Monkey::ClickButton, &Monkey::ClickButton, &Monkey::ClickAnywhere,
                &Monkey::ClickAnywhere, &Monkey::Sling, &Monkey::Sling, &Monkey::Sling, &Monkey::DragAnywhere,
                &Monkey::PressKey, &Monkey::PressKey, &Monkey::PressPadButton, &Monkey::PressPadButton,
                &Monkey::PushStick, &Monkey::Pinch, &Monkey::Scroll, &Monkey::Disturb, &Monkey::HandsOff};
        (this->*Pick(Actions))();
        m_driver.Wait(std::pow(m_random.Value(), 3.0f) * 3.0f);
        if (Application::IsQuitRequested()) {
            // The player closed the game, and starts it again.
            m_driver.Run("restart");
        }
    }

private:
    template <class List>
    auto Pick(const List& list) -> std::remove_cvref_t<decltype(list[0])>
    {
        return list[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(std::size(list))))];
    }

    Vec2 AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * Vec2(Screen::Size()); }
    void Hold() { m_driver.Frames(m_random.Range(0, 8) == 0 ? 90 : m_random.Range(1, 6)); }

    void ClickAnywhere() { m_driver.Click(AnyPoint()); }
    void HandsOff() { m_driver.Wait(m_random.Range(1.0f, LongestHandsOff)); }
    void DragAnywhere() { Drag(AnyPoint()); }
    void Scroll() { InputFeed::Scroll({0.0f, m_random.Range(-3.0f, 3.0f)}); }

    void ClickButton()
    {
        const auto buttons = GameObject::FindObjectsOfType<Button>();
        m_driver.Click(buttons.empty() ? AnyPoint() : RectTransform::Of(Pick(buttons))->ScreenBounds().Center());
    }

    void Sling()
    {
        const auto sling = GameObject::FindObjectOfType<SlingshotBase>();
        if (!sling) {
            return ClickButton();
        }
        const Vec2 pouch = CameraManager::Instance()->Camera()->WorldToScreenPoint(sling->GetPosition());
        Drag(pouch, pouch - Direction(m_random.Range(-10.0f, 70.0f)) * m_random.Range(40.0f, 200.0f));
    }

    void Drag(Vec2 from, std::optional<Vec2> to = {})
    {
        m_driver.MoveMouse(from);
        m_driver.PressMouse();
        m_driver.MoveMouse(to ? *to : AnyPoint());
        Hold();
        m_driver.ReleaseMouse();
    }

    template <class Control>
    void Press(Control control)
    {
        InputFeed::Set(control, true);
        Hold();
        InputFeed::Set(control, false);
    }

    void PressKey() { Press(Pick(Keys)); }
    void PressPadButton() { Press(static_cast<PadButton>(m_random.Range(0, static_cast<int>(PadButton::Count)))); }

    void PushStick()
    {
        InputFeed::MoveStick(PadStick::Left, m_random.InsideUnitCircle());
        Hold();
        PressPadButton();
        InputFeed::MoveStick(PadStick::Left, {});
    }

    void Pinch()
    {
        const int fingers = m_random.Range(1, 4);
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            for (int finger = 0; finger < fingers; ++finger) {
                InputFeed::ReportTouch(finger, phase, AnyPoint());
                m_driver.Frames(m_random.Range(0, 3));
            }
        }
    }

    /// What happens round the game: typing, plugging, resizing, going away.
    void Disturb()
    {
        switch (m_random.Range(0, 4)) {
        case 0:
            return InputFeed::TypeText(Pick(Texts));
        case 1:
            return Input::PadCount() == 0 ? InputFeed::ConnectPad("Pad", PadStyle::Shapes)
                                          : InputFeed::DisconnectPad("Pad");
        case 2: {
            const Vec2i size = Pick(WindowSizes);
            return Screen::SetSize(size.x, size.y);
        }
        default:
            return m_driver.Run("minimise 0.5");
        }
    }

    Driver& m_driver;
    RandomSource m_random;
};

/// What a player sees of the game's state: the scene, the popups and the level's progress. The hash and the
/// focus are left out, since they change without anything happening.
std::string ScreenOf(Driver& driver)
{
    Json report = driver.Report();
    for (const std::string_view key : {"hash", "focus", "score", "errors"}) {
        report[key] = nullptr;
    }
    return report.Dump();
}

/// A won level ends by itself, whatever is pressed meanwhile, unless the player takes a second chance from the
/// power-ups or the eagle; then it may wait for its end button.
class WonLevelWatch {
public:
    void Check()
    {
        const Ref<GameModelTarnwick> model = LevelPlay::Model();
        if (model != m_model) {
            m_model = model;
            m_since.reset();
            m_secondChance = std::make_shared<bool>(false);
            if (model) {
                const auto taken = [flag = m_secondChance] { *flag = true; };
                PowerupButtons::OnPowerToggleClicked.Add(model, taken);
                GameEvents::Zephrok::Activated.Add(model, taken);
                GameEvents::InventoryEvents::PowerUpUseSelected.Add(model, taken);
            }
        }
        const bool ending = model && !model->LevelEndHasBeenAccepted() && model->GoalsLeft() == 0
            && PopupHost::Get<OutOfVudidOfferPopup>() && !*m_secondChance;
        if (!ending) {
            m_since.reset();
        } else if (!m_since) {
            m_since = model->GameTime();
        } else if (ToSeconds(model->GameTime() - *m_since) > WonLevelEndSeconds) {
            throw ScriptFailure(
                fmt::format("a won level has not ended by itself {} s after its end was shown", WonLevelEndSeconds));
        }
    }

private:
    Ref<GameModelTarnwick> m_model;
    std::optional<Ticks> m_since;
    std::shared_ptr<bool> m_secondChance = std::make_shared<bool>(false);
};

void RunMonkey(Driver& driver, const Arguments& arguments)
{
    Monkey monkey(driver);
    WonLevelWatch wonLevel;
    const double end = Time::RealtimeSinceStartup() + arguments.Number(0);
    const int errorsBefore = driver.Errors();
    std::string screen = ScreenOf(driver);
    double screenSince = Time::RealtimeSinceStartup();
    while (Time::RealtimeSinceStartup() < end) {
        monkey.Act();
        const double now = Time::RealtimeSinceStartup();
        if (driver.Errors() != errorsBefore) {
            throw ScriptFailure(fmt::format("an error by second {:.1f}: {}", now, driver.Report().Dump()));
        }
        wonLevel.Check();
        if (std::string seen = ScreenOf(driver); seen != screen) {
            screen = std::move(seen);
            screenSince = now;
        } else if (now - screenSince > StuckSeconds) {
            throw ScriptFailure(fmt::format("stuck from second {:.1f} to {:.1f}: {}", screenSince, now, screen));
        }
    }
}

const DriverCommand monkey("monkey", "SECONDS", "seeded random input of every kind", RunMonkey);

} // namespace
} // namespace tarnwick
