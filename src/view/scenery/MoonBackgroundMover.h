#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace tarnwick {

/// In the moonlit theme, parts the clouds and brings the moon down when a moon orb breaks; a dark orb undoes it.
class MoonBackgroundMover final : public Component {
public:
    /// Finds the moon and the two banks of cloud among the scenery below this object.
    void Initialize();
    /// Puts everything back at once.
    void Restart();
    void MoonOrbDestroyed() { RevealMoon(); }
    void DarkMoonOrbDestroyed() { HideMoon(); }
    void RevealMoon();
    void HideMoon();

private:
    /// One of the three, with its local pose at rest.
    struct Piece {
        Ref<Transform> transform;
        Vec2 restPosition;
        Vec3 restScale{1.0f};

        void Place(Vec2 move, float growth) const;
    };

    void Start() override;
    void MoveTo(bool revealed, std::string_view sound);
    Routine Ease(float target);
    void Show(float share);

    Piece m_moon;
    Piece m_cloudLeft;
    Piece m_cloudRight;
    bool m_MoonRevealed = false;
    /// 0 at rest, 1 revealed.
    float m_shown = 0.0f;
    RoutineHandle m_ActiveRoutine;
};

} // namespace tarnwick
