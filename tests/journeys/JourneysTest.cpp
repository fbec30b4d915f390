#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

std::vector<std::filesystem::path> Journeys()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/journeys")) {
        if (entry.path().extension() == ".play") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string NameOf(const testing::TestParamInfo<std::filesystem::path>& journey)
{
    return journey.param.stem().string();
}

using JourneysTest = testing::TestWithParam<std::filesystem::path>;

// A script fails on an `expect` that does not hold, and on a `wait` that never ends. Each is a test of its own, so
// that the long ones that play the whole game run side by side. `tools/write-journeys` writes those again.
TEST_P(JourneysTest, ReachesItsEnd)
{
    Driver driver;
    driver.RunFile(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, JourneysTest, testing::ValuesIn(Journeys()), NameOf);

} // namespace
} // namespace tarnwick
