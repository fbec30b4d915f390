/*
 * Checks CachedCast against dynamic_cast, which gives the expected pointer for every object of the
 * many-typed set. A template makes forty distinct concrete types, so that the cache has to grow,
 * and each is asked about repeatedly, so that both first and remembered answers are tested, on one
 * thread and on several at once.
 */
#include "platform/core/CachedCast.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
// A Base that is no Interface, for the answer null.
struct Bystander final : Base {};

/// More concrete types than the first table holds.
template <std::size_t... N>
std::array<std::unique_ptr<Base>, sizeof...(N)> OneOfEach(std::index_sequence<N...>)
{
    // Expands to one object per index, each of its own type: forty indices give Implementer<0> to
    // Implementer<39>.
    return {std::make_unique<Implementer<static_cast<int>(N)>>()...};
}

TEST(CachedCast, AgreesWithTheRuntimeCastAcrossManyTypesAndRepeatedCalls)
{
    auto objects = OneOfEach(std::make_index_sequence<40>());
    const Bystander bystander;
    // The first round meets each type for the first time, the later ones repeat the same
    // questions.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Interface* cast = CachedCast<Interface>(*objects[i]);
            ASSERT_EQ(cast, dynamic_cast<Interface*>(objects[i].get()));
            // The call goes through the cast pointer, so an address that lacks the offset to
            // Interface would not answer with this object's number.
            EXPECT_EQ(cast->Answer(), static_cast<int>(i));
        }
        EXPECT_EQ(CachedCast<const Interface>(bystander), nullptr);
        EXPECT_EQ(CachedCast<const Bystander>(bystander), &bystander);
    }
}

TEST(CachedCast, EachThreadKeepsItsOwnAnswersAndLetsThemGoAtItsEnd)
{
    const auto objects = OneOfEach(std::make_index_sequence<40>());
    for (int generation = 0; generation < 3; ++generation) {
        // Each thread writes only its own element, so no lock is needed, and the elements are read
        // after the joins.
        std::vector<int> wrong(4, 0);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < wrong.size(); ++t) {
            threads.emplace_back([&objects, &wrong, t] {
                // Each thread meets the types in another order, so that its table grows on its own.
                for (std::size_t n = 0; n < 2 * objects.size(); ++n) {
                    // The stride depends on the thread: for t = 1 it is 3, so the indices run 0,
                    // 3, 6 up to 39 and then wrap to 2.
                    const std::size_t i = (n * (2 * t + 1)) % objects.size();
                    const Interface* cast = CachedCast<const Interface>(*objects[i]);
                    wrong[t] += cast != dynamic_cast<const Interface*>(objects[i].get()) ? 1 : 0;
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(wrong, std::vector<int>(4, 0)) << "generation " << generation;
    }
}

} // namespace
} // namespace tarnwick
