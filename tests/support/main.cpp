/*
 * Runs the tests with a listener that fails any test during which the count of logged errors
 * changes.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_errorsAtStart = tarnwick::Log::ErrorCount(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        // Compared with the count at the test's start, so errors of earlier tests are not held
        // against it.
        EXPECT_EQ(tarnwick::Log::ErrorCount(), m_errorsAtStart) << "The test logged an error";
    }

    int m_errorsAtStart = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    tarnwick::Log::SetConsoleLevel(tarnwick::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
