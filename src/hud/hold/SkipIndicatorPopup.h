/*
 * Declares the popup that skips after a full hold; the down, pressed and up handlers share the
 * ring and the two flags below.
 */
#pragma once

#include "hud/hold/HoldRing.h"
#include "ui/popups/Popup.h"
#include "view/input/TouchInput.h"

namespace tarnwick {

/// Hold to skip a cut scene. Its content is the `std::function<void()>` that skips.
class SkipIndicatorPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void OnSkipButtonDown();
    void OnSkipButtonPressed();
    void OnSkipButtonUp();
    float RestartPercentage() const { return m_ring.Percentage(); }
    void PlayReverseAnimation() { m_ring.PlayReverseAnimation(); }

private:
    void OnDestroy() override;
    void HandleTouchInput(std::shared_ptr<TouchInput> touch, bool disabled);
    Routine WaitAndHideSkipMessage();

    HoldRing m_ring;
    Ref<GameObject> message;
    // Seconds between letting go and the message disappearing.
    float messageTimeToFade = 0.5f;

    std::function<void()> m_onSkipAction;
    // Kept so that a new press can stop the hide that the last release began.
    RoutineHandle m_disableMessageRoutine;
    // Stays true once the ring has filled.
    bool m_shouldSkip = false;
    bool m_isDown = false;
};

} // namespace tarnwick
