#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick {
namespace {

struct Speaker {
    virtual ~Speaker() = default;
    virtual int Word() const = 0;
};
/// The interface comes after the object, so that it lies away from the start.
struct Parrot : Object, Speaker {
    int Word() const override { return 7; }
};
struct Rock : Object {};

// A handle seen as another type finds its target where the runtime would, across to an interface and down to the
// concrete type, is empty when the target is not one, and empty once the target is gone, whichever was asked first.
TEST(RefTest, AsFindsTheSameTargetAsTheRuntimeAndNothingOnceItIsGone)
{
    auto parrot = std::make_unique<Parrot>();
    auto rock = std::make_unique<Rock>();
    const Ref<Object> bird = parrot.get();
    const Ref<Object> stone = rock.get();
    for (int round = 0; round < 2; ++round) {
        const Ref<Speaker> speaker = bird.As<Speaker>();
        ASSERT_EQ(speaker.Get(), static_cast<Speaker*>(parrot.get()));
        EXPECT_EQ(speaker->Word(), 7);
        EXPECT_EQ(speaker.As<Parrot>().Get(), parrot.get());
        EXPECT_FALSE(stone.As<Speaker>());
        EXPECT_FALSE(bird.As<Rock>());
        EXPECT_EQ(stone.As<const Rock>().Get(), rock.get());
    }
    const Ref<Speaker> speaker = bird.As<Speaker>();
    parrot.reset();
    EXPECT_FALSE(bird.As<Speaker>());
    EXPECT_FALSE(speaker.As<Parrot>());
    EXPECT_FALSE(Ref<Object>().As<Speaker>());
}

} // namespace
} // namespace tarnwick
