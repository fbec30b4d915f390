// The report's keys about the running level.

#include "bosses/BossBlocks.h"
#include "bosses/classic/BossPortalClamityMechanic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/Constants.h"
#include "hud/score/ScoreFields.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

/// FNV-1a over the exact bits of what it is given.
class StateHash {
public:
    template <class... Values>
    void Add(const Values&... values)
    {
        (AddBytes(std::as_bytes(std::span(&values, 1))), ...);
    }

    void AddBody(Ref<Rigidbody2D> body)
    {
        if (body) {
            Add(body->Position(), body->Rotation(), body->LinearVelocity(), body->AngularVelocity());
        }
    }

    std::string Text() const { return fmt::format("{:016x}", m_value); }

private:
    void AddBytes(std::span<const std::byte> bytes)
    {
        for (const std::byte byte : bytes) {
            m_value = (m_value ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
        }
    }

    std::uint64_t m_value = 0xcbf29ce484222325;
};

Json Hash()
{
    StateHash hash;
    if (const Ref<GameModelTarnwick> model = LevelPlay::Model()) {
        hash.Add(model->State(), model->PhysicsTime(), model->CurrentScore(), model->QueuedBirdNum());
        for (const Ref<BlockObject>& block : model->Blocks()) {
            if (block) {
                hash.Add(block->Strength());
                hash.AddBody(block->Body());
            }
        }
        for (const Ref<Bird>& bird : model->Vudid()) {
            if (bird) {
                hash.Add(bird->BirdState());
                hash.AddBody(bird->GetRigidbody2D());
            }
        }
    }
    return hash.Text();
}

Json EndReason()
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    return model && model->State() == GameState::Finished ? Json(EnumName(model->LastGameEndReason())) : Json();
}

/// The running level's name, such as "Level6"; null outside a level.
Json LevelName()
{
    const Ref<GameController> controller = GameController::Find();
    return LevelPlay::Model() && controller && controller->Options() ? Json(controller->Options()->LevelName) : Json();
}

/// 0 outside a level.
template <auto Query>
Json OfModel()
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    return model ? std::invoke(Query, *model) : 0;
}

/// A level earns stars only once no goal is left, and one that keeps targets only while one of them is left.
int Stars(const GameModelTarnwick& model)
{
    return model.GoalsLeft() == 0 && !model.HasLostEveryTarget() ? model.ScoreLevel() : 0;
}

/// What the running level's points are multiplied by; null outside a level.
Json ScoreMultiplier()
{
    const Ref<GameController> controller = GameController::Find();
    return LevelPlay::Model() && controller && controller->Options() ? Json(controller->Options()->ScoreMultiplier)
                                                                     : Json();
}

const ReportKey endReason("endReason", EndReason);
const ReportKey score("score", OfModel<&GameModelTarnwick::CurrentScore>);
const ReportKey stars("stars", OfModel<Stars>);
const ReportKey goalsLeft("goalsLeft", OfModel<&GameModelTarnwick::GoalsLeft>);
const ReportKey birdsLeft("birdsLeft", [] { return Json(LevelPlay::BirdsLeft()); });
const ReportKey hash("hash", Hash);
const ReportKey level("level", LevelName);
const ReportKey scoreMultiplier("scoreMultiplier", ScoreMultiplier);
const ReportKey timeScale("timeScale", [] { return Json(Time::TimeScale()); });
/// Birds in the air, clones among them.
const ReportKey birdsFlying("birdsFlying", [] {
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    return Json(model ? std::ranges::count_if(model->Vudid(),
                    [](const Ref<Bird>& bird) { return bird && bird->BirdState() == IBird::State::CFlying; })
                      : 0);
});
/// Whether the pause button would pause the running level; null outside a level.
const ReportKey canPause("canPause", [] {
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    return model ? Json(model->CanGamePause()) : Json();
});
/// The share of health that a boss last reported in the running fight. Before its first report, the bar of a stage that
/// shows one stands full, as the HUD draws it; null on a level without a bar until a boss reports.
Json BossHealth()
{
    if (const std::optional<float> health = Bosses::LastReportedHealth()) {
        return *health;
    }
    const Ref<GameController> controller = GameController::Find();
    const bool showsBar = LevelPlay::Model() && controller && controller->Options()
        && ScoreFields::IsProperBossLevel(controller->Options()->LevelName);
    return showsBar ? Json(ScoreFields::BossHealthValue()) : Json();
}

const ReportKey bossHealth("bossHealth", BossHealth);
/// The phases of the portal boss played in its run so far, the current one included.
const ReportKey visitedPhases("visitedPhases", [] { return Json(BossPortalClamityMechanic::GetTotalVisitedLevels()); });
/// The stage whose mark the HUD raises, counted from 1; 0 when none is, null without a HUD.
const ReportKey stageMark("stageMark", [] {
    const Ref<ScoreFields> score = ScoreFields::Current();
    return score ? Json(score->RaisedStageMark()) : Json();
});
/// The stages of the running fight that have a result saved, joined by spaces; null outside a fight in stages.
const ReportKey savedStages("savedStages", [] {
    const Ref<GameController> controller = GameController::Find();
    const std::shared_ptr<GameOptions> options = controller ? controller->Options() : nullptr;
    if (!options) {
        return Json();
    }
    for (const auto& [episodeId, stages] : Constants::Multistage::Episodes) {
        if (std::ranges::find(stages, options->LevelName) == stages.end()) {
            continue;
        }
        const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(episodeId);
        std::string saved;
        for (const std::string& stage : stages) {
            const std::string_view stored = std::string_view(stage).starts_with("Level")
                ? std::string_view(stage).substr(std::string_view("Level").size())
                : std::string_view(stage);
            const PlayerLevelScore* result = scores != nullptr ? scores->Find(stored) : nullptr;
            if (result != nullptr && result->Played()) {
                saved += (saved.empty() ? "" : " ") + stage;
            }
        }
        return Json(saved);
    }
    return Json();
});
/// The seconds on the driver's clock since it started.
const ReportKey seconds("seconds", [] { return Json(Time::RealtimeSinceStartup()); });

} // namespace
} // namespace tarnwick
