#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// True when the object was launched: its definition's material is that of launched objects.
bool IsControllableObject(const GameObject& object);

/// Water puts its block's fire out.
class Extinguish final : public Component {
public:
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

/// The buzz of a pig's wings stops when the wings are taken away.
class MosquitoWingsAudio final : public Component {
public:
    static constexpr std::string_view WingsOffSound = "SFX/Characters/MinionPig/MosquitoWingsOff";

private:
    void OnDisable() override;
};

/// Rings the trampoline when a launched object lands on it.
class TrampolineAudio final : public Component {
public:
    static constexpr std::string_view HitSound = "SFX/Gameplay/TrampolineHit";

    void OnCollisionEnter2D(const Collision2D& collision) override;
};

/// Whirs when a launched object passes its blades.
class WindTurbineAudio final : public Component {
public:
    static constexpr std::string_view ActivateSound = "SFX/Gameplay/WindTurbine/Activate";

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

/// A steam vent's hiss as a bird passes through it.
class SteamAudioEffect final : public Component {
public:
    static constexpr std::string_view BurstSound = "SFX/Gameplay/SteamBurst";

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

} // namespace tarnwick
