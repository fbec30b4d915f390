#pragma once

#include "platform/core/Event.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// A switch of the sound settings, which shows one of two pictures.
class SoundToggleButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    /// Shows the picture for the stored setting.
    void UpdateImages();

protected:
    void Start() override;

    virtual bool IsOn() const = 0;
    /// Changes the setting and announces it.
    virtual void Toggle() = 0;

private:
    Ref<GameObject> soundOffImageObj;
    Ref<GameObject> soundOnImageObj;
};

/// Gives each class of switch an event of its own for when it gets the focus.
template <class Self>
class SoundChannelButton : public SoundToggleButton {
public:
    static inline Event<> OnButtonSelected;

    void OnSelect() override
    {
        SoundToggleButton::OnSelect();
        OnButtonSelected.Raise();
    }
};

class ToggleAudioButton final : public SoundChannelButton<ToggleAudioButton> {
public:
    static inline Event<> MusicStateChanged;

private:
    bool IsOn() const override;
    void Toggle() override;
};

class ToggleSfxButton final : public SoundChannelButton<ToggleSfxButton> {
public:
    static inline Event<> SfxStateChanged;

private:
    bool IsOn() const override;
    void Toggle() override;
};

class ToggleVoiceButton final : public SoundChannelButton<ToggleVoiceButton> {
public:
    static inline Event<> VoiceStateChanged;

private:
    bool IsOn() const override;
    void Toggle() override;
};

class ToggleAmbienceButton final : public SoundChannelButton<ToggleAmbienceButton> {
public:
    static inline Event<> AmbienceStateChanged;

private:
    bool IsOn() const override;
    void Toggle() override;
};

/// Shows "off" while every channel is silent.
class MuteAllButton final : public SoundToggleButton {
public:
    static inline Event<> MuteAllPressed;

private:
    bool IsOn() const override;
    void Toggle() override;
};

} // namespace tarnwick
