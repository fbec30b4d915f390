/*
 * Supplies the level that the play tests share and the steps that start it. A patch is merged over
 * the usual level and the result registered as a resource, which the script's level command then
 * loads by name.
 */
#include "model/play/LevelTest.h"

#include "platform/content/Documents.h"

namespace tarnwick {
namespace {

constexpr std::string_view UsualLevel = R"({
    "version": "1.3", "worldGravity": 20,
    "birdCameraData": {"ipad": {"px": 100, "py": -260, "sx": 1}},
    "castleCameraData": {"ipad": {"px": 900, "py": -260, "sx": 1}},
    "scores": {"Gold": 24000, "Silver": 14000, "eagleScore": 9000, "HogScore": 24000},
    "joints": {},
    "world": {
        "Bird3": {"definition": "VarnBird", "name": "Third", "startNumber": 3, "x": -6, "y": -1},
        "Bird1": {"definition": "VarnBird", "name": "First", "startNumber": 1, "x": 0, "y": -1},
        "Bird2": {"definition": "VarnBird", "name": "Second", "startNumber": 2, "x": -3, "y": -1},
        "Pig": {"definition": "MediumPiglette", "name": "Pig", "x": 40, "y": -1}
    }
})";

} // namespace

void LevelTest::DefineLevel(std::string_view patch)
{
    Json level = Json::Parse(UsualLevel);
    Documents::Merge(level, Json::Parse(patch));
    Resources::Define("Test/Level", level.Dump());
}

void LevelTest::Start(std::string_view patch)
{
    // The level must be defined before the script names it.
    DefineLevel(patch);
    Play("level Test/Level\nwait ready");
}

void LevelTest::Reset(const DriverOptions& options)
{
    // Emplacing destroys the old driver before the new one is built, so two games never overlap.
    m_driver.emplace(options);
}

} // namespace tarnwick
