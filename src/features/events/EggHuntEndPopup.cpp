/*
 * Finds an ended event that the profile played but has not closed off, shows its unclaimed rewards
 * and has the server grant them. The static ShouldShow checks decide whether the popup is due, and
 * Init runs the same search again to learn the event, so the caller's content is not consulted for
 * it. A profile flag for each event marks the work as done and keeps the event from coming up
 * again.
 */
#include "features/events/EggHuntEndPopup.h"

#include "cloud/VuzController.h"
#include "features/events/EventController.h"
#include "features/events/LeaderboardsRewardItem.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "server/IConnectionMethods.h"
#include "server/ManagedError.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntEndPopup);

bool EggHuntEndPopup::ShouldShow()
{
    std::string eventKey;
    return ShouldShow(eventKey);
}

// The key is cleared first, so a false result leaves it empty whatever the caller passed in. When
// several events are due, the order of KnownEvents decides.
bool EggHuntEndPopup::ShouldShow(std::string& eventKey)
{
    eventKey.clear();
    for (const std::string& id : EventController::KnownEvents()) {
        if (ShouldShowFor(id)) {
            eventKey = id;
            return true;
        }
    }
    return false;
}

bool EggHuntEndPopup::ShouldShowFor(const std::string& eventKey)
{
    const bool isOver = EventController::IsEventTimeOver(eventKey);
    const bool isHandled = VuzController::Instance()->CheckProfileFlag(EggHuntEndingCompleteKey(eventKey));
    const bool played = DidPlayLevels(eventKey);
    return isOver && !isHandled && played;
}

// Reads only the cached level scores, so an event whose scores are not in the cache counts as not
// played. A missing controller or episode gives the same answer.
bool EggHuntEndPopup::DidPlayLevels(const std::string& eventKey)
{
    const Ref<EventController> events = EventController::Find();
    const std::shared_ptr<EpisodeItemData> episode = events ? events->TryGetEpisodeData(eventKey) : nullptr;
    if (!episode) {
        return false;
    }
    const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(episode->EpisodeId);
    return scores != nullptr && !scores->playerScores.empty();
}

void EggHuntEndPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_itemTemplate", m_itemTemplate);
    fields.Add("m_contentRect", m_contentRect);
    fields.Add("m_normalDesc", m_normalDesc);
    fields.Add("m_claimedDesc", m_claimedDesc);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_scroll", m_scroll);
}

void EggHuntEndPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    std::string eventKey;
    ShouldShow(eventKey);
    GrantUnclaimedRewards(eventKey);
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
}

void EggHuntEndPopup::GrantUnclaimedRewards(const std::string& eventKey)
{
    const Ref<EventController> events = EventController::Instance();
    const ServerResponse::EventLevelConfig* levels = events->GetLevels(eventKey);
    const EventRewards* rewards = events->GetRewards(eventKey);
    std::vector<RewardBundle> bundles;
    // Only weeks present in both the level and the reward configuration are visited. With three
    // weeks of two bundles each, at most 1 + 2 + 2 = 5 bundles are collected.
    for (std::size_t week = 0; levels != nullptr && rewards != nullptr && week < levels->Weeks.size(); ++week) {
        if (week >= rewards->Weeks.size()) {
            break;
        }
        const std::vector<RewardBundle>& weekBundles = rewards->Weeks[week].RewardBundles;
        // The second bundle of the first week is never handed over at the end.
        for (std::size_t index = 0; index < weekBundles.size() && index < (week == 0 ? 1u : 2u); ++index) {
            if (!events->IsRewardClaimed(weekBundles[index])) {
                bundles.push_back(weekBundles[index]);
            }
        }
    }
    const std::string flag = EggHuntEndingCompleteKey(eventKey);
    m_normalDesc->SetActive(!bundles.empty());
    m_claimedDesc->SetActive(bundles.empty());
    m_scroll->SetActive(!bundles.empty());
    // With nothing left to grant there is no server call to wait for, so the flag is set at once.
    if (bundles.empty()) {
        VuzController::Instance()->UpdateProfileFlags(flag, true);
        return;
    }
    // Each item gets its own row, so a bundle of three items adds three. The rows appear before
    // the server has answered.
    for (const RewardBundle& bundle : bundles) {
        for (const ItemReward& item : bundle.Items) {
            const Ref<LeaderboardsRewardItem> view = Instantiate(m_itemTemplate, m_contentRect.As<Transform>());
            view->GetGameObject()->SetActive(true);
            view->SetValues(item.ItemId, item.Icon, item.Amount);
            m_items.push_back(view);
        }
    }
    const std::size_t count = bundles.size();
    // The flag is set only on success. After a failure it stays unset, so ShouldShowFor can pick
    // the event again and the grant can be retried. The callbacks capture copies and not the
    // popup, which may be closed by the time the reply arrives.
    NetworkProvider::ConnectionMethods().AddEventsRewards(
        bundles,
        [flag, count](const ServerResponse::EventsRewardLog&) {
            VuzController::Instance()->UpdateProfileFlags(flag, true);
            Log::Info("## {} unclaimed event reward bundles awarded successfully", count);
        },
        [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to award unclaimed event rewards: {}", error.ToString());
        });
}

void EggHuntEndPopup::Close()
{
    Popup::Close();
    if (m_onCloseCallback) {
        // The callback is emptied before it runs, so a second Close, even one made from inside it,
        // does not call it again.
        std::exchange(m_onCloseCallback, nullptr)();
    }
}

} // namespace tarnwick
