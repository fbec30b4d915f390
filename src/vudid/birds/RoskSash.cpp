/*
 * Simulates a hanging chain from positions alone: a link's velocity is the gap between its present
 * and previous position. Start measures the chain; LateUpdate then moves the links, pulls them
 * back to their lengths in repeated passes and writes the result to the bones. m_links runs
 * parallel to m_bones, index by index, and stays empty when Start turns the component off.
 */
#include "vudid/birds/RoskSash.h"

#include "features/carnival/SkinUtil.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

namespace {

constexpr float PowerPotionScaleFactor = 1.4f;
constexpr float ShortestSegment = 0.0001f;

} // namespace

REGISTER_COMPONENT(RoskSash);

void RoskSash::Describe(Fields& fields)
{
    fields.Add("m_sashObject", m_sashObject);
    fields.Add("m_bones", m_bones);
    fields.Add("m_gravity", m_gravity);
    fields.Add("m_damping", m_damping);
    fields.Add("m_velocityInheritance", m_velocityInheritance);
    fields.Add("m_stiffness", m_stiffness);
    fields.Add("m_iterations", m_iterations);
}

void RoskSash::Start()
{
    if (!m_sashObject || m_bones.size() < 2) {
        SetEnabled(false);
        return;
    }
    m_bird = GetComponent<Bird>();
    m_originalSashScale = m_sashObject->GetTransform()->LocalScale();
    m_links.resize(m_bones.size());
    for (std::size_t i = 1; i < m_bones.size(); ++i) {
        m_links[i].length = Distance(m_bones[i - 1]->Position2D(), m_bones[i]->Position2D());
    }
    if (const Ref<SpriteRenderer> sash = m_sashObject->GetComponent<SpriteRenderer>()) {
        SkinUtil::MaybeOverride(m_bird->BirdSkin(), *sash, "spriteRoskSash");
    }
}

float RoskSash::Growth() const
{
    return m_bird && m_bird->Seeded() ? PowerPotionScaleFactor : 1.0f;
}

void RoskSash::LateUpdate()
{
    if (m_links.empty()) {
        return;
    }
    m_sashObject->GetTransform()->SetLocalScale(m_originalSashScale * Growth());
    // Swing adds the drift without regard to time, so a frame of zero length would still move the
    // links.
    if (Time::DeltaTime() <= 0.0f) {
        return;
    }
    // OnEnable only sets the flag, because the links do not exist until Start has run. Snapping
    // makes both positions equal, so the chain begins without drift.
    if (m_positionResetPending) {
        SnapToBones();
    }
    Swing(Time::DeltaTime());
    for (int pass = 0; pass < m_iterations; ++pass) {
        KeepLengths();
    }
    PoseBones();
}

void RoskSash::SnapToBones()
{
    m_positionResetPending = false;
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        m_links[i].position = m_bones[i]->Position2D();
        m_links[i].previousPosition = m_links[i].position;
    }
}

void RoskSash::Swing(float seconds)
{
    const Vec2 birdVelocity = m_bird ? m_bird->GetVelocity() : Vec2();
    const Vec2 acceleration = birdVelocity * m_velocityInheritance + Vec2(0.0f, -m_gravity);
    m_links.front().position = m_bones.front()->Position2D();
    for (Link& link : std::span(m_links).subspan(1)) {
        const Vec2 drift = (link.position - link.previousPosition) * m_damping;
        link.previousPosition = link.position;
        link.position += drift + acceleration * seconds * seconds;
    }
}

void RoskSash::KeepLengths()
{
    // Correcting one segment disturbs the one above it, which is why LateUpdate repeats the pass.
    for (std::size_t i = 1; i < m_links.size(); ++i) {
        const Vec2 delta = m_links[i].position - m_links[i - 1].position;
        const float distance = Length(delta);
        if (distance < ShortestSegment) {
            continue;
        }
        // With a length of 1, a distance of 1.2 and a stiffness of 0.95, the correction is 0.19
        // long. When the links are too close it turns round and pushes them apart.
        const Vec2 correction = delta * m_stiffness * (distance - m_links[i].length * Growth()) / distance;
        // Link 0 is fixed to the bird, so link 1 takes the whole correction; further down the two
        // ends share it equally.
        const float upperShare = i == 1 ? 0.0f : 0.5f;
        m_links[i - 1].position += correction * upperShare;
        m_links[i].position -= correction * (1.0f - upperShare);
    }
}

void RoskSash::PoseBones()
{
    for (std::size_t i = 1; i < m_links.size(); ++i) {
        // A bone points at the next link. The last has none and takes the segment that leads to
        // it: with four links, bone 3 uses links 2 and 3.
        const std::size_t next = std::min(i + 1, m_links.size() - 1);
        const Vec2 direction = m_links[next].position - m_links[next - 1].position;
        // A bone of a bird that faces left points along its negative x axis.
        const float mirror = Sign(m_bones[i]->LossyScale().x);
        m_bones[i]->SetPositionAndAngle(m_links[i].position, AngleOf(direction * mirror));
    }
}

} // namespace tarnwick
