#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class LeaderboardsRewardItem;

/// Once an event is over, grants what was left unclaimed of it, lists it, and marks the event done for the profile.
class EggHuntEndPopup final : public Popup {
public:
    static std::string EggHuntEndingCompleteKey(const std::string& eventKey) { return eventKey + "_ending_complete"; }
    static bool ShouldShow();
    /// With the first event that is due, or empty.
    static bool ShouldShow(std::string& eventKey);
    static bool ShouldShowFor(const std::string& eventKey);
    /// An event without levels counts as not played.
    static bool DidPlayLevels(const std::string& eventKey);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void SetCloseCallback(std::function<void()> callback) { m_onCloseCallback = std::move(callback); }
    void Close() override;

private:
    void GrantUnclaimedRewards(const std::string& eventKey);

    Ref<LeaderboardsRewardItem> m_itemTemplate;
    Ref<RectTransform> m_contentRect;
    Ref<GameObject> m_normalDesc;
    Ref<GameObject> m_claimedDesc;
    Ref<GameObject> m_okButton;
    Ref<GameObject> m_scroll;
    std::vector<Ref<LeaderboardsRewardItem>> m_items;
    std::function<void()> m_onCloseCallback;
};

} // namespace tarnwick
