/*
 * Moves a light slowly around and lets motes of dust drift across its patch, fading towards the
 * edges. The first update after each enabling measures the patch, draws new random values and
 * scatters the motes; later updates only move things. Places and velocities are local, so they are
 * divided by the object's scale where a size or speed should hold in world units.
 */
#include "view/scenery/AmbientDust.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "view/scenery/SceneryRandom.h"

namespace tarnwick {

namespace {

/// In degrees: mostly upwards.
constexpr Vec2 DustHeadings{63.0f, 117.0f};

} // namespace

REGISTER_COMPONENT(AmbientDust);

void AmbientDust::Describe(Fields& fields)
{
    fields.Add("m_View", m_View);
    fields.Add("m_MoveRangeX", m_MoveRangeX);
    fields.Add("m_MoveRangeY", m_MoveRangeY);
    fields.Add("m_SpeedRange", m_SpeedRange);
    fields.Add("m_PhaseSpeed", m_PhaseSpeed);
    fields.Add("m_DustSprites", m_DustSprites);
    fields.Add("m_DustDensity", m_DustDensity);
    fields.Add("m_DustSpeedRange", m_DustSpeedRange);
    fields.Add("m_DustScaleRange", m_DustScaleRange);
}

float AmbientDust::Randomize(Vec2 range)
{
    return SceneryRandom().Range(range.x, range.y);
}

void AmbientDust::LazyInitialize()
{
    // `OnDisable` clears the flag, so the next update after enabling draws everything anew.
    if (!std::exchange(m_Initialized, true)) {
        Initialize();
    }
}

void AmbientDust::Initialize()
{
    const Ref<SpriteRenderer> patch = GetComponentInChildren<SpriteRenderer>();
    m_patchSize = patch->LocalBounds().Size();
    // One above the patch, so the dust is drawn over the light.
    m_SortOrder = patch->SortingOrder() + 1;
    m_Range = Vec2{Randomize(m_MoveRangeX), Randomize(m_MoveRangeY)};
    m_Speed = Randomize(m_SpeedRange);
    // A random start keeps several patches from moving in step.
    m_Timer = SceneryRandom().Value();
    RecreateDust();
}

void AmbientDust::RecreateDust()
{
    const Vec2 size = m_patchSize * Vec2(GetTransform()->LocalScale());
    // The area is taken in scaled units, and a mirrored scale must not make it negative. At a
    // density of 0.01, a patch of 20 by 12 gets 2.4, rounded up to 3 motes.
    const int count = m_DustSprites.empty() ? 0 : CeilToInt(std::abs(size.x * size.y) * m_DustDensity);
    while (std::ssize(m_Dusts) < count) {
        const std::string name = fmt::format("{}_DUST_{}", ObjectName(), m_Dusts.size() + 1);
        m_Dusts.push_back({GameObject::Create(name, GetTransform())->AddComponent<SpriteRenderer>(), {}});
    }
    for (int index = 0; DustParticle & dust : m_Dusts) {
        Scatter(dust);
        // Motes beyond the count are switched off rather than destroyed, so a later call can use
        // them again.
        dust.Renderer->GetGameObject()->SetActive(index++ < count);
    }
}

Vec2 AmbientDust::InverseScale() const
{
    // A flattened axis gives 0 instead of a division by zero.
    const auto inverse = [](float scale) { return Approximately(scale, 0.0f) ? 0.0f : 1.0f / scale; };
    return {inverse(GetTransform()->LocalScale().x), inverse(GetTransform()->LocalScale().y)};
}

Vec2 AmbientDust::RandomPlace() const
{
    // Places run from minus half to plus half the patch, around the local origin.
    return m_patchSize * (Vec2{SceneryRandom().Value(), SceneryRandom().Value()} - 0.5f);
}

void AmbientDust::Scatter(DustParticle& dust) const
{
    const int look = SceneryRandom().Range(0, static_cast<int>(m_DustSprites.size()));
    dust.Renderer->SetSprite(m_DustSprites[static_cast<std::size_t>(look)]);
    dust.Renderer->SetSortingOrder(m_SortOrder);
    dust.Renderer->GetTransform()->SetLocalPosition(RandomPlace());
    const Vec2 heading = Direction(Randomize(DustHeadings));
    dust.Velocity = InverseScale() * heading * Randomize(m_DustSpeedRange);
    dust.Renderer->GetTransform()->SetLocalScale(InverseScale() * Randomize(m_DustScaleRange));
}

void AmbientDust::Update()
{
    LazyInitialize();
    m_Timer += m_Speed * Time::DeltaTime();
    // At the default phase speeds, x swings four times while y swings once. With a speed of 0.01
    // that is 25 and 100 seconds.
    const Vec2 phase = m_Timer * Pi * m_PhaseSpeed;
    m_View->SetLocalPosition(Vec2(std::sin(phase.x), std::cos(phase.y)) * m_Range * InverseScale());
    for (const DustParticle& dust : m_Dusts) {
        Move(dust);
    }
}

void AmbientDust::Move(const DustParticle& dust) const
{
    Transform& transform = *dust.Renderer->GetTransform();
    Vec2 place = Vec2(transform.LocalPosition()) + dust.Velocity * Time::DeltaTime();
    // Zero while the mote is inside the patch. At 0.6 of the width it becomes 1, and the mote
    // re-enters at -0.4.
    const Vec2 crossings = glm::roundEven(place / m_patchSize);
    place -= crossings * m_patchSize;
    if (crossings.x != 0.0f) {
        // A new place along the other axis keeps the mote from repeating the same track.
        place.y = RandomPlace().y;
    }
    if (crossings.y != 0.0f) {
        place.x = RandomPlace().x;
    }
    const Vec2 share = glm::abs(place / m_patchSize);
    // Opaque in the middle, half at a quarter of the patch and gone at the edge, so the jump to
    // the other side is not seen.
    dust.Renderer->SetAlpha(Clamp01(1.0f - 2.0f * std::max(share.x, share.y)));
    transform.SetLocalPosition(place);
}

} // namespace tarnwick
