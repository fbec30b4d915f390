/*
 * Turns posted events into voices, and drives a sound device with them frame by frame. Post looks
 * the event up in the bank and then starts voices or marks running ones as paused or stopping;
 * nothing reaches the device until Advance. Each Advance sends the present state to the device,
 * moves the voices on, removes those that ended and delivers the notices last. The voices keep
 * time by the frames' seconds and not by the device, so they run, end and notify in silence too.
 * On a loopback device the output is recorded, with an entry for each voice heard or refused.
 */
#include "platform/audio/SoundSystem.h"

#include "platform/Engine.h"
#include "platform/scene/FrameLoop.h"

#include <ranges>

namespace tarnwick {

namespace {

constexpr auto MixerPath = "Audio/Mixer";
// Limits only the start of sounds that do not loop; a loop starts even beyond this count.
constexpr std::size_t MaxVoices = 96;
/// The least distance of the ears from the plane of the game, in world units.
constexpr float MinListenerDepth = 10.0f;
/// At this distance along the plane a sound has half its power.
constexpr float HalfPowerDistance = 80.0f;
/// The device runs a little behind the clock, and must not be cut off.
constexpr float DeviceSlackSeconds = 0.1f;
/// Seconds in which a sound follows a change of the global parameter that mixes it.
constexpr float MixGlideSeconds = 0.15f;

EngineLocal<SoundSystem> soundSystem;
// Set by the first Get; until then the frame hook leaves the system alone.
EngineLocal<bool> isInUse;

// Unscaled time keeps fades, delays and positions at the device's pace when the game's time is
// slowed or stopped.
const FrameHook advanceSound(FramePhase::Effects, [] {
    if (*isInUse) {
        soundSystem->Advance(Time::UnscaledDeltaTime());
    }
});

// "Door*" matches "DoorOpen" and also "Door" itself. An empty pattern matches only an empty name,
// so an action without a "stop" stops no named event.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

// The share of a whole fade that passes in this time: 0.02 s of a 0.08 s fade gives 0.25. A fade
// of no length is done in one step, which also avoids dividing by zero.
float FadeStep(float seconds, float fadeSeconds)
{
    return fadeSeconds > 0.0f ? seconds / fadeSeconds : 1.0f;
}

} // namespace

SoundSystem::SoundSystem()
    : m_bank(SoundBank::Load())
{
    // Without the asset the mixer stays as it is constructed.
    if (Resources::Exists(MixerPath)) {
        m_mixer = *LoadAsset<AudioMixer>(MixerPath);
    }
}

SoundSystem& SoundSystem::Get()
{
    *isInUse = true;
    return *soundSystem;
}

// Only Play needs the receiver; the other commands act on voices that carry the receiver of their
// own posting.
void SoundSystem::Post(std::string_view eventName, SoundCommand command, Ref<GameObject> object, Receiver receiver)
{
    // Raised before the lookup, so listeners also learn of events that the bank does not have.
    Posted.Raise(std::string(eventName), command);
    const SoundEvent* event = m_bank.FindEvent(eventName);
    if (event == nullptr) {
        // The insertion succeeds only the first time, so each unknown name is logged once.
        if (m_unknownEvents.emplace(eventName).second) {
            Log::Warning("There is no sound event \"{}\"", eventName);
        }
    } else if (command == SoundCommand::Play) {
        // All voices of this posting share it: its count of voices tells when the last has ended.
        Play(std::make_shared<Posting>(Posting{event, object, std::move(receiver)}));
    } else {
        Control(command, [&](const Voice& voice) { return IsOn(voice, eventName, object); });
    }
}

// Changes the voices of the newest matching posting, and the loops of older ones. After three
// shots from one object, only the third shot's voices change, while a loop still running from an
// earlier posting follows too.
void SoundSystem::SetParameter(
    std::string_view eventName, std::string_view parameter, float value, Ref<GameObject> object)
{
    std::shared_ptr<Posting> newest;
    // Voices are appended as they start, so the first match from the back belongs to the newest
    // posting.
    for (Voice& voice : std::views::reverse(m_voices)) {
        if (!IsOn(voice, eventName, object) || (newest && voice.posting != newest && !voice.action->loop)) {
            continue;
        }
        newest = newest ? newest : voice.posting;
        if (parameter == PanParameter) {
            // A pan set here replaces the one worked out from the voice's place, and with it the
            // loss over distance.
            voice.pan = value;
        } else if (parameter == VolumeParameter) {
            voice.volume = Clamp01(value);
        } else if (parameter == ForceParameter) {
            // Kept as given; ControlsOf limits what it does to gain and pitch.
            voice.force = value;
        }
    }
}

// Takes effect when a voice next starts: a running one keeps the sound it was given.
void SoundSystem::SetSwitch(std::string_view eventName, std::string_view state, Ref<GameObject> object)
{
    // Dropping the old state first leaves one state for each pair of event and object.
    std::erase_if(
        m_switches, [&](const SwitchState& old) { return old.eventName == eventName && old.object == object; });
    m_switches.push_back({std::string(eventName), object, std::string(state)});
}

// Voices that are mixed by the parameter glide to the new value in AdvanceVoice rather than jump.
void SoundSystem::SetGlobalParameter(std::string_view parameter, float value)
{
    m_globalParameters[std::string(parameter)] = value;
}

// A parameter that was not set counts as 0, so a mix with a `mixValue` of 0 is the one heard at
// first.
float SoundSystem::GlobalParameter(std::string_view parameter) const
{
    const float* value = m_globalParameters.Find(parameter);
    return value != nullptr ? *value : 0.0f;
}

// With a `mixValue` of 1, a parameter of 1.25 gives 0.75 and one of 2 gives 0. An action without a
// parameter is fully heard.
float SoundSystem::MixOf(const SoundAction& action) const
{
    return action.mixParameter.empty()
        ? 1.0f
        : Clamp01(1.0f - std::abs(GlobalParameter(action.mixParameter) - action.mixValue));
}

// Goes by sound, whatever event or object it was posted for. A voice that is already stopping
// takes the new time as well.
void SoundSystem::FadeOut(std::string_view soundName, float seconds)
{
    for (Voice& voice : m_voices) {
        if (voice.sound == m_bank.FindSound(soundName)) {
            StopVoice(voice, seconds, HeardVoice::Ending::Stopped);
        }
    }
}

// Paused voices and those still waiting out their delay count as active; those fading out do not.
bool SoundSystem::IsActive(std::string_view eventName, Ref<GameObject> object) const
{
    return std::ranges::any_of(m_voices, [&](const Voice& voice) { return IsOn(voice, eventName, object); });
}

// Known events count from 1, which leaves 0 to mean an unknown one.
int SoundSystem::EventIndex(std::string_view eventName) const
{
    const SoundEvent* event = m_bank.FindEvent(eventName);
    return event != nullptr ? event->index : 0;
}

void SoundSystem::OpenDevice()
{
    // Lets go of the old device before the new one is opened. Voices still running are started
    // again on the new device by Output, at the position they have reached.
    SetDevice(nullptr);
    SetDevice(AudioDevice::OpenDefault());
    if (!m_device) {
        Log::Warning("There is no sound device, so the game is silent");
    }
}

void SoundSystem::StartRecording()
{
    SetDevice(nullptr);
    SetDevice(AudioDevice::OpenLoopback());
    m_recording.clear();
    // Recording time starts again from zero, so entries and voice records timed against an earlier
    // recording are dropped with it.
    m_framesTaken = 0;
    m_heard.clear();
    for (Voice& voice : m_voices) {
        voice.heard.reset();
    }
    if (!m_device) {
        throw std::runtime_error("The loopback sound device cannot be opened");
    }
}

std::vector<float> SoundSystem::TakeRecording()
{
    // The recording is stereo, so 960 values are 480 frames. Counting the frames handed out keeps
    // RecordingTime running on although the buffer is emptied.
    m_framesTaken += m_recording.size() / 2;
    return std::exchange(m_recording, {});
}

// Times are given from the start of the samples not yet taken, so this has to be called before
// TakeRecording to match what that returns. A voice that began in an earlier stretch has a
// negative start.
std::vector<HeardVoice> SoundSystem::TakeHeardVoices()
{
    std::vector<HeardVoice> heard = std::exchange(m_heard, {});
    // A voice still sounding is reported as ending now but keeps its record, so it appears again
    // in the next call.
    for (const Voice& voice : m_voices) {
        if (voice.heard) {
            heard.push_back(*voice.heard);
            heard.back().end = RecordingTime();
        }
    }
    const double taken = static_cast<double>(m_framesTaken) / AudioDevice::LoopbackRate;
    for (HeardVoice& entry : heard) {
        entry.start -= taken;
        entry.end -= taken;
    }
    std::ranges::stable_sort(heard, {}, &HeardVoice::start);
    return heard;
}

void SoundSystem::Advance(float seconds)
{
    m_clock += seconds;
    m_mixer.Advance(seconds);
    // Comes before the voices move on, so that a new voice starts on the device at the position it
    // was posted with, and a faded one gets its last gain of zero before it is removed.
    Output(seconds);
    for (Voice& voice : m_voices) {
        AdvanceVoice(voice, seconds);
    }
    RemoveEndedVoices();
    // The list is taken out first: a receiver may post again, and the notices which that adds wait
    // for the next Advance instead of changing the list being walked.
    for (const std::function<void()>& deliver : std::exchange(m_notices, {})) {
        deliver();
    }
}

bool SoundSystem::IsOn(const Voice& voice, std::string_view eventName, Ref<GameObject> object)
{
    // Compares ids instead of testing the reference, so that a reference to a destroyed object
    // does not come to mean every object.
    const bool onAnyObject = object.Id() == ObjectId();
    return !voice.stopSeconds && voice.posting->event->name == eventName
        && (onAnyObject || voice.posting->object.Id() == object.Id());
}

// Carries out the actions in order, each controlling other events before it starts its own sound.
void SoundSystem::Play(const std::shared_ptr<Posting>& posting)
{
    for (const SoundAction& action : posting->event->actions) {
        const auto controlOthers = [&](SoundCommand command, std::string_view pattern) {
            Control(command, [&](const Voice& voice) {
                const SoundEvent& other = *voice.posting->event;
                // The event itself is left out, so "Music*" can stop all other music without
                // touching this event's own voices.
                return &other != posting->event && MatchesPattern(other.name, pattern)
                    && IsOn(voice, other.name, posting->object);
            });
        };
        controlOthers(SoundCommand::Stop, action.stop);
        controlOthers(SoundCommand::Pause, action.pause);
        controlOthers(SoundCommand::Unpause, action.resume);
        if (!action.play.empty()) {
            StartVoice(action, posting);
        }
    }
    // Nothing was started if the event only controls others, or if each of its sounds was missing
    // or refused.
    Notify(posting, posting->voices > 0 ? SoundNotice::Play : SoundNotice::PlayNotHandled);
}

void SoundSystem::Control(SoundCommand command, const std::function<bool(const Voice&)>& isTarget)
{
    for (Voice& voice : m_voices) {
        if (command == SoundCommand::Ignore || !isTarget(voice)) {
            continue;
        }
        if (command == SoundCommand::Stop) {
            // Each voice fades by its own action's time, not by that of the action that stops it.
            StopVoice(voice, voice.action->fadeOut, HeardVoice::Ending::Stopped);
        } else {
            voice.paused = command == SoundCommand::Pause;
        }
    }
}

// Decides whether the action may start another voice, and may stop its oldest one for that. Voices
// are matched by the action's address in the bank, so the limit is shared by all objects; those
// already fading out do not count.
bool SoundSystem::MakeRoom(const SoundAction& action, Ref<GameObject> object)
{
    Voice* oldest = nullptr;
    int count = 0;
    for (Voice& voice : m_voices) {
        if (voice.action != &action || voice.stopSeconds) {
            continue;
        }
        // A loop already running on this object is resumed instead of doubled, and the new start
        // counts as refused.
        if (action.loop && voice.posting->object.Id() == object.Id()) {
            voice.paused = false;
            return false;
        }
        // The gap holds across objects, but only against voices that are still running and not
        // stopping.
        if (m_clock - voice.postedAt < action.gap) {
            return false;
        }
        // Voices stand in the order they started, so the first one counted is the oldest.
        oldest = count++ == 0 ? &voice : oldest;
    }
    if (count >= action.limit) {
        // With a limit of 4, the fifth start displaces the first. A limit of 0 leaves no oldest
        // voice to displace, and so refuses every start.
        if (action.keepOldest || oldest == nullptr) {
            return false;
        }
        StopVoice(*oldest, action.fadeOut, HeardVoice::Ending::Displaced);
    }
    return action.loop || m_voices.size() < MaxVoices;
}

// A switch state counts only if the action has a sound for it; otherwise `play` is used. If the
// replacement is not in the bank the result is null and nothing starts.
const Sound* SoundSystem::SoundFor(const SoundAction& action, const Posting& posting) const
{
    for (const SwitchState& entry : m_switches) {
        const std::string* replacement = action.switches.Find(entry.state);
        if (replacement != nullptr && entry.eventName == posting.event->name && entry.object == posting.object) {
            return m_bank.FindSound(*replacement);
        }
    }
    return m_bank.FindSound(action.play);
}

const Sound::Take& SoundSystem::PickTake(const Sound& sound)
{
    // Never the same one twice running.
    const auto count = static_cast<int>(sound.takes.size());
    // Needs at least one take, as the remainder below divides by the count; StartVoice checks
    // that.
    int& take = m_lastTakes[&sound];
    // Steps on by less than the full count: from take 2 of 3, a step of 1 or 2 gives 0 or 1. With
    // a single take the remainder is 0 whatever is drawn.
    take = (take + m_random.Range(1, count)) % count;
    return sound.takes[static_cast<std::size_t>(take)];
}

void SoundSystem::StartVoice(const SoundAction& action, const std::shared_ptr<Posting>& posting)
{
    const Sound* sound = SoundFor(action, *posting);
    if (sound == nullptr || sound->takes.empty()) {
        return;
    }
    // Asked before the voice is added, which would otherwise count against its own limit.
    if (!MakeRoom(action, posting->object)) {
        HearRefusal(action, *posting);
        return;
    }
    Voice& voice = m_voices.emplace_back();
    voice.posting = posting;
    voice.action = &action;
    voice.sound = sound;
    voice.take = &PickTake(*sound);
    voice.postedAt = m_clock;
    // A delay is a negative position: 0.2 s starts at -0.2 and the sound begins when 0 is reached.
    voice.position = -action.delay;
    voice.gain = DecibelsToGain(m_random.Range(action.volume.x, action.volume.y));
    voice.pitch = m_random.Range(action.pitch.x, action.pitch.y);
    voice.fade = action.fadeIn > 0.0f ? 0.0f : 1.0f;
    // Takes the present mix at once; only later changes glide.
    voice.mix = MixOf(action);
    if (action.spatial && posting->object) {
        voice.place = posting->object->GetTransform()->Position2D();
    }
    ++posting->voices;
}

void SoundSystem::AdvanceVoice(Voice& voice, float seconds)
{
    const SoundAction& action = *voice.action;
    const Ref<GameObject> object = voice.posting->object;
    // A short sound stays where it was made and outlasts its object; a loop goes with it.
    if (action.loop && object && voice.place) {
        voice.place = object->GetTransform()->Position2D();
    } else if (action.loop && !object && object.Id() != ObjectId() && !voice.stopSeconds) {
        // The object was given but is gone. A loop posted without an object has the empty id and
        // plays on.
        StopVoice(voice, action.fadeOut, HeardVoice::Ending::Stopped);
    }
    if (voice.stopSeconds) {
        // One more frame at no gain, which the device glides to without a click.
        voice.ended = voice.fade <= 0.0f || voice.paused || !voice.started;
        voice.fade = MoveTowards(voice.fade, 0.0f, FadeStep(seconds, *voice.stopSeconds));
    }
    if (voice.paused || voice.ended) {
        return;
    }
    // The exchange lets this happen once for each voice, in the first frame that finds the delay
    // over.
    if (voice.position >= 0.0f && !std::exchange(voice.started, true)) {
        Notify(voice.posting, SoundNotice::VoiceStarted);
    }
    if (voice.started && !voice.stopSeconds) {
        voice.fade = MoveTowards(voice.fade, 1.0f, FadeStep(seconds, action.fadeIn));
    }
    // A change of mix glides, so that one mix takes over from another without a click.
    voice.mix = MoveTowards(voice.mix, MixOf(action), FadeStep(seconds, MixGlideSeconds));
    const float before = voice.position;
    // The delay passes at clock speed, whatever the pitch, and stops at 0: from -0.01, a step of
    // 0.016 gives 0 and not 0.006, so the start of the sound is not skipped.
    voice.position = voice.started ? before + seconds * voice.pitch : std::min(before + seconds, 0.0f);
    for (const float marker : action.markers) {
        // The step's end is left out and its start included, so a marker on the border of two
        // frames is notified once.
        if (before <= marker && marker < voice.position) {
            Notify(voice.posting, SoundNotice::Marker);
        }
    }
    if (action.loop && voice.started) {
        // The position wraps, so a loop does not reach the end below and runs until it is stopped.
        voice.position = Repeat(voice.position, voice.take->seconds);
    }
    voice.ended = voice.position >= voice.take->seconds + DeviceSlackSeconds;
}

AudioDevice::Controls SoundSystem::ControlsOf(const Voice& voice) const
{
    // A force of 1 changes nothing. At 0 the sound has 0.15 of its gain and 1.12 of its pitch; at
    // 2 the limits hold them at 1.4 and 0.92.
    const float forceGain = Clamp(0.15f + 0.85f * voice.force, 0.0f, 1.4f);
    const float forcePitch = Clamp(1.12f - 0.12f * voice.force, 0.92f, 1.12f);
    AudioDevice::Controls controls{
        voice.gain * voice.volume * voice.fade * voice.mix * forceGain * m_mixer.Gain(voice.action->bus),
        voice.pitch * forcePitch, voice.pan.value_or(0.0f), voice.paused};
    if (voice.place && m_listener && !voice.pan) {
        const Vec2 offset = *voice.place - m_listener->Position2D();
        // The least depth keeps the pan from jumping from side to side, and from dividing by zero,
        // when the ears are close to the plane.
        const float depth = std::max(std::abs(m_listener->Position().z), MinListenerDepth);
        if (IsFinite(offset)) {
            // An offset of 80 at a depth of 60 pans by 80 / 100 = 0.8.
            controls.pan = offset.x / std::hypot(offset.x, depth);
            // At 80 units the gain is divided by the root of 2, to about 0.71, which is half the
            // power.
            controls.gain /= std::hypot(1.0f, Length(offset) / HalfPowerDistance);
        }
    }
    return controls;
}

void SoundSystem::Output(float seconds)
{
    if (m_device && !m_device->IsConnected()) {
        Log::Warning("The sound device has gone away, so the game goes on in silence");
        SetDevice(nullptr);
    }
    if (!m_device) {
        return;
    }
    for (Voice& voice : m_voices) {
        const AudioDevice::Controls controls = ControlsOf(voice);
        AudioDevice::Controls heard = controls;
        // Voices outside the solo buses run on unheard, so they are in step when the solo ends;
        // their records keep the gain they would have had.
        heard.gain = IsSoloed(*voice.action) ? controls.gain : 0.0f;
        if (voice.channel != 0) {
            // Also restarts voices midway after a change of device. Without a channel from Start,
            // it is tried again in the next frame.
            m_device->Adjust(voice.channel, heard);
        } else if (voice.position >= 0.0f && voice.position < voice.take->seconds && !voice.stopSeconds) {
            const auto file = Resources::BakedFolder() / SoundBank::BakedFolder / voice.take->file;
            voice.channel = m_device->Start(file, voice.action->loop, voice.position, heard);
            HearStart(voice, controls);
        }
        if (voice.heard) {
            voice.heard->peakGain = std::max(voice.heard->peakGain, controls.gain);
        }
    }
    if (m_device->IsLoopback()) {
        m_unrenderedFrames += static_cast<double>(seconds) * AudioDevice::LoopbackRate;
        // Whole frames are rendered and the rest is carried over: of 735.5 due, 0.5 waits for the
        // next call, so that the recording does not drift from the clock.
        const int frames = FloorToInt(m_unrenderedFrames);
        m_unrenderedFrames -= frames;
        m_device->Render(frames, m_recording);
    } else {
        m_device->Refill();
    }
}

void SoundSystem::RemoveEndedVoices()
{
    for (Voice& voice : m_voices) {
        if (!voice.ended) {
            continue;
        }
        if (voice.heard) {
            voice.heard->end = RecordingTime();
            voice.heard->ending = voice.ending;
            m_heard.push_back(std::move(*voice.heard));
        }
        if (voice.channel != 0) {
            // A channel other than 0 implies a device, since SetDevice clears the channels
            // whenever it changes the device.
            m_device->Release(voice.channel);
        }
        Notify(voice.posting, SoundNotice::VoiceStopped);
        // The last voice of a posting to end also finishes it, after its own notice.
        if (--voice.posting->voices == 0) {
            Notify(voice.posting, SoundNotice::Finished);
        }
    }
    // Keeps the order of the rest, on which MakeRoom and SetParameter rely.
    std::erase_if(m_voices, [](const Voice& voice) { return voice.ended; });
}

void SoundSystem::SetDevice(std::unique_ptr<AudioDevice> device)
{
    for (Voice& voice : m_voices) {
        // Channels belong to the device that gave them, and would mean nothing to the next one.
        voice.channel = 0;
    }
    m_device = std::move(device);
}

// Only marks the voice: AdvanceVoice fades it, and RemoveEndedVoices takes it out. From now on
// IsOn no longer finds it.
void SoundSystem::StopVoice(Voice& voice, float seconds, HeardVoice::Ending ending)
{
    voice.stopSeconds = seconds;
    voice.ending = ending;
}

// With no solo buses set, all are heard.
bool SoundSystem::IsSoloed(const SoundAction& action) const
{
    return m_soloBuses.empty() || std::ranges::find(m_soloBuses, action.bus) != m_soloBuses.end();
}

double SoundSystem::RecordingTime() const
{
    // Includes the frames already taken, so the time does not fall back when the recording is
    // handed out.
    return static_cast<double>(m_framesTaken + m_recording.size() / 2) / AudioDevice::LoopbackRate;
}

void SoundSystem::HearStart(Voice& voice, const AudioDevice::Controls& controls)
{
    if (m_device->IsLoopback() && voice.channel != 0) {
        const std::string& file = voice.take->file;
        // The sound's name is the file's up to its last hyphen: "Wood-2.wav" gives "Wood"; a file
        // without one keeps its whole name. The last value marks a voice that was started midway.
        voice.heard = HeardVoice{voice.posting->event->name, file.substr(0, file.rfind('-')), file, voice.action->bus,
            RecordingTime(), RecordingTime(), controls.gain, controls.pitch, voice.action->loop, voice.position > 0.0f};
    }
}

void SoundSystem::HearRefusal(const SoundAction& action, const Posting& posting)
{
    if (m_device && m_device->IsLoopback()) {
        const double now = RecordingTime();
        // Starts and ends at the same moment, as nothing was heard, and names no file, as no take
        // was picked.
        m_heard.push_back({posting.event->name, action.play, "", action.bus, now, now});
        m_heard.back().ending = HeardVoice::Ending::Refused;
    }
}

void SoundSystem::Notify(const std::shared_ptr<Posting>& posting, SoundNotice notice)
{
    if (posting->receiver) {
        // The notice holds the posting itself, which therefore outlives its last voice until the
        // notice is delivered.
        m_notices.emplace_back([posting, notice] { posting->receiver(notice, posting->event->name, posting->object); });
    }
}

} // namespace tarnwick
