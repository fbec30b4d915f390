#include "solve/ShotSearch.h"

#include "bosses/BossBlocks.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "solve/Forks.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

// Shots for each stage, at an effort of 1.
constexpr int CoarseCount = 40;
constexpr int TappedCount = 40;
constexpr int NearbyCount = 20;
constexpr int FinestCount = 12;

/// A weaker pull does not launch.
constexpr float MinPower = 0.46f;
constexpr unsigned ShotTimeoutSeconds = 60;

std::vector<Ref<BlockObject>> Goals()
{
    std::vector<Ref<BlockObject>> goals = LevelPlay::Model()->Blocks();
    std::erase_if(
        goals, [](const auto& block) { return !block || !block->IsLevelGoal() || block->Strength() <= 0.0f; });
    return goals;
}

/// The box around everything that can be knocked about, widened for birds that bounce, roll or steer into it.
Rect TargetArea(float margin)
{
    std::optional<Rect> area;
    for (const Ref<BlockObject>& block : LevelPlay::Model()->Blocks()) {
        if (block && (block->IsLevelGoal() || (block->Body() && block->Body()->IsDynamic()))) {
            const Rect around = Rect::FromCenter(block->GetTransform()->Position2D(), Vec2(2.0f * margin));
            area = area ? area->Union(around) : around;
        }
    }
    return area.value_or(Rect());
}

/// Whether a free flight would cross the area.
bool Reaches(const SlingshotBase& slingshot, const Shot& shot, const Rect& area)
{
    constexpr float FlightSeconds = 8.0f;
    constexpr float SampleSeconds = 0.05f;
    const Vec2 pull = Direction(shot.degrees) * shot.power;
    const Vec2 start = slingshot.GetLaunchAnchor() - pull * slingshot.MaxMagnitude();
    const Vec2 velocity = pull * slingshot.GetBaseLaunchForce();
    for (float time = 0.0f; time < FlightSeconds; time += SampleSeconds) {
        if (area.Contains(start + velocity * time + Physics2D::Gravity() * (time * time / 2.0f))) {
            return true;
        }
    }
    return false;
}

/// The n-th point of a sequence that covers the unit square evenly however early it is cut off.
Vec2 EvenSample(int n)
{
    return {Repeat(0.7548777f * static_cast<float>(n), 1.0f), Repeat(0.5698403f * static_cast<float>(n), 1.0f)};
}

} // namespace

Attempt PlayShot(Driver& driver, const Shot& shot)
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    const Ref<Bird> bird = model->QueuedBird();
    const std::vector<Ref<BlockObject>> goals = Goals();
    const std::string leftByItsEgg = LevelPlay::LevelLeftByItsEgg();
    const int goalsBefore = model->GoalsLeft();
    Attempt attempt{.shot = shot, .missDistance = 1000.0f};
    driver.onDraw = [&] {
        if (!bird || !bird->IsFlying()) {
            return;
        }
        attempt.flightSeconds += Time::DeltaTime();
        for (const Ref<BlockObject>& goal : goals) {
            if (goal) {
                attempt.missDistance
                    = std::min(attempt.missDistance, Distance(bird->GetPosition(), goal->GetTransform()->Position2D()));
            }
        }
    };
    try {
        driver.Run(shot.Script() + "wait settled\n");
    } catch (const ScriptFailure&) {
        if (!LevelPlay::HasLeftThroughItsEgg(leftByItsEgg)) {
            throw;
        }
    }
    driver.onDraw = nullptr;
    if (LevelPlay::HasLeftThroughItsEgg(leftByItsEgg)) {
        // The golden egg has taken the play into its own level: the line ends here, neither won nor lost, with the
        // goals that were left when the bird was shot.
        attempt.leftLevel = true;
        attempt.goalsLeft = goalsBefore;
        attempt.goalHealth = static_cast<float>(goals.size());
        return attempt;
    }

    attempt.goalsLeft = model->GoalsLeft();
    for (const Ref<BlockObject>& goal : Goals()) {
        attempt.goalHealth += goal->Strength() / goal->MaxStrength();
    }
    // A level without a boss counts as one whose boss is untouched, which changes no ranking.
    attempt.bossHealth = Bosses::LastReportedHealth().value_or(1.0f);
    // The end bonus is left out, since it may or may not have been counted yet.
    attempt.score = model->CurrentScore() - model->EndBonus();
    attempt.birdsLeft = LevelPlay::BirdsLeft();
    return attempt;
}

ShotSearch::ShotSearch(Driver& driver, const SearchOptions& options)
    : m_driver(driver)
    , m_options(options)
{
}

std::vector<Attempt> ShotSearch::Run()
{
    Try(CoarseShots());
    if (m_attempts.empty()) {
        return {};
    }
    if (LevelPlay::Model()->QueuedBird()->Specialty()) {
        Try(TappedShots());
        // The nearby shots vary the best ones, so they tap as well.
        if (m_options.mustTap && std::ranges::any_of(m_attempts, &Attempt::Taps)) {
            std::erase_if(m_attempts, std::not_fn(&Attempt::Taps));
        }
    }
    Try(NearbyShots(4, NearbyCount, 1.0f));
    Try(NearbyShots(2, FinestCount, 0.35f));
    return m_attempts;
}

std::vector<Shot> ShotSearch::CoarseShots() const
{
    const SlingshotBase& slingshot = *LevelPlay::Model()->Slingshot();
    const Rect area = TargetArea(LevelPlay::Model()->QueuedBird()->Specialty() ? 9.0f : 3.0f);
    const int count = CoarseCount * m_options.effort;

    // Where fields bend the flight, or nothing is in plain reach, any direction may be the one.
    std::vector<Shot> shots;
    std::vector<Shot> blind;
    for (int n = 0; std::ssize(shots) < count && n < count * 100; ++n) {
        const Vec2 sample = EvenSample(n);
        const float degrees = slingshot.Omnidirectional() ? sample.x * 360.0f : Lerp(-45.0f, 225.0f, sample.x);
        // Most good shots are full pulls, so a third of the samples are.
        const Shot shot{degrees, std::min(Lerp(MinPower, 1.25f, sample.y), 1.0f)};
        if (!shot.Fires(slingshot)) {
            continue;
        }
        if (std::ssize(blind) < 2 * count) {
            blind.push_back(shot);
        }
        if (!slingshot.Omnidirectional() && Reaches(slingshot, shot, area)) {
            shots.push_back(shot);
        }
    }
    return shots.empty() ? blind : shots;
}

std::vector<Shot> ShotSearch::TappedShots()
{
    const std::vector<Ref<BlockObject>> goals = Goals();
    const bool tapsTwice = LevelPlay::Model()->QueuedBird()->HasTwoStepSpecialty();
    std::vector<Shot> shots;
    for (int n = 0; n < TappedCount * m_options.effort && !goals.empty(); ++n) {
        // The better flights are taken more often, but an ability can make a hit of any miss.
        const Vec2 sample = EvenSample(n);
        const Attempt& flight
            = m_attempts[static_cast<std::size_t>(sample.x * sample.x * static_cast<float>(m_attempts.size()))];
        Shot shot = flight.shot;
        shot.tapDelays = {flight.flightSeconds * Lerp(0.35f, 1.0f, sample.y)};
        if (tapsTwice) {
            shot.tapDelays.push_back(m_random.Range(0.2f, 1.2f));
        }
        shot.tapTarget = goals[n % goals.size()]->GetTransform()->Position2D();
        shots.push_back(shot);
    }
    return shots;
}

std::vector<Shot> ShotSearch::NearbyShots(std::size_t leaders, int count, float spread)
{
    const SlingshotBase& slingshot = *LevelPlay::Model()->Slingshot();
    const auto nudge = [&](float reach) { return m_random.Range(-reach, reach) * spread; };
    std::vector<Shot> shots;
    for (int n = 0; std::ssize(shots) < count * m_options.effort && n < count * m_options.effort * 10; ++n) {
        Shot shot = m_attempts[n % std::min(leaders, m_attempts.size())].shot;
        shot.degrees += nudge(2.0f);
        shot.power = Clamp(shot.power + nudge(0.02f), MinPower, 1.0f);
        for (float& delay : shot.tapDelays) {
            delay = std::max(delay + nudge(0.15f), 0.05f);
        }
        shot.tapTarget += Vec2(nudge(2.0f), nudge(2.0f));
        // A nudge off a shot near the edge of the launch range can leave it.
        if (shot.Fires(slingshot)) {
            shots.push_back(shot);
        }
    }
    return shots;
}

void ShotSearch::Try(const std::vector<Shot>& shots)
{
    const auto play = [&](std::size_t index) { return ToJson(PlayShot(m_driver, shots[index])); };
    for (const Json& result : RunInForks(shots.size(), m_options.jobs, ShotTimeoutSeconds, play)) {
        if (!result.IsNull()) {
            m_attempts.push_back(FromJson<Attempt>(result));
        }
    }
    std::ranges::stable_sort(m_attempts, std::greater(), &Attempt::Merit);
}

} // namespace tarnwick
