/*
 * Keeps a list of the dynamic bodies inside a trigger collider and hands the awake ones to the
 * derived class's Push at each model step, unless the game is paused or finished. ResetShape
 * empties the list and measures the collider; the next LateUpdate then feeds the colliders that
 * already overlap into OnTriggerEnter2D, where a derived class can ask Newcomer whether to add the
 * body. Colliders whose body is not dynamic yet wait in a second list, which is tried again before
 * the bodies are pushed. A body's place in m_Bodies is also its place in the cache of components.
 */
#include "world/fields/ForceField.h"

#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

bool ForceField::LaunchedFromSlingshot(const Collider2D& collider)
{
    constexpr float LeastDistance = 1.0f;
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    const auto launch = model && model->Slingshot() ? model->Slingshot()->LastLaunchPosition() : std::nullopt;
    return launch && Distance(*launch, collider.GetTransform()->Position2D()) >= LeastDistance;
}

void ForceField::Describe(Fields& fields)
{
    fields.Add("m_Visuals", m_Visuals);
    fields.Add("IsVisible", m_isVisible);
    fields.Add("MinGravity", m_minGravity);
    fields.Add("MaxGravity", m_maxGravity);
}

void ForceField::OnPhysicsStep(float, GameModelTarnwick&)
{
    if (GameController::IsGamePaused() || GameController::IsGameFinished()) {
        return;
    }
    // Waiting colliders go first, so that a bird launched since the last step is pushed in this
    // one. Empty references must be gone before the loop, which dereferences every entry.
    AdmitWaitingColliders();
    std::erase(m_Bodies, nullptr);
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) {
        if (m_Bodies[i]->IsAwake()) {
            Push(*m_Bodies[i], i);
        }
    }
}

const ForceField::Occupant& ForceField::OccupantAt(std::size_t index, Rigidbody2D& body)
{
    // A component that comes to or goes from an object whose body is in the solver moves this revision, and the count
    // tells of those that came or went while it was not, so the components found stay the body's while both stand.
    if (m_occupantsRevision != Component::StayHearingRevision()) {
        m_occupantsRevision = Component::StayHearingRevision();
        m_occupants.clear();
    }
    // Sleeping bodies are not pushed, so the index can lie more than one past the end; the places
    // between stay empty until asked for.
    if (m_occupants.size() <= index) {
        m_occupants.resize(index + 1);
    }
    Occupant& occupant = m_occupants[index];
    const std::size_t components = body.GetGameObject()->Components().size();
    // Removing a body shifts those after it: when B leaves A, B, C, place 1 still holds B's
    // components while C asks for them, so the body is compared too.
    if (occupant.body != &body || occupant.components != components) {
        occupant = {&body, body.GetComponent<Bird>(), body.GetComponent<BlockObject>(), body.GetComponent<Collider2D>(),
            components};
    }
    return occupant;
}

Ref<Bird> ForceField::AnnouncedBird(const Collider2D& collider)
{
    const Ref<Bird> bird = collider.GetComponent<Bird>();
    const bool isShown = bird && bird->BirdState() != Bird::State::EFinished
        && collider.GetGameObject()->Layer() != Layers::NameToLayer("NewBird") && LaunchedFromSlingshot(collider);
    return isShown ? bird : nullptr;
}

void ForceField::PlayGravityBuff(const Bird& bird)
{
    if (const Ref<BlockDefinition> definition = bird.JsonDef()) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            definition->FindParticle("gravityBuff"), bird.GetPosition());
    }
}

bool ForceField::KeepsBodyInside(const Collider2D& leaving)
{
    return Strings::Contains(leaving.ObjectName(), "VEDOROZ_GRAVITY");
}

Ref<Collider2D> ForceField::ResetShape()
{
    m_Bodies.clear();
    m_waiting.clear();
    // Makes the next LateUpdate collect the overlapping colliders again.
    m_Initialized = false;
    if (const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>()) {
        m_Shape = {.Width = box->Size().x, .Height = box->Size().y};
        return box;
    }
    // Without a box there must be a circle, as it is used unchecked.
    const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>();
    m_Shape = {.Radius = circle->Radius()};
    return circle;
}

void ForceField::ScaleVisuals(float scale)
{
    m_Visuals->GetTransform()->SetLocalScale(Vec3(scale, scale, 1.0f));
}

void ForceField::SortVisuals()
{
    const Ref<SpriteRenderer> own = GetTransform()->Find("View/SpriteHolder")->GetComponent<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& sprite : m_Visuals->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetSortingLayerName(own->SortingLayerName());
        sprite->SetSortingOrder(own->SortingOrder());
    }
}

Ref<Rigidbody2D> ForceField::Newcomer(Ref<Collider2D> collider)
{
    const Ref<Rigidbody2D> body = collider->AttachedRigidbody();
    if (body && !body->IsDynamic() && std::ranges::count(m_waiting, collider) == 0) {
        m_waiting.push_back(collider);
    }
    // A body may own several colliders; the count lets it in once.
    return body && body->IsDynamic() && std::ranges::count(m_Bodies, body) == 0 ? body : nullptr;
}

void ForceField::AdmitWaitingColliders()
{
    // The list is emptied before the loop because OnTriggerEnter2D can queue the same collider
    // again through Newcomer, while its body is still not dynamic. Colliders that are gone or no
    // longer touch are dropped.
    for (const Ref<Collider2D>& collider : std::exchange(m_waiting, {})) {
        if (collider && collider->IsTouching(GetComponent<Collider2D>())) {
            OnTriggerEnter2D(collider);
        }
    }
}

void ForceField::LateUpdate()
{
    if (!std::exchange(m_Initialized, true)) {
        for (const Ref<Collider2D>& collider : GetComponent<Collider2D>()->Overlap()) {
            OnTriggerEnter2D(collider);
        }
    }
}

} // namespace tarnwick
