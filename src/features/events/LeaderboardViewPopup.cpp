#include "features/events/LeaderboardViewPopup.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/carnival/AvatarsController.h"
#include "features/events/LeaderboardsRewardPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"
#include "ui/widgets/ScoreView.h"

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

std::string SelectedAvatar()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->Avatar : std::string{};
}

std::uint32_t NameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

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

std::string LeaderboardEpisodePageEntry::RankText(std::optional<std::int64_t> rank)
{
    if (!rank || *rank == 0) {
        return "-";
    }
    return *rank > ShownRankLimit ? "9999+" : std::to_string(*rank);
}

std::string LeaderboardEpisodePageEntry::ScoreText(std::optional<std::int64_t> score)
{
    return score && *score > 0 ? ScoreView::FormatScore(static_cast<int>(std::min<std::int64_t>(*score, INT32_MAX)))
                               : "-";
}

Asset<Sprite> LeaderboardEpisodePageEntry::FallbackAvatarFrom(const std::string& name)
{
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
    return avatars->GetAvatarById(choices[NameHash(name) % choices.size()]);
}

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
    m_Reward->GetGameObject()->SetActive(scored && reward);
    m_RewardCount->GetGameObject()->SetActive(data.Rank && *data.Rank > LeaderboardsController::RankMax);
}

void LeaderboardEpisodeShortcut::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_EpisodeTitle", m_EpisodeTitle);
    fields.Add("m_arrow", m_arrow);
    fields.Add("m_lock", m_lock);
}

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
    fields.Method("FetchAndShow", this, &LeaderboardPage::FetchAndShow);
}

bool LeaderboardPage::ShowsBoard() const
{
    return IsConnected();
}

void LeaderboardPage::SetCompetition(int index)
{
    m_competitionIndex = index;
    m_currentLeaderboard.reset();
    m_ownEntry.reset();
    for (const Ref<LeaderboardEpisodePageEntry>& row : m_rows) {
        Destroy(row->GetGameObject());
    }
    m_rows.clear();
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
}

void LeaderboardPage::FetchAndShow()
{
    if (m_ScoreFetching->ActiveSelf()) {
        return;
    }
    if (m_currentLeaderboard) {
        ShowLeaderboard(*m_currentLeaderboard);
        return;
    }
    Fetch();
}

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

void LeaderboardPage::ShowLeaderboard(const LeaderboardsController::Entries& list)
{
    if (m_isLeaderboardFilled || list.empty()) {
        return;
    }
    const LeaderboardEntry own = list.back();
    m_ownEntry = own;
    const std::string avatar = SelectedAvatar();
    m_Self->Initialize({own.DisplayName, avatar, own.Rank, own.Score}, true);
    m_Self->GetGameObject()->SetActive(true);
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const LeaderboardEntry& entry = list[i];
        const Ref<LeaderboardEpisodePageEntry> row = Instantiate(m_Self, m_Content.As<Transform>());
        row->GetGameObject()->SetName(fmt::format("Rank{}", entry.Rank));
        const std::optional<std::string> rowAvatar
            = entry.Rank == own.Rank ? std::optional<std::string>(avatar) : std::nullopt;
        row->Initialize({entry.DisplayName, rowAvatar, entry.Rank, entry.Score}, false);
        row->GetGameObject()->SetActive(true);
        m_rows.push_back(row);
    }
    m_isLeaderboardFilled = true;
    RoutineRunner::DoAfterRealtimeDelay(this, NavigationDelay, [this] { StartRoutine(SetNavigation()); });
    OnShown.Raise();
}

Routine LeaderboardPage::SetNavigation()
{
    co_await NextFrame();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Ref<Selectable> row = m_rows[i]->GetComponent<Selectable>();
        if (!row) {
            continue;
        }
        const Ref<Selectable> up = i > 0 ? m_rows[i - 1]->GetComponent<Selectable>() : nullptr;
        const Ref<Selectable> down = i + 1 < m_rows.size() ? m_rows[i + 1]->GetComponent<Selectable>() : nullptr;
        row->SetNavigation({NavigationMode::Explicit, up, down, nullptr, nullptr});
    }
}

void LeaderboardEpisodePage::Describe(Fields& fields)
{
    LeaderboardPage::Describe(fields);
    fields.Add("m_NotConnected", m_NotConnected);
    fields.Add("m_Shortcut", m_Shortcut);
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

bool LeaderboardEpisodeLastPage::ShowsBoard() const
{
    return !LeaderboardsController::IsFirstCompetition() && IsConnected();
}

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
    fields.Method("ScrollToCurrentPage", this, &LeaderboardViewPopup::ScrollToCurrentPage);
    fields.Method("ScrollToPreviousPage", this, &LeaderboardViewPopup::ScrollToPreviousPage);
}

void LeaderboardViewPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    LeaderboardsController::Instance()->RefreshLocalPlayer();
    m_controller->OnPageScroll.Add(this, &LeaderboardViewPopup::OnPageScroll);
    m_currentEpisode->SetParent(this);
    m_previousEpisode->SetParent(this);
    m_previousEpisode->OnShown.Add(this, &LeaderboardViewPopup::OfferReward);
    InitializePages();
    StartRoutine(RefreshDuration());
    EventSystemManager::SetButtonActiveForGamePad(m_controller->NextButton());
    m_debugEndCompetitionButton->SetActive(false);
}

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
        positions.push_back(-static_cast<float>(positions.size()) * (width + spacing));
    }
    m_controller->SetPageWidths(std::move(positions));
    m_currentEpisode->SetCompetition(LeaderboardsController::CurrentIndex());
    m_previousEpisode->SetCompetition(LeaderboardsController::PreviousIndex());
    m_controller->Init(0);
}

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

void LeaderboardViewPopup::RefreshTitle(int page)
{
    if (page != 0 && page != 1) {
        return;
    }
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    const int index = page == 0 ? m_currentEpisode->CompetitionIndex() : m_previousEpisode->CompetitionIndex();
    m_subtitle->SetShortLocalizationKey(page == 0 ? "WEEKLY_COMPETITION" : "COMPETITION_LEVEL_SCORES_SUBTITLE_PAST");
    m_timeDisplay->SetActive(page == 0);
    if (const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(competition->EpisodeFor(index))) {
        m_title->SetShortLocalizationKey(episode->TitleLocalizationKey);
    }
}

Routine LeaderboardViewPopup::RefreshDuration()
{
    while (true) {
        if (LeaderboardsController::CurrentIndex() != m_currentEpisode->CompetitionIndex()) {
            m_rewardOffered = false;
            m_currentEpisode->SetCompetition(LeaderboardsController::CurrentIndex());
            m_previousEpisode->SetCompetition(LeaderboardsController::PreviousIndex());
            RefreshTitle(m_controller->GetCurrentPage());
        }
        const TimeSpan left = LeaderboardsController::GetCompetitionEnd() - LeaderboardsController::Clock() + OneSecond;
        m_timeLabel->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(left));
        co_await RealSeconds(1.0);
    }
}

void LeaderboardViewPopup::OfferReward()
{
    const std::optional<LeaderboardEntry>& own = m_previousEpisode->OwnEntry();
    if (m_rewardOffered || !own || own->Rank < 1 || !LeaderboardsRewardPopup::CanShowRewardPopup()) {
        return;
    }
    m_rewardOffered = true;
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

void LeaderboardViewPopup::Close()
{
    Popup::Close();
    StopAllRoutines();
}

} // namespace tarnwick
