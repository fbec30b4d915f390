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

namespace tarnwick {
namespace {

std::string SardineTemplate(EagleType eagle, InputActivateZephrok::SardineCan can)
{
    return fmt::format("{}{}Sardine", eagle == EagleType::Zephrok ? "Zephrok" : "ZurirIdidi",
        can == InputActivateZephrok::SardineCan::Large ? "Big" : "");
}

} // namespace

void GameModelTarnwick::StartValidateInventoryItemUsage(const InputEvent&)
{
    // TODO(vudid): PowerupController::StartValidatePowerupUsage(event, m_unlimitedPowerups)
}

void GameModelTarnwick::StepPowerupsAndEagles(float)
{
    // TODO(vudid): step the active power-ups from the last, dropping finished ones; then the eagle attacks, with
    // AddScore
}

void GameModelTarnwick::ApplyPowerupsToBird(Ref<Bird>, BirdAddMode)
{
    // TODO(vudid): ApplyToBird of every active power-up; the super seed only to a flying or a not yet launched target
}

bool GameModelTarnwick::IsPowerupActive(PowerupId) const
{
    // TODO(vudid): look among the active power-ups
    return false;
}

bool GameModelTarnwick::IsConsumablePowerupActive() const
{
    // TODO(vudid): whether an active power-up has a duration of 0
    return false;
}

void GameModelTarnwick::RemovePowerup(PowerupId)
{
    // TODO(vudid): disable and destroy the active power-ups of that id; RemovePowerupsForZephrok belongs here too
}

void GameModelTarnwick::SetShortTrajectoryScopeActive(bool active)
{
    if (m_basicAimScope) {
        m_basicAimScope->SetScopeActive(active);
    }
}

void GameModelTarnwick::ActivateZephrok(const InputActivateZephrok& event)
{
    const EagleType eagle = Options()->AvailableEagle;
    if (eagle == EagleType::None) {
        Log::Error("Trying to activate eagle without it being available!");
        return;
    }
    if (eagle == EagleType::Skarra) {
        Log::Info("Skarra flies with the level's own birds");
        DispatchActivateZephrok();
        return;
    }
    const std::string sardine = SardineTemplate(eagle, event.canKind);
    if (!BundleManager::Instance()->GetAssetFromCoreBundle(sardine)) {
        return;
    }
    m_isEagleModeActivated = true;
    RemoveUnusedVudid(true);
    if (eagle == EagleType::Zephrok) {
        CreateAndReplaceBird(sardine, BirdAddMode::Replace);
    } else {
        for (int i = 0; i < LevelData().SardineCans(); ++i) {
            CreateAndReplaceBird(sardine, BirdAddMode::Sardine, i);
        }
    }
    DispatchActivateZephrok();
}

void GameModelTarnwick::DispatchActivateZephrok()
{
    m_isEagleModeActivated = true;
    OutputActivateZephrok event;
    event.CurrentScore = CurrentScore();
    event.Highscore = Options()->ZephrokHighscore;
    event.EagleScoreLimit = LevelData().ScoreEagle();
    event.AvailableEagle = Options()->AvailableEagle;
    DispatchEvent(event);
}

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
    // TODO(vudid): whether the ZephrokAttack exists; SetZephrokAttack and AddZurirIdidiAttack belong here too
    return false;
}

bool GameModelTarnwick::IsEagleAttackPending() const
{
    // TODO(vudid): once the ZephrokAttack exists, it is pending until it is done
    return std::ranges::any_of(
        m_vudid, [](const Ref<Bird>& bird) { return bird && bird->GetBirdType() == BirdType::ZephrokSardine; });
}

void GameModelTarnwick::ActivateDebugToggles()
{
    const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find();
    for (const DebugToggleType type : EnumValues<DebugToggleType>()) {
        if (toggles && toggles->GetDebugToggleState(type)) {
            UseCheat(static_cast<int>(type));
        }
    }
}

} // namespace tarnwick
