#include "platform/core/CachedCast.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace tarnwick {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Interface {
    virtual ~Interface() = default;
    virtual int Answer() const = 0;
};
/// The interface comes second, so that it lies away from the start of the object.
template <int N>
struct Implementer final : Base, Interface {
    int Answer() const override { return N; }
};
struct Bystander final : Base {};

/// More concrete types than the first table holds.
template <std::size_t... N>
std::array<std::unique_ptr<Base>, sizeof...(N)> OneOfEach(std::index_sequence<N...>)
{
    return {std::make_unique<Implementer<static_cast<int>(N)>>()...};
}

TEST(CachedCast, AgreesWithTheRuntimeCastAcrossManyTypesAndRepeatedCalls)
{
    auto objects = OneOfEach(std::make_index_sequence<40>());
    const Bystander bystander;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Interface* cast = CachedCast<Interface>(*objects[i]);
            ASSERT_EQ(cast, dynamic_cast<Interface*>(objects[i].get()));
            EXPECT_EQ(cast->Answer(), static_cast<int>(i));
        }
        EXPECT_EQ(CachedCast<const Interface>(bystander), nullptr);
        EXPECT_EQ(CachedCast<const Bystander>(bystander), &bystander);
    }
}

} // namespace
} // namespace tarnwick
