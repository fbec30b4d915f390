/*
 * Takes a claimed currency box from the visible payout to a saved claim. OnBoxClaimed plays the
 * trail, notes the amount in m_payouts and queues a claim, and SubmitNext sends the front of that
 * queue with its payout in one step. Success removes the claim and moves on to the next; failure
 * leaves it at the front and tries again after a delay. m_isSubmitAcquisitionInProgress stays set
 * through the send, the wait and the error dialog, so claims made meanwhile only join the queue.
 */
#include "features/carnival/random/CurrencyBoxController.h"

#include "cloud/VuzController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/random/RandomLevelController.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "server/NetworkProvider.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(CurrencyBoxController);

namespace {

constexpr auto DateFormat = "dd.MM.yyyy";
constexpr float TrailDelay = 0.2f;

EngineLocal<std::optional<std::string>> prunedProfile;

// Empty when there is no game or it has no options. Callers take an empty seed to mean that there
// is no level to claim in.
std::string LevelSeed()
{
    const Ref<GameController> game = GameController::Find();
    return game && game->Options() ? game->Options()->LevelName : std::string();
}

} // namespace

// The id that ties a saved claim, a queued claim and a payout together: "Box3" in a level "abc"
// gives "Box3_abc". Changing the format would make claims already saved stop matching.
std::string CurrencyBoxController::ConstructBoxId(const std::string& blockName, const std::string& levelSeed)
{
    return blockName + "_" + levelSeed;
}

std::vector<CurrencyBoxController::Acquisition> CurrencyBoxController::AcquiredRandomLevelBlocks() const
{
    // Null means that there are no saved claims to read and gives an empty list, so callers need
    // no check of their own.
    const std::vector<Acquisition>* saved = NetworkProvider::ConnectionMethods().RandomLevelBlockAcquisitions();
    return saved != nullptr ? *saved : std::vector<Acquisition>{};
}

bool CurrencyBoxController::IsClaimed(const std::string& boxId) const
{
    const auto matches = [&boxId](const Acquisition& claim) { return claim.Id == boxId; };
    // A claim still on its way to the store is as good as a saved one: otherwise a restart would pay the box again.
    return std::ranges::any_of(AcquiredRandomLevelBlocks(), matches)
        || std::ranges::any_of(m_pendingAcquisitions, matches);
}

bool CurrencyBoxController::IsBoxClaimedInCurrentLevel(const std::string& blockName)
{
    MaybePruneAcquisitions();
    const std::string seed = LevelSeed();
    // Without a level or a block name the answer is false, not claimed. OnBoxClaimed turns away
    // the same two cases by itself, so such a box still pays nothing.
    return !seed.empty() && !blockName.empty() && IsClaimed(ConstructBoxId(blockName, seed));
}

void CurrencyBoxController::OnBoxClaimed(int amount, BoxCurrencyType currency, Ref<BlockObject> sourceBlock)
{
    const std::string seed = LevelSeed();
    if (amount < 1 || seed.empty() || !sourceBlock || sourceBlock->Name().empty()) {
        return;
    }
    const std::string boxId = ConstructBoxId(sourceBlock->Name(), seed);
    // Has to come before the trail and the payout entry, or a second touch of the same box would
    // fly the coins again and queue a second claim.
    if (IsClaimed(boxId)) {
        return;
    }
    ShowCurrencyIncrease(currency, amount, sourceBlock);
    // Must be set before the claim is saved: SaveAcquiredCurrencyBox may submit at once, and
    // PayOut finds the amount only through this entry.
    m_payouts[boxId] = {amount, currency};
    SaveAcquiredCurrencyBox(boxId);
}

// Only reads the entry and leaves it in the map, because a failed step runs again and needs the
// same amount. The callbacks in SubmitAcquisition erase it once the claim is saved or refused. An
// id with no entry pays nothing, and its claim is still submitted.
void CurrencyBoxController::PayOut(const std::string& boxId)
{
    const auto payout = m_payouts.find(boxId);
    if (payout == m_payouts.end()) {
        return;
    }
    const int amount = payout->second.amount;
    IConnectionMethods& connection = NetworkProvider::ConnectionMethods();
    if (payout->second.currency != BoxCurrencyType::CarnivalCurrency) {
        connection.GrantItems(Constants::Inventory::VirtualCurrency, amount);
        return;
    }
    FortuneWheelController::PayTickets(amount, "ticket box reward");
}

void CurrencyBoxController::SaveAcquiredCurrencyBox(const std::string& boxId)
{
    Acquisition claim;
    claim.Id = boxId;
    claim.Date = RandomLevelController::Clock().Format(DateFormat);
    m_pendingAcquisitions.push_back(std::move(claim));
    // With a submission under way the claim just waits: the callback that finishes the current one
    // calls SubmitNext for the rest.
    if (!m_isSubmitAcquisitionInProgress) {
        SubmitNext(false);
    }
}

void CurrencyBoxController::SubmitNext(bool isRetry)
{
    if (m_pendingAcquisitions.empty()) {
        m_isSubmitAcquisitionInProgress = false;
        return;
    }
    // A copy, since the success callback pops the front element while the record may still be in
    // use.
    const Acquisition record = m_pendingAcquisitions.front();
    m_isSubmitAcquisitionInProgress = true;
    // A fresh claim starts counting from zero. A retry keeps the count, so that failures of the
    // same claim can add up to FailuresBeforeDialog.
    if (!isRetry) {
        m_submissionFailures = 0;
    }
    IConnectionMethods& connection = NetworkProvider::ConnectionMethods();
    // The payout and the claim reach the save store together or not at all; a failure retries both.
    connection.InOneStep([&] {
        PayOut(record.Id);
        SubmitAcquisition(connection, record);
    });
}

void CurrencyBoxController::SubmitAcquisition(IConnectionMethods& connection, const Acquisition& record)
{
    connection.SubmitRandomLevelBlockAcquisition(Guarded(this,
                                                     [this, id = record.Id] {
                                                         // The claim leaves the queue before SubmitNext runs,
                                                         // which would otherwise send the same one again.
                                                         m_payouts.erase(id);
                                                         if (!m_pendingAcquisitions.empty()) {
                                                             m_pendingAcquisitions.pop_front();
                                                         }
                                                         // A retry still waiting would submit the next claim
                                                         // a second time while it is already on its way.
                                                         m_resubmitAcquisitionRoutine.Stop();
                                                         m_isSubmitAcquisitionInProgress = false;
                                                         SubmitNext(false);
                                                     }),
        Guarded(this,
            [this, id = record.Id](const ManagedError::ErrorData& error) {
                // Neither the payout nor the claim was saved. The claim stays first in the queue with its payout, and
                // the retries try both again; a claim that the server refuses, as one that a lost log may have held,
                // can never be saved and is dropped with its payout.
                if (error.errorCode == ManagedError::CodeBadRequest) {
                    m_payouts.erase(id);
                    std::erase_if(m_pendingAcquisitions, [&id](const Acquisition& claim) { return claim.Id == id; });
                    m_isSubmitAcquisitionInProgress = false;
                    // The box's coins flew to the counter, but they are not the player's: say so.
                    ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
                    // Carries on with the claims behind the refused one, so that it does not hold
                    // up the queue.
                    SubmitNext(false);
                    return;
                }
                OnSubmitAcquisitionFail(error);
            }),
        record);
}

void CurrencyBoxController::OnSubmitAcquisitionFail(const ManagedError::ErrorData& error)
{
    // StopResubmitAcquisitionRoutine clears this flag, so a failure that arrives after it starts
    // no new retry.
    if (!m_isSubmitAcquisitionInProgress) {
        return;
    }
    if (m_pendingAcquisitions.empty()) {
        m_isSubmitAcquisitionInProgress = false;
        return;
    }
    // Compares with "not equal", so the dialog comes up once per claim: failures 1 and 2 retry
    // quietly, failure 3 opens it, and failures 4 and later retry quietly again, as a retry does
    // not reset the count.
    if (++m_submissionFailures != FailuresBeforeDialog) {
        StartResubmitAcquisitionRoutine();
        return;
    }
    MessageDialogPopup::MessageDialogContent content{
        .TitleLocalizationKey = "PLAYER_PROFILE_ERROR", .MessageLocalizationKey = "PLAYER_PROFILE_SAVE_SCORE_ERROR"};
    // An error without a code shows an empty string in the message.
    content.Params["ErrorCode"] = error.errorCode ? std::to_string(*error.errorCode) : std::string();
    const bool unrecoverable = error.errorCode
        && std::ranges::find(Constants::CloudErrors::UnrecoverableErrors, *error.errorCode)
            != Constants::CloudErrors::UnrecoverableErrors.end();
    if (unrecoverable) {
        content.QuitGameOnClose = true;
    } else {
        content.ContinuationMessageLocalizationKey = "CONTINUE_OFFLINE_WARNING";
        content.LButtonLocalizationKey = "PLAYER_PROFILE_OK";
        // On this path the retry starts from the button and not from the failure. Until it is
        // pressed the claim stays first in the queue and later claims line up behind it.
        content.LButtonCallback = Guarded(this, [this] {
            VuzController::Instance()->SetGameInOfflineMode();
            StartResubmitAcquisitionRoutine();
        });
    }
    PopupHost::Show<MessageDialogPopup>(content);
}

void CurrencyBoxController::StartResubmitAcquisitionRoutine()
{
    // Stops the earlier wait first, so that at most one retry is pending.
    m_resubmitAcquisitionRoutine.Stop();
    m_resubmitAcquisitionRoutine = StartRoutine(ResubmitRoutine());
}

// Ends the retrying but keeps the queue and the payouts. With the flag cleared, the next saved
// claim starts the queue again from its oldest entry.
void CurrencyBoxController::StopResubmitAcquisitionRoutine()
{
    m_resubmitAcquisitionRoutine.Stop();
    m_isSubmitAcquisitionInProgress = false;
}

Routine CurrencyBoxController::ResubmitRoutine()
{
    // The in-progress flag stays set during this wait, which keeps new claims from overtaking the
    // one being retried.
    co_await Seconds(ResubmitAcquisitionDelay);
    SubmitNext(true);
}

void CurrencyBoxController::MaybePruneAcquisitions()
{
    // No profile means that there is nothing to prune now, which makes the call cheap enough to
    // sit in front of each claim check.
    const std::optional<std::string> profile = RandomLevelController::ProfileToPrune(*prunedProfile);
    if (!profile) {
        return;
    }
    const std::string cutOff = RandomLevelController::PruneCutOff(PruneRetentionDays);
    const std::string name = *profile;
    // The callbacks hold copies of the strings and not this controller, so they need no Guarded. A
    // failed prune is only logged.
    NetworkProvider::ConnectionMethods().PruneRandomLevelBlockAcquisitions(
        [cutOff, name] { Log::Info("Pruned currency box acquisitions older than {} for profile {}", cutOff, name); },
        [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to prune currency box acquisitions: {}", error.errorMessage);
        },
        cutOff);
}

// Goes from the main camera's world to the screen and from there into the popup camera's world, so
// the trail starts where the player sees the block. If either camera is missing, the world x and y
// are used unchanged.
Vec2 CurrencyBoxController::WorldToPopupCanvasPosition(Vec3 worldSource)
{
    const Ref<Camera> main = Camera::Main();
    const Ref<PopupHost> host = PopupHost::Instance();
    const Ref<Camera> popupCamera = host ? host->GetCamera() : nullptr;
    if (!main || !popupCamera) {
        return Vec2(worldSource.x, worldSource.y);
    }
    const Vec3 world = popupCamera->ScreenToWorldPoint(main->WorldToScreenPoint(worldSource));
    return Vec2(world.x, world.y);
}

void CurrencyBoxController::ShowCurrencyIncrease(BoxCurrencyType currency, int amount, Ref<BlockObject> sourceBlock)
{
    const Vec2 position = WorldToPopupCanvasPosition(sourceBlock->GetTransform()->Position());
    PopupHost::GetOrShow<InGameCurrencyPopup>();
    const Ref<InGameCurrencyView> view = InGameCurrencyView::Instance();
    // Without a view only the trail is lost; OnBoxClaimed still records the payout and the claim.
    if (!view) {
        return;
    }
    view->ShowCurrency(currency, true);
    RoutineExtensions::RunRoutine(
        RoutineRunner::Instance(), InGameCurrencyView::TrailFrom(view, position, currency, amount, TrailDelay));
}

} // namespace tarnwick
