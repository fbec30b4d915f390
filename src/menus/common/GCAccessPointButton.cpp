/*
 * Shows the service's access point while the button lives, hides it while the shop is open, and
 * turns the game's input off while the service's screen is up. Activation passes through one
 * delayed call, which the shared switch can keep from being made. A click starts a watch that
 * Update repeats each frame until the service's screen has come and gone.
 */
#include "menus/common/GCAccessPointButton.h"

#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GCAccessPointButton);

namespace {

constexpr float ToggleDelay = 0.5f;
/// The service's own code for a corner of the screen.
constexpr int AccessPointPosition = 3;

struct Switch {
    bool isOn = true;
};
EngineLocal<Switch> shouldBeActive;

void ShowAccessPointIfWanted(bool isActive)
{
    if (GCAccessPointButton::ShouldBeActive()) {
        GCAccessPointButton::SetAccessPointActivation(isActive, false);
    }
}

} // namespace

bool& GCAccessPointButton::ShouldBeActive()
{
    return shouldBeActive->isOn;
}

void GCAccessPointButton::SetAccessPointActivation(bool isActive, bool onDestroy)
{
    if (!Application::IsQuitting()) {
        // The callback captures only the flag, not the button, so it can still run after the
        // button is destroyed.
        RoutineRunner::DoAfterRealtimeDelay(onDestroy ? 0.0f : ToggleDelay, [isActive] {
            CloudKitConnectorProvider::PublicZoneInstance()->AccessPointToggle(isActive, AccessPointPosition);
        });
    }
}

void GCAccessPointButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_highlightImage", m_highlightImage);
}

void GCAccessPointButton::Awake()
{
    ButtonBase::Awake();
    m_highlightImage->SetEnabled(false);
    // Leaving here also skips the shop handlers, so an unwanted button never asks for the access
    // point.
    if (!ShouldBeActive()) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetAccessPointActivation(true, false);
    GameEvents::Shop::ShopOpen.Add(this, [] { ShowAccessPointIfWanted(false); });
    GameEvents::Shop::ShopClosed.Add(this, [] { ShowAccessPointIfWanted(true); });
}

void GCAccessPointButton::OnClick()
{
    CloudKitConnectorProvider::PublicZoneInstance()->TriggerAccessPoint();
    // The screen may take some frames to appear. Until then both states are false and the watch
    // goes on.
    m_lastIsPresenting = false;
    m_CheckWhenOpen = true;
}

void GCAccessPointButton::Update()
{
    if (m_CheckWhenOpen) {
        WatchServiceScreen();
    }
    m_highlightImage->SetEnabled(EventSystemManager::CurrentSelectedSceneObject() == GetGameObject());
}

void GCAccessPointButton::WatchServiceScreen()
{
    const bool isPresenting = CloudKitConnectorProvider::PublicZoneInstance()->IsPresentingGameCenter();
    // Only a change acts: false to true turns input off and keeps watching, true to false turns it
    // on again and ends the watch.
    if (std::exchange(m_lastIsPresenting, isPresenting) != isPresenting) {
        EventSystemManager::SetStateOfInputModule(!isPresenting);
        m_CheckWhenOpen = isPresenting;
    }
}

void GCAccessPointButton::OnDestroy()
{
    ButtonBase::OnDestroy();
    if (ShouldBeActive()) {
        SetAccessPointActivation(false, true);
    }
}

} // namespace tarnwick
