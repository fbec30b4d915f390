/*
 * Describes game situations as small structs over one base, so a single posting call can take them
 * all. The base carries the scene object concerned and a mapped event name; the derived types add
 * what a handler needs to choose a sound. Some add nothing, and there the type itself is the
 * message.
 */
#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class GameObject;
struct AudioThemeDefinition;
// Declared without its values, which is enough to store it by value since a scoped enum defaults
// to int.
enum class SlingModel;

/// A game situation that a handler turns into sounds. `IAudioWrapper::PostEventArgs` delivers it.
struct AudioEventArgs {
    explicit AudioEventArgs(Ref<GameObject> source = {})
        : SourceSceneObject(source)
    {
    }
    // Makes the base polymorphic, so a handler that gets a base reference can find the real type
    // with dynamic_cast.
    virtual ~AudioEventArgs() = default;

    Ref<GameObject> SourceSceneObject;
    // Left empty by every constructor here, and separate from the EventName that some derived
    // types add.
    std::string MappedEventName;
};

struct PopupEventAudioEventArgs : AudioEventArgs {
    PopupEventAudioEventArgs(bool onOpen, std::string popupName, Ref<GameObject> source = {})
        : AudioEventArgs(source)
        , OnOpen(onOpen)
        , PopupName(std::move(popupName))
    {
    }

    bool OnOpen;
    /// The name of the popup's scene object.
    std::string PopupName;
};

struct SlingshotEventAudioEventArgs : AudioEventArgs {
    SlingshotEventAudioEventArgs(std::string eventName, SlingModel model, Ref<GameObject> source)
        : AudioEventArgs(source)
        , EventName(std::move(eventName))
        , SlingshotModel(model)
    {
    }

    std::string EventName;
    SlingModel SlingshotModel;
};

enum class UiButtonSoundTag { Undefined, GeneralSelect, GeneralBack, SettingsButton };

/// Posted under the name "ButtonAudioEvent".
struct ButtonAudioEventArgs : AudioEventArgs {
    explicit ButtonAudioEventArgs(UiButtonSoundTag buttonSound, Ref<GameObject> source = {})
        : AudioEventArgs(source)
        , ButtonSound(buttonSound)
    {
    }

    UiButtonSoundTag ButtonSound;
};

// The source has no default here, so a caller must pass one, even if it is an empty Ref.
struct BirdEventAudioEventArgs : AudioEventArgs {
    BirdEventAudioEventArgs(std::string eventName, std::string birdName, Ref<GameObject> source)
        : AudioEventArgs(source)
        , EventName(std::move(eventName))
        , BirdName(std::move(birdName))
    {
    }

    std::string EventName;
    /// A bird's asset name, or its sound folder.
    std::string BirdName;
};

struct ThemeAudioEventArgs : AudioEventArgs {
    explicit ThemeAudioEventArgs(Asset<AudioThemeDefinition> theme, Ref<GameObject> source = {})
        : AudioEventArgs(source)
        , ThemeDefinition(std::move(theme))
    {
    }

    Asset<AudioThemeDefinition> ThemeDefinition;
};

// These toggles carry no on or off value, so a handler has to know the current state itself. They
// don't inherit the base constructor, so a source can only be assigned after construction.
struct ToggleMuteAllStateEventArgs : AudioEventArgs {};
/// Switches the music.
struct ToggleMuteStateEventArgs : AudioEventArgs {};
struct ToggleSfxMuteStateEventArgs : AudioEventArgs {};
struct ToggleVoiceMuteStateEventArgs : AudioEventArgs {};
struct ToggleAmbienceMuteStateEventArgs : AudioEventArgs {};

} // namespace tarnwick
