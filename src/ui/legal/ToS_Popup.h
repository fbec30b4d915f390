#pragma once

#include "ui/popups/Popup.h"

#include <array>

namespace tarnwick {

class LayoutGroup;
class ScrollRect;
class TextLabel;

/// The terms and the privacy policy, which scroll by themselves until the player takes over.
class ToS_Popup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void SetTosText();
    void UpdateLocaleText() { SetTosText(); }
    void ManuallyScrolling(Vec2 value);
    /// The controller's vertical axis.
    void SlingShotMovement(float value);

    /// The two texts that the terms are shown in: they are cut at the first line break after the middle character.
    static std::array<std::string, 2> HalvesOf(std::string_view terms);

private:
    void OnStart() override;

    void ShowInHalves(const std::string& terms);
    void ShowInParagraphs(const std::string& text);
    Routine ScrollAutomatically();

    Ref<RectTransform> m_scroller;
    Ref<ScrollRect> m_scrollView;
    Ref<TextLabel> m_tos1;
    Ref<TextLabel> m_tos2;
    Ref<TextLabel> m_tos1_ar;
    Ref<TextLabel> m_privacy;
    Ref<LayoutGroup> m_layout;
    float m_scrollSpeed = 80.0f;
    float m_controllerScrollSpeed = 80.0f;
    float m_autoScrollingPauseTime = 1.0f;

    float m_pauseLeft = 0.0f;
    std::vector<Ref<TextLabel>> m_paragraphs;
};

} // namespace tarnwick
