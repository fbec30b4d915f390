/*
 * Steps the enabled clip players in each frame's animation phase and holds what they share: clip
 * lookup, a poser made on demand, content checks and the firing of clip events. OnEnable enters a
 * player in the list; AdvanceAll gives each active one its scaled time step through the virtual
 * Advance, then sweeps out the rest. FindClip, GetPoser and FireEvents serve the derived classes.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/Engine.h"
#include "platform/animation/Poser.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>

namespace tarnwick {

/// The players that the frame loop advances, in the order in which they were enabled.
struct ClipPlayerList {
    void AdvanceAll()
    {
        // Goes by index and copies the reference, because advancing a player can enable another
        // one, whose OnEnable appends to this vector and may move its storage. The size is read
        // anew each round, so such a player still gets its step in this frame.
        for (std::size_t index = 0; index < players.size(); ++index) {
            if (const Ref<ClipPlayer> player = players[index]; player && player->IsActiveAndEnabled()) {
                Advance(*player);
            }
        }
        // Removal waits until the loop is over so that no index shifts under it. Clearing m_listed
        // here lets a later OnEnable add the player again.
        std::erase_if(players, [](const Ref<ClipPlayer>& player) {
            if (player) {
                player->m_listed = player->IsActiveAndEnabled();
            }
            return !player || !player->m_listed;
        });
    }

    static void Advance(ClipPlayer& player)
    {
        try {
            player.Advance(player.m_speed * (player.m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
        } catch (...) {
            Log::CurrentException("Animating " + player.ObjectName());
        }
    }

    std::vector<Ref<ClipPlayer>> players;
};

namespace {

EngineLocal<ClipPlayerList> playerList;
const FrameHook advancePlayers(FramePhase::Animation, [] { playerList->AdvanceAll(); });

bool OffersMethod(const GameObject& object, std::string_view method)
{
    return std::ranges::any_of(object.Components(),
        [method](const auto& component) { return FieldsOf(*component).FindMethod(method) != nullptr; });
}

} // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields)
{
    fields.Add("speed", m_speed);
    fields.Add("unscaledTime", m_unscaledTime);
}

std::vector<std::string> ClipPlayer::ClipNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_clips) {
        names.push_back(name);
    }
    return names;
}

float ClipPlayer::ClipLength(std::string_view name) const
{
    const Asset<AnimationClip>* clip = m_clips.Find(name);
    return clip != nullptr && *clip ? (*clip)->length : 0.0f;
}

void ClipPlayer::Rebind()
{
    // The next GetPoser builds a new one, and whatever values the fields hold when it binds them
    // become the rest pose.
    m_poser.reset();
}

void ClipPlayer::CheckClips()
{
    for (const auto& entry : m_clips) {
        const Asset<AnimationClip> clip = FindClip(entry.first);
        ReadAt(entry.first, [&] {
            Poser(GetGameObject()).Check(*clip);
            for (const AnimationClip::Cue& cue : clip->events) {
                if (!OffersMethod(*GetGameObject(), cue.method)) {
                    throw ContentError("no component here offers the method \"" + cue.method + "\"");
                }
            }
        });
    }
}

std::vector<std::string> ClipPlayer::CalledMethods() const
{
    std::vector<std::string> methods;
    for (const auto& entry : m_clips) {
        if (const Asset<AnimationClip> clip = FindClip(entry.first)) {
            for (const AnimationClip::Cue& cue : clip->events) {
                if (std::ranges::find(methods, cue.method) == methods.end()) {
                    methods.push_back(cue.method);
                }
            }
        }
    }
    return methods;
}

void ClipPlayer::OnEnable()
{
    // A player switched off and on again before the sweep is still in the list; a second entry
    // would advance it twice a frame.
    if (!std::exchange(m_listed, true)) {
        playerList->players.emplace_back(this);
    }
}

Asset<AnimationClip> ClipPlayer::FindClip(std::string_view name) const
{
    const Asset<AnimationClip>* clip = m_clips.Find(name);
    if (clip == nullptr) {
        Log::Error("{} has no animation named \"{}\"", GetGameObject()->Path(), name);
        return nullptr;
    }
    // A known name whose asset is empty yields an empty clip, so null means only that the name is
    // unknown.
    return *clip ? *clip : std::make_shared<const AnimationClip>();
}

Poser& ClipPlayer::GetPoser()
{
    if (!m_poser) {
        m_poser = std::make_unique<Poser>(GetGameObject());
    }
    return *m_poser;
}

void ClipPlayer::FireEvents(
    const AnimationClip& clip, bool loop, float from, float to, const std::function<bool()>& isCurrent)
{
    if (clip.events.empty()) {
        return;
    }
    const bool repeats = loop && clip.length > 0.0f;
    const int firstCycle = repeats ? FloorToInt(from / clip.length) : 0;
    const int lastCycle = repeats ? FloorToInt(to / clip.length) : 0;
    // With a looping clip 2 seconds long, a step from 1.5 to 2.5 visits cycles 0 and 1: the first
    // fires cues from 1.5 to 2 inclusive, the second those from 0 up to but not including 0.5. A
    // clip without length counts as a single cycle, which also avoids dividing by zero.
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float start = static_cast<float>(cycle) * clip.length;
        const bool reachesEnd = repeats ? cycle < lastCycle : to >= clip.length;
        for (const AnimationClip::Cue& cue : clip.events) {
            if (start + cue.time < from || (start + cue.time >= to && !reachesEnd)) {
                continue;
            }
            // Asked before each cue, since the method or listener called for the previous one may
            // have started another clip.
            if (!isCurrent()) {
                return;
            }
            if (!GetGameObject()->SendMessage(cue.method, cue.argument) && !EventFired.HasListeners()) {
                Log::Error("Nothing on {} receives the clip event \"{}\"", GetGameObject()->Path(), cue.method);
            }
            EventFired.Raise(cue.method);
        }
    }
}

} // namespace tarnwick
