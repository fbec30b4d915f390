#pragma once

#include "menus/tiles/ProgressTileView.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

class RectTransform;

/// An episode's planet on a ring, with its title on a plate.
class SpaceAreaEpisodeButtonView final : public EpisodeTileView {
public:
    void Describe(Fields& fields) override;
    void SetEpisodeButtonInfo(EpisodeItemDataPtr info) override;
    void UpdateView() override;
    void OnClick() override;

    /// Shows the time until the second page of episode 33 opens; `onOver` runs when it has.
    void CountDown(std::function<TimeSpan()> remainingTime, std::function<void()> onOver);

private:
    void ShowPlate();
    void ShowSecondPageOpen();
    Routine CountdownRoutine(std::function<TimeSpan()> remainingTime, std::function<void()> onOver);

    Ref<Image> m_plateImage;
    Ref<Image> m_outlineImage;
    Ref<RectTransform> m_plateText;
    Ref<GameObject> m_enhanceSparkle;
    Ref<TextLabel> m_beakImpactTimer;
    Asset<Sprite> m_beakImpactUnlockedSprite;
};

} // namespace tarnwick
