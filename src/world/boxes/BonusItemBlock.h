#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Sprite;
class SpriteRenderer;

/// A bonus block held in place by joints: the first bird that strikes it sets it free, and it shows its used look.
class BonusItemBlock final : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsActivated() const { return m_Activated; }

private:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    Ref<SpriteRenderer> m_SpriteHolder;
    Asset<Sprite> m_SpriteUsed;
    std::string m_AudioEvent;
    Ref<GameObject> m_ActivationEffect;
    Ref<BlockObject> m_Block;
    bool m_Activated = false;
};

} // namespace tarnwick
