/*
 * Gives tests their frames, objects written as JSON, and the script files of the source tree. Time
 * passes only in fixed frames, so a test runs the same at any speed of the machine.
 */
#include "support/EngineTest.h"

#include <algorithm>

namespace tarnwick {

void EngineTest::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        m_engine.Frame(FrameSeconds);
    }
}

void EngineTest::RunFor(double seconds)
{
    // Rounded to whole frames: half a second is 30 frames.
    Frames(RoundToInt(seconds / FrameSeconds));
}

Ref<GameObject> EngineTest::Spawn(std::string_view json)
{
    // Each call gets a path of its own, so a second template does not replace the first.
    const std::string path = fmt::format("Tests/Spawned{}", ++m_spawnCount);
    Resources::Define(path, json);
    return Instantiate(LoadTemplate(path));
}

std::filesystem::path SourceFolder()
{
    return Resources::ContentFolder().parent_path();
}

std::vector<std::filesystem::path> PlayFiles(const std::filesystem::path& folder, Subfolders subfolders)
{
    std::vector<std::filesystem::path> plays;
    const auto take = [&](const std::filesystem::directory_entry& entry) {
        if (entry.path().extension() == ".play") {
            plays.push_back(entry.path());
        }
    };
    if (subfolders == Subfolders::Included) {
        std::ranges::for_each(std::filesystem::recursive_directory_iterator(SourceFolder() / folder), take);
    } else {
        std::ranges::for_each(std::filesystem::directory_iterator(SourceFolder() / folder), take);
    }
    // Directory iterators promise no order, and sorting gives the same one everywhere.
    std::ranges::sort(plays);
    return plays;
}

} // namespace tarnwick
