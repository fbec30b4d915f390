#include "support/EngineTest.h"

namespace tarnwick {

void EngineTest::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        m_engine.Frame(FrameSeconds);
    }
}

void EngineTest::RunFor(double seconds)
{
    Frames(RoundToInt(seconds / FrameSeconds));
}

Ref<GameObject> EngineTest::Spawn(std::string_view json)
{
    const std::string path = fmt::format("Tests/Spawned{}", ++m_spawnCount);
    Resources::Define(path, json);
    return Instantiate(LoadTemplate(path));
}

std::filesystem::path SourceFolder()
{
    return Resources::ContentFolder().parent_path();
}

} // namespace tarnwick
