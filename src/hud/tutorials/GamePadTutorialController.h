#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

/// Shows the card about the controls once, when the player first plays a level with a controller or the keys.
class GamePadTutorialController final : public Singleton<GamePadTutorialController> {
public:
    enum class TutorialType { Generic, Siri };

    /// Always true with a pointer.
    static bool IsTutorialShown();
    static void SetTutorialShown();
    /// Whether nothing is on screen that the card would be in the way of.
    static bool ShowTutorialOnConnection();

    /// The continuation runs after the card, or at once when it is not due.
    void ShowUnseenControllerTutorials(std::function<void()> continuation = {});
    /// Pauses the game meanwhile. The callback learns whether the player cut it short.
    void ShowAllTutorials(std::function<void(bool stopped)> callback);
    void StopIteration() { m_stopIteration = true; }

private:
    void Awake() override;
    void InputModeChanged();
    /// Waits for other tutorials to close.
    Routine ShowControllerTutorial();
    void IterateTutorialTypesList();

    std::vector<TutorialType> m_tutorialTypesList;
    std::function<void()> m_onLastClose;
    RoutineHandle m_waiting;
    bool m_stopIteration = false;
    bool m_hasContinuation = false;
};

} // namespace tarnwick
