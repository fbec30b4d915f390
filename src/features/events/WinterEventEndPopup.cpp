/*
 * Works out what the player earned in the winter event but never claimed, shows it as a row of
 * rewards and saves it through the server connection. Init drives the flow: UnclaimedRewards
 * gathers the rewards and the quest claims, PopulateRewardUIItems builds the row, and SaveToCloud
 * sends both on. Local quests are marked as claimed only in the server's success callback, so a
 * failed save leaves them unclaimed. For controllers, the popup links the row to the OK button,
 * while the scroll component separately glides the row towards the focused reward.
 */
#include "features/events/WinterEventEndPopup.h"

#include "cloud/VuzController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/ManagedError.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(WinterEventRewardItem);
REGISTER_COMPONENT(WinterEventEndItemsScrollController);
REGISTER_COMPONENT(WinterEventEndPopup);

namespace {

// Seconds between two searches for the reward nearest to the OK button.
constexpr float NavigationRefresh = 0.1f;
// Share of the remaining distance covered per second, before Update clamps it to a single frame's
// step.
constexpr float ScrollRate = 5.0f;
constexpr float ScrollTolerance = 0.001f;
// InventoryEntries compares this with RewardItemId, while SaveToCloud looks it up as a map key.
// Both find the same entry because UnclaimedRewards keys quest rewards by their RewardItemId.
constexpr auto TicketsId = "CarnivalCurrency";

// An empty reference passes through as an empty Selectable, so callers can ask for neighbours that
// do not exist.
Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponent<Selectable>() : Ref<Selectable>{};
}

} // namespace

void WinterEventRewardItem::Describe(Fields& fields)
{
    fields.Add("m_image", m_image);
    fields.Add("m_quantityText", m_quantityText);
    fields.Add("m_titleText", m_titleText);
}

// The title becomes the name of the game object, and a quantity of 3 is shown as "x3".
void WinterEventRewardItem::SetValues(const std::string& title, const Asset<Sprite>& sprite, int quantity)
{
    GetGameObject()->SetName(title);
    m_image->SetSprite(sprite);
    m_quantityText->SetText(fmt::format("x{}", quantity));
}

void WinterEventEndItemsScrollController::Start()
{
    _sr = GetComponent<ScrollRect>();
    // The content panel is set only when there is a scroll rect, so code that has checked
    // _contentPanel may also use _sr.
    _contentPanel = _sr ? _sr->Content() : Ref<RectTransform>{};
    InputManager::Instance()->RegisterUIHorizontalEventHandler(this, &WinterEventEndItemsScrollController::KeyPress);
    GameEvents::Lobby::InputModeChange.Add(this, &WinterEventEndItemsScrollController::InputModeChanged);
}

// Reacts to a horizontal move by checking whether the focused reward lies fully inside the visible
// part of the row. It only stores a target position; Update does the scrolling. The event's value
// is ignored, because the current selection already tells where the focus went.
void WinterEventEndItemsScrollController::KeyPress(float)
{
    if (!EventSystemManager::IsControllerMode() || !_sr || !_contentPanel) {
        return;
    }
    _selected = EventSystemManager::CurrentSelectedSceneObject();
    // Only direct children of the content panel count as rewards, so focus on the OK button does
    // not move the row. A repeated event for the same reward does nothing either.
    if (!_selected || _selected == _lastSelected
        || _selected->GetTransform()->Parent() != _contentPanel.As<Transform>()) {
        return;
    }
    const float content = _contentPanel->Size().x;
    const float view = _sr->Viewport()->Size().x;
    // The normalized position runs from 0 to 1 over the hidden width, not over the whole content.
    // With content 1000, view 400 and position 0.5, left is 300 and the visible span is 300 to
    // 700.
    const float left = (content - view) * _sr->NormalizedPosition().x;
    const Ref<RectTransform> item = RectTransform::Of(_selected);
    const float width = item->Size().x;
    // The edges below are half a width to either side, so this position has to be the item's
    // centre, measured from the left edge of the content.
    const float centre = item->AnchoredPosition().x;
    const float itemLeft = centre - 0.5f * width;
    const float itemRight = centre + 0.5f * width;
    float targetLeft = 0.0f;
    if (itemLeft < left) {
        targetLeft = itemLeft - SCROLL_MARGIN * width;
    } else if (itemRight > left + view) {
        // Puts the item's right edge, plus a margin of 0.3 widths, at the right edge of the view.
        // In the span 300 to 700, an item 100 wide centred at 750 ends at 800, so the target is
        // 800 + 30 - 400 = 430.
        targetLeft = itemRight + SCROLL_MARGIN * width - view;
    } else {
        _lastSelected = _selected;
        return;
    }
    // Converts back to the normalized scale: 430 / (1000 - 400) is about 0.72. Content that fits
    // in the view has no hidden width to divide by, so its target is 0.
    _normalizedDesired = content > view ? targetLeft / (content - view) : 0.0f;
    _changeScroll = true;
    _lastSelected = _selected;
}

void WinterEventEndItemsScrollController::Update()
{
    if (!EventSystemManager::IsControllerMode() || !_changeScroll || !_sr) {
        return;
    }
    const float position = _sr->NormalizedPosition().x;
    // The clamp keeps a long frame from overshooting: from 0.2 seconds on, the step is 1 and lands
    // on the target. A frame of 0.02 seconds gives 0.1, which moves the row from 0.2 to 0.25 when
    // the target is 0.7.
    const float step = std::clamp(Time::DeltaTime() * ScrollRate, 0.0f, 1.0f);
    const float next = std::clamp(position + (_normalizedDesired - position) * step, 0.0f, 1.0f);
    _sr->SetNormalizedPosition(Axis::Horizontal, next);
    _sr->SetNormalizedPosition(Axis::Vertical, 0.0f);
    if (Approximation(next, _normalizedDesired, ScrollTolerance)) {
        _changeScroll = false;
    }
}

// Switching to a controller focuses a reward that is in view, so navigation has a starting point.
// Switching away drops the pending scroll, which would otherwise resume once the controller came
// back.
void WinterEventEndItemsScrollController::InputModeChanged()
{
    if (EventSystemManager::IsControllerMode()) {
        if (const Ref<GameObject> first = LeftMostElement()) {
            EventSystemManager::SetButtonActiveForGamePad(first);
        }
    } else {
        _changeScroll = false;
    }
}

// Finds the first child, in child order, whose left edge lies beyond the left edge of the view,
// which skips rewards that are cut off there. When the whole row fits, that is simply the first
// child. An empty row, or one with no such child, gives an empty reference.
Ref<GameObject> WinterEventEndItemsScrollController::LeftMostElement() const
{
    if (!_contentPanel || _contentPanel->ChildCount() == 0) {
        return {};
    }
    const float content = _contentPanel->Size().x;
    const float view = _sr->Viewport()->Size().x;
    if (content <= view) {
        return _contentPanel->Child(0)->GetGameObject();
    }
    const float left = (content - view) * _sr->NormalizedPosition().x;
    for (int i = 0; i < _contentPanel->ChildCount(); ++i) {
        const Ref<RectTransform> item = RectTransform::Of(_contentPanel->Child(i)->GetGameObject());
        if (item->AnchoredPosition().x - 0.5f * item->Size().x > left) {
            return item->GetGameObject();
        }
    }
    return {};
}

void WinterEventEndPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_QuestUiConfig", m_QuestUiConfig);
    fields.Add("m_itemTemplate", m_itemTemplate);
    fields.Add("m_contentRect", m_contentRect);
    fields.Add("m_claimedDesc", m_claimedDesc);
    fields.Add("m_normalDesc", m_normalDesc);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_scroll", m_scroll);
}

void WinterEventEndPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The base popup is set up first, then the rewards, and the OK button takes the focus last.
    Popup::Init(host, content);
    ProcessUnclaimedRewards();
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
}

void WinterEventEndPopup::Close()
{
    Popup::Close();
    if (OnCloseCallback) {
        // The callback is cleared before it is called, so it runs at most once for each time it is
        // set, even if it closes the popup again.
        std::exchange(OnCloseCallback, nullptr)();
    }
}

// Walks the event week by week, because a costume depends on the state of its whole week. Without
// a quest UI configuration in the controller there are no weeks, and the result is empty. Nothing
// is marked as claimed here, so calling it without `claims` is a plain query.
OrderedMap<std::string, Quests::QuestConfig> WinterEventEndPopup::UnclaimedRewards(
    ServerResponse::QuestsProgress* claims) const
{
    OrderedMap<std::string, Quests::QuestConfig> rewards;
    const Ref<QuestController> quests = QuestController::Instance();
    const Ref<Quests::WeeklyChallengeController> challenge = Quests::WeeklyChallengeController::Instance();
    const int weeks = quests->QuestsUiConfig() != nullptr ? quests->QuestWeeksTotalNumber() : 0;
    for (int week = 1; week <= weeks; ++week) {
        // Stays true only while no quest of this week is unknown to the controller or still
        // waiting to be claimed. Unfinished quests do not clear it; the full-stars check further
        // down deals with those.
        bool settled = true;
        for (const Quests::QuestConfig& config :
            m_QuestUiConfig ? m_QuestUiConfig->quests : std::vector<Quests::QuestConfig>{}) {
            if (config.WeekNumber != week) {
                continue;
            }
            const std::optional<QuestController::Quest> quest = quests->TryGetQuest(config.Id);
            if (!quest) {
                settled = false;
                continue;
            }
            if (!quest->Complete() || quest->Claimed) {
                continue;
            }
            settled = false;
            if (claims != nullptr) {
                // Each quest is recorded with its own reward, before amounts are merged, so the
                // server receives one claim per quest.
                claims->Progress[config.Id] = {
                    quest->Count, quest->Target, ServerResponse::QuestReward{config.RewardItemId, config.RewardAmount}};
            }
            // Quests that pay the same item share one entry: rewards of 50 and 30 become a single
            // entry of 80. The icon and the other values stay those of the first quest found.
            if (Quests::QuestConfig* entry = rewards.Find(config.RewardItemId)) {
                entry->RewardAmount += config.RewardAmount;
            } else {
                rewards[config.RewardItemId] = config;
            }
        }
        if (settled && !challenge->WeekSkinClaimed(week) && challenge->IsWeekWithFullStars(week)) {
            const std::string skinId = challenge->RewardSkinId(week);
            const Ref<SkinsController> skins = SkinsController::Find();
            if (const ShopItemData* item = skins ? skins->GetShopData(skinId) : nullptr) {
                Quests::QuestConfig costume;
                costume.RewardItemId = item->ItemId;
                costume.RewardAmount = 1;
                costume.RewardIcon = item->Sprite;
                // The key is the skin id, while RewardItemId comes from the shop data.
                // InventoryEntries relies on this key to recognise a costume.
                rewards[skinId] = costume;
            }
        }
    }
    return rewards;
}

void WinterEventEndPopup::ProcessUnclaimedRewards()
{
    m_items.clear();
    ServerResponse::QuestsProgress claims;
    const OrderedMap<std::string, Quests::QuestConfig> rewards = UnclaimedRewards(&claims);
    // With nothing to grant, no save follows, so the popup's shown state is updated right here.
    // Otherwise that waits for the server's success callback.
    if (rewards.empty()) {
        m_normalDesc->SetActive(false);
        m_claimedDesc->SetActive(true);
        m_scroll->SetActive(false);
        if (const Ref<VuzController> cloud = VuzController::Find()) {
            cloud->UpdateWinterEventPopupShownState();
        }
        return;
    }
    m_normalDesc->SetActive(true);
    m_claimedDesc->SetActive(false);
    PopulateRewardUIItems(rewards);
    SaveToCloud(rewards, InventoryEntries(rewards), claims);
}

void WinterEventEndPopup::AddRewardUIItem(const std::string& itemId, const Asset<Sprite>& icon, int quantity)
{
    const Ref<WinterEventRewardItem> item = Instantiate(m_itemTemplate, m_contentRect.As<Transform>());
    item->GetGameObject()->SetActive(true);
    item->SetValues(itemId, icon, quantity);
    m_items.push_back(item);
}

void WinterEventEndPopup::PopulateRewardUIItems(const OrderedMap<std::string, Quests::QuestConfig>& rewards)
{
    for (const auto& [key, reward] : rewards) {
        AddRewardUIItem(reward.RewardItemId, reward.RewardIcon, reward.RewardAmount);
    }
    SetNavigation();
}

std::vector<ServerResponse::Inventory::BatchEntryItem> WinterEventEndPopup::InventoryEntries(
    const OrderedMap<std::string, Quests::QuestConfig>& rewards)
{
    std::vector<ServerResponse::Inventory::BatchEntryItem> items;
    for (const auto& [key, reward] : rewards) {
        if (reward.RewardItemId == TicketsId) {
            continue;
        }
        // Looks at the map key, not at the item id, and is case-sensitive: "skin" and "Avatar"
        // must appear exactly so. The third value of the entry is false for these.
        const bool cosmetic = key.find("skin") != std::string::npos || key.find("Avatar") != std::string::npos;
        items.push_back({reward.RewardItemId, reward.RewardAmount, !cosmetic});
    }
    return items;
}

// Links each reward to its neighbours and to the OK button. It needs the complete m_items list, so
// it runs after the last reward is added.
void WinterEventEndPopup::SetNavigation()
{
    const Ref<Selectable> ok = SelectableOf(m_okButton);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Ref<Selectable> control = SelectableOf(m_items[i]->GetGameObject());
        if (!control) {
            continue;
        }
        const Ref<Selectable> before = i > 0 ? SelectableOf(m_items[i - 1]->GetGameObject()) : Ref<Selectable>{};
        const Ref<Selectable> after
            = i + 1 < m_items.size() ? SelectableOf(m_items[i + 1]->GetGameObject()) : Ref<Selectable>{};
        // The row reads from the right in a right-to-left language, and the arrows follow it.
        const bool fromTheRight = Localizer::IsArabic();
        UIExtensions::SetExplicitNavigation(
            control, {}, ok, fromTheRight ? after : before, fromTheRight ? before : after);
    }
    // The link from the OK button back to the row changes as the row scrolls, so a routine keeps
    // it up to date.
    StartRoutine(OkNavigation());
}

Routine WinterEventEndPopup::OkNavigation()
{
    // The loop below uses `nearest` without a check, and without any items it would stay empty.
    if (m_items.empty()) {
        co_return;
    }
    const Ref<Selectable> ok = SelectableOf(m_okButton);
    while (ok) {
        const Vec3 at = m_okButton->GetTransform()->Position();
        Ref<WinterEventRewardItem> nearest;
        float best = Infinity;
        for (const Ref<WinterEventRewardItem>& item : m_items) {
            const Vec3 delta = item->GetTransform()->Position() - at;
            // Only x and y count. An item offset by (30, 40) is 50 away and wins over one offset
            // by (60, 0).
            const float distance = std::hypot(delta.x, delta.y);
            if (distance < best) {
                best = distance;
                nearest = item;
            }
        }
        UIExtensions::SetUpNavigation(ok, SelectableOf(nearest->GetGameObject()));
        co_await Seconds(NavigationRefresh);
    }
}

void WinterEventEndPopup::SaveToCloud(const OrderedMap<std::string, Quests::QuestConfig>& rewards,
    const std::vector<ServerResponse::Inventory::BatchEntryItem>& items, const ServerResponse::QuestsProgress& claims)
{
    // The items, the tickets and the quests' claims are saved in one step, so that a kill or a failure neither loses
    // a part of them nor lets the end pay them again.
    IConnectionMethods& server = NetworkProvider::ConnectionMethods();
    // Points into `rewards`, so it is valid only as long as the caller's map. Tickets need this
    // separate lookup because `items` does not contain them.
    const Quests::QuestConfig* tickets = rewards.Find(TicketsId);
    // The claims are captured by value, because the callback may run after the caller's local copy
    // is gone. It uses no popup member, so it does not depend on the popup either.
    const auto claimed = [claims, count = items.size()](const ServerResponse::QuestsProgress&) {
        // The popup may have closed meanwhile; what the player was given is recorded all the same.
        if (const Ref<QuestController> quests = QuestController::Find()) {
            for (const auto& [id, progress] : claims.Progress) {
                if (QuestController::Quest* quest = quests->GetQuest(id)) {
                    quest->Claimed = true;
                }
            }
        }
        if (const Ref<VuzController> cloud = VuzController::Find()) {
            cloud->UpdateWinterEventPopupShownState();
        }
        Log::Info("## {} Batch items added successfully", count);
    };
    server.InOneStep([&] {
        if (!items.empty()) {
            server.AddBatchItems(items, {}, {});
        }
        if (tickets != nullptr) {
            server.AddFortuneWheelTickets(tickets->RewardAmount,
                [](const ServerResponse::FortuneWheelLog& log) {
                    if (const Ref<FortuneWheelController> wheel = FortuneWheelController::Find()) {
                        wheel->ReplaceRewardLog(log.Rewards);
                    }
                },
                {});
        }
        // Sent even when there are no inventory items, for example when tickets are the only
        // reward. Its success callback is what marks the quests as claimed locally; on failure
        // only an error is logged and they stay unclaimed.
        server.ClaimQuestRewards(claims, claimed, [](const ManagedError::ErrorData& error) {
            Log::Error("Failed to grant the winter event's rewards: {}", error.errorMessage);
        });
    });
}

} // namespace tarnwick
