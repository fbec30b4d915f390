#pragma once

#include "features/events/QuestConfigs.h"
#include "platform/core/OrderedMap.h"
#include "server/records/InventoryRecords.h"
#include "server/records/RewardLogs.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class ScrollRect;
class TextLabel;

/// One reward of the winter event's end: its picture and how many.
class WinterEventRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetValues(const std::string& title, const Asset<Sprite>& sprite, int quantity);

private:
    Ref<Image> m_image;
    Ref<TextLabel> m_quantityText;
    Ref<LocalizedRichTextText> m_titleText;
};

/// Keeps the reward that a controller focuses within sight of the row.
class WinterEventEndItemsScrollController final : public Component {
public:
    static constexpr float SCROLL_MARGIN = 0.3f;

    void KeyPress(float value);
    void InputModeChanged();
    Ref<GameObject> LeftMostElement() const;
    static bool Approximation(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }

private:
    void Start() override;
    void Update() override;

    Ref<ScrollRect> _sr;
    Ref<RectTransform> _contentPanel;
    Ref<GameObject> _selected;
    Ref<GameObject> _lastSelected;
    bool _changeScroll = false;
    float _normalizedDesired = 0.0f;
};

/// Once the winter event is over: grants every reward that was earned and never claimed, and lists them.
class WinterEventEndPopup final : public Popup {
public:
    /// The event is never over, so this never opens by itself.
    static bool ShouldShow() { return false; }

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void SetCloseCallback(std::function<void()> callback) { OnCloseCallback = std::move(callback); }
    void AddRewardUIItem(const std::string& itemId, const Asset<Sprite>& icon, int quantity);
    /// The unclaimed rewards, summed per item, and the costumes of weeks won in full.
    /// The rewards of the quests done but not claimed, summed by item, with the week's costumes earned; `claims` gets
    /// those quests, each with its reward.
    OrderedMap<std::string, Quests::QuestConfig> UnclaimedRewards(
        ServerResponse::QuestsProgress* claims = nullptr) const;
    /// What goes into the inventory: every reward but the tickets, which the wheel's log keeps; costumes and avatars
    /// are kept for good rather than spent.
    static std::vector<ServerResponse::Inventory::BatchEntryItem> InventoryEntries(
        const OrderedMap<std::string, Quests::QuestConfig>& rewards);

private:
    void ProcessUnclaimedRewards();
    void PopulateRewardUIItems(const OrderedMap<std::string, Quests::QuestConfig>& rewards);
    void SetNavigation();
    Routine OkNavigation();
    static void SaveToCloud(const OrderedMap<std::string, Quests::QuestConfig>& rewards,
        const std::vector<ServerResponse::Inventory::BatchEntryItem>& items,
        const ServerResponse::QuestsProgress& claims);

    Asset<Quests::QuestConfigSO> m_QuestUiConfig;
    Ref<WinterEventRewardItem> m_itemTemplate;
    Ref<RectTransform> m_contentRect;
    Ref<GameObject> m_claimedDesc;
    Ref<GameObject> m_normalDesc;
    Ref<GameObject> m_okButton;
    Ref<GameObject> m_scroll;
    std::vector<Ref<WinterEventRewardItem>> m_items;
    std::function<void()> OnCloseCallback;
};

} // namespace tarnwick
