#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Sprite;
class SpriteRenderer;

/// What both bonus blocks show and play once they are struck.
struct BonusBlockLook {
    Ref<SpriteRenderer> m_SpriteHolder;
    Asset<Sprite> m_SpriteUsed;
    std::string m_AudioEvent;

    /// "m_SpriteHolder", "m_SpriteUsed" and "m_AudioEvent".
    void Describe(Fields& fields);
    /// The used sprite, when there is one, and the sound, when it is named.
    void ShowUsed() const;
};

/// A bonus block held in place by joints: the first bird that strikes it sets it free, and it shows its used look.
class BonusItemBlock final : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsActivated() const { return m_Activated; }

private:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    BonusBlockLook m_Look;
    Ref<GameObject> m_ActivationEffect;
    Ref<BlockObject> m_Block;
    bool m_Activated = false;
};

} // namespace tarnwick
