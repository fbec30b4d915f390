#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace tarnwick {

class BlockObject;
class LevelManager;
struct Collision2D;

/// A pig of the portal boss's middle phase that flies at the clams. It dies at its first touch of anything, at a blast
/// or the eagle's push, or once it has left the view for good; a pig that reaches a clam first carries it off through
/// a small wormhole. Either way its end is counted once.
class BossPortalClamityMissilePig final : public Component {
public:
    static constexpr std::string_view ClamName = "BOSS_MISSILE_CLAM";
    static constexpr std::string_view WormholeName = "WARPGATE_SPIRAL";
    static constexpr std::string_view WaterName = "BLOCK_SENSOR_GRAVITATION_WATER";

    void Describe(Fields& fields) override;

    /// Whether the world point is on screen, with a margin of that share of the screen on each side.
    static bool IsOnScreen(Vec3 position, float padding);
    void DestroyPig();
    static Ref<BlockObject> CreateBlock(std::string_view definition, Vec2 position);

    bool IsCapturingClam() const { return m_isCapturingClam; }
    bool IsPigDestroyed() const { return m_pigDestroyed; }
    bool IsVisible() const { return m_isVisible; }
    Ref<GameObject> BubbleTrail() const { return m_bubbleTrail; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void PigHitByExplosion(Vec2 force);
    void OnZurirIdidiHit(Vec2 force);
    void StartBubbleTrail();
    void DetachBubbleTrail();
    Routine CheckVisibility();
    Routine CaptureClam();
    Routine ScaleUpWormhole(Ref<GameObject> obj, float time, float scale);
    Routine ScaleDownWormholeAndPig(Ref<GameObject> wormhole, Ref<GameObject> pig, float time);

    Ref<GameObject> m_clamSprite;
    float m_portalScaleTime = 0.4f;
    float m_portalScale = 0.66f;
    Ref<BlockObject> m_blockObj;
    Ref<BlockObject> m_clamObj;
    Ref<LevelManager> m_levelManager;
    bool m_isCapturingClam = false;
    bool m_pigDestroyed = false;
    bool m_playBubbleTrail = false;
    bool m_isVisible = false;
    Ref<GameObject> m_bubbleTrail;
};

} // namespace tarnwick
