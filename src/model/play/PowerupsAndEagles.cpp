// GameModelTarnwick: the power-ups in effect, eagle mode and the debug toggles.

#include "debug/toggles/DebugTogglesPerSession.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/bundles/BundleManager.h"
#include "model/events/InputEvents.h"
#include "model/events/OutputEvents.h"
#include "platform/Engine.h"
#include "view/aim/ShortTrajectoryScope.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/ZephrokAttack.h"
#include "vudid/eagle/ZurirIdidiAttack.h"
#include "vudid/powerups/PowerupController.h"
#include "vudid/powerups/PowerupSuperSeed.h"

namespace tarnwick {
namespace {

// Joins eagle, size and a fixed ending: Zephrok with a large can gives "ZephrokBigSardine",
// another eagle with a small can "ZurirIdidiSardine". None and Skarra would also get the second
// prefix, so the caller has to deal with those two first.
std::string SardineTemplate(EagleType eagle, InputActivateZephrok::SardineCan can)
{
    return fmt::format("{}{}Sardine", eagle == EagleType::Zephrok ? "Zephrok" : "ZurirIdidi",
        can == InputActivateZephrok::SardineCan::Large ? "Big" : "");
}

/// A copy, so that they may be ended on the way. Those that went with their scene are left out.
std::vector<Ref<PowerupBase>> NewestFirst(const std::vector<Ref<PowerupBase>>& powerups)
{
    std::vector<Ref<PowerupBase>> copy(powerups.rbegin(), powerups.rend());
    std::erase_if(copy, [](const Ref<PowerupBase>& powerup) { return !powerup; });
    return copy;
}

} // namespace

void GameModelTarnwick::StartValidateInventoryItemUsage(const InputEvent& event)
{
    m_powerupController->StartValidatePowerupUsage(event, m_unlimitedPowerups);
}

void GameModelTarnwick::StepPowerupsAndEagles(float step)
{
    // Walks a copy because EndPowerup erases from m_activePowerups, which would invalidate the
    // iterators of a loop over the list itself.
    for (const Ref<PowerupBase>& powerup : NewestFirst(m_activePowerups)) {
        // A true result means that the power-up has run out, and it ends within the same step.
        if (powerup->OnPhysicsStep(step)) {
            EndPowerup(powerup);
        }
    }
    // Shared by the single Zephrok attack and the list of the others. An empty reference counts as
    // 0 points, and only a positive result reaches the score.
    const auto stepAttack = [&](const auto& attack) {
        if (const int points = attack ? attack->OnPhysicsStep(step, *this) : 0; points > 0) {
            AddScore(points, true);
        }
    };
    stepAttack(m_zephrokAttack);
    std::ranges::for_each(m_zurirIdidiAttacks, stepAttack);
}

// Appends, so the list runs from oldest to newest. NewestFirst relies on that order.
void GameModelTarnwick::AddActivePowerup(Ref<PowerupBase> powerup)
{
    m_activePowerups.push_back(powerup);
}

// The reference comes by value, so the power-up can still be used after it has left the list. It
// leaves before Disable runs, so IsPowerupActive no longer reports it to code that Disable calls.
void GameModelTarnwick::EndPowerup(Ref<PowerupBase> powerup)
{
    std::erase(m_activePowerups, powerup);
    powerup->Disable(*this);
    Destroy(powerup->GetGameObject());
}

// Ends the latest power-up first, so that effects laid over one another come off in the reverse
// order of their arrival.
void GameModelTarnwick::EndAllPowerups()
{
    for (const Ref<PowerupBase>& powerup : NewestFirst(m_activePowerups)) {
        EndPowerup(powerup);
    }
    // Drops the empty references too, which NewestFirst left out and the loop therefore never
    // ended.
    m_activePowerups.clear();
}

void GameModelTarnwick::ApplyPowerupsToSling()
{
    for (const Ref<PowerupBase>& powerup : m_activePowerups) {
        powerup->ApplyToSling(m_slingshot);
    }
}

void GameModelTarnwick::ApplyPowerupsToBird(Ref<Bird> bird, BirdAddMode mode)
{
    for (const Ref<PowerupBase>& powerup : m_activePowerups) {
        // Once its bird has left, a seed is only for that bird's clones.
        const Ref<PowerupSuperSeed> seed = powerup.As<PowerupSuperSeed>();
        // The cast yields null for other kinds of power-up, so those apply in every mode. A seed
        // applies in every mode only until its target bird is launched.
        if (!seed || !seed->TargetBirdLaunched() || mode == BirdAddMode::Flying) {
            powerup->ApplyToBird(bird);
        }
    }
}

bool GameModelTarnwick::IsPowerupActive(PowerupId id) const
{
    return std::ranges::any_of(
        m_activePowerups, [id](const Ref<PowerupBase>& powerup) { return powerup && powerup->Id() == id; });
}

bool GameModelTarnwick::IsConsumablePowerupActive() const
{
    // A power-up counts as consumable when its duration is DurationNone, whatever its id.
    return std::ranges::any_of(m_activePowerups, [](const Ref<PowerupBase>& powerup) {
        return powerup && powerup->GetDurationMs() == PowerupBase::DurationNone;
    });
}

// Ends every power-up with this id, not just the first one found, and does nothing when there is
// none.
void GameModelTarnwick::RemovePowerup(PowerupId id)
{
    for (const Ref<PowerupBase>& powerup : NewestFirst(m_activePowerups)) {
        if (powerup->Id() == id) {
            EndPowerup(powerup);
        }
    }
}

// Clears the field for the eagle: each power-up except the SlingScope is ended and then given back
// through the controller.
void GameModelTarnwick::RemovePowerupsForZephrok()
{
    for (const Ref<PowerupBase>& powerup : NewestFirst(m_activePowerups)) {
        // The id is copied before EndPowerup destroys the game object, because the reimbursement
        // needs it afterwards.
        if (const PowerupId id = powerup->Id(); id != PowerupId::SlingScope) {
            EndPowerup(powerup);
            m_powerupController->PerformPowerupReimburse(id);
        }
    }
}

void GameModelTarnwick::SetShortTrajectoryScopeActive(bool active)
{
    if (m_basicAimScope) {
        m_basicAimScope->SetScopeActive(active);
    }
}

// Skarra needs no sardine and so skips the asset check and the bird replacement. The other eagles
// go through both, and each successful path ends in DispatchActivateZephrok.
void GameModelTarnwick::ActivateZephrok(const InputActivateZephrok& event)
{
    const EagleType eagle = Options()->AvailableEagle;
    if (eagle == EagleType::None) {
        Log::Error("Trying to activate eagle without it being available!");
        return;
    }
    if (eagle == EagleType::Skarra) {
        Log::Info("Skarra flies with the level's own birds");
        TakeSecondChance();
        DispatchActivateZephrok();
        return;
    }
    const std::string sardine = SardineTemplate(eagle, event.canKind);
    // Checked before anything changes, so a missing asset leaves birds, power-ups and eagle mode
    // as they were.
    if (!BundleManager::Instance()->GetAssetFromCoreBundle(sardine)) {
        return;
    }
    // Set ahead of the calls below, so that they already run in eagle mode.
    m_isEagleModeActivated = true;
    TakeSecondChance();
    // Comes before the sardines are created, so that the clearing does not meet them.
    RemoveUnusedVudid(true);
    if (eagle == EagleType::Zephrok) {
        CreateAndReplaceBird(sardine, BirdAddMode::Replace);
    } else {
        // One sardine for each can of the level, with its index passed along. With 0 cans no bird
        // is made, yet the event still goes out.
        for (int i = 0; i < LevelData().SardineCans(); ++i) {
            CreateAndReplaceBird(sardine, BirdAddMode::Sardine, i);
        }
    }
    DispatchActivateZephrok();
}

void GameModelTarnwick::DispatchActivateZephrok()
{
    // The Skarra path relies on this assignment, as it has not set the flag before.
    m_isEagleModeActivated = true;
    OutputActivateZephrok event;
    event.CurrentScore = CurrentScore();
    event.Highscore = Options()->ZephrokHighscore;
    event.EagleScoreLimit = LevelData().ScoreEagle();
    event.AvailableEagle = Options()->AvailableEagle;
    DispatchEvent(event);
}

// Decided by the kind of level, not by the available eagle, and true only once eagle mode is on.
bool GameModelTarnwick::IsZurirIdidiActivated() const
{
    return m_isEagleModeActivated && Options()->IsSpaceLevel;
}

bool GameModelTarnwick::IsSkarraActivated() const
{
    return m_isEagleModeActivated && Options()->IsRoskLevel;
}

bool GameModelTarnwick::IsZephrokAttack() const
{
    return static_cast<bool>(m_zephrokAttack);
}

void GameModelTarnwick::SetZephrokAttack(Ref<ZephrokAttack> attack)
{
    m_zephrokAttack = attack;
}

void GameModelTarnwick::AddZurirIdidiAttack(Ref<ZurirIdidiAttack> attack)
{
    m_zurirIdidiAttacks.push_back(attack);
}

bool GameModelTarnwick::IsEagleAttackPending() const
{
    // Once an attack exists, it alone decides. Before that, a sardine among the birds means that
    // the attack is still to come.
    if (m_zephrokAttack) {
        return !m_zephrokAttack->IsDone();
    }
    return std::ranges::any_of(
        m_vudid, [](const Ref<Bird>& bird) { return bird && bird->GetBirdType() == BirdType::ZephrokSardine; });
}

void GameModelTarnwick::ActivateDebugToggles()
{
    const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find();
    for (const DebugToggleType type : EnumValues<DebugToggleType>()) {
        if (toggles && toggles->GetDebugToggleState(type)) {
            // The enum value doubles as the cheat number, so renumbering DebugToggleType changes
            // which cheat a toggle sets off.
            UseCheat(static_cast<int>(type));
        }
    }
}

} // namespace tarnwick
