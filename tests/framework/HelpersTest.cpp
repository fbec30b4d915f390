/*
 * Tests the framework's small helpers, one theme per test: pools, tween bookkeeping, countdown
 * text, strings and fonts, geometry, sequences and observable values. The tests run on the
 * EngineTest fixture and share no variables of their own. Where a helper is expected to complain,
 * a log capture is opened before the call, so the message counts as part of the result.
 */
#include "framework/components/LimitedAspectRatio.h"
#include "framework/components/SystemFonts.h"
#include "framework/helpers/Collections.h"
#include "framework/helpers/EnumExt.h"
#include "framework/helpers/ListConfig.h"
#include "framework/helpers/MultiMap.h"
#include "framework/helpers/MultipleTweenHandler.h"
#include "framework/helpers/ReactiveProperty.h"
#include "framework/helpers/SceneObjectPool.h"
#include "framework/helpers/StringExt.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/helpers/VectorUtil.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, APoolHandsOutTheOldestAndRefusesASecondReturn)
{
    SceneObjectPool pool(GameObject::Create("Spark"), 1);
    const Ref<GameObject> first = pool.Allocate();
    const Ref<GameObject> second = pool.Allocate();
    const Log::Capture log;
    // The return order is second, then first, and that is the order in which they go out again
    // below. The third return repeats an object that is already back and has to be refused with an
    // error.
    pool.Recycle(second);
    pool.Recycle(first);
    pool.Recycle(second);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "already in pool"));
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(pool.Allocate(), first);
}

TEST_F(HelpersTest, AListConfigGrowsWhenItRunsDryAndReusesWhatIsInactive)
{
    using Config = ListConfig<ListItem<int>, int>;
    const Ref<Config> config = Make<Config>();
    config->entries = {{7, "Leaf", 1, ""}};
    config->useDummyTemplate = true;
    Config::CreatePools();
    const Log::Capture log;
    const Ref<GameObject> first = Config::GetFromPool(7);
    // The first object is still active here, so the pool has nothing to reuse and grows.
    EXPECT_NE(Config::GetFromPool(7), first);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Increased 7 pool size to 6"));
    // Deactivating an object is all it takes to give it back; no separate return call is made.
    first->SetActive(false);
    EXPECT_EQ(Config::GetFromPool(7), first);

    Config::ClearPools();
    // Once the pools are cleared, a request yields null and does not build them again.
    EXPECT_FALSE(Config::GetFromPool(7));
}

TEST_F(HelpersTest, StoppedTweensRunTheirCallbacksOnce)
{
    const Ref<MultipleTweenHandler> handler = Make<MultipleTweenHandler>();
    int calls = 0;
    // The 0.1 s tween ends by itself within the 0.2 s run and the two 5 s tweens are cut short,
    // giving 1 + 2 = 3 calls. A finished tween that was called again on stopping would make it 4.
    for (const float seconds : {0.1f, 5.0f, 5.0f}) {
        handler->AddActiveTween(Tweens::Scale(handler, 2.0f, seconds), [&] { ++calls; });
    }
    RunFor(0.2);
    handler->StopAllActiveTweens();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(handler->HasActiveTweens());
}

TEST_F(HelpersTest, CountdownsShowTheirTwoLargestUnits)
{
    // 27 hours are 1 day and 3 hours, and 3720 s are 1 hour and 2 minutes. Fractions are cut off,
    // so 59.9 shows 59, and a time already past shows 0.
    const std::tuple<double, const char*, int, int> cases[]
        = {{27 * 3600, "DAY_HOURS", 1, 3}, {48 * 3600, "DAYS_HOURS", 2, 0}, {3720, "HOURS_MINUTES", 1, 2},
            {61, "MINUTES_SECONDS", 1, 1}, {59.9, "SECONDS", 59, 0}, {-90, "SECONDS", 0, 0}};
    for (const auto& [seconds, key, first, second] : cases) {
        const auto text = Localizer::GetLocalization(fmt::format("ALL_STRINGS/GENERIC_COUNTDOWN_{}/value", key));
        ASSERT_FALSE(text.translation.empty()) << key;
        // The expected text is built from the same localization entry, so a change of wording does
        // not break the test.
        EXPECT_EQ(TimeUtil::FormatTimeLeftVerbose(TimeSpan::FromSeconds(seconds)),
            text.InsertArguments({{"0", first}, {"1", second}}));
    }
}

TEST_F(HelpersTest, TextIsHandledByCharacters)
{
    // Five characters split into 2 and 3. The umlauts and the ß take two bytes each in UTF-8, so
    // halving by bytes would cut in the wrong place.
    EXPECT_EQ(StringExt::SplitInTwo("äöüße"), (std::array<std::string, 2>{"äö", "üße"}));
    EXPECT_EQ(StringUtils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");

    const auto label = GameObject::Create<RectTransform>("Label")->AddComponent<FallbackFontText>();
    label->SetText("Привет");
    EXPECT_EQ(label->Style().fontFamily, "sans-serif");
    EXPECT_GT(label->PreferredWidth(), 80.0f);
    label->SetText("Łódź ſ");
    EXPECT_EQ(label->Style().fontFamily, "");
}

TEST_F(HelpersTest, GeometryKeepsItsConventions)
{
    // Pointing left gives 270, so angles are not signed and zero does not point right.
    EXPECT_FLOAT_EQ(VectorUtil::Angle({-1.0f, 0.0f}), 270.0f);
    EXPECT_EQ(VectorUtil::ClampPoint({9.0f, 1.0f}, {}, {4.0f, 0.0f}), Vec2(4.0f, 0.0f));
    EXPECT_EQ(VectorUtil::ClampPoint({1.0f, 9.0f}, {}, {4.0f, 0.0f}), Vec2(1.0f, 0.0f));
    EXPECT_EQ(VectorUtil::StringToVector3("1,2"), Vec3());
    // The circle's edge just touches the rectangle at x = 1, and touching is not overlapping.
    EXPECT_FALSE(RectExt::OverlapsCircle({0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 0.5f}, 1.0f));
    EXPECT_NEAR(LimitedAspectRatio::ViewportFor(2.5f).width, 0.8222f, 0.001f);
    EXPECT_FLOAT_EQ(LimitedAspectRatio::ViewportFor(1.0f).y, 0.125f);
}

TEST_F(HelpersTest, SequencesKeepTheirOrderAndDrawOnlyWhenThereIsAChoice)
{
    const std::vector list{2, 7, 17, 1, 4};
    std::vector<std::vector<int>> pieces;
    std::ranges::copy(ArrayUtil::Split(list, 2), std::back_inserter(pieces));
    EXPECT_EQ(pieces, (std::vector<std::vector<int>>{{2, 7}, {17, 1}, {4}}));
    // Compared by last digit, 7 and 17 tie, and the earlier one wins.
    EXPECT_EQ(EnumExt::MaxBy(list, [](int value) { return value % 10; }), 7);

    // This is a copy of the generator's state. If shuffling or picking from a single element drew
    // a number, the two would disagree below.
    RandomSource untouched = Random::Source();
    std::vector single{5};
    ListExt::Shuffle(single);
    EXPECT_EQ(ArrayUtil::RandomEntry(single), 5);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());

    MultiMap<int> changes;
    ReactivePropertyWithConstraints<int> level([](int value) { return std::min(value, 10); });
    level.ValueChanged.Add(GameObject::Create("Listener"), [&](int value) { changes.Add("level", value); });
    // 15 is stored as 10 and reported. 12 is also cut to 10, which is no change, so the listener
    // hears nothing more.
    level.SetValue(15);
    level.SetValue(12);
    EXPECT_EQ(changes.GetPrintableMap(), "level -> 10\n");
}

} // namespace
} // namespace tarnwick
