/*
 * Keeps four sliders and the sound channels in step in both directions. Slider changes go through
 * SetVolume to a channel, while events from the switches make UpdateSliders copy the channels'
 * volumes back. On a controller the focus rests on a switch, and horizontal presses become delayed
 * steps of the slider in the same row. Init takes a snapshot of the settings, which Close compares
 * with the final ones for analytics.
 */
#include "menus/settings/SoundSettingsPopup.h"

#include "audio/handlers/StateAudioHandler.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "server/analytics/Analytics.h"
#include "ui/buttons/SoundToggleButtons.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

#include <array>

namespace tarnwick {

REGISTER_COMPONENT(SoundSettingsPopup);

namespace {

/// Long enough for a diagonal push to move the focus first, in real seconds.
constexpr float StepDelay = 0.1f;

/// In the order of the rows.
constexpr std::array Channels{
    &StateAudioHandler::Music, &StateAudioHandler::Sfx, &StateAudioHandler::Voice, &StateAudioHandler::Ambience};

// Built in a fixed order, since the comparison at closing goes pair by pair. The mute state is
// written as 1 or 0 to fit in with the volumes.
Analytics::Volumes CurrentSettings()
{
    const auto volume = [](const SoundChannel& channel) { return static_cast<float>(channel.Volume()); };
    return {{"muteAllToggled", StateAudioHandler::AllMuted() ? 1.0f : 0.0f},
        {"audioVolume", volume(StateAudioHandler::Music)}, {"sfxVolume", volume(StateAudioHandler::Sfx)},
        {"voiceVolume", volume(StateAudioHandler::Voice)}, {"ambienceVolume", volume(StateAudioHandler::Ambience)}};
}

void SetVolume(const SoundChannel& channel, float value)
{
    channel.SetOn(value != 0.0f);
    if (!channel.IsOn()) {
        channel.SetUnmuteVolume(1);
    }
    const float volume = Clamp(value, 0.0f, static_cast<float>(StateAudioHandler::MaxVolume));
    // The stored volume drops the fraction while the applied one keeps it: within the maximum, 3.7
    // is stored as 3 and applied as 3.7.
    channel.StoreVolume(static_cast<int>(volume));
    channel.ApplyVolume(volume);
    SoundSettingsPopup::OnSoundSlidersChanged.Raise();
}

} // namespace

void SoundSettingsPopup::Row::Describe(Fields& fields)
{
    fields.Add("button", button);
    fields.Add("slider", slider);
    fields.Add("container", container);
}

void SoundSettingsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_muteAllButton", m_muteAllButton);
    fields.Add("m_rows", m_rows);
    fields.Add("m_scrollViewRect", m_scrollViewRect);
    fields.Method("MusicSliderValueChanged", this, &SoundSettingsPopup::MusicSliderValueChanged);
    fields.Method("SfxSliderValueChanged", this, &SoundSettingsPopup::SfxSliderValueChanged);
    fields.Method("VoiceSliderValueChanged", this, &SoundSettingsPopup::VoiceSliderValueChanged);
    fields.Method("AmbienceSliderValueChanged", this, &SoundSettingsPopup::AmbienceSliderValueChanged);
}

void SoundSettingsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    OnSoundSettingsOpened.Raise();
    Analytics::LogSoundSettingsOpened();
    GameEvents::Lobby::InputModeChange.Add(this, &SoundSettingsPopup::InputModeChanged);
    InputManager::Instance()->RegisterUIHorizontalEventHandler(this, &SoundSettingsPopup::UIHorizontalPress);
    // Each event added here needs its counterpart in Close's list, or a closed popup would still
    // be called.
    for (Event<>* changed : {&ToggleAudioButton::MusicStateChanged, &ToggleSfxButton::SfxStateChanged,
             &ToggleVoiceButton::VoiceStateChanged, &ToggleAmbienceButton::AmbienceStateChanged}) {
        changed->Add(this, &SoundSettingsPopup::UpdateSliders);
    }
    for (Event<>* selected : {&ToggleAudioButton::OnButtonSelected, &ToggleSfxButton::OnButtonSelected,
             &ToggleVoiceButton::OnButtonSelected, &ToggleAmbienceButton::OnButtonSelected}) {
        selected->Add(this, &SoundSettingsPopup::OnSliderButtonSelected);
    }
    MuteAllButton::MuteAllPressed.Add(this, &SoundSettingsPopup::OnMuteAllPressed);
    UpdateSliders();
    m_initialSettings = CurrentSettings();
}

void SoundSettingsPopup::OnStart()
{
    Popup::OnStart();
    // Sets the first focus, which happens only for a controller.
    InputModeChanged();
}

void SoundSettingsPopup::Close()
{
    // A second call would log the change and raise the closed event twice.
    if (IsDisappearing()) {
        return;
    }
    TriggerVolumeChangeAnalytics();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    InputManager::Instance()->UnRegisterUIHorizontalEventHandler(this, &SoundSettingsPopup::UIHorizontalPress);
    for (EventBase* event : std::initializer_list<EventBase*>{&ToggleAudioButton::MusicStateChanged,
             &ToggleSfxButton::SfxStateChanged, &ToggleVoiceButton::VoiceStateChanged,
             &ToggleAmbienceButton::AmbienceStateChanged, &ToggleAudioButton::OnButtonSelected,
             &ToggleSfxButton::OnButtonSelected, &ToggleVoiceButton::OnButtonSelected,
             &ToggleAmbienceButton::OnButtonSelected, &MuteAllButton::MuteAllPressed}) {
        event->RemoveAll(this);
    }
    Popup::Close();
    OnSoundSettingsClosed.Raise();
}

void SoundSettingsPopup::MusicSliderValueChanged(float value)
{
    SetVolume(StateAudioHandler::Music, value);
}

void SoundSettingsPopup::SfxSliderValueChanged(float value)
{
    SetVolume(StateAudioHandler::Sfx, value);
}

void SoundSettingsPopup::VoiceSliderValueChanged(float value)
{
    SetVolume(StateAudioHandler::Voice, value);
}

void SoundSettingsPopup::AmbienceSliderValueChanged(float value)
{
    SetVolume(StateAudioHandler::Ambience, value);
}

void SoundSettingsPopup::UpdateSliders()
{
    for (std::size_t i = 0; i < Channels.size(); ++i) {
        // Setting without notice keeps the copy from returning as a slider change, which for a
        // channel at 0 would put its unmute volume to 1. Rows and channels are matched by index,
        // and at() throws when there are fewer than four rows.
        m_rows.at(i).slider->SetValueWithoutNotify(static_cast<float>(Channels[i]->Volume()));
    }
}

void SoundSettingsPopup::OnMuteAllPressed()
{
    UpdateSliders();
    // Stays set from the first press on, but counts only if the settings differ at closing.
    m_muteAllPressed = true;
}

const SoundSettingsPopup::Row* SoundSettingsPopup::SelectedRow() const
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    const auto row = std::ranges::find(m_rows, selected, [](const Row& each) { return each.button->GetGameObject(); });
    // Points into m_rows, so it must not be kept across a change of that list.
    return row == m_rows.end() ? nullptr : &*row;
}

void SoundSettingsPopup::OnSliderButtonSelected()
{
    m_lastSelected = Time::UnscaledTime();
    if (const Row* row = SelectedRow(); row != nullptr && InputManager::IsController()) {
        ScrollToSlider(row->container);
    }
}

void SoundSettingsPopup::ScrollToSlider(Ref<RectTransform> container)
{
    m_scrollViewRect->Reveal(*container);
}

void SoundSettingsPopup::UIHorizontalPress(float value)
{
    // Presses sooner than 0.18 seconds after the last accepted one are dropped. Reported in every
    // frame at 60 frames a second, a held press is accepted every eleventh frame; the initial
    // minus infinity lets the first one through.
    if (InputManager::IsController() && Time::UnscaledTime() - m_lastMoved >= MinMoveTime) {
        m_lastMoved = Time::UnscaledTime();
        // The sign makes a light push count as much as a full one: 0.3 becomes 1.
        StartRoutine(StepSelectedSlider(glm::sign(value)));
    }
}

Routine SoundSettingsPopup::StepSelectedSlider(float direction)
{
    co_await RealSeconds(StepDelay);
    // Looked up after the wait, so that a push which also moved the focus is noticed. Pressed at
    // 10.00 with the focus moving at 10.05, the check at 10.10 finds an age of 0.05, below 0.3,
    // and the slider stays put.
    const Row* row = SelectedRow();
    if (row != nullptr && Time::UnscaledTime() - m_lastSelected >= MinSelectTime) {
        row->slider->SetValue(row->slider->Value() + direction);
    }
}

void SoundSettingsPopup::InputModeChanged()
{
    // A popup above this one keeps the focus.
    if (PopupHost::TopmostPopup().As<SoundSettingsPopup>() && InputManager::IsController()) {
        EventSystemManager::SetButtonActiveForGamePad(m_muteAllButton);
    }
}

void SoundSettingsPopup::TriggerVolumeChangeAnalytics() const
{
    const Analytics::Volumes current = CurrentSettings();
    // Only the two ends count: a volume moved from 5 to 8 and back logs nothing.
    if (!std::ranges::equal(current, m_initialSettings)) {
        Analytics::LogSoundSettingsChanged(m_initialSettings, current, m_muteAllPressed);
    }
}

} // namespace tarnwick
