#pragma once

#include "abilities/SpecialtyBase.h"

#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class Rigidbody2D;

/// The pipe wheel: it spins into view, catches the first bird that flies into it, draws it to its middle while it
/// spins up, and shoots four copies of it out of its four pipes, one after another, before it shrinks away.
class CrossClone final : public SpecialtyBase {
public:
    static constexpr std::string_view ActivateSound = "SFX/Gameplay/PipeWheel/Activate";

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override {}
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    using SpecialtyBase::Initialize;
    /// Hides the wheel and lets it spin into view.
    void Initialize();
    bool IsSuitableBird(const Bird* bird) const;
    bool InCenter(const Rigidbody2D& body) const;
    Ref<Bird> CloneBird(GameModelTarnwick& model, Ref<Bird> parent, Vec2 direction);
    void LaunchBird(GameModelTarnwick& model, Ref<Bird> copy, Vec2 direction);
    static void PauseMenuActivated();
    static void PauseMenuDeactivated();

    bool Appeared() const { return m_appeared; }
    bool Triggered() const { return m_triggered; }
    float EffectDuration() const { return m_effectDuration; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    void Start() override;
    Routine DoAppearEffect();
    Routine ActivationRoutine(GameModelTarnwick& model, Ref<Bird> bird);
    void SpinUp();
    /// Shrinks the wheel to nothing over `seconds` and hides it: it has done its work.
    void ShrinkAway(float seconds);
    void ShowSprite(const Asset<Sprite>& sprite);
    Asset<Sprite> FirstAdditionalSprite() const;

    float PositionThreshold = 0.05f;
    float VelocityThreshold = 0.05f;
    float SmoothingTime = 0.5f;
    float SmoothingVelocity = Infinity;
    float AngularAcceleration = 720.0f;
    float MaxRotation = 1080.0f;
    float InitialDelay = 0.3f;
    float InterimDelay = 0.25f;
    float PipeOffset = 4.5f;
    float LaunchVelocity = 30.0f;
    Ref<GameObject> LaunchEffect;
    Ref<GameObject> AppearEffect;
    float AppearDelay = 0.25f;
    float AppearOffset = 0.15f;
    float AppearEffectScale = 1.3f;
    int AppearRevolutions = 2;
    std::vector<std::string> Filter{"ZephrokSardine", "ZephrokBigSardine", "ZurirIdidiSardine", "ZurirIdidiBigSardine"};

    Ref<BlockObject> m_self;
    float m_orientation = 0.0f;
    bool m_appeared = false;
    bool m_triggered = false;
    bool m_copySpecialty = false;
    float m_effectDuration = 0.0f;
};

} // namespace tarnwick
