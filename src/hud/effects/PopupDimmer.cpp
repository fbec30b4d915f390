/*
 * Fades a CanvasGroup on aiming and shot events and keeps its input flags in step with its alpha.
 * OnEnable shows the panel and subscribes; OnDisable hides it and unsubscribes. Both fades finish
 * the running one first, so two never compete for the alpha. While m_keepHidden is set, FadeIn
 * does nothing.
 */
#include "hud/effects/PopupDimmer.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace tarnwick {

REGISTER_COMPONENT(PopupDimmer);

void PopupDimmer::Describe(Fields& fields)
{
    fields.Add("m_group", m_group);
    fields.Add("m_fadeInTime", m_fadeInTime);
    fields.Add("m_fadeOutTime", m_fadeOutTime);
}

void PopupDimmer::Awake()
{
    // Remembered before a fade changes it, so that a panel that let touches through does not start
    // to block them.
    m_initialBlocksRaycasts = m_group->BlocksRaycasts();
}

void PopupDimmer::OnEnable()
{
    using namespace GameEvents;
    Reset(1.0f);
    const auto listen = [this](auto& event, auto handler) {
        event.Add(this, handler);
        // Kept so that OnDisable can unsubscribe without repeating the list of events.
        m_sources.push_back(&event);
    };
    listen(GamePlay::SlingshotAiming, [this] {
        m_keepHidden = true;
        FadeOut();
    });
    listen(GamePlay::SlingshotCancel, [this] {
        // Cleared first, or FadeIn would return at once.
        m_keepHidden = false;
        FadeIn();
    });
    // A launch lifts the ban but leaves the panel hidden; a later event, such as the collision,
    // brings it back.
    listen(GamePlay::BirdLaunched, [this] { m_keepHidden = false; });
    listen(GamePlay::BirdCollided, &PopupDimmer::FadeIn);
    for (Event<>* began :
        {&GamePlay::DadaruRavudeBirdAimingBegan, &GamePlay::HammerAimingBegan, &Zephrok::SkarraAimingBegan}) {
        listen(*began, &PopupDimmer::FadeOut);
    }
    for (Event<>* ended : {&GamePlay::DadaruRavudeBirdAimingEnded, &GamePlay::BirdSpecialActivated,
             &GamePlay::HammerAimingEnded, &Zephrok::SkarraAimingEnded}) {
        listen(*ended, &PopupDimmer::FadeIn);
    }
}

void PopupDimmer::OnDisable()
{
    if (m_group) {
        Reset(0.0f);
    }
    for (EventBase* source : std::exchange(m_sources, {})) {
        source->RemoveAll(this);
    }
}

void PopupDimmer::Reset(std::optional<float> alpha)
{
    // Running the completion matters: a fade-out cut short still turns input off, and a fade-in
    // cut short still raises OnFadeIn.
    m_currentTween.Cancel(Completion::Run);
    if (alpha) {
        m_group->SetAlpha(*alpha);
        m_group->SetInteractable(*alpha != 0.0f);
        m_group->SetBlocksRaycasts(*alpha != 0.0f && m_initialBlocksRaycasts);
    }
}

void PopupDimmer::FadeOut()
{
    Reset({});
    m_currentTween = Tweens::Alpha(m_group, 0.0f, m_fadeOutTime).SetEase(Ease::InOutCubic).OnComplete(this, [this] {
        m_group->SetInteractable(false);
        m_group->SetBlocksRaycasts(false);
    });
    OnFadeOut.Raise();
}

void PopupDimmer::FadeIn()
{
    if (m_keepHidden) {
        return;
    }
    Reset({});
    // Touches are blocked again from the start of the fade, while the controls react only at its
    // end.
    m_group->SetBlocksRaycasts(m_initialBlocksRaycasts);
    m_currentTween = Tweens::Alpha(m_group, 1.0f, m_fadeInTime).SetEase(Ease::InOutCubic).OnComplete(this, [this] {
        m_group->SetInteractable(true);
        OnFadeIn.Raise();
    });
}

} // namespace tarnwick
