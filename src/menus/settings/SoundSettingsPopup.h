#pragma once

#include "platform/core/OrderedMap.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class MuteAllButton;
class ScrollRect;
class Slider;
class SoundToggleButton;

/// A switch and a slider for each kind of sound. The focus stays on the switches; left and right move their sliders.
class SoundSettingsPopup final : public Popup {
public:
    // In real seconds: between two steps of a slider, and before the first after the focus has arrived.
    static constexpr float MinMoveTime = 0.18f;
    static constexpr float MinSelectTime = 0.3f;

    static inline Event<> OnSoundSettingsOpened;
    static inline Event<> OnSoundSettingsClosed;
    static inline Event<> OnSoundSlidersChanged;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void MusicSliderValueChanged(float value);
    void SfxSliderValueChanged(float value);
    void VoiceSliderValueChanged(float value);
    void AmbienceSliderValueChanged(float value);
    void OnMuteAllPressed();
    void OnSliderButtonSelected();
    void ScrollToSlider(Ref<RectTransform> container);
    void UIHorizontalPress(float value);
    void InputModeChanged();
    void TriggerVolumeChangeAnalytics() const;

private:
    struct Row {
        void Describe(Fields& fields);

        Ref<SoundToggleButton> button;
        Ref<Slider> slider;
        Ref<RectTransform> container;
    };

    void OnStart() override;
    void UpdateSliders();
    /// Null when the focus is on none of the four switches.
    const Row* SelectedRow() const;
    Routine StepSelectedSlider(float direction);

    Ref<MuteAllButton> m_muteAllButton;
    /// Music, effects, voices, ambience.
    std::vector<Row> m_rows;
    Ref<ScrollRect> m_scrollViewRect;

    float m_lastMoved = -Infinity;
    float m_lastSelected = -Infinity;
    OrderedMap<std::string, float> m_initialSettings;
    bool m_muteAllPressed = false;
};

} // namespace tarnwick
