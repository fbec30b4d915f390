#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {

class Bird;
class BirdIdleAnimations;
class Sprite;
class SpriteRenderer;
class TrailParticles;

/// A particle effect that a costume hangs on its bird.
struct SkinParticlesData {
    Ref<GameObject> particle;
    Vec2 position;
    /// In degrees; 90 leaves the effect upright.
    float angle = 0.0f;
};

/// A bird's looks outside the physics: its pose, its hops in the queue, and its jumps to the slingshot and back.
/// It sits on the bird's child "View".
class BirdAnimator final : public Component {
public:
    enum class State {
        IdleGround,
        JumpToSlingshot,
        IdleSlingshot,
        Launch,
        Collide,
        Special,
        DorrowSpecial,
        JumpBackToGround,
        FlightSpecial,
        FlightSpecial2,
        FlightSpitting,
        IceBirdSpecial,
        SpaceKrooSpecial,
        TazzleSpecial,
        FennickSpecial,
    };

    struct KeyValue {
        BirdSprites key;
        Asset<Sprite> value;
    };

    State CurrentState() const { return m_currentState; }
    void SwitchState(State state);
    void TriggerCollided();
    void TriggerJumpToSlingshot();
    void TriggerJumpBackToGround();
    /// Counts as seated at once, without the jump.
    void StartFromSlingshot();
    bool HasReachedSlingshot() const { return m_hasReachedSlingshot; }
    void SetSlingshotTransform(float x, float y, float radians);
    Vec2 SlingshotX() const;
    Vec2 SlingshotY() const;
    /// Makes the waiting bird jump for joy.
    void SetLevelFinished(bool finished) { m_levelFinished = finished; }
    bool LevelFinished() const { return m_levelFinished; }
    void DisableAudio() { m_disableAudio = true; }
    Ref<Bird> ParentBird() const;
    /// The bird that a clone was made from.
    Ref<Bird> OriginBird() const { return m_originBird; }
    void SetOriginBird(Ref<Bird> bird) { m_originBird = bird; }

    std::vector<KeyValue>& Sprites() { return m_sprites; }
    Asset<Sprite> GetSprite(BirdSprites key) const;
    /// Keeps the present sprite when the bird has none for the key. `flip` turns the view round.
    void ChangeSprite(BirdSprites key, bool flip = false);
    void RefreshIdleSprite();
    void ResetLookBack();
    void SetToDefault();
    void IncreaseSmile();
    Ref<SpriteRenderer> GetSpriteRenderer() const;
    void SetSpriteRenderer(Ref<SpriteRenderer> renderer) { m_spriteRenderer = renderer; }
    Vec2 SpriteScale() const;
    void SetSpriteScale(float scale);
    void ForceDefaultSortingOrder();
    void SetFlockSortingOrder();

    Ref<TrailParticles> GetTrailParticles() const;
    void SetTrailParticles(Ref<TrailParticles> trail) { m_trailParticles = trail; }
    void SetSkinParticlesData(std::vector<SkinParticlesData> data) { m_skinParticlesData = std::move(data); }
    void StartSkinParticles();
    void StopSkinParticles();
    /// Stops the trail and the skin particles.
    void StopParticles();

    void StopSpaceKrooSpecial();
    void StopTazzleSpecial();
    void StartFennickDeceleration(float seconds);
    void StopFennickSpecial();

private:
    /// The idle hop. The jumps to and from the slingshot reuse `timer` as their clock and `speed` as their take-off.
    struct JumpData {
        float timer = 0.0f;
        bool isOn = false;
        bool rebound = false;
        int rollDirection = 0;
        float height = 0.0f;
        float speed = 0.0f;
        /// Radians along the hop's sine.
        float angle = 0.0f;
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void EnterIdleGround();
    void SetSeated(bool seated);
    void EnterLaunch();
    void ShowAndStopParticles(BirdSprites key);
    void PostSound(std::string_view eventName);

    void StartIdleTimers();
    void UpdateIdleSprites();
    void StartIdleSprite();
    void UpdateIdleHop();
    void StartHop();
    void StartJump(Vec2 from, Vec2 to);
    /// Returns false once the jump's time is up. Angles are in radians.
    bool AdvanceJump(Vec2 from, Vec2 to, float fromAngle, float turn);
    void UpdateJumpToSlingshot();
    void UpdateJumpBackToGround();

    void Restart(RoutineHandle& handle, Routine routine);
    Routine Spit();
    Routine SwellUp();
    Routine CycleSprites(std::vector<BirdSprites> keys);
    Routine Spin();
    void TurnSprite(float degreesPerSecond);

    State m_currentState = State::IdleGround;
    std::vector<KeyValue> m_sprites;
    mutable Ref<Bird> m_parentBird;
    Ref<Bird> m_originBird;
    mutable Ref<SpriteRenderer> m_spriteRenderer;
    mutable Ref<TrailParticles> m_trailParticles;
    Ref<BirdIdleAnimations> m_idleAnimations;
    bool m_disableAudio = false;
    bool m_levelFinished = false;

    /// A blink, a yell or a look back is showing.
    bool m_animOn = false;
    float m_animTimer = 0.0f;
    bool m_lookingBack = false;

    JumpData m_jump;
    Vec2 m_slingshotPosition;
    float m_slingshotOrientation = 0.0f;
    bool m_hasReachedSlingshot = false;

    std::vector<SkinParticlesData> m_skinParticlesData;
    std::vector<Ref<GameObject>> m_skinParticles;

    RoutineHandle m_spittingAction;
    RoutineHandle m_spaceKrooRoutine;
    RoutineHandle m_tazzleSpecial;
    RoutineHandle m_fennickSpinRoutine;
    bool m_fennickSpinning = false;
    float m_fennickDecelDuration = 0.0f;
};

} // namespace tarnwick
