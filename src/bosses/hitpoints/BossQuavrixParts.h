#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class SpriteRenderer;

/// A speaker of the waypoint music machine: it fires notes until anything touches it, and then stays broken.
class BossQuavrixNoteSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    bool IsAlive() const { return m_Alive; }
    void Restore();
    void DisableSpeaker();

private:
    void Awake() override;

    Asset<Sprite> m_BrokenSprite;
    Ref<SpriteRenderer> m_Renderer;
    Asset<Sprite> m_NormalSprite;
    bool m_Alive = true;
};

/// A part of the waypoint music machine whose picture shows how much health the machine has left.
class BossQuavrixShipPart final : public Component {
public:
    void Describe(Fields& fields) override;

    void Restore();
    /// 1 is whole; the lower, the later the sprite of the list.
    void SetStrengthPercentage(float percentage);

private:
    void Awake() override;

    std::vector<Asset<Sprite>> m_Sprites;
    Ref<SpriteRenderer> m_Renderer;
    Asset<Sprite> m_NormalSprite;
};

} // namespace tarnwick
