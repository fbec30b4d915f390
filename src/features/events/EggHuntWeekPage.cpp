/*
 * Shows one week of an event: a lock timer until the week starts, then its level buttons and two
 * stamp bars. Cached scores draw the page at once, and a routine started at the end of the build
 * feeds fresher scores into the same buttons and bars. EventController turns scores into stamps,
 * each bar turns stamps into a fill and a locked or unlocked reward element, and a click on an
 * unlocked one opens the reward popup. The popup's static events carry claims and refusals back to
 * the elements. Building appends rows and buttons without clearing earlier ones, so a page expects
 * one Init.
 */
#include "features/events/EggHuntWeekPage.h"

#include "audio/AudioWrapper.h"
#include "features/events/EggHuntRewardPopup.h"
#include "features/events/EventController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/EggHuntLevelButtonView.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntRewardElement);
REGISTER_COMPONENT(EggHuntProgressBar);
REGISTER_COMPONENT(EggHuntWeekPage);

namespace {

constexpr float LockPressSeconds = 0.1f;
constexpr std::size_t ItemsOfFirstLayout = 3;

} // namespace

void EggHuntRewardElement::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("itemIcons", itemIcons);
    fields.Add("lockIcon", lockIcon);
    fields.Add("glow", glow);
    fields.Add("glowRotationSpeed", glowRotationSpeed);
    fields.Add("tweenScale", tweenScale);
    fields.Add("tweenRotate", tweenRotate);
    fields.Add("tweenTime", tweenTime);
}

// The popup's events are static and shared, so an element hears claims of bundles on other bars
// and pages too. That is why both handlers compare UniqueId before they change anything.
void EggHuntRewardElement::Awake()
{
    ButtonBase::Awake();
    EggHuntRewardPopup::OnRewardClaimed->Add(this, &EggHuntRewardElement::OnRewardClaimed);
    EggHuntRewardPopup::OnRewardRefused->Add(this, &EggHuntRewardElement::OnClaimRefused);
}

// Can run again on the same element: the page calls it once with cached scores and once more when
// the score query is done, and every flag and icon is set afresh.
void EggHuntRewardElement::Initialize(const RewardBundle& reward, bool unlocked, const std::string& eventId)
{
    m_rewardBundle = reward;
    m_eventId = eventId;
    m_isLocked = !unlocked;
    const Ref<EventController> events = EventController::Instance();
    // The controller's log is the source here, so a claim made earlier still shows after a
    // refresh.
    m_isClaimed = events->IsRewardClaimed(reward);
    glow->GetGameObject()->SetActive(unlocked && !m_isClaimed);
    lockIcon->SetActive(m_isLocked);
    for (std::size_t slot = 0; slot < itemIcons.size(); ++slot) {
        // Icons without an item are hidden, and items beyond the last icon are not shown. With
        // four icons and three items, slot 3 is switched off.
        const bool hasItem = slot < reward.Items.size();
        itemIcons[slot]->GetGameObject()->SetActive(hasItem);
        if (hasItem) {
            itemIcons[slot]->SetSprite(reward.Items[slot].Icon);
        }
    }
}

void EggHuntRewardElement::OnRewardClaimed(const RewardBundle& bundle)
{
    if (bundle.UniqueId == m_rewardBundle.UniqueId) {
        m_isClaimed = true;
        glow->GetGameObject()->SetActive(false);
    }
}

// Undoes OnRewardClaimed when the server refuses. The glow returns only on an unlocked element,
// the same condition that Initialize uses.
void EggHuntRewardElement::OnClaimRefused(const RewardBundle& bundle)
{
    if (bundle.UniqueId == m_rewardBundle.UniqueId) {
        m_isClaimed = false;
        glow->GetGameObject()->SetActive(!m_isLocked);
    }
}

void EggHuntRewardElement::ScaleLock(float scale)
{
    // A quick tap releases before the press tween has run its 0.1 seconds; without the cancel, two
    // tweens would pull the lock's scale in different directions.
    if (m_scaleTween.IsRunning()) {
        Tweens::Cancel(lockIcon);
    }
    m_scaleTween = Tweens::Scale(lockIcon, scale, LockPressSeconds);
}

void EggHuntRewardElement::OnPointerDown(const PointerEventData& event)
{
    // A claimed element swallows the press before the base class sees it. The release below has no
    // such check, so it reaches the base class in either state.
    if (m_isClaimed) {
        return;
    }
    if (m_isLocked) {
        ScaleLock(tweenScale);
    }
    ButtonBase::OnPointerDown(event);
}

void EggHuntRewardElement::OnPointerUp(const PointerEventData& event)
{
    if (m_isLocked) {
        ScaleLock(1.0f);
    }
    ButtonBase::OnPointerUp(event);
}

// Claimed elements ignore the click. Locked ones shake and play a sound but open nothing, and
// unlocked ones open the popup with this element's event and bundle.
void EggHuntRewardElement::OnClick()
{
    if (m_isClaimed) {
        return;
    }
    if (m_isLocked) {
        // Clicks during a running shake play the sound again but start no second rotation, which
        // would begin from an already turned lock.
        if (!m_rotationTween.IsRunning()) {
            m_rotationTween = Tweens::RotateLocal(lockIcon, -tweenRotate, tweenTime).SetEase(Ease::Shake);
        }
        AudioWrapper::Instance()->PostEvent("UI/Buttons/Locked");
    }
    ButtonBase::OnClick();
    if (!m_isLocked) {
        PopupHost::Show<EggHuntRewardPopup>(EggHuntRewardContent{m_eventId, m_rewardBundle}, GetGameObject());
    }
}

void EggHuntRewardElement::LateUpdate()
{
    if (glow->GetGameObject()->ActiveSelf()) {
        // Unscaled time keeps the glow turning while game time is slowed or paused. At -70 degrees
        // a second, a frame of 0.02 seconds turns it by -1.4 degrees.
        glow->GetTransform()->Rotate(glowRotationSpeed * Time::UnscaledDeltaTime());
    }
}

void EggHuntProgressBar::Describe(Fields& fields)
{
    fields.Add("fillImage", fillImage);
    fields.Add("objectiveText", objectiveText);
    fields.Add("lockIcon", lockIcon);
    fields.Add("checkIcon", checkIcon);
    fields.Add("rewardItem1", rewardItem1);
    fields.Add("rewardItem2", rewardItem2);
}

void EggHuntProgressBar::Initialize(
    const RewardBundle& reward, int progress, int goal, int previous, const std::string& eventId)
{
    // Stamps beyond the goal are cut off: 12 stamps towards a goal of 10 read "10/10".
    const int clamped = std::clamp(progress, 0, goal);
    objectiveText->SetText(fmt::format("{}/{}", clamped, goal));
    lockIcon->SetActive(clamped < goal);
    checkIcon->SetActive(clamped >= goal);
    const int span = goal - previous;
    // The text counts from zero but the fill counts from `previous`. With previous 4, goal 10 and
    // 7 stamps, the text is "7/10" and the fill (7 - 4) / 6 = 0.5. Below `previous` the fill stays
    // 0, and a span of zero or less counts as full, which also avoids dividing by zero.
    fillImage->SetFillAmount(span > 0 ? static_cast<float>(std::clamp(clamped - previous, 0, span)) / span : 1.0f);
    m_rewardElement = reward.Items.size() == ItemsOfFirstLayout ? rewardItem1 : rewardItem2;
    const Ref<EggHuntRewardElement> other = m_rewardElement == rewardItem1 ? rewardItem2 : rewardItem1;
    // Both elements sit on the bar, so the one not chosen has to be hidden explicitly.
    // ActiveElement() is null until this method has run once.
    other->GetGameObject()->SetActive(false);
    m_rewardElement->GetGameObject()->SetActive(true);
    m_rewardElement->Initialize(reward, clamped >= goal, eventId);
}

float EggHuntProgressBar::Fill() const
{
    return fillImage->FillAmount();
}

std::string EggHuntProgressBar::Objective() const
{
    return objectiveText->Text();
}

void EggHuntWeekPage::Describe(Fields& fields)
{
    fields.Add("rowTemplate", rowTemplate);
    fields.Add("lockTimer", lockTimer);
    fields.Add("progressContainer", progressContainer);
    fields.Add("lockTimerText", lockTimerText);
    fields.Add("progress1", progress1);
    fields.Add("progress2", progress2);
    fields.Add("m_levelContainer", m_levelContainer);
    fields.Add("m_levelButton", m_levelButton);
}

Ref<GameObject> EggHuntWeekPage::DefaultButton() const
{
    return m_defaultButton;
}

// The lock timer stands in for all three focus targets, so a week that has not started can still
// be navigated. BuildLevelView replaces them once there are level buttons.
void EggHuntWeekPage::Init(int week, const std::string& eventId)
{
    m_week = week;
    m_eventId = eventId;
    m_defaultButton = lockTimer;
    m_leftmost = lockTimer;
    m_rightmost = lockTimer;
    Refresh();
}

void EggHuntWeekPage::Refresh()
{
    const bool started = EventController::HasWeekStarted(m_eventId, m_week);
    lockTimer->SetActive(!started);
    progressContainer->SetActive(started);
    if (started) {
        BuildLevelView();
    }
}

// Null when the event has no rewards or the week is out of range. Week 0 is caught as well: -1
// becomes the largest size_t and fails the bound check. The pointer leads into the controller's
// reward data and is not a copy.
const std::vector<RewardBundle>* EggHuntWeekPage::WeekBundles() const
{
    const EventRewards* rewards = EventController::Instance()->GetRewards(m_eventId);
    const auto index = static_cast<std::size_t>(m_week - 1);
    return rewards != nullptr && index < rewards->Weeks.size() ? &rewards->Weeks[index].RewardBundles : nullptr;
}

void EggHuntWeekPage::BuildLevelView()
{
    const Ref<EventController> events = EventController::Instance();
    const ServerResponse::EventLevelConfig* config = events->GetLevels(m_eventId);
    const auto weekIndex = static_cast<std::size_t>(m_week - 1);
    if (config == nullptr || weekIndex >= config->Weeks.size()) {
        return;
    }
    const std::vector<std::string>& names = config->Weeks[weekIndex].Levels;
    const int count = static_cast<int>(names.size());
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // Without cached scores the page is drawn with an empty set, so the bars start at zero stamps
    // until the query completes.
    const TournamentScores* cached = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(island->EpisodeID());
    const TournamentScores scores = cached != nullptr ? *cached : TournamentScores{};
    // Has to come before the choice of default button below, because it sets the active element
    // that the choice reads from each bar.
    RefreshProgress(scores);

    Ref<LinearLayoutGroup> row;
    // Labels count from 1 and stop at 2 * 5 = 10, so further levels get no button. A new row
    // begins at labels 1 and 6, where (label - 1) % 5 is 0.
    for (int label = 1; label <= std::min(count, MaxRows * ButtonsPerRow); ++label) {
        if ((label - 1) % ButtonsPerRow == 0) {
            row = Instantiate(rowTemplate, m_levelContainer.As<Transform>());
            row->GetGameObject()->SetActive(true);
            row->SetSpacing(RowSpacing);
            if (const Ref<LayoutElement> element = row->GetComponent<LayoutElement>()) {
                element->SetPreferredSize({element->PreferredSize().x, RowHeight});
            }
        }
        const std::string& name = names[static_cast<std::size_t>(label - 1)];
        const LevelResource* resource = island->CurrentLevels().Find(name);
        const Ref<EggHuntLevelButtonView> button = Instantiate(m_levelButton, row->GetTransform());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName(fmt::format("Level{}", label));
        button->SetLocked(false, false);
        // The first number runs on through the weeks, provided they all have as many levels as
        // this one: with 7 levels, label 3 of week 2 becomes 7 * 1 + 3 = 10. A level missing from
        // the island's list gets an empty LevelResource.
        button->SetLevelButtonInfo(
            count * (m_week - 1) + label, label, name, island->EpisodeWorld(), resource ? *resource : LevelResource{});
        button->PageNumber = m_week - 1;
        button->OnButtonSelected.Add(this, [this](int page) { OnButtonSelected.Raise(page); });
        button->OnScoreChanged(scores);
        m_levelButtons.push_back(button);
    }
    if (!m_levelButtons.empty()) {
        // First and last in order of creation. With seven levels these are Level1 in the upper row
        // and Level7 in the lower one.
        m_leftmost = m_levelButtons.front()->GetGameObject();
        m_rightmost = m_levelButtons.back()->GetGameObject();
    }
    const std::vector<RewardBundle>* bundles = WeekBundles();
    // Focus goes to a reward that can be claimed, the first bundle before the second, and
    // otherwise to the first level.
    if (bundles != nullptr && !bundles->empty() && events->IsRewardClaimable(m_eventId, bundles->front())) {
        m_defaultButton = progress1->ActiveElement()->GetGameObject();
    } else if (bundles != nullptr && bundles->size() > 1 && events->IsRewardClaimable(m_eventId, (*bundles)[1])) {
        m_defaultButton = progress2->ActiveElement()->GetGameObject();
    } else {
        m_defaultButton = m_leftmost;
    }
    StartRoutine(CompleteAfterScoreQuery());
}

// Buttons receive the result even when it is empty, while the bars keep their cached values in
// that case. The default button chosen during the build is not reconsidered.
Routine EggHuntWeekPage::CompleteAfterScoreQuery()
{
    const Task<> query = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await query;
    const std::optional<TournamentScores>& scores = TournamentNetworkHandler::CurrentTournamentScores();
    for (const Ref<EggHuntLevelButtonView>& button : m_levelButtons) {
        button->OnScoreChanged(scores);
    }
    if (scores) {
        RefreshProgress(*scores);
    }
}

void EggHuntWeekPage::RefreshProgress(const TournamentScores& scores)
{
    const std::vector<RewardBundle>* bundles = WeekBundles();
    // Both bundles are indexed below, so a week with fewer leaves the bars untouched.
    if (bundles == nullptr || bundles->size() < EventRewardsSO::BundlesPerWeek) {
        return;
    }
    const int stamps = EventController::Instance()->GetStampsForWeek(m_eventId, scores, m_week - 1);
    progress1->Initialize((*bundles)[0], stamps, EventController::FirstRewardLimit, 0, m_eventId);
    // This bar starts where the first one ends, so it stays empty until the first goal is reached.
    progress2->Initialize(
        (*bundles)[1], stamps, EventController::SecondRewardLimit, EventController::FirstRewardLimit, m_eventId);
}

} // namespace tarnwick
