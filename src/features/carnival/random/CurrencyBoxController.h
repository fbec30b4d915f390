#pragma once

#include "framework/runtime/Singleton.h"
#include "hud/currency/InGameCurrencyView.h"
#include "platform/time/Routine.h"
#include "server/ManagedError.h"
#include "server/records/EpisodeRecords.h"

#include <deque>

namespace tarnwick {

class BlockObject;

/// Pays the currency boxes of the daily levels, once per box and level, and keeps the claims in the saved state. A
/// claim whose submission is still queued counts as made.
class CurrencyBoxController final : public Singleton<CurrencyBoxController> {
public:
    using Acquisition = ServerResponse::RandomLevelBlockAcquisition;

    static constexpr float ResubmitAcquisitionDelay = 3.0f;
    static constexpr int PruneRetentionDays = 2;
    static constexpr int FailuresBeforeDialog = 3;

    static std::string ConstructBoxId(const std::string& blockName, const std::string& levelSeed);

    bool IsBoxClaimedInCurrentLevel(const std::string& blockName);
    void OnBoxClaimed(int amount, BoxCurrencyType currency, Ref<BlockObject> sourceBlock);
    /// A copy of the saved claims.
    std::vector<Acquisition> AcquiredRandomLevelBlocks() const;
    void MaybePruneAcquisitions();
    void SaveAcquiredCurrencyBox(const std::string& boxId);
    void SubmitNext(bool isRetry);
    void StartResubmitAcquisitionRoutine();
    void StopResubmitAcquisitionRoutine();
    void ShowCurrencyIncrease(BoxCurrencyType currency, int amount, Ref<BlockObject> sourceBlock);
    static Vec2 WorldToPopupCanvasPosition(Vec3 worldSource);

    const std::deque<Acquisition>& PendingAcquisitions() const { return m_pendingAcquisitions; }
    int SubmissionFailures() const { return m_submissionFailures; }

private:
    bool IsClaimed(const std::string& boxId) const;
    void OnSubmitAcquisitionFail(const ManagedError::ErrorData& error);
    Routine ResubmitRoutine();

    std::deque<Acquisition> m_pendingAcquisitions;
    /// Ticket boxes whose payout has not answered yet: they count as claimed until it fails.
    std::vector<std::string> m_payoutsInFlight;
    bool m_isSubmitAcquisitionInProgress = false;
    int m_submissionFailures = 0;
    RoutineHandle m_resubmitAcquisitionRoutine;
};

} // namespace tarnwick
