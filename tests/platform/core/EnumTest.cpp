#include "platform/core/Enum.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

enum class Gapped { Below = -1, First, Second, Far = 40, Last = 128 };
enum class Single { Only };

// The names are found at their values, gaps, the lowest and the highest value included, and only the named values
// are listed.
TEST(EnumTest, NamesEveryEnumeratorAtItsValueAndNothingElse)
{
    const std::span<const EnumEntry> entries = EnumEntries<Gapped>();
    ASSERT_EQ(entries.size(), 5u);
    const std::vector<std::pair<int, std::string>> expected
        = {{-1, "Below"}, {0, "First"}, {1, "Second"}, {40, "Far"}, {128, "Last"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].value, expected[i].first);
        EXPECT_EQ(entries[i].name, expected[i].second);
    }
    EXPECT_EQ(EnumName(Gapped::Far), "Far");
    EXPECT_EQ(EnumName(static_cast<Gapped>(7)), "7");
    EXPECT_EQ(ParseEnum<Gapped>("Last"), Gapped::Last);
    EXPECT_EQ(ParseEnum<Gapped>("Seventh"), std::nullopt);
    EXPECT_EQ(EnumValues<Single>(), std::vector{Single::Only});
}

} // namespace
} // namespace tarnwick
