#pragma once

#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

/// Puts a powder crate into the slingshot, ahead of the queue.
class PowerupTnt final : public PowerupBase {
public:
    void Initialize(Ref<BlockDefinition>) override {}
    void Activate(GameModelTarnwick& model) override;
    void Disable(GameModelTarnwick&) override {}
    std::int64_t GetDurationMs() const override { return DurationNone; }
};

/// Puts a guest bird into the slingshot, ahead of the queue. The input rests while its splash, if any, is shown.
class GuestBirdPowerup : public PowerupBase {
public:
    static constexpr std::int64_t SplashDurationMs = 1000;

    void Disable(GameModelTarnwick& model) final;
    std::int64_t GetDurationMs() const final { return m_splash ? SplashDurationMs : DurationNone; }

protected:
    /// `greeting` is the sound that it makes when it has arrived.
    void AddGuest(GameModelTarnwick& model, const std::string& birdName, std::string_view greeting);

    Ref<GameObject> m_splash;

private:
    void PlayAppearEffects(const Bird& bird) const;

    Ref<Bird> m_bird;
    std::string m_greeting;
};

class PowerupVedoroz final : public GuestBirdPowerup {
public:
    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
};

class PowerupSpaceEgg final : public GuestBirdPowerup {
public:
    void Initialize(Ref<BlockDefinition>) override {}
    void Activate(GameModelTarnwick& model) override;
};

} // namespace tarnwick
