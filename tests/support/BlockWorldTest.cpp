/*
 * Builds a level from entries that a test places in the level data, then steps its physics by
 * hand. The constructor sets up the managers and the data, `Place` fills the data, `Build` makes
 * the level from it, and `Step` needs that level.
 */
#include "support/BlockWorldTest.h"

#include "model/GameOptions.h"
#include "model/factory/BlockFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"

namespace tarnwick {

BlockWorldTest::BlockWorldTest()
{
    for (const std::string manager : {"BundleManager", "EffectFactory", "BlockFactory"}) {
        Instantiate(LoadTemplate("Managers/" + manager));
    }
    m_data->version = LevelData::LatestVersion;
    m_data->worldGravity = 20.0f;
}

WorldBlock& BlockWorldTest::Place(const std::string& name, const std::string& definition, Vec2 position)
{
    // A name that is already placed gets its entry overwritten. The reference lets the caller set
    // further fields before `Build`.
    WorldBlock& entry = m_data->world[name];
    entry.name = name;
    entry.definition = definition;
    entry.x = position.x;
    // The data counts y downwards: a block placed at height 3 is stored with -3.
    entry.y = -position.y;
    return entry;
}

bool BlockWorldTest::Build()
{
    const auto options = std::make_shared<GameOptions>();
    options->LevelName = "TestYard";
    options->LevelData = m_data;
    LevelRect rect;
    rect.Camera = rect.Border = m_bounds;
    m_level = std::make_unique<LevelManager>(options, rect);
    BlockFactory::Instance()->Initialize(m_level.get());
    const bool built = m_level->Initialize();
    Frames();
    return built;
}

int BlockWorldTest::Step(int steps, bool settling)
{
    int points = 0;
    for (int i = 0; i < steps; ++i) {
        // The simulation comes first, so that the status is taken from where the blocks have just
        // moved.
        Physics2D::Simulate(StepSeconds);
        const LevelManager::BlockStatus status = m_level->UpdateBlockStatus(settling, StepSeconds, m_model);
        m_level->CacheBlockVelocities();
        points += status.score;
        // Holds the state after the last step, while the points add up over all of them.
        m_goalsLeft = status.goalsLeft;
        Frames();
    }
    return points;
}

} // namespace tarnwick
