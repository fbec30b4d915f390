#pragma once

#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "support/EngineTest.h"

namespace tarnwick {

/// A level's blocks without birds, camera or view, stepped by hand. The ground is at y = 0 and gravity is 20.
class BlockWorldTest : public EngineTest {
protected:
    static constexpr float StepSeconds = 0.0167f;

    BlockWorldTest();

    /// Adds an entry at a world position; call it before `Build`.
    WorldBlock& Place(const std::string& name, const std::string& definition, Vec2 position);
    bool Build();
    /// Returns the points earned.
    int Step(int steps = 1, bool settling = false);
    Ref<BlockObject> Block(std::string_view name) const { return m_level->FindBlock(name); }

    std::shared_ptr<LevelData> m_data = std::make_shared<LevelData>();
    Rect m_bounds{-50.0f, -10.0f, 100.0f, 100.0f};
    GameModelTarnwick m_model;
    std::unique_ptr<LevelManager> m_level;
    bool m_goalsLeft = false;
};

} // namespace tarnwick
