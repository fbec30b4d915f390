#pragma once

#include "platform/content/Resources.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Sprite;

/// One of the birds that a level with a bird pool offers.
class BirdDraftButton final : public ButtonBase {
public:
    using Choose = std::function<void(const std::string& birdName)>;

    void Describe(Fields& fields) override;
    void OnClick() override;

    /// The offsets fit the icon to that bird's picture.
    void SetChoice(std::string birdName, Asset<Sprite> sprite, Vec2 sizeOffset, Vec2 positionOffset, Choose callback);
    const std::string& BirdName() const { return m_birdName; }

private:
    void Awake() override;

    Ref<Image> m_birdIcon;

    std::string m_birdName;
    Choose m_callback;
    Vec2 m_baseIconSize;
    Vec2 m_baseIconAnchoredPos;
};

} // namespace tarnwick
