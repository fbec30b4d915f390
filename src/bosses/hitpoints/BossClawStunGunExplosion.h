#pragma once

#include "platform/scene/Component.h"

#include <set>

namespace tarnwick {

class Bird;
class BlockObject;
class BossClaw;

/// The stun gun's blast: a circle that grows for a second where the claw's shot landed. Each bird it reaches is stopped
/// in the air, loses its ability and, unless it has a parachute, is handed to the claw to be caged.
class BossClawStunGunExplosion final : public Component {
public:
    /// Degrees a second that a stunned bird turns.
    static constexpr float StunnedSpin = 120.0f;

    void Describe(Fields& fields) override;

    void Initialize(Ref<BossClaw> claw) { m_Claw = claw; }
    void OnBirdHit(Ref<Bird> bird);

private:
    void Start() override;
    Routine Expand();

    float m_StartScale = 0.1f;
    float m_EndScale = 4.0f;
    float m_ExpansionDuration = 1.0f;

    Ref<BlockObject> m_BlockObject;
    Ref<BossClaw> m_Claw;
    float m_ColliderBaseRadius = 0.0f;
    std::set<int> m_HitBirdInstanceIds;
};

} // namespace tarnwick
