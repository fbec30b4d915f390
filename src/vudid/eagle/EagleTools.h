#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace tarnwick {

class Fields;
class SpriteRenderer;

namespace EagleTools {

/// A block with this much defence is proof against the eagles.
inline constexpr float DefenceThreshold = 3000.0f;

/// While `owner` lives, the sound pauses and resumes with the game and stops at a restart.
void TieToLevel(Owner owner, std::string_view eventName);

} // namespace EagleTools

/// The dusk that falls over the level while an eagle attacks.
class EagleDarkness {
public:
    /// "darkenRenderer", and "darkenCurve" of its alpha over seconds.
    void Describe(Fields& fields);
    /// Spreads it over all that the camera can show.
    void Cover();
    void Advance(float seconds);
    float Elapsed() const { return m_elapsed; }

private:
    Ref<SpriteRenderer> m_renderer;
    AnimationCurve m_curve;
    float m_elapsed = 0.0f;
};

} // namespace tarnwick
