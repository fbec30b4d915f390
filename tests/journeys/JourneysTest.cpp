#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

// A script fails on an `expect` that does not hold, and on a `wait` that never ends.
TEST(JourneysTest, EveryJourneyReachesItsEnd)
{
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/journeys")) {
        if (entry.path().extension() == ".play") {
            SCOPED_TRACE(entry.path().filename().string());
            Driver driver;
            driver.RunFile(entry.path());
        }
    }
}

} // namespace
} // namespace tarnwick
