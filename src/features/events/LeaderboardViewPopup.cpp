/*
 * Shows the weekly competition as two pages under one pager: the current board and the previous
 * one. The popup gives each page its competition index; the page fetches the list, clones a row
 * per entry and raises OnShown, which on the previous page leads to the reward offer. When the
 * pager moves, the popup retitles itself and passes the input handlers from one page to the other.
 * A loop updates the countdown each second and restarts both pages when the competition index
 * changes. Controller focus is linked by hand, so new rows or a failure need their links rebuilt.
 */
#include "features/events/LeaderboardViewPopup.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/carnival/AvatarsController.h"
#include "features/events/LeaderboardsRewardPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "model/GameController.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"
#include "ui/widgets/ScoreView.h"
#include "view/input/InputManager.h"
#include "view/scenery/MirrorWorldEffectUI.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardEpisodePageEntry);
REGISTER_COMPONENT(LeaderboardEpisodeShortcut);
REGISTER_COMPONENT(LeaderboardEpisodePage);
REGISTER_COMPONENT(LeaderboardEpisodeLastPage);
REGISTER_COMPONENT(LeaderboardViewPopup);

namespace {

constexpr std::int64_t ShownRankLimit = 9999;
constexpr float NavigationDelay = 0.1f;
constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);
/// A row scrolled into view keeps this share of its height to spare.
constexpr float ScrollMargin = 0.15f;
constexpr int RowsPerJump = 3;
constexpr float ScrollRate = 10.0f;
constexpr float ScrollTolerance = 0.001f;
constexpr float SelectedBoardScale = 1.1f;
constexpr int PageCount = 2;
/// Frames after the offline dialog before the buttons answer again.
constexpr int RefocusFrames = 2;

// A null object gives an empty reference, so pager buttons and rows can be passed in unchecked.
Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponent<Selectable>() : Ref<Selectable>{};
}

/// The back button of the round buttons over the competition.
Ref<Selectable> BackSelectable()
{
    const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>();
    return buttons && buttons->BackButton() ? Ref<Selectable>(buttons->BackButton()) : Ref<Selectable>{};
}

// Replaces all four directions at once: an empty one leaves no way out on that side, so a caller
// has to name each neighbour it wants to keep. An absent control is skipped.
void Link(const Ref<Selectable>& control, Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left,
    Ref<Selectable> right)
{
    if (control) {
        control->SetNavigation({NavigationMode::Explicit, up, down, left, right});
    }
}

/// The first control that is there.
Ref<Selectable> FirstOf(std::initializer_list<Ref<Selectable>> controls)
{
    for (const Ref<Selectable>& control : controls) {
        if (control) {
            return control;
        }
    }
    return {};
}

std::string SelectedAvatar()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->Avatar : std::string{};
}

// Takes both a reachable network and an authenticated competition; with either one lacking, the
// pages show their notice in place of a board.
bool IsConnected()
{
    const Ref<LeaderboardsController> competition = LeaderboardsController::Find();
    return InternetChecker::IsInternetReachable() && competition && competition->IsAuthenticated();
}

} // namespace

void LeaderboardEpisodePageEntry::Describe(Fields& fields)
{
    fields.Add("m_Fetching", m_Fetching);
    fields.Add("m_Content", m_Content);
    fields.Add("m_Rank", m_Rank);
    fields.Add("m_PlayerId", m_PlayerId);
    fields.Add("m_Score", m_Score);
    fields.Add("m_RewardCount", m_RewardCount);
    fields.Add("m_Avatar", m_Avatar);
    fields.Add("m_Reward", m_Reward);
    fields.Add("m_Gradient", m_Gradient);
}

// The alignment depends on the language, so it is set once here and again at each language change.
void LeaderboardEpisodePageEntry::Start()
{
    if (const Ref<Localizer> localizer = Localizer::Instance()) {
        localizer->OnLocalizationChanged.Add(this, &LeaderboardEpisodePageEntry::AlignTexts);
    }
    AlignTexts();
}

// Swaps the sides only when the language is Arabic and the text itself has no right-to-left
// letters. In Arabic, a name in Latin letters is thus aligned right, while a name in Arabic
// letters keeps the left setting. As the result depends on the text, this has to run after the
// text is set.
void LeaderboardEpisodePageEntry::AlignTexts()
{
    const auto align = [](const Ref<LocalizedRichTextText>& label, TextAlign fromTheLeft, TextAlign fromTheRight) {
        if (!label) {
            return;
        }
        TextStyle style = label->Style();
        style.align
            = Localizer::IsArabic() && !Unicode::HasRightToLeftLetters(label->Text()) ? fromTheRight : fromTheLeft;
        label->SetStyle(style);
    };
    align(m_PlayerId, TextAlign::Left, TextAlign::Right);
    align(m_Score, TextAlign::Right, TextAlign::Left);
}

// Rank 0 counts as no rank, like an absent one. 9999 is still written out, and 10000 becomes
// "9999+".
std::string LeaderboardEpisodePageEntry::RankText(std::optional<std::int64_t> rank)
{
    if (!rank || *rank == 0) {
        return "-";
    }
    return *rank > ShownRankLimit ? "9999+" : std::to_string(*rank);
}

// The formatter takes an int, so the score is capped before the cast: 3000000000 goes in as
// 2147483647 instead of wrapping to a negative number. Absent, zero and negative scores give a
// dash.
std::string LeaderboardEpisodePageEntry::ScoreText(std::optional<std::int64_t> score)
{
    return score && *score > 0 ? ScoreView::FormatScore(static_cast<int>(std::min<std::int64_t>(*score, INT32_MAX)))
                               : "-";
}

// Picks a picture by the hash of the name, so that a player without a known avatar keeps the same
// one from row to row and from fetch to fetch. Null when there is nothing to pick from.
Asset<Sprite> LeaderboardEpisodePageEntry::FallbackAvatarFrom(const std::string& name)
{
    // Built on the first call and kept for the rest of the run. Reward avatars are left out, so a
    // fallback never shows one.
    static const std::vector<std::string> choices = [] {
        std::vector<std::string> ids;
        if (const Ref<AvatarsController> avatars = AvatarsController::Find()) {
            for (const AvatarUIData& avatar : avatars->AvatarData()) {
                if (avatar.avatarType != AvatarType::Reward) {
                    ids.push_back(avatar.avatarId);
                }
            }
        }
        return ids;
    }();
    const Ref<AvatarsController> avatars = AvatarsController::Find();
    if (choices.empty() || !avatars) {
        return nullptr;
    }
    // The cast to unsigned keeps the index in range for a negative hash: -1 becomes 4294967295,
    // which with 7 choices gives index 3.
    return avatars->GetAvatarById(choices[static_cast<std::uint32_t>(StableStringHash(name)) % choices.size()]);
}

// Fills a row from its entry. Without an avatar id, or with an id that yields no sprite, the
// picture comes from the name instead.
void LeaderboardEpisodePageEntry::Initialize(const LeaderboardEntryData& data, bool)
{
    m_Fetching->SetActive(false);
    m_Content->SetActive(true);
    m_PlayerId->SetTextWithoutLocalizing(data.Name);
    m_Rank->SetTextWithoutLocalizing(RankText(data.Rank));
    m_Score->SetTextWithoutLocalizing(ScoreText(data.Score));
    const bool scored = data.Score && *data.Score > 0;
    const Ref<AvatarsController> avatars = AvatarsController::Find();
    const Asset<Sprite> avatar = data.AvatarId && avatars ? avatars->GetAvatarById(*data.AvatarId) : nullptr;
    m_Avatar->SetSprite(avatar ? avatar : FallbackAvatarFrom(data.Name));
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    m_Gradient->SetColor(competition->GetRankColor(data.Rank));
    const Asset<Sprite> reward = competition->GetRewardSprite(data.Rank);
    m_Reward->SetSprite(reward);
    // A ranked player without a positive score gets no reward picture, even if the rank has one.
    m_Reward->GetGameObject()->SetActive(scored && reward);
    // The count is shown just for ranks beyond RankMax; an absent rank hides it.
    m_RewardCount->GetGameObject()->SetActive(data.Rank && *data.Rank > LeaderboardsController::RankMax);
    AlignTexts();
}

void LeaderboardEpisodeShortcut::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_EpisodeTitle", m_EpisodeTitle);
    fields.Add("m_arrow", m_arrow);
    fields.Add("m_lock", m_lock);
}

// Keeps the episode and its access state for OnClick. When the episode is not found, the title
// stays as it was.
void LeaderboardEpisodeShortcut::Initialize(int episodeId, bool accessible)
{
    m_episodeId = episodeId;
    m_accessible = accessible;
    if (const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId)) {
        m_EpisodeTitle->SetShortLocalizationKey(episode->TitleLocalizationKey);
    }
    m_arrow->SetActive(accessible);
    m_lock->SetActive(!accessible);
}

void LeaderboardEpisodeShortcut::OnClick()
{
    ButtonBase::OnClick();
    // A locked shortcut stays clickable: the click explains the lock instead of opening the level
    // selection.
    if (!m_accessible) {
        EpisodeLockDialog();
        return;
    }
    LeaderboardsController::OpenLevelSelectionView(m_episodeId);
}

void LeaderboardEpisodeShortcut::EpisodeLockDialog()
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "WEEKLY_COMPETITION_LOCKED_EPISODE_TITLE",
        .MessageLocalizationKey = "WEEKLY_COMPETITION_LOCKED_EPISODE_MESSAGE",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
    });
}

void LeaderboardPage::Describe(Fields& fields)
{
    fields.Add("m_ScoreView", m_ScoreView);
    fields.Add("m_ScoreFetching", m_ScoreFetching);
    fields.Add("m_FetchingFailed", m_FetchingFailed);
    fields.Add("m_Content", m_Content);
    fields.Add("m_Self", m_Self);
    fields.Add("m_viewport", m_viewport);
    fields.Add("retryButton", retryButton);
    fields.Add("tutorialButton", tutorialButton);
    fields.Add("scrollRect", scrollRect);
    fields.Add("leaderboardRect", leaderboardRect);
    fields.Method("FetchAndShow", this, &LeaderboardPage::FetchAndShow);
}

// The flag makes repeated calls harmless: handlers are added only on the change from hidden to
// shown, and OnPageHide takes them off again. Both pages handle the same input events, so the
// popup hides one page before it shows the other.
void LeaderboardPage::OnPageShow()
{
    if (!m_isShown) {
        if (const Ref<InputManager> input = InputManager::Find()) {
            input->RegisterUIHorizontalEventHandler(this, &LeaderboardPage::ScrollPress);
            input->RegisterUIVerticalEventHandler(this, &LeaderboardPage::KeyPress);
        }
        GameEvents::Lobby::InputModeChange.Add(this, &LeaderboardPage::OnInputModeChange);
        if (IsPrevious()) {
            GameEvents::UIEvents::OnLeaderboardsRewardPopupClosed.Add(this, &LeaderboardPage::OnRewardPopupClosed);
        }
        // Links and focus are set a frame later. The back button takes the focus only in
        // controller mode, and on the previous page not while the reward popup is open, which
        // would lose it; OnRewardPopupClosed makes up for that.
        RoutineRunner::DoNextFrame(this, [this] {
            RefreshNavigation();
            const bool rewardOpen = IsPrevious() && PopupHost::IsOpen<LeaderboardsRewardPopup>();
            if (const Ref<Selectable> back = BackSelectable();
                back && !rewardOpen && EventSystemManager::IsControllerMode()) {
                EventSystemManager::SetButtonActiveForGamePad(back->GetGameObject());
            }
        });
    }
    m_isShown = true;
}

void LeaderboardPage::OnPageHide()
{
    if (m_isShown) {
        if (const Ref<InputManager> input = InputManager::Find()) {
            input->UnRegisterUIHorizontalEventHandler(this, &LeaderboardPage::ScrollPress);
            input->UnRegisterUIVerticalEventHandler(this, &LeaderboardPage::KeyPress);
        }
        // These also run for the current page, which never subscribed to the reward popup; for it
        // the second one has nothing to remove.
        GameEvents::Lobby::InputModeChange.RemoveAll(this);
        GameEvents::UIEvents::OnLeaderboardsRewardPopupClosed.RemoveAll(this);
    }
    m_isShown = false;
}

// Gives the back button the focus that OnPageShow held back while the reward popup was open.
void LeaderboardPage::OnRewardPopupClosed()
{
    if (const Ref<Selectable> back = BackSelectable()) {
        EventSystemManager::SetButtonActiveForGamePad(back->GetGameObject());
    }
}

// A page destroyed while shown still has its handlers registered, so it goes through the same
// removal as a hidden one.
void LeaderboardPage::OnDestroy()
{
    OnPageHide();
}

// Leaving controller mode drops a scroll in progress, so that it does not resume and pull the list
// away when the controller comes back.
void LeaderboardPage::OnInputModeChange()
{
    if (!EventSystemManager::IsControllerMode()) {
        m_changeScroll = false;
    }
}

// -1 for a null object or for one that is not a row of this page.
int LeaderboardPage::RowIndexOf(const Ref<GameObject>& object) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (object && m_rows[i]->GetGameObject() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The row that the other buttons lead back to. Empty until SetNavigation has run on a board with
// rows.
Ref<Selectable> LeaderboardPage::LastRow() const
{
    return SelectableOf(m_lastSelected);
}

// Turns the page from the pager's arrow buttons. The previous competition lies to the right, so on
// the current page a push to the right on the "next" button opens it, and on the previous page a
// push to the left on the "previous" button returns.
void LeaderboardPage::ScrollPress(float value)
{
    if (!m_isShown || !EventSystemManager::IsControllerMode() || !m_parentPopup) {
        return;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    const Ref<HorizontalScrollController> pager = m_parentPopup->Pager();
    if (!IsPrevious() && value > 0.0f && selected && selected == pager->NextButton()) {
        m_parentPopup->ScrollToPreviousPage();
    } else if (IsPrevious() && value < 0.0f && selected && selected == pager->PreviousButton()) {
        m_parentPopup->ScrollToCurrentPage();
    }
}

// Positive values go up the list, others down, and the result stays within 0 and count - 1. With
// 10 rows, going down from 0 visits 3, 6 and 9. Going up from 9 leads to 6, but from 8, the last
// row but one, it is a double jump to 2. The count must be at least 1.
int LeaderboardPage::JumpTarget(int index, int count, float value)
{
    if (value > 0.0f && index == count - 2) {
        return std::max(index - 2 * RowsPerJump, 0);
    }
    return value < 0.0f ? std::min(index + RowsPerJump, count - 1) : std::max(index - RowsPerJump, 0);
}

// Moves the selection several rows at a time and scrolls the target into view. It sets only the
// scroll goal; LateUpdate does the moving.
void LeaderboardPage::KeyPress(float value)
{
    if (!m_isShown || !EventSystemManager::IsControllerMode() || value == 0.0f || m_rows.empty()) {
        return;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    const int index = RowIndexOf(selected);
    // The row last jumped to is no starting point. A jump begins once the selection has moved to
    // another row, such as a neighbour linked in SetNavigation, which keeps one press from setting
    // off a chain of jumps.
    if (index < 0 || selected == m_lastSelected) {
        return;
    }
    const int target = JumpTarget(index, static_cast<int>(m_rows.size()), value);
    const Ref<GameObject> row = m_rows[static_cast<std::size_t>(target)]->GetGameObject();
    EventSystemManager::SetButtonActiveForGamePad(row);
    if (scrollRect && m_Content) {
        const Ref<RectTransform> rect = RectTransform::Of(row);
        const float height = rect->Size().y;
        // The normalized position is 1 at the top and 0 at the bottom, over the part of the
        // content that does not fit the viewport. With content 1000, viewport 400 and a row 100
        // high at -350, the offset is 350 - 50 - 15 = 285 and the goal 1 - 285 / 600 = 0.525.
        // Content that fits leaves no range, so the goal is the top.
        const float range = m_Content->Size().y - scrollRect->Viewport()->Size().y;
        const float offset
            = std::max(std::abs(rect->AnchoredPosition().y) - 0.5f * height - ScrollMargin * height, 0.0f);
        m_normalizedDesired = range > 0.0f ? std::clamp(1.0f - offset / range, 0.0f, 1.0f) : 1.0f;
        m_changeScroll = true;
    }
    // Has to be set before RefreshNavigation, which links the buttons to this row.
    m_lastSelected = row;
    RefreshNavigation();
}

// Runs after the frame's updates, and only in controller mode: keeps the board's size in step with
// the selection and eases the scroll towards its goal.
void LeaderboardPage::LateUpdate()
{
    if (!EventSystemManager::IsControllerMode()) {
        return;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    if (selected && leaderboardRect) {
        const bool onRow = RowIndexOf(selected) >= 0;
        // The selected row is held at plain size and the whole board grows instead. The board
        // shrinks back when the selection is on something other than a row.
        if (onRow) {
            selected->GetTransform()->SetLocalScale(1.0f);
        }
        leaderboardRect->GetTransform()->SetLocalScale(onRow ? SelectedBoardScale : 1.0f);
    }
    if (m_changeScroll && scrollRect) {
        const float position = scrollRect->NormalizedPosition().y;
        // Covers a share of the remaining distance: a frame of 0.05 s gives 0.5, so from 1.0
        // towards 0.5 the list moves to 0.75. The clamp keeps a frame longer than 0.1 s from
        // overshooting. As the steps keep getting smaller, the tolerance below ends the movement.
        const float step = std::clamp(ScrollRate * Time::DeltaTime(), 0.0f, 1.0f);
        const float next = std::clamp(position + (m_normalizedDesired - position) * step, 0.0f, 1.0f);
        scrollRect->SetNormalizedPosition(Axis::Vertical, next);
        if (std::abs(next - m_normalizedDesired) < ScrollTolerance) {
            m_changeScroll = false;
        }
    }
}

// Links the buttons around the list to each other and to the last selected row. It reads the state
// of the moment, so it is called again whenever that row changes or a fetch fails. The links of
// the rows themselves come from SetNavigation.
void LeaderboardPage::RefreshNavigation()
{
    const Ref<Selectable> back = BackSelectable();
    const Ref<Selectable> tutorial = tutorialButton ? Ref<Selectable>(tutorialButton) : Ref<Selectable>{};
    // Retry takes part only while the failure is shown, as focus must not move to a hidden button.
    const Ref<Selectable> retry = IsFailureShown() && retryButton ? Ref<Selectable>(retryButton) : Ref<Selectable>{};
    const Ref<Selectable> shortcut = ShortcutButton();
    const Ref<Selectable> row = LastRow();
    const Ref<HorizontalScrollController> pager = m_parentPopup ? m_parentPopup->Pager() : nullptr;
    const Ref<Selectable> next = pager ? SelectableOf(pager->NextButton()) : Ref<Selectable>{};
    const Ref<Selectable> previous = pager ? SelectableOf(pager->PreviousButton()) : Ref<Selectable>{};
    if (!IsPrevious()) {
        // On the current page the way to the right from the back button leads to the shortcut,
        // else to the row, else to the pager. The previous page has the pager on the left, so its
        // links differ.
        Link(back, tutorial, {}, {}, FirstOf({shortcut, row, next}));
        Link(tutorial, {}, back, {}, retry ? retry : FirstOf({row, shortcut, next}));
        Link(shortcut, retry ? retry : row, {}, back, {});
        Link(retry, tutorial, shortcut, back, next);
    } else {
        Link(back, tutorial, {}, previous, retry ? retry : row);
        Link(tutorial, {}, back, previous, retry ? retry : row);
        Link(retry, tutorial, {}, back, {});
    }
}

bool LeaderboardPage::ShowsBoard() const
{
    return IsConnected();
}

// Starts the page afresh for another competition: the old list, own entry and rows go first, then
// notice and shortcut are set, and a fetch begins if a board is to be shown. The popup calls it at
// opening and at each change of competition.
void LeaderboardPage::SetCompetition(int index)
{
    m_competitionIndex = index;
    m_currentLeaderboard.reset();
    m_ownEntry.reset();
    for (const Ref<LeaderboardEpisodePageEntry>& row : m_rows) {
        Destroy(row->GetGameObject());
    }
    m_rows.clear();
    // ShowLeaderboard returns early while this is set, so without the reset the new list would not
    // be drawn.
    m_isLeaderboardFilled = false;
    m_ScoreFetching->SetActive(false);
    m_FetchingFailed->SetActive(false);
    m_Self->GetGameObject()->SetActive(false);
    const bool shows = ShowsBoard();
    ShowNotice(IsConnected());
    m_ScoreView->SetActive(shows);
    InitializeShortcut(index);
    if (shows) {
        FetchAndShow();
    }
    // The selection may have been on a row just destroyed, so a shown page hands the focus to the
    // back button.
    if (const Ref<Selectable> back = BackSelectable(); back && m_isShown) {
        EventSystemManager::SetButtonActiveForGamePad(back->GetGameObject());
    }
}

void LeaderboardPage::FetchAndShow()
{
    // The fetching sign doubles as the mark of a request under way, so a second call in that time
    // does nothing. SetCompetition has to switch it off beforehand, or its own fetch would be
    // skipped here.
    if (m_ScoreFetching->ActiveSelf()) {
        return;
    }
    // A list that has already arrived is used again without a new request.
    if (m_currentLeaderboard) {
        ShowLeaderboard(*m_currentLeaderboard);
        return;
    }
    Fetch();
}

// Requests the board of this page's kind. A failure leaves m_currentLeaderboard empty, so the next
// FetchAndShow makes a new request.
void LeaderboardPage::Fetch()
{
    m_ScoreFetching->SetActive(true);
    m_FetchingFailed->SetActive(false);
    const auto fetched = [this](const LeaderboardsController::Entries& list) {
        m_ScoreFetching->SetActive(false);
        m_viewport->SetActive(true);
        m_currentLeaderboard = list;
        ShowLeaderboard(list);
    };
    const bool previous = IsPrevious();
    const auto failed = [this, previous](const ManagedError::ErrorData& error) {
        Log::Warning("{}{}",
            previous ? "Failed to fetch previous competition board: " : "Failed to fetch current competition board: ",
            error.errorMessage);
        m_ScoreFetching->SetActive(false);
        m_FetchingFailed->SetActive(true);
        m_viewport->SetActive(false);
        EventSystemManager::SetButtonActiveForGamePad(retryButton);
        // Comes after the failure sign is switched on, since the retry button is linked only while
        // that is shown.
        RefreshNavigation();
    };
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    if (previous) {
        competition->FetchPreviousCompetitionLeaderboard(
            m_competitionIndex, Guarded(this, fetched), Guarded(this, failed));
    } else {
        competition->FetchCurrentCompetitionLeaderboard(
            m_competitionIndex, Guarded(this, fetched), Guarded(this, failed));
    }
}

// Draws a fetched list once; later calls return until SetCompetition clears the flag. An empty
// list draws nothing and does not raise OnShown.
void LeaderboardPage::ShowLeaderboard(const LeaderboardsController::Entries& list)
{
    if (m_isLeaderboardFilled || list.empty()) {
        return;
    }
    // The list ends with the player's own entry, and the others make up the board. A list of 11
    // gives 10 rows, and a list of 1 leaves the player alone without rows.
    const LeaderboardEntry own = list.back();
    m_ownEntry = own;
    const std::string avatar = SelectedAvatar();
    m_Self->Initialize({own.DisplayName, avatar, own.Rank, own.Score}, true);
    m_Self->GetGameObject()->SetActive(true);
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const LeaderboardEntry& entry = list[i];
        // Rows are copies of the player's own row object, so a change to that object's layout
        // reaches the whole list.
        const Ref<LeaderboardEpisodePageEntry> row = Instantiate(m_Self, m_Content.As<Transform>());
        row->GetGameObject()->SetName(fmt::format("Rank{}", entry.Rank));
        // Rows are matched to the player by rank: the one with the same rank gets the profile's
        // avatar, and the others fall back to a picture picked by name.
        const std::optional<std::string> rowAvatar
            = entry.Rank == own.Rank ? std::optional<std::string>(avatar) : std::nullopt;
        row->Initialize({entry.DisplayName, rowAvatar, entry.Rank, entry.Score}, false);
        row->GetGameObject()->SetActive(true);
        m_rows.push_back(row);
    }
    // Has to follow the loop, as it tells from m_rows whether the player is alone.
    PlaceOwnRow();
    m_isLeaderboardFilled = true;
    RoutineRunner::DoAfterRealtimeDelay(this, NavigationDelay, [this] { StartRoutine(SetNavigation()); });
    // Raised last, when the own entry is already stored: the popup's OfferReward reads it to
    // decide on the reward.
    OnShown.Raise();
}

// Puts the player's row above the list, or in the middle of the free space when there is no list
// to show.
void LeaderboardPage::PlaceOwnRow()
{
    const Ref<RectTransform> own = RectTransform::Of(m_Self->GetGameObject());
    const Ref<RectTransform> board = RectTransform::Of(m_ScoreView);
    if (!own || !board) {
        return;
    }
    // The layout position is noted on the first call, before the row is moved, so that a later
    // board with rows can put it back.
    if (!m_ownRowAboveList) {
        m_ownRowAboveList = own->AnchoredPosition();
    }
    const bool alone = m_rows.empty();
    m_viewport->SetActive(!alone);
    if (!alone) {
        own->SetAnchoredPosition(*m_ownRowAboveList);
        return;
    }
    // The middle of the board above the shortcut, in the board's own space, whose origin is its middle; the row
    // hangs from the board's top edge, and a rectangle's middle lies (0.5 - pivot) of its height from its pivot.
    const Rect space = board->GetRect();
    float bottom = space.y;
    if (const Ref<Selectable> shortcut = ShortcutButton()) {
        // A shortcut raises the lower limit only if its top lies above the board's bottom edge.
        // Without one, the limit is that edge.
        bottom = std::max(bottom, RectTransform::Of(shortcut->GetGameObject())->BoundsIn(*board).YMax());
    }
    const float middle = (space.YMax() + bottom) / 2.0f;
    // Take a board from -300 to 300 with the shortcut's top at -200: the middle is 50, so a row
    // with its pivot in the middle gets y = 50 - 300 = -250. With the pivot at its top and a
    // height of 100 it gets -200, which puts its middle in the same place.
    own->SetAnchoredPosition({m_ownRowAboveList->x, middle - space.YMax() - (0.5f - own->Pivot().y) * own->Size().y});
}

// Links each row to the ones above and below it, with the tutorial button on the left and, on the
// current page, the pager on the right. The first row has no way up.
Routine LeaderboardPage::SetNavigation()
{
    co_await NextFrame();
    const Ref<Selectable> tutorial = tutorialButton ? Ref<Selectable>(tutorialButton) : Ref<Selectable>{};
    const Ref<HorizontalScrollController> pager = m_parentPopup ? m_parentPopup->Pager() : nullptr;
    const Ref<Selectable> next = pager && !IsPrevious() ? SelectableOf(pager->NextButton()) : Ref<Selectable>{};
    // Going down from the last row leaves the list, to the shortcut if it can be selected, else to
    // the back button.
    const Ref<Selectable> afterLast = IsPrevious() ? BackSelectable() : FirstOf({ShortcutButton(), BackSelectable()});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Ref<Selectable> up = i > 0 ? SelectableOf(m_rows[i - 1]->GetGameObject()) : nullptr;
        const Ref<Selectable> down = i + 1 < m_rows.size() ? SelectableOf(m_rows[i + 1]->GetGameObject()) : afterLast;
        Link(SelectableOf(m_rows[i]->GetGameObject()), up, down, tutorial, next);
    }
    // KeyPress does not jump from the last selected row, so on a new board the first row must be
    // left before a jump. RefreshNavigation follows because it links the buttons to this row.
    m_lastSelected = m_rows.empty() ? Ref<GameObject>{} : m_rows.front()->GetGameObject();
    RefreshNavigation();
}

void LeaderboardEpisodePage::Describe(Fields& fields)
{
    LeaderboardPage::Describe(fields);
    fields.Add("m_NotConnected", m_NotConnected);
    fields.Add("m_Shortcut", m_Shortcut);
}

// A shortcut that is inactive, itself or through a parent, counts as absent, so neither the links
// nor PlaceOwnRow take it into account.
Ref<Selectable> LeaderboardEpisodePage::ShortcutButton() const
{
    return m_Shortcut && m_Shortcut->GetGameObject()->ActiveInHierarchy() ? SelectableOf(m_Shortcut->GetGameObject())
                                                                          : Ref<Selectable>{};
}

void LeaderboardEpisodePage::ShowNotice(bool connected)
{
    m_NotConnected->SetActive(!connected);
}

void LeaderboardEpisodePage::InitializeShortcut(int index)
{
    const int episode = LeaderboardsController::Instance()->EpisodeFor(index);
    m_Shortcut->Initialize(episode, EpisodeController::Instance()->IsEpisodeAccessible(episode));
}

void LeaderboardEpisodeLastPage::Describe(Fields& fields)
{
    LeaderboardPage::Describe(fields);
    fields.Add("m_Disclaimer", m_Disclaimer);
    fields.Add("m_DisclaimerText", m_DisclaimerText);
}

// During the first competition there is no earlier one to fetch, so the page shows its disclaimer
// even when connected.
bool LeaderboardEpisodeLastPage::ShowsBoard() const
{
    return !LeaderboardsController::IsFirstCompetition() && IsConnected();
}

// Ignores the connection passed in, as ShowsBoard also weighs the first competition. That case
// wins: offline during the first competition, the text says that there are no results.
void LeaderboardEpisodeLastPage::ShowNotice(bool)
{
    const bool first = LeaderboardsController::IsFirstCompetition();
    m_Disclaimer->SetActive(!ShowsBoard());
    m_DisclaimerText->SetShortLocalizationKey(first ? "COMPETITION_NO_RESULTS" : "COMPETITION_NOT_CONNECTED");
}

void LeaderboardViewPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_pageContainer", m_pageContainer);
    fields.Add("m_controller", m_controller);
    fields.Add("m_viewport", m_viewport);
    fields.Add("m_timeDisplay", m_timeDisplay);
    fields.Add("m_timeLabel", m_timeLabel);
    fields.Add("m_title", m_title);
    fields.Add("m_subtitle", m_subtitle);
    fields.Add("m_currentEpisode", m_currentEpisode);
    fields.Add("m_previousEpisode", m_previousEpisode);
    fields.Add("m_debugEndCompetitionButton", m_debugEndCompetitionButton);
    fields.Add("m_background", m_background);
    fields.Add("m_overlay", m_overlay);
    fields.Add("m_mirrorWorldsHeader", m_mirrorWorldsHeader);
    fields.Add("m_tutorialButton", m_tutorialButton);
    fields.Method("OnTutorialButtonClick", this, &LeaderboardViewPopup::OnTutorialButtonClick);
    fields.Method("ScrollToCurrentPage", this, &LeaderboardViewPopup::ScrollToCurrentPage);
    fields.Method("ScrollToPreviousPage", this, &LeaderboardViewPopup::ScrollToPreviousPage);
}

// Parents and handlers are set before InitializePages, because that starts the fetches and the
// pager, whose events and navigation may need them. The duration loop starts after it, since it
// compares the index that the pages were given.
void LeaderboardViewPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    if (const Ref<GameObject> camera = GameObject::FindWithTag("UICamera")) {
        _mirrorWorldEffect = camera->GetComponent<MirrorWorldEffectUI>();
    }
    LeaderboardsController::Instance()->RefreshLocalPlayer();
    const Ref<SmallRoundButtonsPopup> buttons = SmallRoundButtonsPopup::OpenOrShow();
    buttons->SetBackButtonOnly(Guarded(this, [this] { OnBackButtonPressed(); }));
    m_controller->OnPageScroll.Add(this, &LeaderboardViewPopup::OnPageScroll);
    m_currentEpisode->SetParent(this);
    m_previousEpisode->SetParent(this);
    m_previousEpisode->OnShown.Add(this, &LeaderboardViewPopup::OfferReward);
    InitializePages();
    RefreshBackgrounds();
    StartRoutine(RefreshDuration());
    EventSystemManager::SetButtonActiveForGamePad(m_controller->NextButton());
    if (const Ref<VuzController> cloud = VuzController::Find()) {
        cloud->ConnectivityOfflineOkayCallback.Add(this, &LeaderboardViewPopup::OnConnectivityDialogClosed);
    }
    SetDebugEndCompetitionButtonState(false);
}

// Makes the tutorial, back and pager buttons interactable again some frames after the offline
// dialog is confirmed. Buttons that are absent are passed over.
void LeaderboardViewPopup::OnConnectivityDialogClosed()
{
    RoutineRunner::DoAfterFrames(
        this,
        [this] {
            const Ref<HorizontalScrollController> pager = m_controller;
            const Ref<Selectable> tutorial = m_tutorialButton ? Ref<Selectable>(m_tutorialButton) : Ref<Selectable>{};
            for (const Ref<Selectable>& button :
                {tutorial, BackSelectable(), SelectableOf(pager ? pager->PreviousButton() : nullptr),
                    SelectableOf(pager ? pager->NextButton() : nullptr)}) {
                if (button) {
                    button->SetInteractable(true);
                }
            }
        },
        RefocusFrames);
}

void LeaderboardViewPopup::SetDebugEndCompetitionButtonState(bool shown)
{
    if (m_debugEndCompetitionButton) {
        m_debugEndCompetitionButton->SetActive(shown);
    }
}

// Gives each page the width of the viewport and tells the pager where they lie. The pages get
// their competitions before the pager's Init, as RefreshTitle reads the index from them.
void LeaderboardViewPopup::InitializePages()
{
    const float width = m_viewport->Size().x;
    const Ref<LinearLayoutGroup> row = m_pageContainer->GetComponent<LinearLayoutGroup>();
    const float spacing = row ? row->Spacing() : 0.0f;
    std::vector<float> positions;
    for (const Ref<Component> page : {m_currentEpisode.As<Component>(), m_previousEpisode.As<Component>()}) {
        if (const Ref<LayoutElement> element = page->GetComponent<LayoutElement>()) {
            element->SetPreferredSize({width, element->PreferredSize().y});
        }
        // The size is read before the push, so it is the page's own index: with width 1200 and
        // spacing 40, the positions are 0 and -1240.
        positions.push_back(-static_cast<float>(positions.size()) * (width + spacing));
    }
    m_controller->SetPageWidths(std::move(positions));
    m_currentEpisode->SetCompetition(LeaderboardsController::CurrentIndex());
    m_previousEpisode->SetCompetition(LeaderboardsController::PreviousIndex());
    m_controller->Init(0);
}

// Page 1 is the previous competition. The old page is hidden first, so that the two never listen
// to the input at the same time.
void LeaderboardViewPopup::OnPageScroll(int page)
{
    RefreshTitle(page);
    if (page == 1) {
        m_currentEpisode->OnPageHide();
        m_previousEpisode->OnPageShow();
    } else {
        m_previousEpisode->OnPageHide();
        m_currentEpisode->OnPageShow();
    }
}

// Sets title, subtitle, countdown and mirror look for one page. Page 0 owns the background image
// and page 1 the overlay; other numbers are ignored. The countdown belongs to the running
// competition, so page 1 hides it.
void LeaderboardViewPopup::RefreshTitle(int page)
{
    if (page != 0 && page != 1) {
        return;
    }
    // Both images lose their material first, so that the effect of the page shown before does not
    // linger on the other image.
    for (const Ref<Image>& image : {m_background, m_overlay}) {
        if (image) {
            image->SetMaterial(nullptr);
        }
    }
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    const int index = page == 0 ? m_currentEpisode->CompetitionIndex() : m_previousEpisode->CompetitionIndex();
    m_subtitle->SetShortLocalizationKey(page == 0 ? "WEEKLY_COMPETITION" : "COMPETITION_LEVEL_SCORES_SUBTITLE_PAST");
    m_timeDisplay->SetActive(page == 0);
    const int episodeId = competition->EpisodeFor(index);
    if (const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId)) {
        m_title->SetShortLocalizationKey(episode->TitleLocalizationKey);
    }
    const Ref<Image> image = page == 0 ? m_background : m_overlay;
    const EpisodeUIData* look = EpisodeController::Instance()->GetData(episodeId);
    if (look != nullptr && look->m_MirrorWorldsEffects) {
        SetMirrorWorldsEffects(image);
    } else {
        RemoveMirrorWorldsEffects(image);
    }
}

void LeaderboardViewPopup::SetMirrorWorldsEffects(const Ref<Image>& image)
{
    if (m_mirrorWorldsHeader) {
        m_mirrorWorldsHeader->SetActive(true);
    }
    if (image) {
        // A negative x scale flips the picture left to right. RemoveMirrorWorldsEffects and Close
        // set it back to 1.
        image->GetTransform()->SetLocalScale(Vec3{-1.0f, 1.0f, 1.0f});
    }
    if (_mirrorWorldEffect) {
        _mirrorWorldEffect->SetEffectActiveCompetition(true, image);
    }
}

void LeaderboardViewPopup::RemoveMirrorWorldsEffects(const Ref<Image>& image)
{
    if (m_mirrorWorldsHeader) {
        m_mirrorWorldsHeader->SetActive(false);
    }
    if (image) {
        image->GetTransform()->SetLocalScale(1.0f);
    }
    if (_mirrorWorldEffect) {
        _mirrorWorldEffect->SetEffectActiveCompetition(false, image);
    }
}

void LeaderboardViewPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    RefreshBackgrounds();
}

// Also called from SetShade, when the images may not be there yet; it then does nothing.
void LeaderboardViewPopup::RefreshBackgrounds()
{
    if (!m_background || !m_overlay || !m_currentEpisode) {
        return;
    }
    Log::Info("Current competition index is {}", LeaderboardsController::CurrentIndex());
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    m_sprites.clear();
    std::vector<Vec2> pivots;
    for (const Ref<LeaderboardPage>& page :
        {m_currentEpisode.As<LeaderboardPage>(), m_previousEpisode.As<LeaderboardPage>()}) {
        const int episodeId = competition->EpisodeFor(page->CompetitionIndex());
        const EpisodeUIData* look = episodes->GetData(episodeId);
        // An episode without a background still adds an empty sprite, so that index 0 stays the
        // current page and index 1 the previous. SetImage skips an empty one and leaves the old
        // picture.
        m_sprites.push_back(
            look != nullptr && !look->backgroundSprites.empty() ? look->GetDefaultBgSprite() : Asset<Sprite>{});
        pivots.push_back(episodes->UIData().GetEpisodeBgPivot(episodeId));
    }
    RectTransform::Of(m_background)->SetPivot(pivots[0]);
    RectTransform::Of(m_overlay)->SetPivot(pivots[1]);
    SetImage(m_background, m_sprites[0]);
    SetImage(m_overlay, m_sprites[1]);
}

void LeaderboardViewPopup::SetImage(const Ref<Image>& image, const Asset<Sprite>& sprite)
{
    if (!image || !sprite) {
        return;
    }
    image->SetSprite(sprite);
    if (const Ref<AspectRatioFitter> fitter = image->GetComponent<AspectRatioFitter>()) {
        const Vec2 size = sprite->Size();
        // A sprite of 1920 by 1080 gives about 1.78. A height of zero gives 1 instead of a
        // division by zero.
        fitter->SetAspectRatio(size.y > 0.0f ? size.x / size.y : 1.0f);
    }
}

void LeaderboardViewPopup::Update()
{
    if (m_overlay) {
        const float cursor = m_controller->GetPageCursor();
        // The overlay fades in with the scroll: with two pages the subtraction takes off 0, so a
        // cursor of 0.25 gives an alpha of 0.25, and at page 1 the overlay covers the background.
        m_overlay->SetAlpha(std::clamp(cursor - static_cast<float>(PageCount - 2), 0.0f, 1.0f));
    }
}

void LeaderboardViewPopup::OnTutorialButtonClick()
{
    PopupHost::Show<LeaderboardTutorialPopup>();
}

// Runs until Close stops it. Each round first checks whether a new competition has begun and then
// writes the time left.
Routine LeaderboardViewPopup::RefreshDuration()
{
    while (true) {
        if (LeaderboardsController::CurrentIndex() != m_currentEpisode->CompetitionIndex()) {
            // Cleared before the pages are set, since their fetch leads to OfferReward, which
            // would otherwise turn down the reward of the competition just ended.
            m_rewardOffered = false;
            m_currentEpisode->SetCompetition(LeaderboardsController::CurrentIndex());
            m_previousEpisode->SetCompetition(LeaderboardsController::PreviousIndex());
            RefreshBackgrounds();
            RefreshTitle(m_controller->GetCurrentPage());
        }
        // With 0.4 seconds left, the formatter gets 1.4: until the end is reached, it is never
        // handed less than a whole second.
        const TimeSpan left = LeaderboardsController::GetCompetitionEnd() - LeaderboardsController::Clock() + OneSecond;
        m_timeLabel->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(left));
        co_await RealSecondsOrNewLanguage(1.0);
    }
}

// Called whenever the previous board is shown. The offer is made at most once per competition, and
// only to a player with a rank of 1 or more.
void LeaderboardViewPopup::OfferReward()
{
    const std::optional<LeaderboardEntry>& own = m_previousEpisode->OwnEntry();
    if (m_rewardOffered || !own || own->Rank < 1 || !LeaderboardsRewardPopup::CanShowRewardPopup()) {
        return;
    }
    m_rewardOffered = true;
    // The page turns first, so that the reward opens over the board that it was earned on.
    ScrollToPreviousPage();
    PopupHost::Show<LeaderboardsRewardPopup>(
        LeaderboardsRewardPopup::Content{LeaderboardsController::GetPreviousCompetitionId(), own->Rank,
            LeaderboardsController::CompetitionsSinceStart()});
}

void LeaderboardViewPopup::ScrollToCurrentPage()
{
    m_controller->ScrollToPage(0);
}

void LeaderboardViewPopup::ScrollToPreviousPage()
{
    m_controller->ScrollToPage(1);
}

// Leaves one layer at a time: an open reward popup refuses the press, an open tutorial is closed
// by it, and only otherwise does the main menu load.
bool LeaderboardViewPopup::OnBackButtonPressed()
{
    if (PopupHost::IsOpen<LeaderboardsRewardPopup>()) {
        return false;
    }
    if (const Ref<LeaderboardTutorialPopup> tutorial = PopupHost::Get<LeaderboardTutorialPopup>()) {
        tutorial->Close();
        return true;
    }
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    return true;
}

// Undoes what the popup changed beyond itself: the mirrored images, the shared background effect,
// and the handlers on the pager and the cloud controller.
void LeaderboardViewPopup::Close()
{
    Popup::Close();
    for (const Ref<Image>& image : {m_background, m_overlay}) {
        if (image) {
            image->GetTransform()->SetLocalScale(1.0f);
        }
    }
    if (_mirrorWorldEffect) {
        _mirrorWorldEffect->SetImageToMainBackground();
    }
    m_controller->OnPageScroll.RemoveAll(this);
    if (const Ref<VuzController> cloud = VuzController::Find()) {
        cloud->ConnectivityOfflineOkayCallback.RemoveAll(this);
    }
    // RefreshDuration has no end of its own and would go on reading the pages and the label.
    StopAllRoutines();
}

} // namespace tarnwick
