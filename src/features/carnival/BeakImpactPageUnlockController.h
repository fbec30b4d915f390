#pragma once

#include "framework/runtime/Singleton.h"
#include "framework/shell/SceneTag.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

/// Whether the second page of Vozi Dereve's levels is open: three stars on all twenty levels of the first page, or
/// a week since the player first looked at the locked page. After the unlock, the next menu scene says so once.
class BeakImpactPageUnlockController final : public Singleton<BeakImpactPageUnlockController> {
public:
    static constexpr int Page1TotalStars = 60;
    static constexpr int Page1TotalLevels = 20;
    /// One minute short of a week.
    static TimeSpan DefaultDuration()
    {
        return TimeSpan::FromDays(6) + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59);
    }

    /// Set as the unlock popup is about to show; the level grid then opens on the second page and clears it.
    static bool& GotoPage2();

    static bool SecondPartUnlocked() { return Page1ThreeStarred() || TimeOver(); }
    static bool Page1ThreeStarred() { return Page1CurrentStars() >= Page1TotalStars; }
    static int Page1CurrentStars();
    static bool TimeOver() { return RemainingTime() <= TimeSpan(); }
    /// From now to a week after the first visit of the locked page; the whole week before that visit.
    static TimeSpan RemainingTime();
    /// Remaining time from `visit` (the minimal time for none) at `now`.
    static TimeSpan RemainingTimeAt(DateTime visit, DateTime now);
    static bool IsValidScene(SceneTag scene);
    /// Shows the unlock popup, once for each profile, when the second page has opened.
    static void CanShowUnlockPopup();

private:
    void Awake() override;
    void Start() override;
    void OnSceneChanged(SceneTag scene);
};

} // namespace tarnwick
