/*
 * Controls which object has the focus, whether input is accepted and whether a pointer is over the
 * interface. The static methods work on the current EventSystem and the InputManager, and most do
 * nothing or give a plain answer when these are absent. The component itself switches off the
 * EventSystem on its own object for a moment after each scene change.
 */
#include "ui/focus/EventSystemManager.h"

#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HitTest.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EventSystemManager);

namespace {

EngineLocal<bool> isLocked;

} // namespace

void EventSystemManager::SetButtonActiveForGamePad(Ref<SceneObject> button)
{
    if (const Ref<EventSystem> events = GetEventSystem()) {
        // A null button clears the selection.
        events->SetSelected(button ? button->GetGameObject() : nullptr);
    }
}

Ref<GameObject> EventSystemManager::CurrentSelectedSceneObject()
{
    const Ref<EventSystem> events = GetEventSystem();
    return events ? events->Selected() : nullptr;
}

Ref<EventSystem> EventSystemManager::GetEventSystem()
{
    return EventSystem::Current();
}

bool EventSystemManager::IsControllerMode()
{
    // False until the InputManager is initialized.
    return InputManager::IsInitialized() && InputManager::IsController();
}

void EventSystemManager::SetStateOfInputModule(bool state)
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetAllMapsEnabled(state);
        // Takes the opposite sense: enabling the maps also lifts the forced stop.
        input->ForceStopInput(!state);
    }
}

void EventSystemManager::ShowBusy(const Ref<GameObject>& spinner, bool busy)
{
    if (spinner) {
        spinner->SetActive(busy);
    }
    SetStateOfInputModule(!busy);
}

bool EventSystemManager::TryLockInputForRealtimeDelay(float delay)
{
    // Sets the flag and reads its old value in one step. A call during a lock returns false and
    // doesn't prolong it: after a lock of 0.5 seconds, a call at 0.3 is refused and input still
    // returns at 0.5.
    if (std::exchange(*isLocked, true)) {
        return false;
    }
    SetStateOfInputModule(false);
    RoutineRunner::DoAfterRealtimeDelay(delay, [] {
        *isLocked = false;
        SetStateOfInputModule(true);
    });
    return true;
}

bool EventSystemManager::IsPointerOverUI(int fingerId, Vec2 position)
{
    const Ref<EventSystem> events = GetEventSystem();
    // A disabled EventSystem or any selected object counts as being over the interface, wherever
    // the pointer is. Without an EventSystem, the hit test alone decides.
    if (events && (!events->Enabled() || events->IsPointerOverUI(fingerId) || events->Selected())) {
        return true;
    }
    return CheckUIObjectsInPosition(position);
}

bool EventSystemManager::IsMouseOverUI(Vec2 position)
{
    return IsPointerOverUI(PointerEventData::MouseId, position);
}

bool EventSystemManager::CheckUIObjectsInPosition(Vec2 position)
{
    return HitTest::Topmost(position) != nullptr;
}

void EventSystemManager::Awake()
{
    SetSingletonName();
    m_eventSystem = GetComponent<EventSystem>();
}

void EventSystemManager::Start()
{
    SceneChangerEventManager::Instance()->RegisterSceneChangeHandler(this, &EventSystemManager::OnSceneChange);
}

void EventSystemManager::OnApplicationPause(bool paused)
{
    if (!paused) {
        // Coming back to the program ends the silence early. The routine that would have enabled
        // the system is stopped, so it must be enabled here.
        m_toggleEventSystemRoutine.Stop();
        m_eventSystem->SetEnabled(true);
    }
}

void EventSystemManager::OnSceneChange()
{
    // Stops the wait of an earlier change, which would otherwise end the new silence too soon.
    m_toggleEventSystemRoutine.Stop();
    m_toggleEventSystemRoutine = StartRoutine(SilenceBriefly());
}

Routine EventSystemManager::SilenceBriefly()
{
    m_eventSystem->SetEnabled(false);
    // Real seconds, so a paused or slowed game clock doesn't hold the interface back.
    co_await RealSeconds(ToggleEventSystemDelay);
    m_eventSystem->SetEnabled(true);
}

} // namespace tarnwick
