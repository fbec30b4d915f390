#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class EventLevelButtonView;
class RectTransform;

namespace Quests {
class WeeklyChallengeLevelsView;
}

/// Makes the five level buttons of one weekly-challenge week from the selected episode: week w shows its levels
/// 5w - 4 to 5w, labelled 1 to 5.
class WeeklyChallengeLevelButtonSpawner final : public Component {
public:
    static constexpr int ButtonsPerWeek = 5;

    void Describe(Fields& fields) override;
    const std::vector<Ref<EventLevelButtonView>>& Buttons() const { return m_buttons; }

private:
    void Awake() override;
    void Start() override;
    void InitializeLevelView();
    Routine RefreshAfterScoreQuery();

    Ref<Quests::WeeklyChallengeLevelsView> m_levelsView;
    Ref<RectTransform> m_buttonsContainer;
    Ref<EventLevelButtonView> m_levelButton;
    std::vector<Ref<EventLevelButtonView>> m_buttons;
};

} // namespace tarnwick
