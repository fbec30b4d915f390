/*
 * Fills the area round the camera with drifting particles such as a level's weather. Init loads
 * the level's effects, takes the first valid one and makes, for each of its particle systems, a
 * fill emitter that populates the area at once and four edge emitters that replenish it from the
 * sides. The emitters' order in their lists ties them to their source and side, so it must not
 * change. Density, velocities, bounds and the number of sources are shared state that has to be
 * set before emitters are made. Cleanup undoes it all and runs before each new setup and on a
 * scene change.
 */
#include "view/scenery/EnvironmentManager.h"

#include "framework/shell/Constants.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "model/effects/EnvironmentEffect.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "view/camera/CameraManager.h"

namespace tarnwick {

namespace {

using Side = EnvironmentManager::Direction;

constexpr std::string_view EffectFolder = "Weather/";
// The order in which Init adds the edge emitters of each source. SideOfEmitter and ConfineEmitter
// index by it.
constexpr Side Sides[] = {Side::Bottom, Side::Left, Side::Top, Side::Right};
/// From the densities of effects and levels to particles to the square unit.
constexpr float DensityScale = 0.0005f;
constexpr float NormalAmount = 20.0f;
constexpr float ParticleLifetime = 100.0f;
constexpr float SpeedDampening = 0.25f;
constexpr float QuarterTurn = 90.0f;

bool IsSideways(Side side)
{
    return side == Side::Left || side == Side::Right;
}

/// The way in which that side's particles move.
Vec2 Inwards(Side side)
{
    // Indexed by the enum's value, not by the order of Sides. Each way is the one before turned by
    // 90 degrees, which matches the angle AddEdgeEmitter sets: value 1 turns up into (-1, 0).
    constexpr Vec2 Ways[] = {{0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}};
    return Ways[static_cast<std::size_t>(side)];
}

Side SideOfEmitter(std::size_t index)
{
    return Sides[index % std::size(Sides)];
}

} // namespace

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::Describe(Fields& fields)
{
    fields.Add("m_emitterParent", m_emitterParent);
    fields.Add("m_fillTemplate", m_fillTemplate);
    fields.Add("m_edgeTemplate", m_edgeTemplate);
    fields.Add("m_safeBounds", m_safeBounds);
}

void EnvironmentManager::Awake()
{
    SetSingletonName();
    if (const Ref<SceneChangerEventManager> scenes = SceneChangerEventManager::Find()) {
        scenes->RegisterSceneChangeHandler(this, [this](SceneTag) { Cleanup(); });
    }
}

// Init depends on both conditions: it dereferences the effect component and later divides by the
// number of particle systems. Both searches for systems count inactive ones.
bool EnvironmentManager::IsValidEffect(Ref<GameObject> effect)
{
    return effect && effect->GetComponent<EnvironmentEffect>()
        && effect->GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

// Keeps the valid effects in the level's order and succeeds if at least one is left. The warning
// lists all the names, valid or not.
bool EnvironmentManager::LoadParticles(const LevelData& level)
{
    m_particles.clear();
    if (!level.levelParticles) {
        return false;
    }
    const std::vector<std::string>& names = level.levelParticles->particles;
    for (const std::string& name : names) {
        if (const Ref<GameObject> effect = FindTemplate(std::string(EffectFolder) + name); IsValidEffect(effect)) {
            m_particles.push_back(effect);
        }
    }
    if (m_particles.size() < names.size()) {
        Log::Warning("Some of the level's particle effects are not valid: {}", Strings::Join(names, ","));
    }
    return !m_particles.empty();
}

// A positive amount in the level overrides the effect's own density. An amount of 40 is twice the
// normal one and gives 2 * 0.0005 = 0.001 particles to the square unit.
float EnvironmentManager::GetDensity(const LevelData& level, const EnvironmentEffect& effect)
{
    const float amount = level.levelParticles && level.levelParticles->settingsFrame
        ? level.levelParticles->settingsFrame->amount
        : 0.0f;
    return (amount > 0.0f ? amount / NormalAmount : effect.density) * DensityScale;
}

void EnvironmentManager::Init(const LevelData& level)
{
    Cleanup();
    const Ref<CameraManager> camera = CameraManager::Find();
    if (!camera || !camera->IsActiveAndEnabled() || !LoadParticles(level)) {
        GetGameObject()->SetActive(false);
        return;
    }
    const EnvironmentEffect& effect = *m_particles.front()->GetComponent<EnvironmentEffect>();
    const auto sources = m_particles.front()->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    m_density = GetDensity(level, effect);
    m_minVelocity = effect.velocityMin;
    m_maxVelocity = effect.velocityMax;
    // The safe bounds are added to the whole size, so 10 widens the area by 5 on each side.
    m_environmentBounds
        = Rect::FromCenter(camera->MaxZoomBounds().Center(), camera->MaxZoomBounds().Size() + m_safeBounds);
    m_numEffects = static_cast<int>(sources.size());

    for (const Ref<ParticleSystem>& source : sources) {
        AddFillEmitter(*source, effect);
        for (const Side side : Sides) {
            AddEdgeEmitter(*source, effect, side);
        }
    }
    // Waits until the emitters are all made, because the edge emitters' transforms serve as kill
    // planes for the others.
    ConfigureEmitters(effect, sources);
    SetForce({effect.windSpeed, -effect.gravity});
    GetGameObject()->SetActive(true);
    SelectiveActivation();
    m_isInitialized = true;
}

void EnvironmentManager::Cleanup()
{
    for (auto* emitters : {&m_edgeEmitters, &m_fillEmitters}) {
        // The lists are emptied before their objects are destroyed, so a second call finds nothing
        // to destroy.
        for (const Ref<ParticleSystem>& emitter : std::exchange(*emitters, {})) {
            Destroy(emitter->GetGameObject());
        }
    }
    m_particles.clear();
    m_numEffects = 0;
    m_isInitialized = false;
}

void EnvironmentManager::SetForce(Vec2 force)
{
    m_force = force;
    // Reaches the emitters through the hierarchy, so their parent must lie below this object.
    // Inactive ones are included, so that sides switched off get the force too.
    for (const Ref<ParticleSystem>& emitter : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        emitter->force = force;
    }
}

// The particles that fill the area at the wanted density, split among the sources so that more of
// them don't make it denser. At 0.0005 an area of 200 by 100 takes 10, or 5 from each of two. The
// number of sources must not be zero here.
float EnvironmentManager::BurstFill() const
{
    return m_density * m_environmentBounds.width * m_environmentBounds.height / static_cast<float>(m_numEffects);
}

// The density times the area that the mean velocity sweeps past a side in a second. At 0.001, a
// side 100 long and a speed of 4 across it give 0.4 particles a second for one source. The sign is
// dropped, as IsEnabled decides which sides emit.
float EnvironmentManager::RateEmit(Direction direction) const
{
    const float speed = std::abs(Dot((m_minVelocity + m_maxVelocity) / 2.0f, Inwards(direction)));
    return m_density * 2.0f * SelectExtent(direction, m_environmentBounds) * speed / static_cast<float>(m_numEffects);
}

// One inward velocity is enough. With x running from -1 to 3, particles enter from both left and
// right; a velocity of zero across a side opens neither.
bool EnvironmentManager::IsEnabled(Direction direction) const
{
    return Dot(m_minVelocity, Inwards(direction)) > 0.0f || Dot(m_maxVelocity, Inwards(direction)) > 0.0f;
}

// Sizes are in the emitter's own axes. For left and right the length is in x, for the other two in
// y, because AddEdgeEmitter turns the shape of those by another quarter.
Vec2 EnvironmentManager::MakeBounds(Direction direction, const Rect& bounds, float thickness)
{
    return IsSideways(direction) ? Vec2(bounds.height, thickness) : Vec2(thickness, bounds.width);
}

float EnvironmentManager::SelectExtent(Direction direction, const Rect& bounds)
{
    return IsSideways(direction) ? bounds.Extents().y : bounds.Extents().x;
}

// Steps from the centre against the inward way. An offset of 1 lands on the edge, and 1.1 goes a
// tenth of the half size beyond it.
Vec2 EnvironmentManager::SelectEdge(Direction direction, const Rect& bounds, float offset)
{
    return bounds.Center() - Inwards(direction) * bounds.Extents() * offset;
}

// A curve without keys counts as zero.
bool EnvironmentManager::IsNonzero(const AnimationCurve& curve)
{
    return std::ranges::any_of(curve.Keys(), [](const auto& key) { return key.value != 0.0f; });
}

void EnvironmentManager::AddFillEmitter(const ParticleSystem& source, const EnvironmentEffect& effect)
{
    const Ref<ParticleSystem> emitter = m_fillEmitters.emplace_back(Instantiate(m_fillTemplate, m_emitterParent));
    emitter->GetGameObject()->SetName(fmt::format("FillEmitter ({})", source.ObjectName()));
    emitter->shape.type = ParticleShapeType::Box;
    emitter->shape.position = m_environmentBounds.Center();
    emitter->shape.scale = m_environmentBounds.Size() * effect.fillShapeScale;
    emitter->emission.rateOverTime = 0.0f;
    // One burst and no steady rate: the area is filled at the start and the edges do the rest. The
    // fraction is dropped, so a share below 1 gives no particles.
    emitter->emission.bursts = {{.count = std::trunc(BurstFill())}};
}

void EnvironmentManager::AddEdgeEmitter(
    const ParticleSystem& source, const EnvironmentEffect& effect, Direction direction)
{
    const Ref<ParticleSystem> emitter = m_edgeEmitters.emplace_back(Instantiate(m_edgeTemplate, m_emitterParent));
    emitter->GetGameObject()->SetName(fmt::format("EdgeEmitter ({})", source.ObjectName()));
    float offset = effect.edgePositionOffset;
    if (effect.edgeWidth > 0.0f) {
        emitter->shape.type = ParticleShapeType::Box;
        emitter->shape.scale = MakeBounds(direction, m_environmentBounds, effect.edgeWidth);
        emitter->shape.rotation = IsSideways(direction) ? 0.0f : QuarterTurn; // So that it lies along its side.
        // Moves the box outwards. With a width of 10 and bounds of 200 by 100 this adds 0.05,
        // which on the half width of 100 is 5, just half the box.
        offset += effect.edgeWidth / std::max(m_environmentBounds.width, m_environmentBounds.height);
    } else {
        emitter->shape.type = ParticleShapeType::Edge;
        emitter->shape.radius = SelectExtent(direction, m_environmentBounds);
    }
    emitter->GetTransform()->SetLocalPosition(SelectEdge(direction, m_environmentBounds, offset));
    // Points the emitter's own up axis into the area.
    emitter->GetTransform()->SetLocalAngle(static_cast<float>(direction) * QuarterTurn);
    emitter->emission.rateOverTime = RateEmit(direction);
    emitter->emission.bursts = source.emission.bursts;
}

void EnvironmentManager::ConfigureEmitters(
    const EnvironmentEffect& effect, const std::vector<Ref<ParticleSystem>>& sources)
{
    for (std::size_t i = 0; i < m_fillEmitters.size(); ++i) {
        ConfigureEmitter(*m_fillEmitters[i], effect, *sources[i], std::nullopt);
    }
    for (std::size_t i = 0; i < m_edgeEmitters.size(); ++i) {
        // Four edge emitters belong to each source: number 6 takes source 1 and the third of the
        // sides.
        ConfigureEmitter(*m_edgeEmitters[i], effect, *sources[i / std::size(Sides)], SideOfEmitter(i));
    }
}

void EnvironmentManager::ConfigureEmitter(ParticleSystem& emitter, const EnvironmentEffect& effect,
    const ParticleSystem& source, std::optional<Direction> ownDirection) const
{
    emitter.main.startLifetime = ParticleLifetime;
    // Motion comes from the velocity over lifetime, which is in world space. A start speed would
    // follow the emitter's own turn and differ from side to side.
    emitter.main.startSpeed = 0.0f;
    emitter.main.startColor = effect.color;
    emitter.velocityOverLifetime.x = {m_minVelocity.x, m_maxVelocity.x};
    emitter.velocityOverLifetime.y = {m_minVelocity.y, m_maxVelocity.y};
    emitter.velocityOverLifetime.space = ParticleSpace::World;
    emitter.limitVelocity = {.limit = Length(m_maxVelocity), .dampen = SpeedDampening};

    const bool spins = IsNonzero(effect.angleCurve);
    emitter.rotationOverLifetime = spins ? ParticleValue(effect.angleCurve) : ParticleValue();
    // Particles that spin start at a random angle, while the others keep the source's rotation.
    emitter.main.startRotation = spins ? ParticleValue(0.0f, 360.0f) : source.main.startRotation;
    emitter.sizeOverLifetime = effect.scaleCurve.IsEmpty() ? ParticleValue(1.0f) : ParticleValue(effect.scaleCurve);

    emitter.noise = effect.noise ? source.noise : ParticleNoise();
    if (ownDirection && IsSideways(*ownDirection)) {
        // Noise acts along the emitter's own axes, which are turned.
        std::swap(emitter.noise.strength.x, emitter.noise.strength.y);
    }
    emitter.sheet = source.sheet;
    emitter.SetSharedMaterial(source.SharedMaterial());
    emitter.SetSortingLayerName(Constants::SortingLayers::ParticleEffects);
    ConfineEmitter(emitter, effect, ownDirection);
}

void EnvironmentManager::ConfineEmitter(
    ParticleSystem& emitter, const EnvironmentEffect& effect, std::optional<Direction> ownDirection) const
{
    // Half the diagonal, so that the circle takes in the corners, plus a margin: half sizes of 30
    // and 40 give 50 + 1 = 51 before the effect's own margin.
    const float radius = Length(m_environmentBounds.Extents()) + 1.0f + effect.killRadiusMargin;
    emitter.limits = {.killOutside = ParticleLimits::Circle{m_environmentBounds.Center(), radius}, .killPlanes = {}};
    for (std::size_t i = 0; i < std::size(Sides) && !effect.skipAddingCollisionPlanes; ++i) {
        // An emitter skips the plane of its own side, where its particles are born. A fill emitter
        // has no side and so gets all four. The first source's edge emitters serve everyone, since
        // those of other sources stand in the same places.
        if (Sides[i] != ownDirection) {
            emitter.limits.killPlanes.push_back(m_edgeEmitters[i]->GetTransform());
        }
    }
}

void EnvironmentManager::SelectiveActivation()
{
    for (const Ref<ParticleSystem>& emitter : m_fillEmitters) {
        // Activation comes before playing, as a system on an inactive object doesn't play.
        emitter->GetGameObject()->SetActive(true);
        emitter->Play();
    }
    SelectiveEdgeActivation();
}

// Leaves on just the sides from which particles drift in; from the others they would leave the
// area at once.
void EnvironmentManager::SelectiveEdgeActivation()
{
    for (std::size_t i = 0; i < m_edgeEmitters.size(); ++i) {
        const bool isUpwind = IsEnabled(SideOfEmitter(i));
        m_edgeEmitters[i]->GetGameObject()->SetActive(isUpwind);
        if (isUpwind) {
            m_edgeEmitters[i]->Play();
        }
    }
}

} // namespace tarnwick
