#pragma once

#include "platform/time/DateTime.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class HorizontalScrollController;
class Image;
class LinearLayoutGroup;
class LocalizedRichTextText;
class TextLabel;
class WeeklyQuestPage;

/// Builds a page for each quest week and chooses the one that the menu opens on.
class WeeklyQuestMenuButtonSpawner final : public Component {
public:
    /// Set by the main menu's winter button when it tells of a new quest; the next menu opens on it.
    static bool NewQuestsAvailable();
    static void SetNewQuestsAvailable(bool available);

    Event<int> OnPageQuestScroll;

    void Describe(Fields& fields) override;
    int CurrentPage() const;
    void GotoPage(int page);
    void OnPageScroll(int page);
    void RefreshPage(int page);
    void RefreshTrackerUI(int page, int week);
    bool IsChallengePage(int page) const;
    Ref<GameObject> SelectQuestButton(int page, int quest) const;
    void SelectInitialPage();
    const std::vector<Ref<WeeklyQuestPage>>& Pages() const { return _questPages; }

    // The searches of the initial page: each gives the page and the element to focus.
    bool IsIntroductionShowing() const;
    bool AreNewQuestsAvailable(int& page, Ref<GameObject>& focus) const;
    bool HasClaimableRewards(int& page, Ref<GameObject>& focus) const;
    bool HasUncompletedQuests(int& page, Ref<GameObject>& focus) const;
    bool HasUncompletedLevels(int& page, Ref<GameObject>& focus) const;
    bool HasLockedWeeks(int& page, Ref<GameObject>& focus) const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeQuestView();
    Ref<WeeklyQuestPage> PageAt(int page) const;
    Routine FocusWhenIntroductionCloses();

    Ref<WeeklyQuestPage> questPage;
    Ref<LinearLayoutGroup> questPagesParent;
    Ref<RectTransform> viewPort;
    Ref<HorizontalScrollController> scrollController;
    Ref<GameObject> objectiveProgress;
    Ref<GameObject> unlockPrompt;
    std::vector<Ref<WeeklyQuestPage>> _questPages;
    bool _introductionShown = false;
};

/// The winter event's screen: a page for each quest week under the week's title, the completed quests of the week,
/// and the time left of the event.
class WeeklyQuestMenuPopup final : public Popup {
public:
    static constexpr auto EventId = "winter_event";
    static constexpr int QuestsPerWeek = 4;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;
    void OnHelpButtonClick();
    void OnQuestPageScroll(int page);
    void RefreshTitle(int page);
    void ResetProgressContainer();

    Ref<GameObject> ProgressContainer() const { return progressContainer; }
    Ref<Button> HelpButton() const { return helpButton; }
    /// The back button of the round buttons that this menu shows.
    Ref<Button> BackButton() const { return m_backButton; }
    Ref<HorizontalScrollController> ScrollController() const { return scrollController; }
    Ref<WeeklyQuestMenuButtonSpawner> Spawner() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowEventTimerRoutine();

    Ref<TextLabel> eventDurationTimerText;
    Ref<LocalizedRichTextText> weekTitleText;
    Ref<LocalizedRichTextText> pageHeader;
    Ref<GameObject> progressContainer;
    Ref<TextLabel> objectiveProgressText;
    Ref<Image> objectiveProgressBar;
    Ref<Button> helpButton;
    Ref<HorizontalScrollController> scrollController;
    Ref<Button> m_backButton;
    DateTime _eventEndTime;
    Vec2 progressContainerStartPosition{};
};

} // namespace tarnwick
