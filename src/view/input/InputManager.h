#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"
#include "view/input/TouchInput.h"

namespace tarnwick {

/// The kind of device that the player used last. The mouse counts as touch, the keyboard as a controller.
enum class InputMode { Touch, Controller };

enum class JoyStickMap { UI, Gameplay };

struct MouseScrollInput {
    float Delta = 0.0f;
};

struct JoyStickZoomInput {
    float Delta = 0.0f;
};

struct JoyStickMovementInput {
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
};

using TouchRef = std::shared_ptr<TouchInput>;
using TouchList = std::vector<TouchRef>;

/// The pair of operations that add a handler to an event and take it off again, as `Event::Add` and `Remove` do.
#define INPUT_HANDLERS(Register, Unregister, event)                                                                    \
    template <class Target, class Handler>                                                                             \
    void Register(const Target& owner, Handler handler)                                                                \
    {                                                                                                                  \
        event.Add(owner, std::move(handler));                                                                          \
    }                                                                                                                  \
    template <class Method>                                                                                            \
    void Unregister(Owner owner, Method method)                                                                        \
    {                                                                                                                  \
        event.Remove(owner, method);                                                                                   \
    }

/// Through it all play input reaches the game: touches, the mouse, and the actions of controller and keyboard.
/// A handler is a member function or a callable of an owner, and ends with that owner.
class InputManager final : public Singleton<InputManager> {
public:
    enum class HandlerType { Camera, Slingshot, Bird, UI };
    enum class MenuInputType { Default = 0, Popup = 1, All = 10 };
    enum class ButtonBlockerType { Slingshot };

    static constexpr Key SkipKey = Key::S;
    static constexpr Key RestartKey = Key::R;

    Event<bool> toggleButtonsInteractable;
    Event<JoyStickMap> ActionMapChanged;

    /// A handler takes `(TouchRef touch, bool disabled)` or `(const TouchList& touches, bool disabled)`.
    /// Every handler of the first kind sees a report before any of the second does.
    template <class Target, class Method>
    void RegisterInputHandler(const Target& owner, Method method, HandlerType type)
    {
        if constexpr (std::is_invocable_v<Method, decltype(*owner), const TouchList&, bool>) {
            Entry(m_multiTouchHandlers, type).handler.Add(owner, method);
        } else {
            Entry(m_touchHandlers, type).handler.Add(owner, method);
        }
    }
    void UnregisterInputHandler(Owner owner, HandlerType type);
    void SetHandlerTypeEnabled(HandlerType type, bool handlerEnabled);

    INPUT_HANDLERS(RegisterJoyStickMovementHandler, UnRegisterJoyStickMovementHandler, m_stickMoved)
    INPUT_HANDLERS(RegisterJoyStickFireEventHandler, UnRegisterJoyStickFireEventHandler, m_fire)
    INPUT_HANDLERS(RegisterJoyStickFireReleasedEventHandler, UnRegisterJoyStickFireReleasedEventHandler, m_fireReleased)
    INPUT_HANDLERS(RegisterJoyStickPanningEventHandler, UnRegisterJoyStickPanningEventHandler, m_panning)
    INPUT_HANDLERS(RegisterJoyStickPanEndEventHandler, UnRegisterJoyStickPanEndEventHandler, m_panEnd)
    INPUT_HANDLERS(RegisterJoyStickZoomEventHandler, UnRegisterJoyStickZoomEventHandler, m_zoom)
    INPUT_HANDLERS(RegisterJoyStickBackEventHandler, UnRegisterJoyStickBackEventHandler, m_padBack)
    INPUT_HANDLERS(RegisterJoyStickUICancelEventHandler, UnRegisterJoyStickUICancelEventHandler, m_uiCancel)
    INPUT_HANDLERS(RegisterScrollWheelHandler, RemoveScrollWheelHandler, m_scrollWheel)
    INPUT_HANDLERS(RegisterPauseFocusEventHandler, UnRegisterPauseFocusEventHandler, m_pauseFocus)
    INPUT_HANDLERS(RegisterDpadDownFocus, UnRegisterDpadDownFocus, m_downFocus)
    INPUT_HANDLERS(RegisterCenterPauseMenuEventHandler, UnRegisterCenterPauseMenuEventHandler, m_center)
    INPUT_HANDLERS(RegisterUIHorizontalEventHandler, UnRegisterUIHorizontalEventHandler, m_uiHorizontal)
    INPUT_HANDLERS(RegisterUIHorizontalDownEventHandler, UnRegisterUIHorizontalDownEventHandler, m_uiHorizontalDown)
    INPUT_HANDLERS(RegisterUIHorizontalUpEventHandler, UnRegisterUIHorizontalUpEventHandler, m_uiHorizontalUp)
    INPUT_HANDLERS(RegisterUIVerticalEventHandler, UnRegisterUIVerticalEventHandler, m_uiVertical)

    /// What a button that is held does. Any of the three may be left out.
    struct HoldHandlers {
        std::function<void()> down;
        /// Every frame, the first included.
        std::function<void()> pressed;
        std::function<void()> up;
    };
    void RegisterRestartEvents(Owner owner, HoldHandlers handlers) { m_restart.Add(owner, std::move(handlers)); }
    void UnregisterRestartEvents(Owner owner) { m_restart.Remove(owner); }
    void RegisterSkipEvents(Owner owner, HoldHandlers handlers) { m_skip.Add(owner, std::move(handlers)); }
    void UnregisterSkipEvents(Owner owner) { m_skip.Remove(owner); }
    /// Only `down` and `up` are called.
    void RegisterTouchEvents(Owner owner, HoldHandlers handlers) { m_touch.Add(owner, std::move(handlers)); }
    void UnRegisterTouchEvents(Owner owner) { m_touch.Remove(owner); }

    /// Escape runs only the handler that was registered last.
    void RegisterBackButtonHandler(Owner owner, std::function<void()> handler);
    void RemoveBackButtonHandler(Owner owner);

    void SetButtonsInteractable(ButtonBlockerType blocker, bool state);
    bool ButtonsInteractable() const;

    /// Forgets the tracked touches without telling anyone.
    void SetJoyStickMap(JoyStickMap map);
    JoyStickMap LastActiveMap() const { return m_lastActiveMap; }
    void SetAllMapsEnabled(bool enable);

    tarnwick::InputMode InputMode() const { return m_inputMode; }
    void SetInputMode(tarnwick::InputMode mode) { m_inputMode = mode; }
    /// Without a manager the mode is touch.
    static bool IsController();
    static bool IsTouchMode() { return !IsController(); }
    static bool IsInitialized() { return static_cast<bool>(Find()); }

    /// While paused, only the menus get input.
    bool Paused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    void ForceStopInput(bool stop) { m_forceStop = stop; }
    bool IsMenuInputAllowed(MenuInputType type = MenuInputType::Default) const;
    bool IsTracked(int fingerId) const { return m_touches.contains(fingerId); }

    static constexpr bool IfSiriRemote() { return false; }
    static constexpr bool IsJoyStickInputEnabled() { return true; }

    void OnMouseScroll(float amount);
    void OnMoveJoystick(Vec2 stick);

private:
    template <class Touches>
    struct InputHandler {
        bool disabled = false;
        Event<Touches, bool> handler;
    };
    /// In the order in which the types were first registered.
    template <class Touches>
    using Registry = OrderedMap<HandlerType, std::shared_ptr<InputHandler<Touches>>>;

    struct HoldEvents {
        void Add(Owner owner, HoldHandlers handlers);
        void Remove(Owner owner);
        void RaiseFor(std::string_view action) const;

        Event<> down;
        Event<> pressed;
        Event<> up;
    };

    template <class Touches>
    static InputHandler<Touches>& Entry(Registry<Touches>& registry, HandlerType type)
    {
        auto& entry = registry[type];
        entry = entry ? entry : std::make_shared<InputHandler<Touches>>();
        return *entry;
    }

    void Awake() override;
    void Update() override;

    void OnDeviceChanged(const std::string& name, DeviceChange change);
    void ChangeInputMode(tarnwick::InputMode mode);
    void UpdateInputMode();
    void HandleJoyStickUIBack();
    void HandleUINavigation();
    void ResetInput();
    void HandleMouseInput();
    void UpdateTouch(const Touch& report);
    TouchRef Track(const Touch& report);
    void HandleActionButtons();
    void HandleCameraButtons();
    void HandleMenuButtons();
    void HandleKeys();

    OrderedMap<int, TouchRef> m_touches;
    Registry<TouchRef> m_touchHandlers;
    Registry<TouchList> m_multiTouchHandlers;
    std::vector<std::pair<ObjectId, std::function<void()>>> m_backButtonHandlers;
    OrderedMap<ButtonBlockerType, bool> m_buttonBlockers;

    Event<JoyStickMovementInput> m_stickMoved;
    Event<> m_fire;
    Event<> m_fireReleased;
    /// True towards the castle.
    Event<bool> m_panning;
    Event<> m_panEnd;
    Event<JoyStickZoomInput> m_zoom;
    Event<> m_padBack;
    Event<> m_uiCancel;
    Event<MouseScrollInput> m_scrollWheel;
    Event<> m_pauseFocus;
    Event<> m_downFocus;
    Event<> m_center;
    Event<float> m_uiHorizontal;
    Event<> m_uiHorizontalDown;
    Event<> m_uiHorizontalUp;
    Event<float> m_uiVertical;
    HoldEvents m_restart;
    HoldEvents m_skip;
    HoldEvents m_touch;

    tarnwick::InputMode m_inputMode = tarnwick::InputMode::Touch;
    JoyStickMap m_lastActiveMap = JoyStickMap::UI;
    bool m_uiHorizontalHeld = false;
    bool m_paused = false;
    bool m_forceStop = false;
};

#undef INPUT_HANDLERS

} // namespace tarnwick
