#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"
#include "server/records/FeatureConfigs.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class WheelSector;
struct ShopUIData;

/// The carnival's wheel of fortune on screen: a drag or the spin button turns it, it slows down steadily onto a
/// prize drawn by the table's weights, and then it waits for the next UTC day.
class FortuneWheel final : public Component, public IDragHandler {
public:
    enum class WheelState { Disabled, Idle, Dragging, SpinUp, Engaged };

    static constexpr float MaximumSpinTime = 4.0f;
    /// Degrees per second.
    static constexpr float MaximumSpinSpeed = 2160.0f;
    static constexpr float MinimumSpinSpeed = 250.0f;
    static constexpr float SpinAmplification = 1.5f;
    static constexpr float ClickSpinSpeed = 720.0f;
    static constexpr float CooldownOverlayAlpha = 0.65f;
    /// Hours: how old the server time may be before a reconnection fetches it again.
    static constexpr float TimeSyncTolerance = 1.0f;

    /// How a spin of `angularVelocity` from `currentAngle` turns to sector `prize`: the angle to turn by and the
    /// seconds it takes, never more than `MaximumSpinTime`.
    struct SpinPlan {
        float angle = 0.0f;
        float duration = 0.0f;
    };
    static SpinPlan PlanSpin(float sectorDegrees, int prize, float currentAngle, float angularVelocity);
    /// The sum of the prizes' weights; a weight below 0 counts as 0, so that a bad table cannot draw out of range.
    static int TotalWeight(const std::vector<ServerResponse::FortuneWheelReward>& prizes);
    /// The first prize whose share of the weights holds `draw`, which lies in [0, `TotalWeight`).
    static int PickPrize(const std::vector<ServerResponse::FortuneWheelReward>& prizes, int draw);
    /// Whether the wheel can be spun by one who has won on it before.
    static bool EnsureInternetConnectivity();
    static bool HasRewards();

    void Describe(Fields& fields) override;

    bool Enabled() const { return m_state != WheelState::Disabled; }
    WheelState State() const { return m_state; }
    void ClickSpin();
    void ReleaseSpin();
    bool TryTrigger(float angularVelocity);
    void Spin(float angularVelocity);
    void Activate(bool enable);
    void ShowReward(const std::string& itemId, int itemCount);
    void UpdateCountdown();
    void ShowOfflinePopup();
    void AttemptReconnect();
    void SetLoadingState(bool enable);
    void SyncAndRefresh();

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Start() override;
    void Update() override;
    void LayOutFills();
    void LayOutSectors();
    void ComputeMetrics();
    bool MaySpin();
    float Angle() const;
    void SetAngle(float degrees);
    /// Degrees turned by a horizontal drag from the last pointer position to `x`.
    float DragDelta(float x) const;
    void OnWheelStop(int prize);
    void FinishRefresh();

    Asset<ShopUIData> m_uiData;
    Ref<GameObject> m_SpinParent;
    Ref<GameObject> m_FillParent;
    Ref<GameObject> m_Fill;
    float m_FillAngle = 30.0f;
    std::vector<Color> m_Colors;
    Ref<GameObject> m_SectorParent;
    Ref<WheelSector> m_SectorBlueprint;
    Ref<Image> m_Overlay;
    Ref<GameObject> m_Cooldown;
    Ref<LocalizedRichTextText> m_CooldownText;
    Ref<GameObject> m_Reward;
    Ref<Image> m_RewardImage;
    Ref<LocalizedRichTextText> m_RewardText;
    Ref<GameObject> m_RewardEffect;
    Ref<GameObject> m_LoadingSpinner;

    std::vector<ServerResponse::FortuneWheelReward> m_Prizes;
    int m_numSectors = 0;
    float m_sectorDegrees = 360.0f;
    Vec2 m_wheelCenter{0.0f};
    float m_wheelCircum = 0.0f;
    WheelState m_state = WheelState::Idle;
    int m_dragDirection = 0;
    float m_previousX = 0.0f;
    float m_previousAngle = 0.0f;
    float m_previousTime = 0.0f;
    float m_spinSpeed = 0.0f;

    // The spin under way.
    int m_prize = 0;
    float m_spinStartAngle = 0.0f;
    float m_spinAngle = 0.0f;
    float m_spinDuration = 0.0f;
    float m_spinElapsed = 0.0f;
};

} // namespace tarnwick
