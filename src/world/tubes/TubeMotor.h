#pragma once

#include "platform/content/Resources.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class BoxCollider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
enum class RigidbodyType2D;

/// The motor of a vacuum tube: a row of tube pieces that the level joins to this block. The mouth at one end sucks in
/// the birds and loose blocks that come near it; they pass the pieces one at a time, hidden, and are pushed out of the
/// other end, or vanish when that end is a jar. Destroying a piece gives back what is inside and rebuilds the tube from
/// what is left; destroying the motor ends it.
class TubeMotor final : public BlockBehaviour {
public:
    static constexpr std::string_view EndBlockDef = "BLOCK_SUCKER_TRAP_END";
    static constexpr std::string_view ContainerBlockDef = "BLOCK_TRAP_JAR_EMPTY";
    static constexpr std::string_view BlockTurnLeft = "BLOCK_SUCKER_TRAP_TURN_LEFT";
    static constexpr std::string_view BlockTurnRight = "BLOCK_SUCKER_TRAP_TURN_RIGHT";
    static constexpr std::string_view BlockExtension = "BLOCK_SUCKER_TRAP_EXTEND";
    static constexpr std::string_view RopeLinkBlock = "INVISIBLE_ROPE_LINK";
    static constexpr std::string_view ParachuteBlock = "POWERUP_TNT_PARACHUTE";
    static constexpr std::string_view SensorName = "TubeSensor";
    static constexpr float TweenSplitPoint = 0.75f;
    static constexpr float ScaleReduction = 0.5f;
    static constexpr float ExitStaggerDelay = 0.1f;
    static constexpr float ExitCollisionCooldown = 0.1f;
    static constexpr int ParticleCount = 11;
    static constexpr std::string_view MotorSound = "SFX/Gameplay/VacuumTube/MotorLoopStart";

    /// A bird or a block that the tube holds.
    struct Carried {
        Ref<Bird> bird;
        Ref<BlockObject> block;
        /// Whether a carried bird could still use its ability when the tube took it, to be given back with it.
        bool specialtyAvailable = false;
        /// Which passage through the tube this is, so that the routine carrying it knows when it was given back.
        std::uint32_t trip = 0;

        Ref<GameObject> Object() const;
        Ref<Rigidbody2D> Body() const;
        Ref<Collider2D> Collider() const;
        bool operator==(const Carried& other) const { return Object() == other.Object(); }
    };

    /// One object on its way into the mouth.
    struct SuckerTween {
        Ref<BlockObject> Block;
        Ref<Bird> BirdRef;
        float Timer = 0.0f;
        Vec2 StartPos;
        Vec3 OriginalScale{1.0f};
        bool WasSpecialtyAvailable = false;
        bool IsDrillingBird = false;

        Carried Object() const { return {BirdRef, Block}; }
    };

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;

    /// The tube in order: the mouth first, the exit last.
    const std::vector<Ref<BlockObject>>& Chain() const { return m_Chain; }
    const std::vector<Ref<BlockObject>>& Blocks() const { return m_Chain; }
    Ref<GameObject> Sensor() const { return m_sensor; }
    float ExitSpeed() const { return m_exitSpeed; }
    float TransmitSpeed() const { return m_transmitSpeed; }
    int HubIndex() const { return m_hubIndex; }
    int PendingExits() const { return m_pendingExits; }
    bool IsSuctionPaused() const { return m_suctionPaused; }
    const std::vector<SuckerTween>& ActiveTweens() const { return m_activeTweens; }
    bool IsInTransit(const Carried& object) const;
    /// The world direction into the tube at the mouth, and out of it at the exit, in radians.
    float SensorAngle() const { return m_sensorAngle; }
    float ExitAngle() const { return m_exitAngle; }

    /// The mouth takes nothing in any more; nothing clears it.
    void PauseSuction() { m_suctionPaused = true; }
    void BuildChain();

    void OnBirdEntered(Ref<Bird> bird);
    void OnBlockEntered(Ref<BlockObject> block);
    void OnChainElementDestroyed(Ref<BlockObject> destroyed);
    static bool IsDrillingAbilityActive(const Bird& bird);
    static void CancelDrillingAbility(Bird& bird);

    /// Where the opening of an exit element points: a unit vector, or zero. Changes nothing.
    Vec2 EjectDirection(Ref<BlockObject> exit) const;
    /// Where an object leaving along `direction` starts, just clear of the exit element. Changes nothing.
    static Vec2 EjectPosition(const Transform& object, Ref<Collider2D> collider, Ref<BlockObject> exit, Vec2 direction);
    void Eject(const Carried& object, Ref<BlockObject> exit);
    /// Pushes the object out of the exit element, or without one lets it go where it is.
    void Restore(const Carried& object, Ref<BlockObject> exit, bool wasSpecialtyAvailable);
    void RestoreAllTweeningBlocks();

private:
    using Branch = std::vector<Ref<BlockObject>>;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsElement(std::string_view id) const;
    bool IsIgnored(std::string_view id) const;
    void CollectBranch(Ref<BlockObject> block, std::vector<Ref<BlockObject>>& visited, Branch& branch) const;
    void UpdateChainAnchors();
    void CreateSensor();
    void HandleUnbreakableExternalJoints();
    void InitParticles();
    void TearDownSensor();
    void TearDownParticles();
    void ClearChain();
    Routine DelayBuildChain();
    void PauseMotorSound();
    void ResumeMotorSound();

    void StepMotorAnimation();
    void StepSuctionTweens();
    void DrawSuctionParticles();
    void DrawSuctionParticle(
        int index, Vec2 origin, float angle, Vec2 offset, Vec2 end, float t, const Asset<Sprite>& sprite);

    static void Freeze(Bird& bird);
    static void SetAbilityAvailable(Bird& bird, bool available);
    Routine TransmitThroughChain(Carried object, int index, bool wasSpecialtyAvailable);
    Routine DrillThroughChain(Ref<Bird> bird, std::vector<Ref<BlockObject>> sections);
    /// Lets a held object go where it was hidden, when the tube that held it is gone.
    void ReleaseInPlace(const Carried& object, bool wasSpecialtyAvailable);
    void FinishInJar(const Carried& object, Ref<BlockObject> jar);
    void LowerPendingExits();
    /// Lets go of everything that the tube holds, where each was hidden: the motor is going, and its routines with it.
    void ReleaseEverything();
    Routine EjectCollisionCooldown(Ref<Collider2D> object, Ref<Collider2D> element);
    /// Whether the object was given back by a broken piece during its passage, which then ends.
    bool WasGivenBack(const Carried& object);

    std::vector<Asset<Sprite>> m_tubeSprites;
    Ref<SpriteRenderer> m_animationObject;
    float m_motorFps = 15.0f;
    Vec2 m_sensorOffset{-2.2f, 0.0f};
    Vec2 m_sensorCollider{2.0f, 4.8f};
    float m_transmitSpeed = 8.0f;
    float m_exitSpeed = 50.0f;
    Asset<Sprite> m_bubbleSprite;
    Asset<Sprite> m_sandSprite;

    std::vector<std::string> m_ignoreBlocks{std::string(RopeLinkBlock), std::string(ParachuteBlock)};
    std::vector<std::string> m_elementBlocks{std::string(BlockExtension), std::string(BlockTurnLeft),
        std::string(BlockTurnRight), std::string(EndBlockDef), std::string(ContainerBlockDef)};
    int m_pendingExits = 0;
    float m_timer = 0.0f;
    int m_frameIndex = 0;
    Ref<GameObject> m_sensor;
    float m_sensorAngle = 0.0f;
    float m_exitAngle = 0.0f;
    std::vector<std::pair<Ref<BlockObject>, RigidbodyType2D>> m_kineticChainBlocks;
    std::vector<SuckerTween> m_activeTweens;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> m_activeCollisionIgnores;
    std::map<int, std::vector<Carried>> m_blocksInElement;
    std::vector<Carried> m_blocksInTransit;
    /// What waits at the last piece to be pushed out, so that it can be let go if the motor goes first.
    std::vector<Carried> m_waitingAtExit;
    /// The passages that a broken piece ended by giving back what it held; their routines stop when they next wake.
    std::vector<std::uint32_t> m_givenBack;
    std::uint32_t m_lastTrip = 0;
    bool m_suctionPaused = false;
    std::vector<Ref<BlockObject>> m_Chain;
    int m_hubIndex = -1;
    Ref<Bird> m_drillingBird;
    GameModelTarnwick* m_model = nullptr;
    Ref<BlockObject> m_originalChainHead;
    Ref<BlockObject> m_originalChainTail;
    std::array<Ref<GameObject>, ParticleCount> m_particleObjects;
    std::array<Ref<SpriteRenderer>, ParticleCount> m_particleRenderers;
};

/// The trigger at a tube's mouth: hands what enters it to the motor.
class TubeSensorDetector final : public Component {
public:
    Ref<TubeMotor> Motor;

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

/// Swells a tube piece while something passes through it.
class TubeBulge final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowBulge(float duration);

private:
    Routine Bulge(float duration);

    std::vector<Asset<Sprite>> m_bulgeSprites;
    Ref<SpriteRenderer> m_animationObject;
};

} // namespace tarnwick
