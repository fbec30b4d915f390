/*
 * Turns a bubble and the images inside it along two curves, and lets a bird pop it on contact.
 * Initialize prepares the body and records each image's starting angle, Update adds the
 * sub-curve's turn to those angles, and the collision handler reflects the bird. The two concrete
 * stages supply the image list and the share of speed kept, so the shared code needs to know
 * neither.
 */
#include "bosses/waves/DangerZoneBubble.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone3BubbleAi);
REGISTER_COMPONENT(BossDangerZone4Bubble);

namespace {

constexpr float FullTurn = 360.0f;

float PositiveDegrees(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here, while 450 becomes
    // 90.
    const float wrapped = std::fmod(degrees, FullTurn);
    return wrapped < 0.0f ? wrapped + FullTurn : wrapped;
}

} // namespace

void DangerZoneBubble::Describe(Fields& fields)
{
    fields.Add("m_rotationCurve", m_rotationCurve);
    fields.Add("m_subCurve", m_subCurve);
}

void BossDangerZone3BubbleAi::Describe(Fields& fields)
{
    DangerZoneBubble::Describe(fields);
    fields.Add("m_machine", m_machine);
    fields.Add("m_gorloth", m_gorloth);
    fields.Add("m_brumwald", m_brumwald);
}

void BossDangerZone4Bubble::Describe(Fields& fields)
{
    DangerZoneBubble::Describe(fields);
    fields.Add("m_machine", m_machine);
}

void DangerZoneBubble::Initialize()
{
    if (const Ref<Rigidbody2D> body = GetComponent<Rigidbody2D>()) {
        body->SetBodyType(RigidbodyType2D::Static);
        body->SetGravityScale(0.0f);
    }
    if (const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>()) {
        circle->SetIsTrigger(false);
    }
    // A repeated call sets the body up again but keeps the first angles. By then Update has turned
    // the images, and reading them anew would count the sub-curve's turn twice.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_startAngles.clear();
    for (const Ref<Transform>& image : Images()) {
        m_startAngles.push_back(image ? PositiveDegrees(image->LocalAngle()) : 0.0f);
    }
}

void DangerZoneBubble::Update()
{
    m_time += Time::DeltaTime();
    if (const Ref<Rigidbody2D> body = GetComponent<Rigidbody2D>()) {
        body->SetRotation(m_rotationCurve.Evaluate(m_time) * FullTurn);
    }
    const float sub = m_subCurve.Evaluate(m_time) * FullTurn;
    const std::vector<Ref<Transform>> images = Images();
    for (std::size_t i = 0; i < images.size() && i < m_startAngles.size(); ++i) {
        if (images[i]) {
            images[i]->SetLocalAngle(sub + m_startAngles[i]);
        }
    }
}

void DangerZoneBubble::OnCollisionEnter2D(const Collision2D& collision)
{
    const Ref<Bird> bird = collision.gameObject ? collision.gameObject->GetComponent<Bird>() : nullptr;
    if (!bird) {
        return;
    }
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->OnHit(block->MaxStrength());
    }
    const Ref<Rigidbody2D> body = bird->GetRigidbody2D();
    if (!body) {
        return;
    }
    // With a share of 1/3, a bird at (3, -6) that meets a normal of (0, 1) slows to (1, -2) and
    // leaves at (1, 2).
    const Vec2 v = bird->CachedPrevStepVelocity() * BounceShare();
    const Vec2 n = collision.normal;
    body->SetLinearVelocity(v - 2.0f * Dot(v, n) * n);
}

} // namespace tarnwick
