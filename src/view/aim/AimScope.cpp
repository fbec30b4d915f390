/*
 * Creates a fixed pool of dot sprites once and moves them along the aimed bird's path on each
 * ManualUpdate. The positions come from the gravity simulation if one was found, otherwise from
 * the slingshot's own trajectory formula. Initialize must run before ManualUpdate, which uses the
 * dot container without checking it.
 */
#include "view/aim/AimScope.h"

#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/preview/BirdGravitySimulation.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

namespace {

/// Seconds of flight that the row drifts in one second.
constexpr float DotAnimSpeed = 0.15f;
constexpr float SmallestDotScale = 0.6f;
/// The level view makes the preview just after the level is built.
constexpr float PreviewSearchDelay = 0.05f;

/// The flight time of the first dot.
float Phase(float timestep)
{
    // The result stays below one timestep and then wraps to 0, where each dot takes over the place
    // its predecessor has just reached, so the row seems to flow without a jump. At 2 seconds with
    // a timestep of 0.14, 0.30 wraps to 0.02.
    return Repeat(Time::Now() * DotAnimSpeed, timestep);
}

} // namespace

void AimScope::Initialize(
    GameModelTarnwick& model, Asset<Sprite> dotSprite, Ref<GameObject> container, Ref<ISlingshot> sling)
{
    m_model = &model;
    m_sling = sling;
    m_groundLevel = model.LevelData().GetGroundLevel();
    m_dotContainer = GameObject::Create("SlingScope_Container", container->GetTransform());
    // Container and dots both start hidden: ManualUpdate shows the container while aiming, and the
    // placing methods enable the dots.
    m_dotContainer->SetActive(false);
    for (int i = 0; i < m_maxScopeDots; ++i) {
        const auto dot = GameObject::Create(fmt::format("SlingScope_Trail_{}", i), m_dotContainer->GetTransform());
        dot->SetLayer(Layers::NameToLayer("AimDots"));
        dot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        const auto renderer = dot->AddComponent<SpriteRenderer>();
        renderer->SetSprite(dotSprite);
        renderer->SetSortingOrder(-1);
        renderer->SetEnabled(false);
        m_sprites.push_back(renderer);
    }
}

void AimScope::Initialize(Ref<BlockDefinition> definition, Ref<GameObject> container, Ref<ISlingshot> sling)
{
    Initialize(
        *GameController::Instance()->GameModel(), definition->AdditionalSprites().at(0).sprite, container, sling);
}

void AimScope::Initialize(GameModelTarnwick& model, Asset<Sprite> dotSprite, Ref<GameObject> container,
    Ref<ISlingshot> sling, int scopeDots, float dotTimeStep, bool useTapering)
{
    // Set before the shared Initialize, which reads the dot count to size the pool.
    m_maxScopeDots = scopeDots;
    m_dotTimestep = dotTimeStep;
    m_useTapering = useTapering;
    Initialize(model, std::move(dotSprite), container, sling);
}

void AimScope::Start()
{
    // The search runs once. Until it finds a simulation, or if there is none, the dots follow the
    // parabola.
    Invoke(PreviewSearchDelay, [this] { m_simulation = GameObject::FindObjectOfType<BirdGravitySimulation>(); });
}

Ref<ISlingshot> AimScope::Sling()
{
    // An empty reference is filled from the model and kept, so later calls return the same
    // slingshot until it is empty again or SetSling replaces it.
    if (!m_sling && m_model) {
        m_sling = m_model->Slingshot();
    }
    return m_sling;
}

void AimScope::ManualUpdate()
{
    const Ref<SlingshotBase> sling = Sling().As<SlingshotBase>();
    const bool isShown = sling && sling->IsAiming() && sling->IsBirdLaunchable();
    m_dotContainer->SetActive(isShown);
    if (!isShown) {
        return;
    }
    if (m_simulation) {
        PlaceOnPreview(*sling);
    } else {
        PlaceOnParabola(*sling);
    }
}

void AimScope::PlaceOnPreview(SlingshotBase& sling)
{
    Vec2 force;
    float distanceFactor = 0.0f;
    sling.CalculateForce(sling.GetAimPullVector(), force, distanceFactor);
    // The phase wraps at the simulation's PointTimestep instead of m_dotTimestep. The trajectory
    // must hold at least one point for each dot, because at() throws beyond its end.
    const std::vector<Vec2>& points
        = m_simulation->GetTrajectory(sling.GetActiveBird(), force, Phase(BirdGravitySimulation::PointTimestep));
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        const Ref<Transform> dot = m_sprites[i]->GetTransform();
        m_sprites[i]->SetEnabled(true);
        dot->SetPosition(Vec3(points.at(i), 0.0f));
        if (m_useTapering) {
            // With 19 dots the first keeps scale 1.0 and the last, at 18/19, gets about 0.62.
            dot->SetLocalScale(
                Lerp(1.0f, SmallestDotScale, static_cast<float>(i) / static_cast<float>(m_maxScopeDots)));
        }
    }
}

void AimScope::PlaceOnParabola(SlingshotBase& sling)
{
    const Vec2 start = sling.GetLaunchAnchor() + sling.GetAimPullVector();
    // With a phase of 0.02 and a step of 0.07, the dots sit at 0.02, 0.09 and 0.16 seconds of
    // flight, and so on.
    float time = Phase(m_dotTimestep);
    for (const Ref<SpriteRenderer>& dot : m_sprites) {
        const Vec2 position = start + sling.GetTrajectoryVector(time);
        // Decided anew on each update, so a dot hidden below the ground returns when the aim lifts
        // it.
        dot->SetEnabled(position.y >= m_groundLevel);
        dot->GetTransform()->SetPosition(Vec3(position, 0.0f));
        time += m_dotTimestep;
    }
}

} // namespace tarnwick
