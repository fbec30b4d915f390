/*
 * Loads zlib by name, calls a function found in it, and checks that a missing function or library
 * throws an error with its name.
 */
#include "platform/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace tarnwick {
namespace {

TEST(SharedLibraryTest, CallsWhatItFindsAndNamesWhatIsMissing)
{
    const SharedLibrary library("libz.so.1");
    const auto version = reinterpret_cast<const char* (*)()>(library.Find("zlibVersion"));
    // Compares two characters only, so any 1.x release passes.
    EXPECT_EQ(std::strncmp(version(), "1.", 2), 0);

    EXPECT_THAT([&] { library.Find("noSuchFunction"); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot find noSuchFunction in libz.so.1")));
    EXPECT_THAT([] { SharedLibrary("libtarnwick-missing.so.1"); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot load libtarnwick-missing.so.1")));
}

} // namespace
} // namespace tarnwick
