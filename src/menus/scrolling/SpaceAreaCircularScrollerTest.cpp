/*
 * Builds a ring of eleven buttons and turns it by keys, clicks and drags. All three feed one count
 * of whole steps, to which a drag in progress adds degrees of its own. Update makes the target
 * angle from both, moves the container towards it and then sets each button's facing and size from
 * the angle reached.
 */
#include "menus/scrolling/SpaceAreaCircularScrollerTest.h"

#include "menus/scrolling/CircularScrollers.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(CircularButton);
REGISTER_COMPONENT(SpaceAreaCircularScrollerTest);

namespace {

constexpr float Step = 360.0f / SpaceAreaCircularScrollerTest::ButtonCount;
constexpr float FrontAngle = 270.0f;
constexpr float DragReach = 0.4f * Step;
constexpr float FarthestScale = 0.4f;

} // namespace

void CircularButton::Describe(Fields& fields)
{
    fields.Method("OnClicked", this, &CircularButton::OnClicked);
}

void CircularButton::InitButton(int id, Callback<int> onClick)
{
    m_id = id;
    m_onClick = std::move(onClick);
    GetGameObject()->SetName(fmt::format("button_{}", id));
}

void SpaceAreaCircularScrollerTest::Describe(Fields& fields)
{
    fields.Add("m_buttonContainer", m_buttonContainer);
    fields.Add("m_buttonTemplate", m_buttonTemplate);
    fields.Add("m_radius", m_radius);
    fields.Add("m_senstivity", m_senstivity);
    fields.Add("m_snapMovementDelta", m_snapMovementDelta);
    fields.Add("m_movementTiles", m_movementTiles);
}

void SpaceAreaCircularScrollerTest::Start()
{
    for (int id = 0; id < ButtonCount; ++id) {
        const Ref<CircularButton> button = Instantiate(m_buttonTemplate, m_buttonContainer);
        button->InitButton(id, [this](int clicked) { ButtonClicked(clicked); });
        button->GetComponentInChildren<Image>()->SetColor(
            {Random::Cosmetic().Value(), Random::Cosmetic().Value(), Random::Cosmetic().Value(), 1.0f});
        button->GetComponentInChildren<TextLabel>()->SetText(std::to_string(id));
        const Vec2 place = Direction(FrontAngle + Step * static_cast<float>(id)) * m_radius;
        button->GetTransform()->SetLocalPosition(Vec3(place.x, 0.0f, place.y));
        m_buttons.push_back(RectTransform::Of(button));
    }
}

void SpaceAreaCircularScrollerTest::ButtonClicked(int id)
{
    // Button n is in front when the count and n differ by a multiple of 11, and only its two
    // neighbours react. At count 0 a click on 10 gives 0 - 1 - 10 = -11 and turns the ring one
    // step back.
    for (const int steps : {-1, 1}) {
        if ((m_steps + steps - id) % ButtonCount == 0) {
            Turn(steps);
            return;
        }
    }
}

void SpaceAreaCircularScrollerTest::OnDrag(const PointerEventData& event)
{
    m_isDragging = true;
    const float turn = -event.delta.x * Time::UnscaledDeltaTime() * m_senstivity;
    m_dragAngle = Clamp(m_dragAngle + turn, -DragReach, DragReach + Step * static_cast<float>(m_movementTiles - 1));
}

void SpaceAreaCircularScrollerTest::OnEndDrag(const PointerEventData&)
{
    m_isDragging = false;
    // Clearing the drag's degrees while reading them puts Update's next target on a whole step
    // again.
    Turn(RoundToInt(std::exchange(m_dragAngle, 0.0f) / Step));
    const float toGo = Step * static_cast<float>(m_steps) - m_angle;
    Log::Info("Move {}:{}", toGo > 0.0f ? "left" : "right", toGo);
}

void SpaceAreaCircularScrollerTest::Turn(int steps)
{
    // The count is not wrapped: from step 10 to 11 the target goes on from 327.3 to 360 degrees
    // instead of running back to 0.
    m_steps += steps;
}

void SpaceAreaCircularScrollerTest::Update()
{
    Turn(int{Input::Get(Key::Right).pressed} - int{Input::Get(Key::Left).pressed});
    const float target = Step * static_cast<float>(m_steps) + m_dragAngle;
    m_angle = m_isDragging ? target : MoveTowards(m_angle, target, m_snapMovementDelta * Time::DeltaTime());
    m_buttonContainer->SetLocalEulerAngles({0.0f, m_angle, 0.0f});

    for (std::size_t id = 0; id < m_buttons.size(); ++id) {
        // Two points on the unit circle are 0 to 2 apart, so half of that blends the scale from 1
        // in front to 0.4 opposite; one step aside gives 0.28 and a scale of 0.83.
        const float distance = Distance(Direction(Step * static_cast<float>(id) - m_angle), Direction(0.0f));
        m_buttons[id]->SetLocalEulerAngles({0.0f, -m_angle, 0.0f});
        m_buttons[id]->SetLocalScale(Lerp(1.0f, FarthestScale, distance / 2.0f));
    }
    CircularScroller::SortByDepth(m_buttons);
}

} // namespace tarnwick
