#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class ParticleSystem;
class Sprite;

/// A burst of an item's icons over whatever was just bought or won.
class ShopBuyItemBurst final : public Component {
public:
    /// A sprite, and the one that bursts in its place.
    struct SpritePair {
        Asset<Sprite> basic;
        Asset<Sprite> alternate;

        void Describe(Fields& fields);
    };

    /// At most 12 icons burst, and at least one.
    static constexpr int MostParticles = 12;

    void Describe(Fields& fields) override;
    void Setup(int amount, Asset<Sprite> sprite);

private:
    Ref<ParticleSystem> m_burstEffect;
    std::vector<SpritePair> m_burstSprites;
};

} // namespace tarnwick
