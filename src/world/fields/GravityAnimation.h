#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class SpriteRenderer;

/// One of a gravity field's rings, which shrinks towards the centre and fades, over and over.
class GravityAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Where in its cycle the ring starts, 0..1.
    float m_Phase = 0.0f;
    float m_AlphaFalloff = 1.0f;
    /// Grows instead.
    bool m_Reverse = false;
    std::vector<Ref<SpriteRenderer>> m_Renderers;
    float m_Timer = 0.0f;
};

} // namespace tarnwick
