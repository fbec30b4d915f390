/*
 * Lets the player aim a scream in slowed time and then breaks the blocks along its path. The
 * ability goes from Inactive to Aim to Damage and back, with Update calling the handler for the
 * current state. While aiming, BuildSegments traces the path by raycasts and CollectBlocks lists
 * the breakable blocks on it, which feed the dots and the highlights. ReleaseFromAim traces once
 * more and sends the projectile along that path; UpdateDamage waits for it, strikes the blocks and
 * hands over to EndAbility. The timers here read unscaled time, as the time scale can be zero.
 */
#include "abilities/scream/SoundwaveShock.h"

#include "abilities/aiming/ControllerReticleAiming.h"
#include "abilities/aiming/DragAim.h"
#include "abilities/explosives/ExplosiveSpawner.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"
#include "world/scream/ScreamRedirect.h"

#include <cctype>

namespace tarnwick {
namespace {

/// Real seconds from the damage until time runs again.
constexpr float DamageToResumeSeconds = 0.15f;

// These match by whole block id whatever their material, so they are hit and never stop the
// scream.
constexpr std::array<std::string_view, 3> AlwaysBreakable{
    "RoskBoomPiglette", "RoskSpacePiglette", "RoskJetpackPiglette"};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
// The final test makes an empty part match even an empty text, where the search result equals end;
// an empty keyword therefore matches every material.
bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return std::ranges::search(text, part,
               [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               })
               .begin()
        != text.end()
        || part.empty();
}

// Null means the ray should ignore the hit: a trigger, a collider that is not on a block, or the
// bird itself, from whose position the first ray starts.
Ref<BlockObject> BlockOfHit(const RaycastHit2D& hit, const GameObject& own)
{
    if (!hit.collider || hit.collider->IsTrigger() || hit.collider->GetGameObject() == &own) {
        return nullptr;
    }
    return hit.collider->GetComponent<BlockObject>();
}

} // namespace

REGISTER_COMPONENT(SoundwaveShock);

void SoundwaveShock::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("AimMaxDistance", m_aimMaxDistance);
    fields.Add("AimMaxDuration", m_aimMaxDuration);
    fields.Add("AccelerationStartTime", m_accelerationStartTime);
    fields.Add("QuickTapThreshold", m_quickTapThreshold);
    fields.Add("AimTimeScale", m_aimTimeScale);
    fields.Add("AcceleratedTimeScale", m_acceleratedTimeScale);
    fields.Add("MaxProjectileTime", m_maxProjectileTime);
    fields.Add("m_effectTemplate", m_effectTemplate);
    fields.Add("m_highlightEffect", m_highlightEffect);
    fields.Add("iceBeamChargeEffect", m_iceBeamChargeEffect);
    fields.Add("fireBeamChargeEffect", m_fireBeamChargeEffect);
    fields.Add("gravityBeamChargeEffect", m_gravityBeamChargeEffect);
    fields.Add("iceFreezeRadius", m_iceFreezeRadius);
    m_fireBlast.DescribeAsFireCharge(fields);
    m_gravityBurst.Describe(fields);
    fields.Add("RayStoppingMaterials", m_rayStoppingMaterials);
    fields.Add("BreakableMaterials", m_breakableMaterials);
    fields.Add("TouchAimLerpSensitivity", m_touchAimLerpSensitivity);
    fields.Add("TouchAimSnapThreshold", m_touchAimSnapThreshold);
    fields.Add("AimLineLerpSpeed", m_aimLineLerpSpeed);
}

void SoundwaveShock::Start()
{
    m_bird = GetComponent<Bird>();
    m_currentState = State::Inactive;
    m_hitMask = ~LayerMask::Of({"WorldInput"});
    m_controllerAiming = GetComponent<ControllerReticleAiming>();
}

bool SoundwaveShock::MaterialContainsAny(std::string_view material, const std::vector<std::string>& keywords)
{
    return std::ranges::any_of(
        keywords, [&](const std::string& keyword) { return ContainsIgnoringCase(material, keyword); });
}

bool SoundwaveShock::IsBreakableByScream(const BlockObject& block) const
{
    return MaterialContainsAny(block.MaterialName(), m_breakableMaterials)
        || std::ranges::find(AlwaysBreakable, block.BlockId()) != AlwaysBreakable.end();
}

// Breakable wins when a material matches both lists. A block that is neither breakable nor
// stopping lets the scream through and is not collected for damage.
bool SoundwaveShock::StopsScream(const BlockObject& block) const
{
    return !IsBreakableByScream(block) && MaterialContainsAny(block.MaterialName(), m_rayStoppingMaterials);
}

// Each pass casts one straight ray, and a redirect starts another pass from its output. With a
// reach of 100 and a redirect 30 away, the first segment is 30 long and 70 is left, or 100 again
// if the output resets the distance. The path ends at a stopping block or when the reach is used
// up.
SoundwaveShock::Segments SoundwaveShock::BuildSegments(Vec2 origin, Vec2 direction) const
{
    Segments segments;
    float remaining = m_aimMaxDistance;
    Ref<ScreamRedirect> lastOutput;
    int redirects = 0;
    for (;;) {
        bool redirected = false;
        // Acting on the first hit that bends or stops the scream relies on the hits coming nearest
        // first.
        for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, remaining, m_hitMask)) {
            const Ref<BlockObject> block = BlockOfHit(hit, *GetGameObject());
            const Ref<ScreamRedirect> redirect = block ? block->GetComponent<ScreamRedirect>() : nullptr;
            // The scream leaves from inside the last output, which neither bends nor stops it.
            if (!block || (redirect && redirect == lastOutput)) {
                continue;
            }
            // MaxRedirects keeps redirects that feed each other and reset the distance from
            // looping for ever. Past that limit, or without a live output, a redirect is treated
            // like any other block.
            if (redirect && redirect->HasAliveOutput() && redirects < MaxRedirects) {
                const Vec2 entry = block->GetTransform()->Position2D();
                segments.push_back({origin, entry, direction});
                const Ref<ScreamRedirect> output = redirect->OutputRedirect();
                // The distance uses the old origin, so this has to come before origin is
                // overwritten. Because entry is the block's centre and not the point hit, the
                // result can fall below zero.
                remaining = output->ResetDistance() ? m_aimMaxDistance : remaining - Distance(origin, entry);
                direction = redirect->GetRedirectDirection();
                origin = redirect->GetRedirectOrigin();
                lastOutput = output;
                ++redirects;
                redirected = true;
                break;
            }
            if (StopsScream(*block)) {
                segments.push_back({origin, hit.point, direction});
                return segments;
            }
        }
        // A redirect whose centre lay beyond what was left of the scream ends it there.
        if (!redirected || remaining <= 0.0f) {
            break;
        }
    }
    if (remaining > 0.0f) {
        segments.push_back({origin, origin + direction * remaining, direction});
    }
    return segments;
}

// Each segment is cast again over just its own length, so blocks beyond its end stay out. A block
// crossed by two segments, or hit through several colliders, is listed once.
void SoundwaveShock::CollectBlocks(const Segments& segments)
{
    m_blocksInPath.clear();
    for (const MivoEffects::TrajectorySegment& segment : segments) {
        const float length = Distance(segment.Start, segment.End);
        for (const RaycastHit2D& hit : Physics2D::RaycastAll(segment.Start, segment.Direction, length, m_hitMask)) {
            const Ref<BlockObject> block = BlockOfHit(hit, *GetGameObject());
            if (block && IsBreakableByScream(*block)
                && std::ranges::find(m_blocksInPath, block) == m_blocksInPath.end()) {
                m_blocksInPath.push_back(block);
            }
        }
    }
}

void SoundwaveShock::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    if (!m_bird) {
        return;
    }
    m_model = &model;
    // The element is fixed at the press, before either callback can run, and a press without a
    // charge clears the one kept from before.
    m_endChargedElement = HasActiveBeamCharge() ? m_chargedElement : BeamChargeElement::None;
    DragAim::OnPress(
        m_currentState == State::Aim, m_currentState == State::Inactive, event, m_isControllerAiming,
        m_currentTouchPosition, [this] { ReleaseFromAim(); }, [this] { EnterAimMode(); });
}

// Guards the slowing of global time and the pause suppression, so a flock bird aims and fires
// while the world runs on.
bool SoundwaveShock::ChangesTime() const
{
    return !m_bird->FlockBird();
}

Vec2 SoundwaveShock::ClampTarget(Vec2 point) const
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras) {
        return point;
    }
    const Rect& bounds = cameras->MaxZoomBounds();
    return {Clamp(point.x, bounds.x, bounds.x + bounds.width), Clamp(point.y, bounds.y, bounds.y + bounds.height)};
}

void SoundwaveShock::EnterAimMode()
{
    m_currentState = State::Aim;
    m_aimStartTime = Time::UnscaledTime();
    m_bird->DisableBirdRemove();
    if (ChangesTime()) {
        Time::SetTimeScale(m_aimTimeScale);
        m_model->SuppressPausing(true);
        GameEvents::GamePlay::LaserAimingBegan.Raise();
        GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.Raise();
    }
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    Vec2 aimPoint;
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->BeginAiming(body->LinearVelocity(), body->Position());
        m_controllerAiming->FirePressed.Add(this, &SoundwaveShock::AimLock);
        aimPoint = m_controllerAiming->AimTarget();
    } else {
        aimPoint = AimSupport::CursorWorldPosition(m_currentTouchPosition, m_aimTarget);
    }
    // Both start equal, so the aim line does not sweep in from a previous aim.
    m_aimTarget = m_aimLineTarget = ClampTarget(aimPoint);
    m_laserTrail = Instantiate(m_effectTemplate);
    m_mivoEffects = m_laserTrail ? m_laserTrail->GetComponent<MivoEffects>() : nullptr;
    if (m_mivoEffects) {
        m_mivoEffects->StartAiming();
    }
    DragAim::Begin(*m_bird, m_isControllerAiming);
    if (!m_isControllerAiming) {
        InputManager::Instance()->RegisterInputHandler(
            this, &SoundwaveShock::HandleInputRelease, InputManager::HandlerType::Bird);
    }
}

void SoundwaveShock::HandleInputRelease(const TouchRef& touch, bool disabled)
{
    if (DragAim::Released(touch, disabled, m_currentState == State::Aim, m_currentTouchPosition)) {
        ReleaseFromAim();
    }
}

// Taken from the lagging line target and not from the pointer, so the shot goes where the drawn
// line points.
Vec2 SoundwaveShock::AimDirection() const
{
    return AimSupport::DirectionOf(m_aimLineTarget - m_bird->GetRigidbody2D()->Position());
}

void SoundwaveShock::Update()
{
    const Ref<SpriteRenderer> sprite = m_bird ? m_bird->GetBirdAnimator()->GetSpriteRenderer() : nullptr;
    if (m_currentState == State::Inactive && sprite) {
        sprite->SetFlipY(false);
    } else if (m_currentState == State::Aim && m_laserTrail) {
        UpdateAim();
    } else if (m_currentState == State::Damage) {
        UpdateDamage();
    }
}

void SoundwaveShock::UpdateAim()
{
    const float t = Time::UnscaledTime() - m_aimStartTime;
    const IBird::State birdState = m_bird->BirdState();
    // Running out of time or hitting something fires the scream rather than cancelling it.
    if (t >= m_aimMaxDuration || birdState == IBird::State::DCollided || birdState == IBird::State::EFinished) {
        ReleaseFromAim();
        return;
    }
    if (ChangesTime()) {
        // Clamping holds m_aimTimeScale until the acceleration starts. With a start at 2 s and a
        // maximum of 4 s, t = 3 gives a rise of 0.5, midway between the two scales.
        const float rise = Clamp01((t - m_accelerationStartTime) / (m_aimMaxDuration - m_accelerationStartTime));
        Time::SetTimeScale(m_aimTimeScale + rise * (m_acceleratedTimeScale - m_aimTimeScale));
    }
    const Vec2 position = m_bird->GetRigidbody2D()->Position();
    if (m_isControllerAiming && m_controllerAiming) {
        m_aimTarget = ClampTarget(m_controllerAiming->Tick(position));
    } else {
        const Vec2 cursor = ClampTarget(AimSupport::CursorWorldPosition(m_currentTouchPosition, m_aimTarget));
        m_aimTarget
            = AimSupport::FollowPointer(m_aimTarget, cursor, m_touchAimSnapThreshold, m_touchAimLerpSensitivity);
    }
    m_aimLineTarget
        = AimSupport::FollowAimLine(m_aimLineTarget, m_aimTarget, m_aimLineLerpSpeed, Time::UnscaledDeltaTime());
    if (m_mivoEffects) {
        m_mivoEffects->UpdateTarget(m_aimLineTarget);
    }
    // A quick tap shows only the marker, with no path, highlights or turning. The release traces
    // its own path, so the shot does not depend on this part having run.
    if (t < m_quickTapThreshold) {
        return;
    }
    const Vec2 direction = AimDirection();
    const Segments path = BuildSegments(position, direction);
    m_numSegments = static_cast<int>(path.size());
    if (m_mivoEffects && !path.empty()) {
        m_mivoEffects->UpdateTrajectory(path);
        m_mivoEffects->UpdateTarget(path.back().End);
    }
    if (!path.empty()) {
        // Rotating the sprite to face left would leave it upside down, so it is also flipped
        // vertically whenever the path starts leftward.
        m_bird->GetRigidbody2D()->SetRotation(AngleOf(path.front().Direction));
        m_bird->GetBirdAnimator()->GetSpriteRenderer()->SetFlipY(path.front().Direction.x < 0.0f);
    }
    CollectBlocks(path);
    m_highlights.Update(m_blocksInPath, m_highlightEffect);
}

void SoundwaveShock::ReleaseFromAim()
{
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Mivo/Ability", GetGameObject());
    if (m_numSegments > 1) {
        AudioWrapper::Instance()->PostEvent("SFX/Characters/Mivo/AbilityRedirect");
    }
    m_currentState = State::Damage;
    if (ChangesTime()) {
        Time::SetTimeScale(0.0f);
    }
    GameEvents::GamePlay::LaserAimingEnded.Raise();
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
    m_bird->SetReticleAiming(false);
    UnregisterTouch();
    m_highlights.Stop();
    m_damageTimer = 0.0f;
    m_damageApplied = false;
    m_projectileTimeout = 0.0f;
    // The path is traced anew, as the one from the last aiming frame may be out of date or, after
    // a quick tap, absent. This must precede ShootProjectile, which is given the result.
    CollectForDamage();
    if (m_mivoEffects) {
        m_mivoEffects->HideTrajectory();
        m_mivoEffects->ShootProjectile(m_damageSegments);
    }
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
}

void SoundwaveShock::CollectForDamage()
{
    m_damageSegments = BuildSegments(m_bird->GetRigidbody2D()->Position(), AimDirection());
    CollectBlocks(m_damageSegments);
}

void SoundwaveShock::UpdateDamage()
{
    m_projectileTimeout += Time::UnscaledDeltaTime();
    // The timeout lets the damage go ahead when the projectile takes too long; without effects
    // there is nothing to wait for.
    if (m_mivoEffects && m_mivoEffects->IsProjectileActive() && m_projectileTimeout < m_maxProjectileTime) {
        return;
    }
    if (!m_damageApplied) {
        if (m_endChargedElement != BeamChargeElement::None && !m_damageSegments.empty()) {
            TriggerChargedBurst(m_damageSegments.back().End);
            // The burst can change which blocks stand in the way, so path and blocks are collected
            // again before the strike.
            CollectForDamage();
        }
        for (const Ref<BlockObject>& block : m_blocksInPath) {
            if (block) {
                block->OnHit(block->MaxStrength());
            }
        }
        m_damageTimer = 0.0f;
        m_damageApplied = true;
    }
    m_damageTimer += Time::UnscaledDeltaTime();
    // The frame that deals the damage counts too: with frames of 0.04 s the timer reaches 0.16 and
    // time resumes on the fourth.
    if (m_damageTimer >= DamageToResumeSeconds) {
        if (ChangesTime()) {
            Time::SetTimeScale(1.0f);
            m_model->SuppressPausing(false);
        }
        EndAbility();
    }
}

void SoundwaveShock::TriggerChargedBurst(Vec2 point)
{
    ExplosiveSpawner::TriggerChargedBurst(
        *m_model, m_endChargedElement, point, m_iceFreezeRadius, m_fireBlast, m_gravityBurst);
}

// Shared by the normal finish and Clear. It does not touch the time scale, so both callers restore
// that first.
void SoundwaveShock::EndAbility()
{
    m_endChargedElement = BeamChargeElement::None;
    m_bird->GetRigidbody2D()->SetGravityScale(1.0f);
    m_bird->SetSpecialtyInAction(false);
    m_bird->SetAutoOrient(true);
    m_currentState = State::Inactive;
    m_bird->SetBirdRemoveTimeToDefault();
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteFlying);
    StopBeamCharge();
    if (m_mivoEffects) {
        m_mivoEffects->Stop();
    }
}

void SoundwaveShock::UnregisterTouch()
{
    // The result of Find is checked, so unregistering also works during teardown when no manager
    // is left.
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
    }
}

void SoundwaveShock::Clear()
{
    SpecialtyBase::Clear();
    Time::SetTimeScale(1.0f);
    // The end events are raised only from Aim, because ReleaseFromAim has already raised them by
    // the time the state is Damage.
    if (m_currentState == State::Aim && ChangesTime()) {
        GameEvents::GamePlay::LaserAimingEnded.Raise();
        GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
    }
    if (m_currentState != State::Inactive) {
        if (m_isControllerAiming && m_controllerAiming) {
            m_controllerAiming->FirePressed.RemoveAll(this);
            m_controllerAiming->EndAiming();
        }
        UnregisterTouch();
        m_highlights.Stop();
        EndAbility();
    }
}

void SoundwaveShock::OnDestroy()
{
    StopBeamCharge();
    Destroy(std::exchange(m_laserTrail, nullptr));
    UnregisterTouch();
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->EndAiming();
    }
    // An idle bird must not reset the time scale, which another may be holding down. m_bird is
    // tested before ChangesTime, which dereferences it.
    if (m_currentState != State::Inactive && m_bird && ChangesTime()) {
        Time::SetTimeScale(1.0f);
        if (m_model) {
            m_model->SuppressPausing(false);
            GameEvents::GamePlay::LaserAimingEnded.Raise();
            GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
        }
    }
}

void SoundwaveShock::StartBeamCharge(BeamChargeElement element)
{
    // A charge is refused once aiming has begun, since the element was already read at the press.
    if (SpecialtyAvailable() && m_currentState == State::Inactive && m_bird) {
        ApplyBeamCharge(element, m_iceBeamChargeEffect, m_fireBeamChargeEffect, m_gravityBeamChargeEffect, *m_bird);
    }
}

} // namespace tarnwick
