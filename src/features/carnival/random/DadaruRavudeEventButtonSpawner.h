#pragma once

#include "menus/lobbies/IslandLayer.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

#include <functional>
#include <map>

namespace tarnwick {

struct RandomLevelSet;
class RandomLevelButtonView;

/// The golden island's daily levels as pins on its map. Which spot shows which level follows the day's seed, so every
/// player sees the same map on the same day.
class DadaruRavudeEventButtonSpawner final : public Component, public IIslandLayer {
public:
    static constexpr float m_stateTransitionDelay = 0.6f;
    static constexpr float m_defaultSpawnDelay = 0.1f;
    static constexpr float m_justCompletedHoldDelay = 0.4f;
    static constexpr float m_maxRandomSpawnDelay = 0.5f;

    /// The index into the day's levels of each spot, or none for a hidden spot. `tutorialSpot` is the spot kept for
    /// the tutorial level, when the set has one and the map such a spot.
    static std::vector<std::optional<int>> AssignSpots(
        const RandomLevelSet& set, std::size_t spotCount, std::optional<std::size_t> tutorialSpot);

    void Describe(Fields& fields) override;
    void SetState(bool visible, bool firstShow) override;
    void RespawnButtons(bool isStateTransition) override;
    /// Stops the running spawn or despawn.
    void CancelActiveAnimation();

private:
    struct ActiveButtons {
        std::vector<Ref<GameObject>> active;
        Ref<GameObject> leftMost;
        Ref<GameObject> justCompleted;
    };

    void Start() override;
    void Initialize();
    void SetBackButtonNavigation();
    ActiveButtons PrepareActiveButtons();
    void StartSpawn(bool isStateTransition);
    Routine SpawnRoutine(bool isStateTransition);
    Routine DespawnThenSpawnRoutine();
    Routine PlayStaggeredAnimation(std::vector<Ref<GameObject>> buttons,
        std::function<void(Ref<GameObject>)> playAction, std::function<void(Ref<GameObject>)> onAnimationEnd);
    void SetAllInteractable(bool interactable, Ref<GameObject> except = {});
    void StopRoutine();

    std::vector<Ref<GameObject>> m_Buttons;
    Ref<RandomLevelButtonView> m_tutorialButton;
    Ref<GameObject> m_HighlightFallback;

    std::vector<std::pair<Ref<GameObject>, Ref<RandomLevelButtonView>>> m_buttonViews;
    bool m_initialized = false;
    RoutineHandle m_animRoutine;
    bool m_buttonsVisible = false;
    bool m_pendingRespawn = false;
    bool m_suppressHighlight = false;
    Ref<GameObject> m_justCompleted;
};

} // namespace tarnwick
