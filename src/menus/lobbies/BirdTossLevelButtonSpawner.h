#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Math.h"

namespace tarnwick {

class BirdTossLevelButtonView;

/// Lists the levels of the day's bird toss.
class BirdTossLevelButtonSpawner final : public Singleton<BirdTossLevelButtonSpawner> {
public:
    void Describe(Fields& fields) override;

    /// Plays the first of the day's levels.
    void PlayStreak();
    const std::vector<Ref<BirdTossLevelButtonView>>& Buttons() const { return m_buttons; }

private:
    void Awake() override;
    void Start() override;
    Routine BuildOnceScoresArrive();
    void InitializeLevelView();

    Ref<GameObject> m_buttonsContainer;
    Ref<BirdTossLevelButtonView> m_levelButton;
    Color m_FlatColor = Color::White();
    Color m_GradientColor = Color::White();
    std::vector<Ref<BirdTossLevelButtonView>> m_buttons;
};

} // namespace tarnwick
