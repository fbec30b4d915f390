#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Collider2D;
class SpriteRenderer;
enum class PortalClamityPortalColor;

/// A portal that opens beside the slingshot once a phase of the portal boss is won. It pops open after its delay,
/// swirls in its colour, and the first bird that flies into it is taken out of play and chooses its phase as the
/// next; then every portal closes, one after another.
class BossPortalClamityPortal final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The tint of the swirl for each colour; white for a colour outside the table.
    static Color Tint(PortalClamityPortalColor color);

    void Initialize(int levelIndex, PortalClamityPortalColor portalColor, float spawnDelay);
    void AssignPortalColor(PortalClamityPortalColor portalColor);
    bool IsPortalOpen() const { return m_portalOpen; }
    bool IsPortalSelected() const { return m_portalSelected; }
    int LevelIndex() const { return m_levelIndex; }
    Ref<SpriteRenderer> PortalSprite() const { return m_portalSprite; }
    /// Stops birds entering, and pops the swirl away after the delay in real seconds.
    void ClosePortal(float delay);
    void PortalSelected();
    void PortalSelectedRandomly();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

    int m_levelIndex = 0;
    Ref<SpriteRenderer> m_portalSprite;
    float m_swirlSpeed = 60.0f;
    Ref<BlockObject> m_blockObj;
    bool m_portalSelected = false;
    bool m_portalOpen = true;
    Vec3 m_originalScale{0.0f};
};

} // namespace tarnwick
