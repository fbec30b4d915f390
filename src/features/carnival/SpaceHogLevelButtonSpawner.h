#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/lobbies/InputBlock.h"
#include "platform/core/Event.h"

namespace tarnwick {

class LocalizedRichTextText;
class Slider;
class SpaceHogLevelButtonView;
class SpaceHogRewardButton;

/// The space hogs' map: the week's levels in two rows, and the track of the week's points towards its three rewards.
class SpaceHogLevelButtonSpawner final : public Singleton<SpaceHogLevelButtonSpawner> {
public:
    static constexpr int ButtonsPerRaw = 5;
    static constexpr int FirstRewardId = 0;
    static constexpr int SecondRewardId = 1;
    static constexpr int LastRewardId = 2;
    static constexpr float UnlockDelay = 0.5f;

    /// The map is built.
    static inline EngineLocal<Event<>> OnSpaceHogUiReady;

    /// Two decimals of millions: 1 234 567 is "1.23M".
    static std::string RoundToMillions(int points);
    /// The share of a reward's stretch of the track that is still to be earned, 1 when nothing of it is.
    static float SliderValue(float earned, float low, float high);

    void Describe(Fields& fields) override;

    Ref<GameObject> FirstButton() const;
    Ref<GameObject> LastButton() const;
    const std::vector<Ref<SpaceHogLevelButtonView>>& Buttons() const { return m_buttons; }
    void HighlightLastLevel();
    void ConfigureRewardTrack(int earnedPoints);
    void RefreshButtonsLocks();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine BuildOnceScoresArrive();
    void SpawnButtons();
    void UnlockWithDelay(Ref<SpaceHogRewardButton> button, float delay);
    void OnInputModeChange();

    Ref<SpaceHogLevelButtonView> _levelButtonTemplate;
    Ref<GameObject> _buttonsFirstRaw;
    Ref<GameObject> _buttonsSecondRaw;
    Ref<LocalizedRichTextText> _totalScore;
    std::vector<Ref<LocalizedRichTextText>> _rewardScoreLabels;
    std::vector<Ref<LocalizedRichTextText>> _rewardQuantityLabels;
    std::vector<Ref<Slider>> _rewardSliders;
    std::vector<Ref<SpaceHogRewardButton>> _rewardButton;
    bool _useLocks = false;

    std::vector<Ref<SpaceHogLevelButtonView>> m_buttons;
    InputBlock m_unlockBlock;
    int m_unlocksRunning = 0;
};

} // namespace tarnwick
