/*
 * Rolls the credits upwards in an endless loop, with a copy hung below the original to fill the
 * gap as it leaves. Update moves the roll unless a pause is running or the view is being dragged;
 * the pointer and the controller restart that pause and leave the movement to the scroll view's
 * velocity. What Init registers and shows, Close unregisters and closes.
 */
#include "menus/settings/CreditsPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/BackPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(CreditsPopup);

namespace {

constexpr float ControllerScrollSpeed = 500.0f;
constexpr float WheelThresholdSq = 0.4f;

bool IsPointerScrolling()
{
    const Vec2 wheel = Input::MouseScroll();
    // The wheel's squared length is compared, so the threshold of 0.4 stands for a length of about
    // 0.63.
    return Input::Get(MouseButton::Left).held || glm::dot(wheel, wheel) > WheelThresholdSq || !Input::Touches().empty();
}

} // namespace

void CreditsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_scroller", m_scroller);
    fields.Add("m_scrollView", m_scrollView);
    fields.Add("m_versionText", m_versionText);
    fields.Add("m_scrollSpeed", m_scrollSpeed);
    fields.Add("m_autoScrollingPauseTime", m_autoScrollingPauseTime);
    fields.Add("m_maxScrollingSpeed", m_maxScrollingSpeed);
    fields.Method("ManuallyScrolling", this, &CreditsPopup::ManuallyScrolling);
}

void CreditsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    InputManager::Instance()->RegisterUIVerticalEventHandler(this, &CreditsPopup::SlingShotMovement);

    const std::function<void()> close = Guarded(this, [this] { Close(); });
    m_backPopup = PopupHost::Show<BackPopup>(close);
    EventSystemManager::SetButtonActiveForGamePad(m_backPopup->ButtonReference());
    m_backPopup->SetButtonNavigationType(NavigationMode::Explicit);

    m_versionText->SetTextWithoutLocalizing(fmt::format("v. {}", Application::Version()));
    const Ref<RectTransform> roll = RectTransform::Of(m_scroller);
    const Ref<RectTransform> copy = RectTransform::Of(Instantiate(m_scroller, roll));
    // The copy is a child of the roll, one roll's height below it, so it moves along without any
    // code of its own.
    copy->SetAnchoredPosition({roll->AnchoredPosition().x, -roll->Size().y});
}

void CreditsPopup::Close()
{
    InputManager::Instance()->UnRegisterUIVerticalEventHandler(this, &CreditsPopup::SlingShotMovement);
    Popup::Close();
    if (m_backPopup) {
        m_backPopup->Close();
    }
}

void CreditsPopup::Update()
{
    if (m_autoScrollingPauseTimeCounter > 0.0f) {
        m_autoScrollingPauseTimeCounter -= Time::DeltaTime();
    } else if (!m_scrollView->IsDragging()) {
        Advance(m_scrollSpeed * Time::DeltaTime());
    }
}

void CreditsPopup::Advance(float distance)
{
    const Ref<RectTransform> roll = RectTransform::Of(m_scroller);
    const Vec2 position = roll->AnchoredPosition();
    // After one full height the copy stands where the roll began, so the jump back is not seen:
    // with a height of 3000, 2990 + 20 becomes 10.
    roll->SetAnchoredPosition({position.x, Repeat(position.y + distance, roll->Size().y)});
}

void CreditsPopup::ManuallyScrolling(Vec2)
{
    // Without this test, movement that no pointer caused would restart the pause too.
    if (IsPointerScrolling()) {
        m_autoScrollingPauseTimeCounter = m_autoScrollingPauseTime;
    }
    m_scrollView->SetVelocity({0.0f, Clamp(m_scrollView->Velocity().y, -m_maxScrollingSpeed, m_maxScrollingSpeed)});
    // Adds no distance, but brings a position that has run past the roll's height back into range.
    Advance(0.0f);
}

void CreditsPopup::SlingShotMovement(float value)
{
    m_autoScrollingPauseTimeCounter = m_autoScrollingPauseTime;
    // A positive value sends the roll back down, against its own direction.
    m_scrollView->SetVelocity({0.0f, -ControllerScrollSpeed * value});
}

} // namespace tarnwick
