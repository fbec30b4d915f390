/*
 * Steps the scene of `BoxWall` as game objects with colliders and contact callbacks, to show what
 * the engine adds to the solver's own work. The engine is made before the objects, and the wall
 * settles through the warm-up steps before `CompareWithStepBare` times it.
 */
#include "StepBare.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/scene/FrameLoop.h"

namespace tarnwick {

namespace {

/// Keeps its contacts until the next step, as a block does.
class ContactKeeper final : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override { m_latest = collision; }

private:
    Collision2D m_latest;
};

Ref<GameObject> AddBox(Ref<Transform> container, Vec2 position, Vec2 size)
{
    const Ref<GameObject> box = GameObject::Create("Box", container);
    box->GetTransform()->SetPosition(position);
    box->AddComponent<BoxCollider2D>()->SetSize(size);
    box->AddComponent<ContactKeeper>();
    GameObject::Create("View", box->GetTransform());
    return box;
}

/// At most 1.25 times `StepBare`.
void StepWrapped(benchmark::State& state)
{
    const Engine engine;
    const Ref<Transform> container = GameObject::Create("Blocks")->GetTransform();
    AddBox(container, BoxWall::FloorCenter, BoxWall::FloorSize);
    for (const Vec2& position : BoxWall::Positions()) {
        // Only the wall's boxes get a `Rigidbody2D`. The floor has a collider alone and stands
        // still, like the static body of the bare wall.
        AddBox(container, position, Vec2(1.0f))
            ->AddComponent<Rigidbody2D>()
            ->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
    const auto step = [] { Physics2D::Simulate(BoxWall::StepSeconds); };
    for (int i = 0; i < BoxWall::WarmUpSteps; ++i) {
        step();
    }
    CompareWithStepBare(state, step);
}
BENCHMARK(StepWrapped)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tarnwick
