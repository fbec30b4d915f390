#pragma once

#include "framework/runtime/Singleton.h"
#include "hud/tutorials/TutorialType.h"

#include <optional>

namespace tarnwick {

class RenderTexture;
class TutorialsPopup;
enum class BirdType;
enum class PowerupId;
struct GameOptions;

/// Decides which cards a level needs, shows them one after another, and records in the profile which have been seen.
class TutorialsController final : public Singleton<TutorialsController> {
public:
    using Cards = std::vector<TutorialType>;
    using Action = std::function<void()>;

    static constexpr auto PrefsKeyPrefix = "Tutorial";

    static bool IsInitialized() { return static_cast<bool>(Find()); }
    static bool HasController();
    static bool IsAnyTutorialOpen();

    static std::optional<TutorialType> BirdTutorialType(BirdType bird);
    static std::optional<TutorialType> PowerupTutorialType(PowerupId powerup);

    static bool IsTutorialShown(TutorialType card);
    /// True for a bird without a card.
    static bool IsTutorialShown(BirdType bird);
    /// Does not save the profile.
    static void SetTutorialShown(TutorialType card);
    static void SetAllTutorialsShown();
    static void ResetTutorials();

    static Cards GetUnseenTutorials(const GameOptions& options, const std::vector<BirdType>& birds);
    /// The seen cards that matter in such a level, and then those of its power-ups.
    static Cards GetSeenTutorials(const GameOptions& options);

    /// They all count as seen from now on, even if the sequence is cut short.
    void ShowTutorials(Cards cards);
    void StopIteration() { m_stopIteration = true; }
    /// Confirms at once when the card has been seen. Only confirming makes it seen.
    void ShowUnseenPowerupTutorial(PowerupId powerup, Action onConfirm, Action onCancel);
    void ShowPauseTutorials(const GameOptions& options, Ref<TutorialsPopup> popup = {});
    /// The place of the current bird's card in the list, or -1.
    int FocusRelevantTutorial() const;

    void CreateTutorialRenderTexture();
    void ReleaseTutorialRenderTexture() { m_tutorialRenderTexture.reset(); }

private:
    void IterateTutorialTypesList();
    /// Gives that popup, or else an open or a new one, the texture for its videos.
    Ref<TutorialsPopup> PreparePopup(Ref<TutorialsPopup> popup = {});

    Cards m_tutorialTypesList;
    Action m_onLastClose;
    std::shared_ptr<RenderTexture> m_tutorialRenderTexture;
    bool m_stopIteration = false;
};

} // namespace tarnwick
