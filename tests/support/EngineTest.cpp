#include "support/EngineTest.h"

#include <cstdlib>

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

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path SourceFolder()
{
    return Resources::ContentFolder().parent_path();
}

} // namespace tarnwick
