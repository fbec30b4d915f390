#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "platform/content/Resources.h"
#include "server/records/FeatureConfigs.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Animator;
class GridLayoutGroup;
class Image;
class OpenHolidayCalendarButton;
class Sprite;
class TextLabel;

/// A hatch: not yet due, due and shut, or claimed and open on its reward.
enum class HCRewardButtonState { Locked, Closed, Open };
enum class HCRewardButtonType { Norm, Narrow, Skewed };

/// One day's hatch of the holiday calendar.
class HolidayCalendarRewardButton final : public ButtonBase {
public:
    int DayNumber = 0;
    HCRewardButtonState CurrentState = HCRewardButtonState::Locked;
    ServerResponse::CalendarReward RewardData;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelButtonInfo(HCRewardButtonState state, const ServerResponse::CalendarReward& data,
        HCRewardButtonType type, int number, const Asset<Sprite>& rewardIcon,
        std::function<void(Ref<HolidayCalendarRewardButton>)> clickCallback);
    void UpdateState();
    Asset<Sprite> RewardSprite() const;

private:
    HCRewardButtonType m_type = HCRewardButtonType::Norm;
    Ref<TextLabel> m_dayNumberText;
    Ref<Image> m_icon;
    Ref<GameObject> m_hatchType1Open;
    Ref<GameObject> m_hatchType1Closed;
    Ref<GameObject> m_hatchType2Open;
    Ref<GameObject> m_hatchType2Closed;
    Ref<GameObject> m_hatchType3Open;
    Ref<GameObject> m_hatchType3Closed;
    /// Shown while the day has not come.
    Ref<GameObject> m_lockedMark;
    std::function<void(Ref<HolidayCalendarRewardButton>)> m_onClickCallback;
};

/// Binds the hatches to the calendar's days, opens a due one with the large hatch, claims it and shows its reward.
class HolidayCalendarButtonSpawner final : public Singleton<HolidayCalendarButtonSpawner> {
public:
    /// Game seconds that the large hatch's opening takes.
    static constexpr float HatchOpeningSeconds = 6.0f;
    static constexpr float IconBounceSeconds = 1.4f;
    static constexpr auto DoOpen = "doOpen";

    /// Set when a calendar level starts; the golden eggs' screen clears it, and opens on the calendar's page.
    static bool& RewardLevel();

    void Describe(Fields& fields) override;

    void InitializeLevelView();
    void OnCalendarButtonClicked(Ref<HolidayCalendarRewardButton> button);
    /// The large hatch's clip calls it once the hatch has swung open.
    void OpeningAnimationCompleted();
    void ResetAnimator();
    /// Starts the calendar level of the day. False when the day names no level of the selected episode.
    static bool LoadLevelAndPlay(const ServerResponse::CalendarReward& day);
    static void ShowRewardIntroductionPopup(const std::string& rewardType);
    static int MissingStarsToOpenCarnival();
    void SetLoadingState(bool enable);
    void OnRequestComplete() {}
    bool IsOpening() const { return m_opening; }

private:
    void Awake() override;
    void Start() override;
    void OnOpenItemClicked(const ServerResponse::CalendarReward& day);
    Routine OpenHatch(Ref<HolidayCalendarRewardButton> button);
    /// The day is claimed as the hatch starts to open; its reward shows only once the claim is stored.
    void ClaimDay(Ref<HolidayCalendarRewardButton> button);
    void OnDayRefused();
    /// The reward behind the open hatch bounces in with its sparkles.
    void RevealReward();
    void AnimationsCompleted(Ref<HolidayCalendarRewardButton> button);
    void OnClaimed(Ref<HolidayCalendarRewardButton> button);
    void ShowRewardPopup(const ServerResponse::CalendarReward& day);
    void ShowOfflinePopup();
    void AttemptReconnect();
    void SyncAndRefresh();

    std::vector<Ref<HolidayCalendarRewardButton>> m_buttons;
    std::vector<HCRewardButtonType> m_buttonTypes;
    std::vector<Asset<Sprite>> m_rewardIcons;
    Ref<GameObject> m_loadingSpinner;
    Ref<GameObject> m_darkOverlay;
    Ref<GameObject> m_hatch;
    Ref<GameObject> m_hatchClosed;
    Ref<GameObject> m_hatchOpen;
    Ref<TextLabel> m_hatchDayNumber;
    Ref<Image> m_hatchIcon;
    Ref<GameObject> m_rewardEffect;
    Ref<Animator> m_animator;
    std::vector<ServerResponse::CalendarReward> m_rewards;
    bool m_opening = false;
    enum class Claim { Pending, Accepted, Refused };
    Claim m_claim = Claim::Pending;
    /// The hatch has swung open while its claim was still on its way.
    bool m_revealWaiting = false;
    RoutineHandle m_hatchRoutine;
    /// Counts the hatches opened, so that one shut by a refusal never finishes.
    int m_attempt = 0;
};

/// The calendar's lobby: 24 hatches in six columns and four rows over a winter picture.
class HolidayCalendarPopup final : public LobbyMenuPopup {
public:
    static constexpr int ColumnsNum = 6;
    static constexpr int RowsNum = 4;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;

    void SetDeltaAndImage(Ref<RectTransform> background);
    void ScrollBackGround(float value);
    /// The large hatch's clip calls it as the hatch begins to open.
    void OnHatchOpeningAnimationStarts();

private:
    void OnStart() override;
    void RecalculateItemsSpacing();

    Ref<RectTransform> m_background;
    float m_scrollPos = 0.0f;
    float m_initialXPos = 0.0f;
    Ref<GameObject> m_buttons;
    Vec2 m_baseCellSize;
    Ref<GridLayoutGroup> m_layoutGroup;
    Ref<RectTransform> m_grid;
};

/// Holds the calendar's entry button, which glows while a day that has come is still shut.
class HolidayCalendarButtonPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    Ref<Button> OpenButton() const;
    void SetGlow(bool shown);

private:
    Ref<OpenHolidayCalendarButton> m_entryButton;
    Ref<GameObject> m_glow;
};

} // namespace tarnwick
