#pragma once

#include "features/carnival/random/RandomLevelWheelConfig.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class WheelSector;

/// The reward wheel of a daily level's win screen. Its eight sectors and the sector it lands on follow from the
/// level's seed; a drag or the spin button only sets how it turns on the way. The stars of the level become arrows
/// over the sectors before, at and after the landing sector, and those sectors are the winnings.
class RandomLevelWheel final : public Component, public IDragHandler {
public:
    enum class WheelState { Idle, Dragging, Engaged, Done };

    static constexpr int NumSectors = RandomLevelWheelRules::NumSectors;
    static constexpr float SectorDegrees = 360.0f / NumSectors;
    /// Seconds.
    static constexpr float MaximumSpinTime = RandomLevelWheelRules::MaximumSpinTime;
    /// Degrees a second.
    static constexpr float MaximumSpinSpeed = RandomLevelWheelRules::MaximumSpinSpeed;
    static constexpr float MinimumSpinSpeed = RandomLevelWheelRules::MinimumSpinSpeed;
    static constexpr float SpinAmplification = 1.5f;
    static constexpr float DialogueBoxDelay = 1.0f;
    static constexpr float RewardBlinkDuration = 1.5f;
    static constexpr float RewardBlinkInterval = 0.3f;

    Event<> OnSpinStart;
    Event<std::vector<WheelRewardItem>> OnSpinComplete;

    /// The sectors under the arrows at this wheel angle, in star order.
    static std::vector<int> ArrowSectorsAt(float angle, int activeArrows);
    /// Degrees the wheel turns for a pointer that moves tangentially by `distance` screen pixels.
    static float ComputeAngleDelta(float distance, float circumference);
    /// The pointer's movement from `previous` to `position` along the circle about `centre`, in pixels.
    static float TangentialDistance(Vec2 position, Vec2 previous, Vec2 centre);

    void Describe(Fields& fields) override;

    void SetSeed(int seed) { m_seed = seed; }
    void SetStarCount(int stars);
    void SpawnArrowsFromStarPositions(int count, const OrderedMap<int, Vec3>& starWorldPositions);
    void TriggerSpin();
    bool TryTrigger(float angularVelocity);
    void Spin(float angularVelocity);
    void HideDialogue();
    bool IsIdle() const { return m_state == WheelState::Idle; }
    WheelState State() const { return m_state; }
    /// The three star rewards of the seed; empty before the sectors are built.
    std::vector<WheelRewardItem> GetStarRewards() const;
    std::vector<int> GetArrowSectors() const;
    void SetSectorSprite(int sectorIndex, const Asset<Sprite>& sprite);
    float Angle() const;
    int ActiveArrows() const { return m_activeArrows; }
    const std::vector<WheelRewardItem>& Sectors() const { return m_shuffledRewards; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Start() override;
    void Update() override;
    void ComputeMetrics();
    void LayOutSectors();
    void ShowDialogueLater();
    void SetAngle(float degrees);
    void ResetFills();
    void HighlightArrowSectors(const Asset<Sprite>& sprite);
    Ref<GameObject> ArrowForStar(int k) const;
    void OnWheelStop(int prize);
    void PopArrowsToReward();
    Routine BlinkActiveArrowSectors();
    Routine FireCompleteAfterBlink(int prize);

    Ref<GameObject> m_SpinParent;
    Ref<GameObject> m_SectorParent;
    Ref<WheelSector> m_SectorBlueprint;
    Asset<RandomLevelWheelConfigSO> m_config;
    std::vector<Ref<GameObject>> m_arrows;
    Asset<Sprite> m_sectorSpriteA;
    Asset<Sprite> m_sectorSpriteB;
    Asset<Sprite> m_rewardSpriteA;
    Asset<Sprite> m_rewardSpriteB;
    Ref<CanvasGroup> m_dialogueBox;
    Asset<Sprite> m_rewardArrowSprite;

    Vec2 m_wheelCenter{0.0f};
    float m_wheelCircum = 0.0f;
    WheelState m_state = WheelState::Idle;
    int m_seed = 0;
    int m_activeArrows = 1;
    std::vector<WheelRewardItem> m_shuffledRewards;
    std::vector<Ref<Image>> m_fills;
    bool m_arrowsReady = false;
    Vec2 m_previousPosition{0.0f};
    float m_previousAngle = 0.0f;
    float m_previousTime = 0.0f;
    float m_spinSpeed = 0.0f;
};

/// Spins the daily level's reward wheel at full speed: the way to spin it without a pointer.
class RandomLevelWheelSpinButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void DisableButton();

private:
    Ref<RandomLevelWheel> m_wheel;
};

} // namespace tarnwick
