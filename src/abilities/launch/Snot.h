#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// The blob that `Spittle` fires. It splashes at its first contact.
class Snot final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSnotColor(Color color);
    void ResetSnotColor() { SetSnotColor({0.0f, 1.0f, 0.0f, 1.0f}); }
    // TODO(features): SetSprites takes "spriteSnot1" to "spriteSnot3" and the snotBuffColor from the spitter's skin

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    std::vector<MaterialRef> m_snotMaterial;
};

} // namespace tarnwick
