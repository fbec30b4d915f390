#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Plays an event on its object, once or again and again after random delays, with a pan that may move.
class WrappedAudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Play();
    void DrawDelay();
    void ApplyPan() const;

    std::string m_audioEvent;
    /// Repeats it after random delays.
    bool m_loopWithRandomVolume = false;
    float m_randomDelayMin = 0.0f;
    float m_randomDelayMax = 0.0f;
    float m_panSource = 0.0f;
    float m_panSourceRandom = 0.0f;
    float m_panTarget = 0.0f;
    float m_panTargetRandom = 0.0f;
    bool m_movingPan = false;
    double m_panMovementSeconds = 2.0;

    float m_currentPanSource = 0.0f;
    float m_currentPanTarget = 0.0f;
    // On the sound system's clock.
    double m_playedAt = 0.0;
    std::optional<double> m_playAt;
};

} // namespace tarnwick
