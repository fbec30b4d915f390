#pragma once

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

#include <fstream>

namespace tarnwick {

/// The real game in a bare, wide level: two birds of one kind, and a pig that is out of their reach.
class AbilityTest : public testing::Test {
protected:
    /// A block is named after its place in the list: "0", "1", ...
    struct Placed {
        std::string definition;
        Vec2 position;
    };

    /// An egg hunt keeps its hogs in the level when they come to rest.
    static constexpr std::string_view EggHunt = R"("levelType": 5, "theme": "pkv_egghunt_2026",)";

    /// `levelKeys` are more keys of the level file, each followed by a comma.
    void Start(std::string_view bird, const std::vector<Placed>& blocks = {}, std::string_view levelKeys = {})
    {
        std::string world = Entry("Bird_1", bird, {0.0f, 1.0f}, 1) + "," + Entry("Bird_2", bird, {-4.0f, 1.0f}, 2) + ","
            + Entry("pig", "MayorPiglette", {190.0f, 2.0f}) + "," + Entry("wall", "TerrainBare", {185.0f, 2.0f}) + ","
            + Entry("parapet", "TerrainBare", {185.0f, 6.0f});
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            world += "," + Entry(std::to_string(index), blocks[index].definition, blocks[index].position);
        }
        const std::filesystem::path file = m_folder.Path() / "Range.json";
        std::ofstream(file) << "{" << levelKeys << R"("version": "1.3", "worldGravity": 20,
            "birdCameraData": {"ipad": {"px": 160, "py": -280, "sx": 1}},
            "castleCameraData": {"ipad": {"px": 3600, "py": -280, "sx": 1}},
            "scores": {"Gold": 25000, "Silver": 17000, "eagleScore": 8000, "HogScore": 8000}, "world": {)"
                            << world << "}}";
        m_driver.reset();
        m_driver.emplace(m_options);
        Play("level " + file.string());
        m_bird = LevelPlay::Model()->Vudid().front();
    }

    void Play(std::string_view script) { m_driver->Run(script); }
    static Ref<BlockObject> Block(int index)
    {
        return LevelPlay::Model()->LevelManager().FindBlock(std::to_string(index));
    }

    /// Launches the first bird and then moves it to where the test wants it.
    void Fly(Vec2 position, Vec2 velocity)
    {
        Play("sling 45 1\nwait 0.1");
        m_bird->SetBirdPosition(position);
        m_bird->GetRigidbody2D()->SetLinearVelocity(velocity);
    }

    ScratchFolder m_folder;
    DriverOptions m_options;
    std::optional<Driver> m_driver;
    Ref<Bird> m_bird;

private:
    static std::string Entry(std::string_view name, std::string_view definition, Vec2 position, int startNumber = 0)
    {
        return fmt::format(R"("{0}": {{"name": "{0}", "definition": "{1}", "x": {2}, "y": {3}, "startNumber": {4}}})",
            name, definition, position.x, -position.y, startNumber);
    }
};

} // namespace tarnwick
