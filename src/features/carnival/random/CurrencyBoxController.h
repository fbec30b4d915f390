#pragma once

#include "framework/runtime/Singleton.h"
#include "hud/currency/InGameCurrencyView.h"
#include "platform/time/Routine.h"
#include "server/ManagedError.h"
#include "server/records/EpisodeRecords.h"

#include <deque>
#include <map>

namespace tarnwick {

class BlockObject;
class IConnectionMethods;

/// Pays the currency boxes of the daily levels, once per box and level, and keeps the claims in the saved state. A
/// box's payout is saved in one step with its claim, so a kill or a failure never keeps one without the other; a claim
/// whose submission is still queued counts as made.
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
    /// Asks for the box's payout, when it has one, inside the step that saves its claim.
    void PayOut(const std::string& boxId);
    void SubmitAcquisition(IConnectionMethods& connection, const Acquisition& record);
    Routine ResubmitRoutine();

    std::deque<Acquisition> m_pendingAcquisitions;
    struct Payout {
        int amount = 0;
        BoxCurrencyType currency = BoxCurrencyType::VirtualCurrency;
    };
    /// By box id: what the queued claims pay once they are saved.
    std::map<std::string, Payout> m_payouts;
    bool m_isSubmitAcquisitionInProgress = false;
    int m_submissionFailures = 0;
    RoutineHandle m_resubmitAcquisitionRoutine;
};

} // namespace tarnwick
