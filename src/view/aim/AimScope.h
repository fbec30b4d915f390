#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BirdGravitySimulation;
class BlockDefinition;
class GameModelTarnwick;
class ISlingshot;
class SlingshotBase;
class Sprite;
class SpriteRenderer;

/// A row of dots that drifts along the path which the aimed bird would fly. Its owner calls `ManualUpdate`.
class AimScope final : public Component {
public:
    static constexpr int MaxScopeDots = 80;
    /// Seconds of flight between two dots.
    static constexpr float DotTimestep = 0.14f;

    void Initialize(
        GameModelTarnwick& model, Asset<Sprite> dotSprite, Ref<GameObject> container, Ref<ISlingshot> sling);
    /// The dot is the definition's first additional sprite.
    void Initialize(Ref<BlockDefinition> definition, Ref<GameObject> container, Ref<ISlingshot> sling);
    void Initialize(GameModelTarnwick& model, Asset<Sprite> dotSprite, Ref<GameObject> container, Ref<ISlingshot> sling,
        int scopeDots, float dotTimeStep, bool useTapering);
    void ManualUpdate();

    /// The level's current slingshot, once the given one has been replaced.
    Ref<ISlingshot> Sling();
    void SetSling(Ref<ISlingshot> sling) { m_sling = sling; }

private:
    void Start() override;
    void PlaceOnPreview(SlingshotBase& sling);
    void PlaceOnParabola(SlingshotBase& sling);

    int m_maxScopeDots = MaxScopeDots;
    float m_dotTimestep = DotTimestep;
    bool m_useTapering = false;
    float m_groundLevel = -5.0f;
    Ref<GameObject> m_dotContainer;
    std::vector<Ref<SpriteRenderer>> m_sprites;
    Ref<GameModelTarnwick> m_model;
    Ref<ISlingshot> m_sling;
    Ref<BirdGravitySimulation> m_simulation;
};

} // namespace tarnwick
