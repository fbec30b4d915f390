#pragma once

#include "features/events/LeaderboardsController.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

#include <optional>

namespace tarnwick {

class HorizontalScrollController;
class Image;
class LeaderboardViewPopup;
class LocalizedRichTextText;
class MirrorWorldEffectUI;
class ScrollRect;
class Selectable;

/// What a row shows.
struct LeaderboardEntryData {
    std::string Name;
    std::optional<std::string> AvatarId;
    std::optional<std::int64_t> Rank;
    std::optional<std::int64_t> Score;
};

/// One row of a competition board: rank, avatar, name, score, and the band's reward.
class LeaderboardEpisodePageEntry final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(const LeaderboardEntryData& data, bool self);
    /// The same name always gives the same avatar.
    static Asset<Sprite> FallbackAvatarFrom(const std::string& name);
    static std::string RankText(std::optional<std::int64_t> rank);
    static std::string ScoreText(std::optional<std::int64_t> score);

private:
    void Start() override;
    /// The row is mirrored in a right-to-left language, so the name and the score, which are set left to right when
    /// they hold no right-to-left letters, are aligned to the other side, next to the avatar and the reward.
    void AlignTexts();

    Ref<GameObject> m_Fetching;
    Ref<GameObject> m_Content;
    Ref<LocalizedRichTextText> m_Rank;
    Ref<LocalizedRichTextText> m_PlayerId;
    Ref<LocalizedRichTextText> m_Score;
    Ref<LocalizedRichTextText> m_RewardCount;
    Ref<Image> m_Avatar;
    Ref<Image> m_Reward;
    Ref<Image> m_Gradient;
};

/// Leads into the competition's episode, or says that it is still locked.
class LeaderboardEpisodeShortcut final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(int episodeId, bool accessible);
    void OnClick() override;
    void EpisodeLockDialog();

private:
    Ref<LocalizedRichTextText> m_EpisodeTitle;
    Ref<GameObject> m_arrow;
    Ref<GameObject> m_lock;
    int m_episodeId = 0;
    bool m_accessible = false;
};

/// A page of the competition popup: one competition's board, or why it cannot be shown.
class LeaderboardPage : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCompetition(int index);
    void FetchAndShow();
    int CompetitionIndex() const { return m_competitionIndex; }
    bool IsFilled() const { return m_isLeaderboardFilled; }
    /// The own entry of the last fetch.
    const std::optional<LeaderboardEntry>& OwnEntry() const { return m_ownEntry; }
    /// The shown page alone handles the stick.
    void OnPageShow();
    void OnPageHide();
    bool IsShown() const { return m_isShown; }
    void SetParent(Ref<LeaderboardViewPopup> popup) { m_parentPopup = popup; }
    /// A push of the stick sideways turns to the other page from its arrow.
    void ScrollPress(float value);
    /// A push of the stick up or down jumps three rows, and scrolls them into view.
    void KeyPress(float value);
    /// The row that a push (below 0 down, above 0 up) from row `index` of `count` jumps to.
    static int JumpTarget(int index, int count, float value);
    /// Links the page's buttons and rows for a controller.
    void RefreshNavigation();
    /// Raised once a fetch has shown its board.
    Event<> OnShown;

protected:
    virtual bool IsPrevious() const = 0;
    /// Whether the page fetches at all, and shows the board rather than its notice.
    virtual bool ShowsBoard() const;
    virtual void ShowNotice(bool connected) = 0;
    virtual void InitializeShortcut(int) {}
    /// The shortcut's button while it is shown.
    virtual Ref<Selectable> ShortcutButton() const { return {}; }

    Ref<GameObject> m_ScoreView;
    Ref<LeaderboardViewPopup> m_parentPopup;

private:
    void OnDestroy() override;
    void LateUpdate() override;
    void Fetch();
    void ShowLeaderboard(const LeaderboardsController::Entries& list);
    /// Alone on the board, the player's row stands in its middle, above the shortcut, and the empty list is hidden.
    void PlaceOwnRow();
    Routine SetNavigation();
    void OnInputModeChange();
    void OnRewardPopupClosed();
    int RowIndexOf(const Ref<GameObject>& object) const;
    Ref<Selectable> LastRow() const;
    bool IsFailureShown() const { return m_FetchingFailed && m_FetchingFailed->ActiveSelf(); }

    Ref<GameObject> m_ScoreFetching;
    Ref<GameObject> m_FetchingFailed;
    Ref<RectTransform> m_Content;
    Ref<LeaderboardEpisodePageEntry> m_Self;
    Ref<GameObject> m_viewport;
    Ref<Button> retryButton;
    Ref<Button> tutorialButton;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> leaderboardRect;
    std::optional<LeaderboardsController::Entries> m_currentLeaderboard;
    std::optional<LeaderboardEntry> m_ownEntry;
    std::vector<Ref<LeaderboardEpisodePageEntry>> m_rows;
    /// Where the template puts the player's row: above the list.
    std::optional<Vec2> m_ownRowAboveList;
    bool m_isLeaderboardFilled = false;
    bool m_isShown = false;
    int m_competitionIndex = 0;
    Ref<GameObject> m_lastSelected;
    bool m_changeScroll = false;
    float m_normalizedDesired = 1.0f;
};

/// The running competition.
class LeaderboardEpisodePage final : public LeaderboardPage {
public:
    void Describe(Fields& fields) override;

private:
    bool IsPrevious() const override { return false; }
    void ShowNotice(bool connected) override;
    void InitializeShortcut(int index) override;
    Ref<Selectable> ShortcutButton() const override;

    Ref<GameObject> m_NotConnected;
    Ref<LeaderboardEpisodeShortcut> m_Shortcut;
};

/// Last week's final results.
class LeaderboardEpisodeLastPage final : public LeaderboardPage {
public:
    void Describe(Fields& fields) override;

private:
    bool IsPrevious() const override { return true; }
    bool ShowsBoard() const override;
    void ShowNotice(bool connected) override;

    Ref<GameObject> m_Disclaimer;
    Ref<LocalizedRichTextText> m_DisclaimerText;
};

/// The competition's screen: this week's board and last week's, side by side, under the week's episode and the time
/// left. When last week's results are in, its chest is offered once.
class LeaderboardViewPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void Close() override;

    void SetShade(Ref<RectTransform> shade) override;
    void ScrollToCurrentPage();
    void ScrollToPreviousPage();
    void RefreshTitle(int page);
    /// Each competition's episode gives its backdrop; the previous one fades in as the pages turn.
    void RefreshBackgrounds();
    static void SetImage(const Ref<Image>& image, const Asset<Sprite>& sprite);
    void SetMirrorWorldsEffects(const Ref<Image>& image);
    void RemoveMirrorWorldsEffects(const Ref<Image>& image);
    /// The player acknowledged the offline dialog: the buttons answer again.
    void OnConnectivityDialogClosed();
    void SetDebugEndCompetitionButtonState(bool shown);
    Ref<HorizontalScrollController> Pager() const { return m_controller; }
    Ref<Button> TutorialButton() const { return m_tutorialButton; }
    void OnTutorialButtonClick();
    Ref<LeaderboardEpisodeLastPage> PreviousPage() const { return m_previousEpisode; }
    Ref<LeaderboardEpisodePage> CurrentPage() const { return m_currentEpisode; }

private:
    void Update() override;
    void InitializePages();
    void OnPageScroll(int page);
    Routine RefreshDuration();
    /// Offers last week's chest once its board is in.
    void OfferReward();

    Ref<RectTransform> m_pageContainer;
    Ref<HorizontalScrollController> m_controller;
    Ref<RectTransform> m_viewport;
    Ref<GameObject> m_timeDisplay;
    Ref<LocalizedRichTextText> m_timeLabel;
    Ref<LocalizedRichTextText> m_title;
    Ref<LocalizedRichTextText> m_subtitle;
    Ref<LeaderboardEpisodePage> m_currentEpisode;
    Ref<LeaderboardEpisodeLastPage> m_previousEpisode;
    Ref<GameObject> m_debugEndCompetitionButton;
    Ref<Image> m_background;
    Ref<Image> m_overlay;
    Ref<GameObject> m_mirrorWorldsHeader;
    Ref<Button> m_tutorialButton;
    Ref<MirrorWorldEffectUI> _mirrorWorldEffect;
    std::vector<Asset<Sprite>> m_sprites;
    bool m_rewardOffered = false;
};

} // namespace tarnwick
