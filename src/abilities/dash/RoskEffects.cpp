/*
 * Draws the aiming preview and the dash buff from contacts that the caller supplies. StartAiming
 * resets the reveal front and prepares the pooled dots and the ghosts, and Update then pushes the
 * front outward in real time. UpdateTrajectory lays the dots along the path and stores each
 * ghost's distance from the bird; UpdateGhosts reads those distances, so it should run after
 * UpdateTrajectory to draw the current path. StopTrail hides everything but keeps the dots for the
 * next aim.
 */
#include "abilities/dash/RoskEffects.h"

#include "features/carnival/SkinUtil.h"
#include "model/factory/SlingshotFactory.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float VortexRotation = -4.0f;
// With the amplitude below, the vortex pulses between scales 0.55 and 0.85.
constexpr float VortexScaleInitial = 0.7f;
constexpr float VortexScaleAmplitude = 0.15f;
/// Radians a second.
constexpr float VortexScaleFrequency = 2.0f;
/// Scroll cycles a second.
constexpr float DotAnimSpeed = 2.0f;
constexpr float DotScale = 0.75f;
constexpr float TrajectoryDotsAlpha = 0.75f;
/// Units over which a dot fades in behind the reveal front.
constexpr float DotFadeDistance = 6.0f;
constexpr float GhostAlpha = 0.7f;
constexpr float GhostScaleAnimDuration = 0.5f;
// This alpha holds only until SetDot first shows the dot and writes its own.
constexpr Color DotColor{1.0f, 0.4f, 0.7f, 0.7f};

// Degrees counterclockwise from the positive x axis, in -180 to 180; a missing vector gives 0, the
// same as one pointing right.
float AngleOfVector(std::optional<Vec2> v)
{
    return v ? std::atan2(v->y, v->x) * Rad2Deg : 0.0f;
}

/// 1 to 2 and back within half a second.
float PopScale(float t)
{
    // At 0.125 s the scale is 1.5 and at 0.25 s it is 2; the second half mirrors this, with 1.5
    // again at 0.375 s.
    if (t < GhostScaleAnimDuration / 2.0f) {
        return 1.0f + std::min(4.0f * t, 1.0f);
    }
    if (t < GhostScaleAnimDuration) {
        return 2.0f - std::min(4.0f * t - 1.0f, 1.0f);
    }
    return 1.0f;
}

void SetAlpha(SpriteRenderer& renderer, float alpha)
{
    Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

} // namespace

REGISTER_COMPONENT(RoskEffects);

void RoskEffects::Describe(Fields& fields)
{
    fields.Add("m_Buff", m_buff);
    fields.Add("m_Vortex", m_vortex);
    fields.Add("wallLeftSprite", m_wallLeftSprite);
    fields.Add("wallRightSprite", m_wallRightSprite);
    fields.Add("roofLeftSprite", m_roofLeftSprite);
    fields.Add("roofRightSprite", m_roofRightSprite);
    fields.Add("floorLeftSprite", m_floorLeftSprite);
    fields.Add("floorRightSprite", m_floorRightSprite);
    fields.Add("endOfPathSprite", m_endOfPathSprite);
}

void RoskEffects::StartAiming(Bird& parent, Vec2)
{
    ShowGlow(parent);
    // A negative distance marks a ghost as not on the path, so ghosts from the last aim stay
    // transparent until UpdateTrajectory measures the new one.
    for (GhostState& ghost : m_ghosts) {
        ghost.distanceAlongPath = -1.0f;
    }
    m_revealDistance = 0.0f;
    InitializeTrajectoryDots();
    InitializeGhosts();
}

void RoskEffects::SetSkin(const Asset<SkinUIData>& costume)
{
    // The pairs point at the members themselves, so a costumed sprite shows the next time
    // DisplayGhost picks a piece.
    const std::pair<const char*, Asset<Sprite>*> pieces[] = {{"spriteRoskWallLeft", &m_wallLeftSprite},
        {"spriteRoskWallRight", &m_wallRightSprite}, {"spriteRoskRoofLeft", &m_roofLeftSprite},
        {"spriteRoskRoofRight", &m_roofRightSprite}, {"spriteRoskFloorLeft", &m_floorLeftSprite},
        {"spriteRoskFloorRight", &m_floorRightSprite}, {"spriteRoskEndOfPath", &m_endOfPathSprite}};
    // A piece that the costume does not draw keeps the effect's own.
    for (const auto& [key, sprite] : pieces) {
        if (const Asset<Sprite> costumed = SkinUtil::MaybeGetSprite(costume, key)) {
            *sprite = costumed;
        }
    }
}

void RoskEffects::ShowGlow(Bird& parent)
{
    // Restarting the clock puts the sine in Update at zero, so the pulse begins at exactly the
    // scale set here, without a jump.
    m_time = 0.0f;
    m_origin = parent.GetTransform()->Position();
    if (m_vortex) {
        m_vortex->GetTransform()->SetPosition(m_origin);
        m_vortex->GetTransform()->SetLocalScale(VortexScaleInitial);
        m_vortex->SetActive(true);
    }
}

void RoskEffects::Update()
{
    const float delta = Time::UnscaledDeltaTime();
    m_time += delta;
    if (m_vortex && m_vortex->ActiveSelf()) {
        const Ref<Transform> vortex = m_vortex->GetTransform();
        vortex->Rotate(VortexRotation);
        const float scale = VortexScaleInitial + VortexScaleAmplitude * std::sin(VortexScaleFrequency * m_time);
        vortex->SetLocalScale(Vec3(scale, scale, 1.0f));
    }
    // The front only grows until StartAiming resets it. At 150 units a second it passes the last
    // possible dot, 198 units out, after about 1.3 seconds.
    m_revealDistance += delta * DotRevealSpeed;
}

// Builds the dot pool once and reuses it on later aims. Without a factory or dot sprite nothing is
// created, so UpdateTrajectory returns early, the ghost distances stay negative and the ghosts
// stay transparent too; the next StartAiming tries again.
void RoskEffects::InitializeTrajectoryDots()
{
    if (m_trajectoryContainer && !m_trajectoryDots.empty()) {
        m_trajectoryContainer->SetActive(true);
        return;
    }
    const Ref<SlingshotFactory> factory = SlingshotFactory::Instance();
    const Asset<Sprite> dot = factory ? factory->GetBasicAnimDot() : Asset<Sprite>();
    if (!dot) {
        return;
    }
    m_trajectoryContainer = GameObject::Create("RoskTrajectory_Container", GetTransform());
    m_trajectoryContainer->SetActive(false);
    const int layer = Layers::NameToLayer("AimDots");
    for (int i = 0; i < MaxDots; ++i) {
        const Ref<GameObject> object
            = GameObject::Create(fmt::format("TrajectoryDot_{}", i), m_trajectoryContainer->GetTransform());
        object->SetLayer(layer);
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(dot);
        renderer->SetColor(DotColor);
        renderer->SetSortingOrder(1);
        renderer->SetEnabled(false);
        object->GetTransform()->SetLocalScale(DotScale);
        // A kinematic body lets the dot be placed by hand without gravity moving it, and the
        // trigger collider reports overlaps without pushing anything.
        const Ref<Rigidbody2D> body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        const Ref<CircleCollider2D> collider = object->AddComponent<CircleCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetEnabled(false);
        // Both lists are filled together because SetDot uses one index for the renderer and its
        // collider.
        m_trajectoryDots.push_back(renderer);
        m_trajectoryColliders.push_back(collider);
    }
}

void RoskEffects::InitializeGhosts()
{
    for (int k = 0; k < GhostCount; ++k) {
        // The children are numbered from 1 while the array starts at 0. A missing child leaves a
        // null object, which the display and hide methods skip.
        const Ref<Transform> child = GetTransform()->Find(fmt::format("RoskGhost{}", k + 1));
        m_ghosts[k].object = child ? child->GetGameObject() : nullptr;
        if (const Ref<SpriteRenderer> renderer = child ? child->GetComponent<SpriteRenderer>() : nullptr) {
            SetAlpha(*renderer, 0.0f);
        }
    }
}

// Rebuilds the polyline from the bird through the contacts, measures each ghost's distance along
// it, then spreads the dots over it. The contacts must fill the array from the front, since the
// first one without a position ends the path.
void RoskEffects::UpdateTrajectory(Vec2 birdPosition, Vec2 aimDirection, const Ghosts& ghosts)
{
    if (!m_trajectoryContainer || m_trajectoryDots.empty()) {
        return;
    }
    m_trajectoryContainer->SetActive(true);
    m_pathPoints.clear();
    m_pathPoints.push_back(birdPosition);
    if (!ghosts[0].position) {
        m_pathPoints.push_back(birdPosition + aimDirection * OpenPathLength);
    } else {
        int last = 0;
        for (int k = 0; k < GhostCount && ghosts[k].position; ++k) {
            m_pathPoints.push_back(*ghosts[k].position);
            last = k;
        }
        // The path runs on past its last contact only if that contact reflects the dash and is not
        // the fourth ghost. With two contacts, the second static, an open leg of 400 units follows
        // the second.
        if (last < GhostCount - 1 && ghosts[last].isStatic && ghosts[last].ricochet) {
            m_pathPoints.push_back(*ghosts[last].position + *ghosts[last].ricochet * OpenPathLength);
        }
    }
    float along = 0.0f;
    Vec2 previous = birdPosition;
    for (int k = 0; k < GhostCount; ++k) {
        // Ghosts past the end are reset, or they would keep distances from an earlier, longer
        // path. For a bird at (0, 0) and contacts at (10, 0) and (10, 5), the stored distances are
        // 10, 15, -1 and -1.
        if (!ghosts[k].position || (k > 0 && m_ghosts[k - 1].distanceAlongPath < 0.0f)) {
            for (int rest = k; rest < GhostCount; ++rest) {
                m_ghosts[rest].distanceAlongPath = -1.0f;
            }
            break;
        }
        along += Distance(previous, *ghosts[k].position);
        previous = *ghosts[k].position;
        m_ghosts[k].distanceAlongPath = along;
    }

    float total = 0.0f;
    for (std::size_t s = 1; s < m_pathPoints.size(); ++s) {
        total += Distance(m_pathPoints[s - 1], m_pathPoints[s]);
    }
    // An offset from 0 up to one spacing, taken from real time because the world is frozen. At
    // 10.3 s the cycle count is 20.6, so the offset is 1.2 units. The wrap is invisible because
    // each dot has by then reached its neighbour's old place.
    const float scroll
        = DotSpacing * (DotAnimSpeed * Time::UnscaledTime() - std::floor(DotAnimSpeed * Time::UnscaledTime()));
    // One dot for each full 2 units: a path of 31 units gets 15. An open path of 400 units hits
    // the cap, so dots cover only its first 200.
    const int count = std::min(MaxDots, static_cast<int>(std::floor(total / DotSpacing)));
    int dot = 0;
    float walked = 0.0f;
    for (std::size_t s = 1; s < m_pathPoints.size() && dot < count; ++s) {
        const Vec2 from = m_pathPoints[s - 1];
        const float length = Distance(from, m_pathPoints[s]);
        const Vec2 direction = length > 0.0f ? (m_pathPoints[s] - from) / length : Vec2();
        // The dot index carries over between legs, which keeps the spacing even around corners.
        // With legs of 5 and 10 units, dots 0 to 2 lie on the first, and dot 3, at 6 units, lies 1
        // unit into the second.
        for (; dot < count && static_cast<float>(dot) * DotSpacing < walked + length; ++dot) {
            const float at = static_cast<float>(dot) * DotSpacing;
            const Vec2 position = from + direction * (at - walked + scroll);
            // Keeps the ghosts clear of dots. It also hides a dot that the scroll carries straight
            // past a corner: the overshoot is below one spacing, and every corner is a ghost's
            // position.
            const bool nearGhost = std::ranges::any_of(
                ghosts, [&](const Ghost& g) { return g.position && Distance(*g.position, position) < DotSpacing; });
            if (nearGhost || at > m_revealDistance) {
                SetDot(dot, std::nullopt, 0.0f);
            } else {
                // A dot at 20 units with the front at 23 is half faded in, so its alpha is 0.375.
                SetDot(dot, position, TrajectoryDotsAlpha * Clamp01((m_revealDistance - at) / DotFadeDistance));
            }
        }
        walked += length;
    }
    // Switches off the rest of the pool, which may still show dots from a longer path.
    for (; dot < MaxDots; ++dot) {
        SetDot(dot, std::nullopt, 0.0f);
    }
}

// Without a position the dot is hidden and its collider disabled with it, so colliders exist only
// where a dot is shown.
void RoskEffects::SetDot(int index, std::optional<Vec2> position, float alpha)
{
    const Ref<SpriteRenderer>& renderer = m_trajectoryDots[index];
    if (position) {
        renderer->GetTransform()->SetPosition(*position);
        SetAlpha(*renderer, alpha);
    }
    renderer->SetEnabled(position.has_value());
    m_trajectoryColliders[index]->SetEnabled(position.has_value());
}

int RoskEffects::ShownDots() const
{
    return static_cast<int>(
        std::ranges::count_if(m_trajectoryDots, [](const Ref<SpriteRenderer>& dot) { return dot->Enabled(); }));
}

void RoskEffects::UpdateGhosts(const Ghosts& ghosts)
{
    for (int k = 0; k < GhostCount; ++k) {
        // The fourth ghost and non-static contacts get no exit direction, which makes DisplayGhost
        // draw them as the end of the path.
        const bool bounces = k < GhostCount - 1 && ghosts[k].isStatic;
        DisplayGhost(m_ghosts[k], ghosts[k], bounces ? ghosts[k].ricochet : std::nullopt);
    }
}

void RoskEffects::DisplayGhost(GhostState& state, const Ghost& ghost, std::optional<Vec2> exitDirection)
{
    const Ref<SpriteRenderer> renderer = state.object ? state.object->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer) {
        return;
    }
    float alpha = 0.0f;
    // A ghost lacking any of these keeps its object as it was and only turns transparent.
    if (ghost.position && ghost.normal && state.distanceAlongPath >= 0.0f) {
        state.object->SetActive(true);
        const Ref<Transform> transform = state.object->GetTransform();
        transform->SetPosition(*ghost.position);
        auto [sprite, angle] = exitDirection ? GetBouncePointSprite(*ghost.normal, exitDirection)
                                             : std::pair{m_endOfPathSprite, AngleOfVector(ghost.incoming)};
        if (sprite) {
            renderer->SetSprite(sprite);
        }
        const float revealFrom = state.distanceAlongPath - GhostRevealDistance;
        if (m_revealDistance >= revealFrom) {
            // The ghost fades in over the last 2 units before the front reaches it. For a ghost at
            // 10 and the front at 9 this gives 0.5, or 0.35 after GhostAlpha.
            alpha = Clamp01((m_revealDistance - revealFrom) * 0.5f);
            // The timer may already have run while the ghost was transparent, so the first reveal
            // restarts it and the pop is seen whole.
            if (!state.initialized) {
                state.initialized = true;
                state.animTimer = 0.0f;
            }
        }
        if (state.animTimer < GhostScaleAnimDuration) {
            state.animTimer += Time::UnscaledDeltaTime();
        }
        transform->SetLocalScale(PopScale(state.animTimer));
        transform->SetAngle(angle);
        alpha *= GhostAlpha;
    }
    SetAlpha(*renderer, alpha);
}

// Chooses the piece by the surface's normal and returns the tilt to draw it at, which is 0 for
// level floors and roofs and upright walls. A normal pointing up gives b = 180, a floor; down
// gives 0, a roof; right gives 90, a left wall; left gives -90, a right wall. Exactly 45 or 135
// degrees counts as a wall.
std::pair<Asset<Sprite>, float> RoskEffects::GetBouncePointSprite(Vec2 normal, std::optional<Vec2> exitDirection) const
{
    const float n = AngleOfVector(normal);
    const float a = n + 90.0f;
    // Wraps the angle into the range above -180 up to 180, so that a left-facing normal, where a
    // is 270, becomes -90.
    float b = std::fmod(a + 180.0f, 360.0f);
    b = (b <= 0.0f ? b + 360.0f : b) - 180.0f;
    // Leaving to the right, straight up or straight down takes the left piece. Walls ignore this
    // and depend on the normal alone.
    const bool left = !exitDirection || exitDirection->x >= 0.0f;
    if (std::abs(b) < 45.0f) {
        return {left ? m_roofLeftSprite : m_roofRightSprite, a};
    }
    if (std::abs(b) > 135.0f) {
        return {left ? m_floorLeftSprite : m_floorRightSprite, n - 90.0f};
    }
    return b > 0.0f ? std::pair{m_wallLeftSprite, b - 90.0f} : std::pair{m_wallRightSprite, b + 90.0f};
}

void RoskEffects::HideVortex()
{
    if (m_vortex) {
        m_vortex->SetActive(false);
    }
}

void RoskEffects::HideGhosts()
{
    for (const GhostState& ghost : m_ghosts) {
        if (ghost.object) {
            ghost.object->SetActive(false);
        }
    }
}

void RoskEffects::HideTrajectory()
{
    if (!m_trajectoryContainer) {
        return;
    }
    // The dots are disabled one by one, not just through the container, so ShownDots drops to zero
    // and the next aim does not reactivate old dots.
    for (int i = 0; i < static_cast<int>(m_trajectoryDots.size()); ++i) {
        SetDot(i, std::nullopt, 0.0f);
    }
    m_trajectoryContainer->SetActive(false);
}

// Only the vortex gives way to the buff here; dots and ghosts stay until StopTrail or their own
// hide methods.
void RoskEffects::StartTrail(Bird& parent, Vec2)
{
    m_origin = parent.GetTransform()->Position();
    HideVortex();
    if (m_buff) {
        m_buff->GetTransform()->SetPosition(m_origin);
        m_buff->SetActive(true);
    }
}

void RoskEffects::StopTrail()
{
    if (m_buff) {
        m_buff->SetActive(false);
    }
    HideVortex();
    HideTrajectory();
    HideGhosts();
}

void RoskEffects::OnDestroy()
{
    // The member is cleared along with both lists, so a later UpdateTrajectory finds no container
    // and returns.
    Destroy(std::exchange(m_trajectoryContainer, nullptr));
    m_trajectoryDots.clear();
    m_trajectoryColliders.clear();
}

} // namespace tarnwick
