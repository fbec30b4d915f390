#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Material;

/// The material of the score font for each bird, by the name of its template.
class BirdFontMaterials final : public Component {
public:
    BirdFontMaterials();

    void Describe(Fields& fields) override;
    /// Null for a bird without one.
    Asset<Material> GetMaterial(std::string_view bird) const;

private:
    struct BirdFontMaterial {
        std::string materialName;
        Asset<Material> fontMaterial;

        void Describe(Fields& fields);
    };

    std::vector<BirdFontMaterial> m_birdFontMaterials;
};

} // namespace tarnwick
