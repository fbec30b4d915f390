/*
 * Switches sound channels on and off and keeps the pictures of all the switches in step. A click
 * runs the subclass's Toggle, which posts an event to AudioWrapper and then raises a static event
 * of its class. Every started switch listens to all five of those events and to the sliders, and
 * repaints itself from StateAudioHandler. No switch holds a copy of the setting.
 */
#include "ui/buttons/SoundToggleButtons.h"

#include "audio/AudioWrapper.h"
#include "audio/handlers/StateAudioHandler.h"
#include "menus/settings/SoundSettingsPopup.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ToggleAudioButton);
REGISTER_COMPONENT(ToggleSfxButton);
REGISTER_COMPONENT(ToggleVoiceButton);
REGISTER_COMPONENT(ToggleAmbienceButton);
REGISTER_COMPONENT(MuteAllButton);

void SoundToggleButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("soundOffImageObj", soundOffImageObj);
    fields.Add("soundOnImageObj", soundOnImageObj);
}

void SoundToggleButton::Start()
{
    ButtonBase::Start();
    // A slider or the button for all channels may change a switch too.
    for (Event<>* changed : {&ToggleAudioButton::MusicStateChanged, &ToggleSfxButton::SfxStateChanged,
             &ToggleVoiceButton::VoiceStateChanged, &ToggleAmbienceButton::AmbienceStateChanged,
             &MuteAllButton::MuteAllPressed}) {
        // The list includes the button's own event, which is how a click repaints the button that
        // was clicked: OnClick itself never calls UpdateImages.
        changed->Add(this, &SoundToggleButton::UpdateImages);
    }
    SoundSettingsPopup::OnSoundSlidersChanged.Add(this, &SoundToggleButton::UpdateImages);
    // Paints the stored setting at once, since no event may come for a long time.
    UpdateImages();
}

void SoundToggleButton::OnClick()
{
    ButtonBase::OnClick();
    Toggle();
}

void SoundToggleButton::UpdateImages()
{
    // Both objects must be set. Exactly one of them is active afterwards.
    soundOffImageObj->SetActive(!IsOn());
    soundOnImageObj->SetActive(IsOn());
}

bool ToggleAudioButton::IsOn() const
{
    return StateAudioHandler::Music.IsOn();
}

void ToggleAudioButton::Toggle()
{
    AudioWrapper::Instance()->PostEventArgs(ToggleMuteStateEventArgs());
    // Raised after the post, because listeners read the state again as soon as they hear of it.
    // The other switches keep the same order.
    MusicStateChanged.Raise();
}

bool ToggleSfxButton::IsOn() const
{
    return StateAudioHandler::Sfx.IsOn();
}

void ToggleSfxButton::Toggle()
{
    AudioWrapper::Instance()->PostEventArgs(ToggleSfxMuteStateEventArgs());
    SfxStateChanged.Raise();
}

bool ToggleVoiceButton::IsOn() const
{
    return StateAudioHandler::Voice.IsOn();
}

void ToggleVoiceButton::Toggle()
{
    AudioWrapper::Instance()->PostEventArgs(ToggleVoiceMuteStateEventArgs());
    VoiceStateChanged.Raise();
}

bool ToggleAmbienceButton::IsOn() const
{
    return StateAudioHandler::Ambience.IsOn();
}

void ToggleAmbienceButton::Toggle()
{
    AudioWrapper::Instance()->PostEventArgs(ToggleAmbienceMuteStateEventArgs());
    AmbienceStateChanged.Raise();
}

bool MuteAllButton::IsOn() const
{
    // One audible channel is enough for "on": with music on and the other channels muted, this
    // still shows the "on" picture.
    return !StateAudioHandler::AllMuted();
}

void MuteAllButton::Toggle()
{
    AudioWrapper::Instance()->PostEventArgs(ToggleMuteAllStateEventArgs());
    MuteAllPressed.Raise();
}

} // namespace tarnwick
