#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "support/Journeys.h"

#include <gtest/gtest.h>

namespace tarnwick {

namespace {

bool Shows(std::string_view path)
{
    const Ref<GameObject> object = GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

std::string TextAt(std::string_view path)
{
    return GameObject::Find(path)->GetComponent<TextLabel>()->Text();
}

// The large hatch says nothing while it is shut, and once open names what it holds, as the reward that follows names
// it, with the amount of what is counted.
TEST(HolidayCalendarTest, TheOpenedLargeHatchNamesItsReward)
{
    Driver driver;
    driver.Run(JourneyThrough("CalendarHatch.play", "click Hatch11\nwait 2\nexpect tickets == 0", ""));
    driver.Run("click Hatch3\nwait 0.3");
    EXPECT_TRUE(Shows("BigHatch/Shut/Day"));
    EXPECT_FALSE(Shows("BigHatch/Name"));
    EXPECT_FALSE(Shows("BigHatch/Amount"));
    driver.Run("wait 2.5");
    ASSERT_TRUE(Shows("BigHatch/Name"));
    EXPECT_EQ(TextAt("BigHatch/Name/Label"), "Carnival tickets");
    ASSERT_TRUE(Shows("BigHatch/Amount"));
    EXPECT_EQ(TextAt("BigHatch/Amount"), "+5");

    driver.Run("wait popup HolidayCalendarRewardPopup\nclick Confirm\nwait closed HolidayCalendarRewardPopup\n"
               "wait popup RewardIntroductionPopup\nclick RewardIntroductionPopup/Ok\n"
               "wait closed RewardIntroductionPopup\nclick Hatch10\nwait 3");
    ASSERT_TRUE(Shows("BigHatch/Name"));
    EXPECT_EQ(TextAt("BigHatch/Name/Label"), "A new level!");
    EXPECT_FALSE(Shows("BigHatch/Amount"));
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace

} // namespace tarnwick
