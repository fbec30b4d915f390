#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class GoldenEggsLevelButton;
class HorizontalScrollController;
class HorizontalLayoutGroup;
class RectTransform;

/// The egg buttons of one page of the golden eggs' screen.
struct GoldenEggPage {
    std::vector<Ref<GameObject>> buttons;

    void Describe(Fields& fields);
};

/// The golden eggs' screen: hand-placed egg buttons on pages side by side, each bound by its object's name, the egg's
/// number, to its egg. The last page holds the calendar's levels and stays hidden until a calendar day opens it.
class GoldenEggsButtonSpawner final : public Singleton<GoldenEggsButtonSpawner> {
public:
    static constexpr int HolidayCalendarPage = 8;

    /// The last page's unlock animation is still to be played, for the selected profile.
    static bool PlayLastPageAnimation();
    static void SetPlayLastPageAnimation(bool pending);
    /// A calendar day of levels has been claimed.
    static bool LastPageUnlocked();

    void Describe(Fields& fields) override;

    Ref<GoldenEggsLevelButton> GetLevelViewForDefaultSelection() const;
    Ref<GameObject> GetLevelForDefaultSelection() const;
    int GetInitialPage() const;
    void GotoPage(int page);
    void SetLastPageActive();
    void ActivateNavigationToLastPage();

    Ref<GameObject> PreHolidayHighlightable() const { return m_preHolidayButton; }
    Ref<GameObject> PostHolidayHighlightable() const { return m_postHolidayButton; }
    Ref<GameObject> DummyButton() const { return m_dummyButton; }
    Ref<HorizontalScrollController> Controller() const { return m_controller; }
    const OrderedMap<std::string, Ref<GoldenEggsLevelButton>>& LevelButtonViews() const { return m_levelButtonViews; }
    const std::vector<GoldenEggPage>& EggPages() const { return m_eggPages; }
    /// The page objects, the calendar's last.
    const std::vector<Ref<GameObject>>& Pages() const { return m_pages; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine BuildOnceScoresArrive();
    void InitializeLevelView();
    void InitializeButton(Ref<GameObject> buttonObject, const ServerResponse::GetGoldenEggsEntry& entry, int page);
    void InputModeChanged();
    void OnScoreChanged(const TournamentScores& scores);

    Ref<HorizontalLayoutGroup> m_PageParent;
    std::vector<Ref<GameObject>> m_pages;
    std::vector<GoldenEggPage> m_eggPages;
    Ref<RectTransform> m_ViewPort;
    Ref<GameObject> m_starsContainer;
    Ref<HorizontalScrollController> m_controller;
    Ref<GameObject> m_ribbonGlow;
    Ref<GameObject> m_preHolidayButton;
    Ref<GameObject> m_postHolidayButton;
    Ref<GameObject> m_dummyButton;
    OrderedMap<std::string, Ref<GoldenEggsLevelButton>> m_levelButtonViews;
};

} // namespace tarnwick
