#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class BackPopup;
class Image;
class LocalizedRichTextText;
class ScrollRect;

/// A roll without an end: a copy of the credits follows them. It rolls by itself unless the player scrolls.
class CreditsPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void ManuallyScrolling(Vec2 position);
    /// The controller's vertical axis.
    void SlingShotMovement(float value);

private:
    void Update() override;
    /// Moves the roll up, and keeps it within one length of its start.
    void Advance(float distance);

    Ref<Image> m_scroller;
    Ref<ScrollRect> m_scrollView;
    Ref<LocalizedRichTextText> m_versionText;
    /// Canvas units a second.
    float m_scrollSpeed = 80.0f;
    /// Seconds after a hand scroll before the roll goes on by itself.
    float m_autoScrollingPauseTime = 1.0f;
    /// Canvas units a second, for a hand scroll.
    float m_maxScrollingSpeed = 5000.0f;

    Ref<BackPopup> m_backPopup;
    float m_autoScrollingPauseTimeCounter = 0.0f;
};

} // namespace tarnwick
