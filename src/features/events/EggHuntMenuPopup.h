#pragma once

#include "platform/time/DateTime.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class EggHuntWeekPage;
class HorizontalScrollController;
class LinearLayoutGroup;
class LocalizedRichTextText;

/// Builds a page for each week of the event, and chooses the one to open on.
class EggHuntWeekPageSpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetEventId(std::string eventId);
    void GotoPage(int page);
    int CurrentPage() const;
    const std::vector<Ref<EggHuntWeekPage>>& Pages() const { return m_pages; }
    /// The page that a new menu opens on.
    int ChooseFirstPage() const;

private:
    void Start() override;
    void InitializeView();
    void OnPageScroll(int page);
    void OnInputModeChange();
    void FocusPage(int page) const;

    Ref<EggHuntWeekPage> pageTemplate;
    Ref<LinearLayoutGroup> pageParent;
    Ref<RectTransform> viewPort;
    Ref<HorizontalScrollController> scrollController;
    std::string m_eventId;
    std::vector<Ref<EggHuntWeekPage>> m_pages;
};

/// The egg hunt's screen: a page for each week, the week's title and the time left of the event.
class EggHuntMenuPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;
    void OnHelpButtonClick();

    Ref<Button> HelpButton() const { return helpButton; }
    Ref<Button> BackButton() const { return backButton; }
    const std::string& EventId() const { return m_eventId; }

private:
    void OnStart() override;
    void OnPage(int page);
    Routine ShowEventTimerRoutine();

    Ref<LocalizedRichTextText> eventDurationTimerText;
    Ref<LocalizedRichTextText> weekTitleText;
    Ref<Button> helpButton;
    Ref<HorizontalScrollController> scrollController;
    Ref<GameObject> pigsAnimation;
    Ref<Button> backButton;
    std::string m_eventId;
    DateTime m_eventEndTime;
};

} // namespace tarnwick
