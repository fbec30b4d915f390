#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

class EventSystem;
class GameObject;

/// The game's one access to the controller's focus, to switching input off, and to whether a pointer is over the UI.
class EventSystemManager final : public Singleton<EventSystemManager> {
public:
    /// Seconds for which the UI is deaf after a scene load.
    static constexpr float ToggleEventSystemDelay = 0.1f;

    /// Gives the focus to a control, given as its object or as any of its components; empty clears the focus.
    static void SetButtonActiveForGamePad(Ref<SceneObject> button);
    static Ref<GameObject> CurrentSelectedSceneObject();
    static Ref<EventSystem> GetEventSystem();
    /// Whether the player steers with a controller or the keys; false where there is no input manager.
    static bool IsControllerMode();

    /// Switches all input on or off.
    static void SetStateOfInputModule(bool state);
    /// Shows the spinner and switches all input off while busy, or the reverse. A missing spinner is passed over.
    static void ShowBusy(const Ref<GameObject>& spinner, bool busy);
    /// Switches all input off for that many real seconds. False while an earlier lock holds: drop the click.
    static bool TryLockInputForRealtimeDelay(float delay);

    /// Whether the level should ignore a pointer at that screen position.
    static bool IsPointerOverUI(int fingerId, Vec2 position);
    static bool IsMouseOverUI(Vec2 position);
    static bool CheckUIObjectsInPosition(Vec2 position);

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnSceneChange();
    Routine SilenceBriefly();

    Ref<EventSystem> m_eventSystem;
    RoutineHandle m_toggleEventSystemRoutine;
};

} // namespace tarnwick
