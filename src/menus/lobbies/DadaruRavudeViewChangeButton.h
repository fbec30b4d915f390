#pragma once

#include "menus/episodes/EpisodeItemData.h"
#include "menus/lobbies/IslandLayer.h"
#include "platform/core/Callback.h"
#include "platform/render/Material.h"
#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class DadaruRavudeLobbyMenuPopup;
class LocalizedRichTextText;

/// What the watchtower needs to know of the golden island's daily levels.
class IIslandDailyLevels {
public:
    struct Today {
        int levels = 0;
        int open = 0;
        /// The first of the levels is a tutorial, which is counted by itself.
        bool isTutorial = false;
    };

    virtual ~IIslandDailyLevels() = default;
    virtual bool IsUnlocked() const = 0;
    /// False without a verified time.
    virtual bool Refresh() = 0;
    virtual void Synchronize(Callback<bool> done) = 0;
    virtual Today Levels() const = 0;
    virtual std::optional<TimeSpan> TimeUntilReset() const = 0;
    virtual EpisodeItemDataPtr Episode() const = 0;
};

/// The watchtower, which switches the golden island between its episodes and its daily levels.
class DadaruRavudeViewChangeButton final : public ButtonBase {
public:
    static constexpr auto WatchtowerUnlockAnimationShownFlag = "WatchtowerUnlockAnimationShown";

    /// Outlasts scene changes, but not a change of profile.
    static bool IsEventsView();
    /// Opens the lobby on its daily levels next time, once the player has seen the watchtower open.
    static void TryPresetToEventsView();
    /// Such as "2/3".
    static std::string CounterText(const IIslandDailyLevels::Today& today);

    void Describe(Fields& fields) override;
    void OnClick() override;
    void ReturnToEpisodes();

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void UpdateLock();
    void SetLocked(bool locked);
    void UpdateBubbles();
    void SetLayers(bool firstShow);
    void Toggle();
    void OpenOrPulse();
    void ShowOfflineDialog();
    void ShowLockedTooltip();
    Tween Pulse(Ref<GameObject> bubble) const;
    Routine TimerRoutine();
    Routine PulseRoutine();

    /// Without them the tower stays locked.
    Ref<IIslandDailyLevels> m_levels;
    Ref<IIslandLayer> m_episodeLayer;
    Ref<IIslandLayer> m_eventLayer;
    Ref<Image> m_towerImage;
    MaterialRef m_lockMaterial;
    MaterialRef m_originalMaterial;
    Ref<GameObject> m_lockObject;
    Ref<LocalizedRichTextText> m_counterText;
    Ref<GameObject> m_counterBubble;
    /// Its text has the argument "timer".
    Ref<LocalizedRichTextText> m_timerText;
    Ref<GameObject> m_timerBubble;
    Ref<LocalizedRichTextText> m_clockText;
    Ref<GameObject> m_clockBubble;
    Ref<GameObject> m_tutorialButton;
    Ref<GameObject> m_watchtowerLockedTooltip;
    Ref<DadaruRavudeLobbyMenuPopup> m_popupParent;
    float m_lockTweenRotate = 45.0f;
    float m_lockTweenTime = 0.3f;
    float m_bubblePulseScale = 1.15f;
    float m_bubblePulseDuration = 0.15f;
    float m_bubblePulseInterval = 3.0f;

    bool m_locked = true;
    /// The frame in which the tooltip was shown, until it is dismissed.
    std::optional<int> m_tooltipFrame;
    Tween m_lockRotate;
    Tween m_timerPulse;
};

} // namespace tarnwick
