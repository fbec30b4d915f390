/*
 * Thins out block sounds by keeping one candidate for each of impact, damage and destruction, and
 * playing them in Update. RegisterEvent filters and stores the candidates; Play takes them out,
 * posts them if their cooldown has run down and pans them by screen position. A candidate that
 * meets a running cooldown is dropped, not postponed. Impacts also get a parameter for their force
 * and a randomly varied cooldown.
 */
#include "audio/DestructiblesAudioHandlers.h"

#include "audio/AudioWrapper.h"
#include "audio/CharacterAnimationAudio.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace tarnwick {

REGISTER_COMPONENT(DestructiblesAudioHandlers);

namespace {

constexpr float AudiblePadding = 0.1f;
constexpr float ReferenceForce = 25.0f;
/// Each impact sound holds the next one back by its cooldown times a factor between these.
constexpr float ShortestImpactGap = 0.3f;
constexpr float LongestImpactGap = 1.5f;

EngineLocal<Ref<IDestructiblesAudioHandler>> running;
EngineLocal<DummyDestructiblesAudioHandler> silent;

std::string EventNameOf(DestructionType type, std::string_view material, bool character)
{
    if (character) {
        return CharacterAnimationAudio::GetCharacterAudioEventBasePath(material)
            + (type == DestructionType::Destruction ? "Defeat" : "Hit");
    }
    if (type == DestructionType::Impact) {
        return fmt::format("Destructibles/{}/Impact", material);
    }
    return fmt::format("Destructibles/{}/{}", material, type == DestructionType::Damage ? "Damaged" : "Destroy");
}

/// 0..1 on the screen; nothing without a camera.
std::optional<Vec2> ScreenFraction(Vec2 position)
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->WorldToScreenPoint(position) / Vec2(Screen::Size())) : std::nullopt;
}

} // namespace

Ref<IDestructiblesAudioHandler> DestructiblesAudioHandlers::Instance()
{
    return *running ? *running : &*silent;
}

void DestructiblesAudioHandlers::RegisterEvent(
    Vec2 position, DestructionType type, std::string_view material, float modifier, bool character)
{
    // Most impacts are too soft to be heard, or softer than one already chosen: that is asked before the camera is.
    const bool isImpact = type == DestructionType::Impact;
    // An impact must beat the one already chosen, or the threshold if there is none: of forces 3,
    // 5 and 4 in one frame, 3 is taken, 5 replaces it and 4 is refused. Damage and destruction
    // have no such contest, so the latest one on screen wins.
    if (type == DestructionType::None
        || (isImpact && modifier <= (m_impact.chosen ? m_impact.chosen->modifier : MinVelocityForImpactSound))
        || !IsOnScreen(position, AudiblePadding)) {
        return;
    }
    Queue& queue = isImpact ? m_impact : type == DestructionType::Damage ? m_damage : m_destruction;
    queue.chosen = RegisteredSound{position, EventNameOf(type, material, character), modifier};
}

bool DestructiblesAudioHandlers::IsOnScreen(Vec2 position, float padding)
{
    const std::optional<Vec2> place = ScreenFraction(position);
    // With a padding of 0.1, both coordinates may lie between -0.1 and 1.1. Without a camera
    // nothing counts as on screen.
    return place && std::min(place->x, place->y) >= -padding && std::max(place->x, place->y) <= 1.0f + padding;
}

float DestructiblesAudioHandlers::PositionToPan(Vec2 position)
{
    // A fraction of 0.75 gives a pan of 0.5. Without a camera the middle is assumed, which gives
    // 0. The result is not clamped, so a place in the padding goes slightly beyond -1 or 1.
    return ScreenFraction(position).value_or(Vec2(0.5f)).x * 2.0f - 1.0f;
}

float DestructiblesAudioHandlers::ForceToImpactParameter(float force)
{
    // The root flattens strong hits: a force of 25 gives 1, and 100 gives only 2.
    return std::sqrt(force / ReferenceForce);
}

void DestructiblesAudioHandlers::Awake()
{
    SetSingletonName();
    *running = this;
    m_playbackObject = GameObject::Create("Playback Object", GetTransform());
}

void DestructiblesAudioHandlers::Update()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        m_playbackObject->GetTransform()->SetPosition(camera->GetTransform()->Position());
    }
    // Play has just reset the cooldown when it returns a sound, so the random factor below has to
    // be applied after it.
    if (const std::optional<RegisteredSound> impact = Play(m_impact)) {
        AudioWrapper::Instance()->SetParameter(
            impact->eventName, SoundSystem::ForceParameter, ForceToImpactParameter(impact->modifier), m_playbackObject);
        // An uneven rhythm, or a long collapse would sound like a machine.
        m_impact.cooldown *= SoundSystem::Get().Random().Range(ShortestImpactGap, LongestImpactGap);
    }
    Play(m_damage);
    Play(m_destruction);
}

std::optional<DestructiblesAudioHandlers::RegisteredSound> DestructiblesAudioHandlers::Play(Queue& queue)
{
    // Runs every frame, with or without a sound. From 0.1, frames of 0.04 seconds leave 0.06, then
    // 0.02, then 0, so the third frame may play again.
    queue.cooldown = Clamp(queue.cooldown - Time::DeltaTime(), 0.0f, Cooldown);
    std::optional<RegisteredSound> sound = std::exchange(queue.chosen, std::nullopt);
    if (!sound || queue.cooldown > 0.0f) {
        return std::nullopt;
    }
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PostEvent(sound->eventName, m_playbackObject);
    audio->SetParameter(sound->eventName, SoundSystem::PanParameter, PositionToPan(sound->position), m_playbackObject);
    queue.cooldown = Cooldown;
    return sound;
}

} // namespace tarnwick
