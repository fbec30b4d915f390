#pragma once

#include "menus/scrolling/LeaderboardEntryScroller.h"
#include "platform/animation/Tween.h"
#include "server/LevelLeaderboardManager.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class LeaderboardEntryUI;
class ShowHideLeaderboardButton;
struct PlayerInfo;

/// The ranking of this device's profiles, on a panel that slides up from the bottom of the screen.
/// Its content may be the `Entries`, best first.
class LeaderboardPopup final : public Popup {
public:
    enum class DefaultVisualState { Closed, Open, OpenOnHighScore };
    using ControllerNavigationType = tarnwick::ControllerNavigationType;
    using Entries = std::vector<LeaderboardEntryInfo>;

    static constexpr std::string_view LeaderboardEntryName = "LeaderboardEntry";

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;

    void InitEntries(const Entries& entries);
    void SetControllerNavigationType(ControllerNavigationType type);
    void SetVisualState(DefaultVisualState state);
    /// Slides it open or shut, unless it is sliding or empty.
    void Toggle();
    void ForceShowHide(bool show);

    bool IsTweening() const { return m_panelActiveTween.IsRunning(); }
    bool IsOpen() const { return m_isOpen; }
    float OpenPosition() const;
    Ref<Button> ShowHideArrowButton() const;

private:
    void TweenPanel();
    void OnSlideEnded();
    void LinkArrowToRows();
    void FreeArrow();
    void SetEntriesButtonEnabled(bool enabled);
    void OnProfileEdited(const PlayerInfo& info);

    Ref<ShowHideLeaderboardButton> m_showHideButton;
    Ref<RectTransform> m_panel;
    Ref<RectTransform> m_scrollViewContent;
    Ref<LeaderboardEntryUI> m_entryTemplate;
    float m_tweenTime = 0.4f;
    Ref<LeaderboardEntryScroller> m_entryScroller;

    ControllerNavigationType m_controllerNavigationType = ControllerNavigationType::MainMenu;
    Tween m_panelActiveTween;
    bool m_isOpen = false;
    std::vector<Ref<LeaderboardEntryUI>> m_entries;
};

} // namespace tarnwick
