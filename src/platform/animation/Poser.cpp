/*
 * Poses objects in two stages. A clip's tracks are bound on first use, either to channels, which
 * are single floats that blend, or to switches, which jump between key values. Apply, Mix and Tint
 * then only change the pending pose, and Commit writes it to the components and resets it to rest
 * for the next round. Channels and switches are shared by all clips of one poser and referred to
 * by index, so their vectors may grow but must not be reordered or shrunk.
 */
#include "platform/animation/Poser.h"

#include "platform/Engine.h"
#include "platform/animation/KeySearch.h"

namespace tarnwick {

namespace {

using Track = AnimationClip::Track;

/// Empty for a field that is not made of floats.
std::span<float> NumbersOf(const Field& field)
{
    const std::pair<const std::type_info&, std::size_t> sizes[] = {{typeid(float), 1}, {typeid(Vec2), 2},
        {typeid(Vec3), 3}, {typeid(Vec4), 4}, {typeid(Color), 4}, {typeid(Rect), 4}};
    for (const auto& [type, size] : sizes) {
        if (field.type->id == type) {
            return {static_cast<float*>(field.address), size};
        }
    }
    return {};
}

// A single number fills all four places, so it can drive a whole vector as well as one axis; a
// string is read as a colour, and of an array the first four items count.
Vec4 ReadNumbers(const Json& value)
{
    if (value.IsNumber()) {
        return Vec4(value.AsFloat());
    }
    if (value.IsString()) {
        const auto color = FromJson<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    Vec4 numbers;
    for (std::size_t axis = 0; axis < std::min<std::size_t>(value.Items().size(), 4); ++axis) {
        numbers[static_cast<int>(axis)] = value.At(axis).AsFloat();
    }
    return numbers;
}

Ref<Component> FindComponent(const GameObject& object, const Track& track)
{
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // A track that names its component type takes the first match even if the field is absent
        // there, which Bind reports; without a type, the first component that has the field wins.
        const bool isNamed = !track.componentType.empty() && TypeName(typeid(candidate)) == track.componentType;
        if (isNamed || (track.componentType.empty() && FieldsOf(candidate).Find(track.field) != nullptr)) {
            return component.get();
        }
    }
    throw ContentError("no such component or field");
}

float Combine(Track::Mode mode, float rest, float value)
{
    switch (mode) {
    case Track::Mode::Add:
        return rest + value;
    case Track::Mode::Multiply:
        return rest * value;
    default:
        return value;
    }
}

float TimeInClip(const Poser::Sample& sample)
{
    const float length = sample.clip->length;
    // At time 5 in a clip of length 2, a looping sample reads 1 and any other holds at 2.
    return sample.loop && length > 0.0f ? Repeat(sample.time, length) : std::min(sample.time, length);
}

} // namespace

Poser::Poser(Ref<GameObject> root)
    : m_root(root)
{
}

void Poser::Check(const AnimationClip& clip)
{
    for (const Track& track : clip.tracks) {
        ReadAt(track.name, [&] { Bind(track); });
    }
}

const std::vector<Poser::BoundTrack>& Poser::TracksOf(const Asset<AnimationClip>& clip)
{
    // Binding happens once per clip, so a track that fails is logged once and left out while the
    // others play. A sample without a clip gets an empty list and poses nothing. The map's key
    // keeps the clip alive, on whose tracks and key values the bound tracks and switches point.
    const auto [entry, isNew] = m_clips.try_emplace(clip);
    if (isNew && clip) {
        for (const Track& track : clip->tracks) {
            try {
                entry->second.push_back(Bind(track));
            } catch (const std::exception& error) {
                Log::Error("{} cannot animate \"{}\": {}", m_root->Path(), track.name, error.what());
            }
        }
    }
    return entry->second;
}

Poser::BoundTrack Poser::Bind(const Track& track)
{
    const Ref<Transform> root = m_root->GetTransform();
    const Ref<Transform> target = track.objectPath.empty() ? root : root->Find(track.objectPath);
    if (!target) {
        throw ContentError("no such object");
    }
    const Ref<GameObject> object = target->GetGameObject();
    if (track.field == "active") {
        const auto set = [object](const Json& value) { object->SetActive(value.AsBool()); };
        return BindSwitch(track, {target, track.field, set, object->ActiveSelf()});
    }
    const Ref<Component> component = FindComponent(*object, track);
    if (track.field == "enabled") {
        const auto set = [component](const Json& value) { component->SetEnabled(value.AsBool()); };
        return BindSwitch(track, {component, track.field, set, component->Enabled()});
    }
    const Fields fields = FieldsOf(*component);
    const Field* field = fields.Find(track.field);
    if (field == nullptr) {
        throw ContentError("no such field");
    }
    if (const std::span<float> numbers = NumbersOf(*field); !numbers.empty()) {
        return BindNumbers(track, component, numbers);
    }
    // The copied field still holds an address inside the component, so this may run only while the
    // component exists; CommitSwitches checks that first.
    const auto set = [component, described = *field](const Json& value) {
        ReadContext context;
        described.type->read(described.address, value, context);
        component->OnFieldsChanged();
    };
    return BindSwitch(track, {component, track.field, set, field->type->write(field->address)});
}

Poser::BoundTrack Poser::BindNumbers(const Track& track, Ref<Component> component, std::span<float> numbers)
{
    const Json& first = track.keys.front().value;
    if (track.axis >= static_cast<int>(numbers.size())) {
        throw ContentError("the field has no such axis");
    }
    if (track.axis != Track::WholeField) {
        numbers = numbers.subspan(static_cast<std::size_t>(track.axis), 1);
    } else if (first.IsArray()) {
        // The first key decides how much is animated: with [x, y] keys on a Vec3, z gets no
        // channel and stays untouched.
        numbers = numbers.first(std::min(numbers.size(), first.Size()));
    }
    BoundTrack bound;
    bound.track = &track;
    for (float& number : numbers) {
        bound.channels.push_back(ChannelAt(component, number));
    }
    for (const AnimationClip::Key& key : track.keys) {
        bound.values.push_back(ReadNumbers(key.value));
    }
    return bound;
}

Poser::BoundTrack Poser::BindSwitch(const Track& track, Switch candidate)
{
    // A switch already known keeps its own rest value, since the candidate's was read just now and
    // may be one that a clip has set.
    const auto known = std::ranges::find_if(m_switches,
        [&](const Switch& other) { return other.component == candidate.component && other.field == candidate.field; });
    const auto index = static_cast<std::size_t>(known - m_switches.begin());
    if (known == m_switches.end()) {
        m_switches.push_back(std::move(candidate));
    }
    return {&track, {}, {}, index};
}

std::size_t Poser::ChannelAt(Ref<Component> component, float& number)
{
    // Clips that animate the same number must share its channel, both to blend and to keep the
    // first rest value. Channels of vanished components are passed over, because their address may
    // by now belong to something else.
    const auto known = std::ranges::find_if(
        m_channels, [&](const Channel& channel) { return channel.address == &number && channel.component; });
    const auto index = static_cast<std::size_t>(known - m_channels.begin());
    if (known == m_channels.end()) {
        m_channels.push_back({component, &number, number, number});
    }
    return index;
}

void Poser::Apply(const Sample& sample)
{
    ApplyWeighted(sample, 1.0f);
}

void Poser::Mix(const Sample& from, const Sample& to, float weight)
{
    if (weight < 1.0f) {
        // For a number in both clips, the old clip is laid down in full and the new one blended
        // over it: with rest 0, targets 10 and 20 and weight 0.25 that gives 12.5, where fading
        // the old one too would give 10.625. Numbers only in the old clip do fade to rest.
        // Switches ignore the weight, so the new clip's win from the start.
        MarkTakenOver(to.clip, true);
        ApplyWeighted(from, 1.0f - weight);
        MarkTakenOver(to.clip, false);
    }
    ApplyWeighted(to, Clamp01(weight));
}

void Poser::MarkTakenOver(const Asset<AnimationClip>& clip, bool isTakenOver)
{
    for (const BoundTrack& bound : TracksOf(clip)) {
        for (const std::size_t index : bound.channels) {
            m_channels[index].isTakenOver = isTakenOver;
        }
    }
}

void Poser::ApplyWeighted(const Sample& sample, float weight)
{
    for (const BoundTrack& bound : TracksOf(sample.clip)) {
        const std::vector<AnimationClip::Key>& keys = bound.track->keys;
        const KeySpan span = FindKeySpan(keys, TimeInClip(sample));
        if (bound.channels.empty()) {
            m_switches[bound.switchIndex].wanted = &keys[span.before].value;
            continue;
        }
        // The key being approached supplies the easing. Some eases overshoot 0..1, hence the
        // unclamped blend.
        const float progress = Eased(keys[span.after].ease, span.fraction);
        const Vec4 value = LerpUnclamped(bound.values[span.before], bound.values[span.after], progress);
        for (int axis = 0; const std::size_t index : bound.channels) {
            Channel& channel = m_channels[index];
            const float target = Combine(bound.track->mode, channel.rest, value[axis++]);
            // What the next clip takes over must not sag towards the rest pose on the way.
            const bool isFull = weight >= 1.0f || channel.isTakenOver;
            channel.pose = isFull ? target : LerpUnclamped(channel.pose, target, weight);
            channel.isPosed = true;
        }
    }
}

void Poser::Tint(Color tint)
{
    // The colour fields are looked up on the first call only, so parts added later stay untinted
    // until the player is rebound. Tint has to come after Apply or Mix, which at full weight
    // replace the pose, and before Commit. It does not build up over frames, because Commit puts
    // the pose back to rest.
    if (!m_colorChannels) {
        m_colorChannels.emplace();
        for (const Ref<Component>& part : m_root->GetComponentsInChildren<Component>(Inactive::Include)) {
            const Fields fields = FieldsOf(*part);
            const Field* color = fields.Find("color");
            if (color == nullptr || color->As<Color>() == nullptr) {
                continue;
            }
            for (float& number : NumbersOf(*color)) {
                m_colorChannels->push_back(ChannelAt(part, number));
            }
        }
    }
    const Vec4 factors(tint.r, tint.g, tint.b, tint.a);
    for (int position = 0; const std::size_t index : *m_colorChannels) {
        m_channels[index].pose *= factors[position++ % 4];
        m_channels[index].isPosed = true;
    }
}

void Poser::Commit()
{
    // Numbers go first, so an object that a switch activates already has its new pose when its
    // hooks run.
    CommitChannels();
    CommitSwitches();
}

void Poser::CommitChannels()
{
    // A component's channels mostly lie together, so it is told once for each run of them.
    Ref<Component> changed;
    for (Channel& channel : m_channels) {
        // A channel posed last time but not now is written once more, which returns it to rest;
        // after that the field is left alone for other code to change. The component is tested
        // before the address is read, since the address lies inside it.
        if ((channel.isPosed || channel.wasPosed) && channel.component && *channel.address != channel.pose) {
            if (changed && changed != channel.component) {
                changed->OnFieldsChanged();
            }
            *channel.address = channel.pose;
            changed = channel.component;
        }
        channel.wasPosed = std::exchange(channel.isPosed, false);
        channel.pose = channel.rest;
    }
    if (changed) {
        changed->OnFieldsChanged();
    }
}

void Poser::CommitSwitches()
{
    // By index and on copies: activating an object runs hooks that may play further clips.
    for (std::size_t index = 0; index < m_switches.size(); ++index) {
        Switch& entry = m_switches[index];
        const Json* wanted = std::exchange(entry.wanted, nullptr);
        // Compares which key is shown, not its value, so a setter runs only when the key changes
        // or the switch goes back to rest. Both pointers are updated before the setter is called,
        // so a nested commit does not repeat it.
        if (std::exchange(entry.shown, wanted) == wanted || !entry.component) {
            continue;
        }
        if (wanted != nullptr || !entry.rest.IsNull()) {
            const auto set = entry.set;
            set(Json(wanted != nullptr ? *wanted : entry.rest));
        }
    }
}

} // namespace tarnwick
