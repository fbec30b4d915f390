#pragma once

#include "platform/content/Resources.h"
#include "ui/popups/Popup.h"

#include <string>
#include <vector>

namespace tarnwick {

class RectTransform;
struct SkinUIData;

/// Every costume of the catalogue on the bird that wears it, going through its poses, and the pigs going through their
/// faces: `show CostumeGallery` in the driver, to look at the costumes' art together.
class CostumeGallery final : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    /// A new cell of the grid under that name: the place in its world where a figure goes.
    Ref<Transform> AddCell(const std::string& name);
    void AddCostume(const std::string& birdTemplate, const Asset<SkinUIData>& costume);
    void AddPig(const std::string& pigTemplate);

    Ref<RectTransform> m_grid;
    Ref<GameObject> m_cell;
    /// The birds' templates whose costumes are shown, in this order.
    std::vector<std::string> m_birds;
    std::vector<std::string> m_pigs;
};

} // namespace tarnwick
