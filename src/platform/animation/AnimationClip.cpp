/*
 * Reads an animation clip from JSON. The document's plain fields come first, because the tracks
 * need its length and its default easing. Each member of "tracks" then becomes a track, whose name
 * is taken apart from right to left and whose keys may come in one of three forms. Keys and events
 * end up sorted by time.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Fields.h"

namespace tarnwick {

namespace {

using Track = AnimationClip::Track;

struct ClipDocument {
    void Describe(Fields& fields)
    {
        fields.Add("length", length);
        fields.Add("loop", loop);
        fields.Add("ease", ease);
        fields.Add("tracks", tracks);
        fields.Add("events", events);
    }

    // Left empty if it is not given, so that the clip can end at its last key or event instead.
    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::Linear;
    Json tracks;
    Json events;
};

/// Cuts off what follows the last `separator`, and returns it.
std::string CutSuffix(std::string& text, char separator)
{
    const std::size_t at = text.rfind(separator);
    if (at == std::string::npos) {
        return {};
    }
    std::string suffix = text.substr(at + 1);
    text.resize(at);
    return suffix;
}

int AxisOf(std::string_view name)
{
    // The remainder of 4 gives colours and vectors the same axes: "b" is found at 6 and becomes 2,
    // like "z". Longer names are not searched for, as "xy" would match too.
    const std::size_t at = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
    return at == std::string_view::npos ? Track::WholeField : static_cast<int>(at % 4);
}

/// Reads "Path/To/Object:Component.field.axis", with a "+" or a "*" after it for a relative track.
Track ParseTrackName(const std::string& name)
{
    Track track;
    track.name = name;
    std::string rest = name;
    if (rest.ends_with('+') || rest.ends_with('*')) {
        track.mode = rest.back() == '+' ? Track::Mode::Add : Track::Mode::Multiply;
        rest.pop_back();
    }
    // "Arm/Hand:Transform.position.x+" yields the mode Add, axis 0, field "position", component
    // "Transform" and path "Arm/Hand". The last part is first taken for the field; if it turns out
    // to be an axis, the part before it is the field.
    track.field = CutSuffix(rest, '.');
    track.axis = AxisOf(track.field);
    if (track.axis != Track::WholeField) {
        track.field = CutSuffix(rest, '.');
    }
    if (track.field.empty()) {
        throw ContentError("a track is named \"Object.field\", or \".field\" for the animated object itself");
    }
    track.componentType = CutSuffix(rest, ':');
    track.objectPath = rest;
    return track;
}

/// Frames of a number are points on the way; frames of a picture or a switch each last an equal share.
void SpreadFrames(Track& track, const Json& frames, const ClipDocument& document)
{
    if (!document.length) {
        throw ContentError("\"frames\" needs the clip's \"length\"");
    }
    const Json& first = frames.At(0);
    const bool isHeld = first.IsBool() || (first.IsString() && !first.AsString().starts_with('#'));
    // For a length of 2, five numbers lie 0.5 apart and end at 2, while five held frames lie 0.4
    // apart and start the last one at 1.6. The lower bound of 1 avoids a division by zero for a
    // single number.
    const auto steps = static_cast<float>(std::max<std::size_t>(frames.Size() - (isHeld ? 0 : 1), 1));
    for (const Json& frame : frames.Items()) {
        track.keys.push_back({*document.length * static_cast<float>(track.keys.size()) / steps, frame, document.ease});
    }
}

Track ReadTrack(const std::string& name, const Json& keys, const ClipDocument& document)
{
    Track track = ParseTrackName(name);
    if (keys.IsObject()) {
        SpreadFrames(track, keys.At("frames"), document);
    } else if (keys.Size() == 0 || !keys.At(0).IsArray()) {
        // A plain value, such as 3 or [1, 2], holds for the whole clip. Only a list that starts
        // with another list is read as keys.
        track.keys.push_back({0.0f, keys});
    } else {
        for (const Json& key : keys.Items()) {
            track.keys.push_back(
                {key.At(0).AsFloat(), key.At(1), key.Size() > 2 ? FromJson<Ease>(key.At(2)) : document.ease});
        }
    }
    // Stable, so keys at the same time keep their written order.
    std::ranges::stable_sort(track.keys, {}, &AnimationClip::Key::time);
    return track;
}

} // namespace

AnimationClip AnimationClip::FromJson(const Json& json)
{
    const auto document = tarnwick::FromJson<ClipDocument>(json);
    AnimationClip clip;
    clip.loop = document.loop;
    for (const Json::Member& member : document.tracks.Members()) {
        ReadAt(member.first, [&] { clip.tracks.push_back(ReadTrack(member.first, member.second, document)); });
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
    for (const Json& event : document.events.Items()) {
        clip.events.push_back({event.At(0).AsFloat(), event.At(1).AsString(), event.Size() > 2 ? event.At(2) : Json()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    std::ranges::stable_sort(clip.events, {}, &Cue::time);
    clip.length = document.length.value_or(clip.length);
    // Only a given length can fail here, as a computed one covers every event.
    if (!clip.events.empty() && clip.events.back().time > clip.length) {
        throw ContentError("the event \"" + clip.events.back().method + "\" lies after the clip's end");
    }
    return clip;
}

} // namespace tarnwick
