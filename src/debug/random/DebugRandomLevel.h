#pragma once

#include "features/carnival/random/RandomLevelWheelConfig.h"
#include "framework/runtime/Behaviour.h"
#include "server/records/LevelSubmission.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

#include <set>

namespace tarnwick {

class Button;
class RectTransform;
class TextLabel;
struct RandomEventLevel;

/// Which pigs, flying pigs and boxes the spawn slots of a random level should make instead of their own choice.
/// It lasts for the run and is never saved; the random-level overlay lists it.
class DebugSpawnOverrides {
public:
    struct Override {
        std::string DisplayName;
        std::string SpawnName;
    };

    static const std::vector<Override>& PigOptions();
    static const std::vector<Override>& FlyingPigOptions();
    static const std::vector<Override>& BoxOptions();
    static const std::vector<std::string>& PigDefinitions();
    static constexpr auto FlyingPigDefinition = "ROSK_FLYING_PIG_RANDOM";
    static constexpr auto BoxDefinition = "ROSK_BOX_RANDOM";
    static constexpr int MaxAmount = 9;

    static int PigIndex() { return s.pigIndex; }
    static void SetPigIndex(int index) { s.pigIndex = index; }
    static int FlyingPigIndex() { return s.flyingPigIndex; }
    static void SetFlyingPigIndex(int index) { s.flyingPigIndex = index; }
    static int BoxIndex() { return s.boxIndex; }
    static void SetBoxIndex(int index) { s.boxIndex = index; }
    static int PigAmount() { return s.pigAmount; }
    static void SetPigAmount(int amount);
    static int FlyingPigAmount() { return s.flyingPigAmount; }
    static void SetFlyingPigAmount(int amount);
    static int BoxAmount() { return s.boxAmount; }
    static void SetBoxAmount(int amount);
    static bool PigActive() { return !s.activePigs.empty(); }
    static bool FlyingPigActive() { return !s.activeFlyingPigs.empty(); }
    static bool BoxActive() { return !s.activeBoxes.empty(); }
    static bool IsPigOptionActive(int index) { return s.activePigs.contains(index); }
    static bool IsFlyingPigOptionActive(int index) { return s.activeFlyingPigs.contains(index); }
    static bool IsBoxOptionActive(int index) { return s.activeBoxes.contains(index); }
    static void TogglePigOption(int index) { Flip(s.activePigs, index); }
    static void ToggleFlyingPigOption(int index) { Flip(s.activeFlyingPigs, index); }
    static void ToggleBoxOption(int index) { Flip(s.activeBoxes, index); }
    static bool AllVudidActive();
    static bool LevelUpButtonActive();
    static void ClearAll();
    static void ResetSpawnCounts();
    static bool TryGetOverride(std::string_view definition, std::string& spawnName);
    static int PickRandom(const std::set<int>& options);
    /// Back to the state of a fresh run.
    static void Reset();

private:
    struct State {
        int pigIndex = 0;
        int flyingPigIndex = 0;
        int boxIndex = 0;
        std::set<int> activePigs;
        std::set<int> activeFlyingPigs;
        std::set<int> activeBoxes;
        int pigAmount = 1;
        int flyingPigAmount = 1;
        int boxAmount = 1;
        int pigSpawnCount = 0;
        int flyingPigSpawnCount = 0;
        int boxSpawnCount = 0;
    };

    static void Flip(std::set<int>& options, int index);

    static State s;
};

/// The panel of the random-level options popup that edits the spawn overrides.
class DebugRandomLevelDraftOptions final : public Behaviour {
public:
    enum class Kind { Pig, FlyingPig, Box };

    static constexpr Color ActiveColor{0.2f, 0.85f, 0.2f, 1.0f};
    static constexpr Color InactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Describe(Fields& fields) override;
    void TogglePanel();
    /// `kind` is a `Kind`, as the template's buttons give it.
    void Previous(int kind);
    void Next(int kind);
    void ToggleOption(int kind);
    void Less(int kind);
    void More(int kind);
    void ClearAll();
    static std::string Summary();

private:
    struct Row {
        Ref<TextLabel> label;
        Ref<Button> toggleButton;
        Ref<TextLabel> amountLabel;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetOpenButtonText();
    void RefreshRow(Kind kind);
    void RefreshAllRows();
    void RefreshSummary();
    void ColourButton(const Ref<Button>& button, bool on) const;
    Row& RowOf(Kind kind);

    Ref<Button> m_openButton;
    Ref<GameObject> m_optionsPanel;
    Ref<TextLabel> m_summaryText;
    Row m_pig;
    Row m_flyingPig;
    Row m_box;
    bool m_draftOptionsOpened = false;
};

/// Switches the debug screen between its own popups and the random-level options.
class DebugShowRandomLevelOptionsButton final : public ButtonBase {
public:
    enum class ButtonAction { OpenOptions = 0, CloseOptions = 1 };

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    ButtonAction m_clickAction = ButtonAction::OpenOptions;
};

/// The debug screen's panel of today's golden-island pins: each one's state, and ways to complete pins without playing
/// them or to make them playable again.
class DebugRandomLevelPinOptions final : public Behaviour {
public:
    struct PinRow {
        Ref<Button> RestoreButton;
        Ref<Button> ConsumeButton;
        Ref<TextLabel> StateLabel;
        Ref<GameObject> PinRowParent;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void RequestRefreshPins();
    void RefreshPinStates();
    void TogglePinGrid();
    void RestorePin(int pin);
    void RestoreAllPins();
    void ConsumePin(int pinIdx);
    void ConsumeAllPins();
    std::optional<TournamentScores> GetCurrentScores() const;
    static LevelSubmission BuildCheatSubmission(int episodeId, const std::string& seed, int idx);
    bool IsSubmitting() const { return m_isSubmitting; }
    static void ResetGrid() { m_pinGridOpened = false; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<RandomEventLevel>* TodaysLevels() const;
    int EpisodeId() const;
    void Submit(std::vector<LevelSubmission> submissions);

    Ref<Button> m_openPinInfoButton;
    Ref<RectTransform> m_pinGrid;
    std::vector<PinRow> m_pinRows;
    Ref<Button> m_restoreAllButton;
    Ref<Button> m_consumeAllButton;
    Ref<Button> m_refreshAllButton;
    Ref<GameObject> m_noPinsText;
    static inline bool m_pinGridOpened = false;
    bool m_isSubmitting = false;
};

/// A running random level laid bare for developers: its seed, pin, star limits, bird and spawn pools, what is left of
/// its pigs and blocks, and the prizes its wheel drew. Refreshed twice a second; it changes nothing.
class DebugRandomLevelInfoPopup final : public Popup {
public:
    static constexpr float RefreshInterval = 0.5f;

    struct Choice {
        std::string name;
        int weight = 0;
        int requiredLevel = 1;
    };

    void Describe(Fields& fields) override;
    void Refresh();
    void RefreshPigPool(int playerLevel);
    void RefreshRewards();
    static std::string DisplayName(const std::optional<std::string>& id);
    static std::string NormalizeBlockId(const std::optional<std::string>& id);
    static std::string GetActiveOverrideNames(
        const std::vector<DebugSpawnOverrides::Override>& options, const std::function<bool(int)>& isActive);
    std::string MainText() const;
    std::string PoolText() const;
    std::string RewardsText() const;

private:
    void OnUpdate() override;
    void OnStart() override;

    Ref<TextLabel> m_text;
    Ref<TextLabel> m_pigPoolText;
    Ref<TextLabel> m_rewardsText;
    Asset<RandomLevelWheelConfigSO> m_wheelConfig;
    float m_refreshTimer = 0.0f;
    std::optional<std::vector<WheelRewardItem>> m_starRewards;
    bool m_rewardsBuilt = false;
    std::optional<std::vector<std::pair<std::string, std::vector<Choice>>>> m_possiblePigSlots;
};

} // namespace tarnwick
