#pragma once

#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

struct SkinUIData;

/// The blob that `Spittle` fires. It splashes at its first contact.
class Snot final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSnotColor(Color color);
    void ResetSnotColor() { SetSnotColor({0.0f, 1.0f, 0.0f, 1.0f}); }
    /// The spitter's costume gives the `number`th blob (1 to 3) its "spriteSnot" sprite and its colour.
    void SetSprites(const Asset<SkinUIData>& costume, int number);

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    std::vector<MaterialRef> m_snotMaterial;
};

} // namespace tarnwick
