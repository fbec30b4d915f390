/*
 * Builds the box wall directly in Box2D and uses its step as the unit in which other benchmarks
 * state their cost. `BareWall` is warmed up in its constructor, so each later `Step` works on a
 * settled wall with its contacts in place.
 */
#include "StepBare.h"

#include <box2d/box2d.h>

#include <chrono>

namespace tarnwick {

namespace {

void AddBox(b2World& world, b2BodyType type, Vec2 position, Vec2 size)
{
    b2BodyDef body;
    body.type = type;
    body.position.Set(position.x, position.y);
    body.allowSleep = false;
    body.angularDamping = 0.05f;
    // Smaller by the skin, as the engine makes its boxes.
    const Vec2 half = size / 2.0f - (b2_polygonRadius - b2_linearSlop / 2.0f);
    b2PolygonShape shape;
    // With Box2D's default slop of 0.005 and polygon radius of 0.01, a unit box gets half extents
    // of 0.5 - 0.0075 = 0.4925.
    shape.SetAsBox(half.x, half.y);
    world.CreateBody(&body)->CreateFixture(&shape, 1.0f)->SetFriction(0.4f);
}

template <class Call>
double SecondsOf(const Call& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StepBare(benchmark::State& state)
{
    BareWall wall;
    for ([[maybe_unused]] const auto iteration : state) {
        wall.Step();
    }
}
BENCHMARK(StepBare)->Unit(benchmark::kMicrosecond);

} // namespace

std::vector<Vec2> BoxWall::Positions()
{
    constexpr int Columns = 50;
    constexpr int Rows = 10;
    constexpr float Spacing = 1.1f;
    std::vector<Vec2> positions;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Like bricks: each box rests on two.
            positions.emplace_back((column + (row % 2) * 0.45f) * Spacing, row + 0.5f);
        }
    }
    return positions;
}

// A type of its own lets the header declare it without including Box2D.
struct BareWall::World : b2World {
    using b2World::b2World;
};

BareWall::BareWall()
    : m_world(std::make_unique<World>(b2Vec2(0.0f, -20.0f)))
{
    AddBox(*m_world, b2_staticBody, BoxWall::FloorCenter, BoxWall::FloorSize);
    for (const Vec2& position : BoxWall::Positions()) {
        AddBox(*m_world, b2_dynamicBody, position, Vec2(1.0f));
    }
    for (int i = 0; i < BoxWall::WarmUpSteps; ++i) {
        Step();
    }
}

// Defined here because `unique_ptr` needs the complete `World` to delete it.
BareWall::~BareWall() = default;

void BareWall::Step()
{
    m_world->Step(BoxWall::StepSeconds, 8, 3);
}

void CompareWithStepBare(benchmark::State& state, const std::function<void()>& step)
{
    BareWall wall;
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto iteration : state) {
        const double measured = SecondsOf(step);
        // The bare step must not count towards the benchmark's own time.
        state.PauseTiming();
        ratios.push_back(measured / SecondsOf([&wall] { wall.Step(); }));
        state.ResumeTiming();
    }
    std::ranges::sort(ratios);
    // The median keeps a few interrupted steps from moving the figure. Of five ratios it is the
    // third, of four the upper middle one.
    state.counters["xStepBare"] = ratios[ratios.size() / 2];
}

} // namespace tarnwick
