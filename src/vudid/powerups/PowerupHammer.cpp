/*
 * Runs an aim-and-strike sequence that takes the controls away from the slingshot. Activate starts
 * aiming and a routine that brings in the target; touches or the stick then move the aim point,
 * and Update lets the drawn reticle trail after it while nearby blocks glow. Fire ends the aiming,
 * shows the mallet and starts a delayed strike that detonates the blast. The m_isAiming flag ties
 * these together: it allows a single shot and makes sure that StopAiming gives slingshot input
 * back once. After the strike m_hasStruck makes OnPhysicsStep return true.
 */
#include "vudid/powerups/PowerupHammer.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/AimingHintPopups.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"

namespace tarnwick {
namespace {

constexpr Blast HammerBlast{.radius = 10.0f, .force = 10000.0f, .damageRadius = 6.0f, .damage = 2500.0f};
constexpr float StrikeDelay = 0.38f;
constexpr float StrikeShake = 0.1f;
// Smaller than the damageRadius of 6 above, so the glow marks the inner part of that area and not
// its whole extent.
constexpr float BlockHighlightingRadius = 4.5f;

constexpr float ReticleLerpSpeed = 8.0f;
constexpr float ReticleRotationSpeed = 25.0f;
constexpr int ReticleSortingOrder = 100;
constexpr float ReticleSpawnDelay = 0.25f;
constexpr float ReticleSpawnAnimExtraDelay = 0.2f;
constexpr float ReticleSpawnAnimScaleUpTime = 0.2f;
constexpr float ReticleSpawnAnimScaleDownTime = 0.1f;
constexpr float ReticleSpawnAnimPeakScale = 1.3f;

constexpr std::string_view TargetTemplateName = "Content/core/GeneratedTemplates/Extras/HammerPowerupTarget";
constexpr std::string_view HighlightTemplateName = "Content/core/GeneratedTemplates/Particles/hammerPowerupHighlight";

// The block is looked up through the collider's parents, so a collider on a child object counts
// too. Triggers, blocks without a dynamic body and blocks with no visible sprite are left out.
bool CanGlow(const Collider2D& collider)
{
    const Ref<BlockObject> block = collider.GetComponentInParent<BlockObject>();
    if (collider.IsTrigger() || !block || !block->Body() || !block->Body()->IsDynamic()) {
        return false;
    }
    const Ref<SpriteRenderer> renderer = block->GetSpriteRenderer();
    return renderer && renderer->Enabled() && renderer->GetSprite();
}

} // namespace

REGISTER_COMPONENT(PowerupHammer);

std::string_view PowerupHammer::GetHighlightTemplateName()
{
    return HighlightTemplateName;
}

float PowerupHammer::GetBlockHighlightingRadius()
{
    return BlockHighlightingRadius;
}

float PowerupHammer::GetExplosionDamageRadius()
{
    return HammerBlast.damageRadius;
}

void PowerupHammer::Initialize(Ref<BlockDefinition> definition)
{
    // Without a definition the hammer still works, with an empty explosion particle.
    m_explosionParticle = definition ? definition->FindParticle("explosionBuff") : nullptr;
    m_highlights.SetTemplate(FindTemplate(HighlightTemplateName));
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/HammerActivate", GetGameObject());
}

void PowerupHammer::Activate(GameModelTarnwick& model)
{
    m_model = &model;
    m_isAiming = true;
    SlingshotInputManager::Instance()->SetInputEnabled(false);
    CameraManager::Instance()->ZoomAllOut();
    GameEvents::GamePlay::HammerAimingBegan.Raise();
    // Both positions are set before the routine starts, because SpawnTarget places the target at
    // the aim point and Update draws it at m_reticlePos. Starting them equal keeps the reticle
    // from sliding in from elsewhere.
    m_currentAimPos = GetRandomLevelGoalPosition();
    m_reticlePos = m_currentAimPos;
    StartRoutine(BringInTarget());

    m_input = GetGameObject()->AddComponent<AimInput>();
    m_input->Touched.Add(this, &PowerupHammer::OnTouched);
    m_input->FirePressed.Add(this, &PowerupHammer::OnControllerFire);
    m_input->Begin();
}

Vec2 PowerupHammer::GetRandomLevelGoalPosition() const
{
    const std::optional<Vec2> goal = AimInput::RandomGoalPosition(*m_model);
    // A goal outside the widest camera view could not be seen, so the aim then starts at the
    // centre of the view, as it does when there is no goal at all.
    return goal && CameraManager::Instance()->MaxZoomBounds().Contains(*goal) ? *goal : AimInput::ViewCenter();
}

// The target appears after 0.25 s, and 0.2 s later it shrinks to nothing, swells to 1.3 times its
// size within 0.2 s and settles at 1 within another 0.1 s, about 0.75 s in all.
Routine PowerupHammer::BringInTarget()
{
    co_await RealSeconds(ReticleSpawnDelay);
    SpawnTarget();
    co_await RealSeconds(ReticleSpawnAnimExtraDelay);
    // The player may have fired during the wait; the pop must not then shrink a target that is
    // already showing the mallet.
    if (!m_targetInstance || !m_isAiming) {
        co_return;
    }
    m_targetInstance->GetTransform()->SetLocalScale(0.0f);
    TweenSequence(this, true)
        .Append(Tweens::Scale(m_targetInstance, ReticleSpawnAnimPeakScale, ReticleSpawnAnimScaleUpTime)
                    .SetEase(Ease::OutQuad)
                    .Unscaled())
        .Append(Tweens::Scale(m_targetInstance, 1.0f, ReticleSpawnAnimScaleDownTime).SetEase(Ease::InQuad).Unscaled());
}

// Called by both BringInTarget and Fire, and the first call wins. If the player fires within the
// first 0.25 s, Fire creates the target itself, and as aiming is over by then the hint popup stays
// away.
void PowerupHammer::SpawnTarget()
{
    const Ref<GameObject> target = FindTemplate(TargetTemplateName);
    if (m_targetInstance || !target) {
        return;
    }
    if (m_isAiming) {
        PopupHost::Show<HammerPowerupPopup>();
    }
    m_targetInstance = Instantiate(target, Pose(m_currentAimPos), PowerupContainer()->GetTransform());
    const Ref<Transform> root = m_targetInstance->GetTransform();
    // The nested holder is preferred, with the whole view as fallback. Neither need exist, hence
    // the null checks here and in Update.
    m_reticleSprite = root->Find("View/SpriteHolder") ? root->Find("View/SpriteHolder") : root->Find("View");
    if (const auto renderer = m_reticleSprite ? m_reticleSprite->GetComponent<SpriteRenderer>() : nullptr) {
        renderer->SetSortingLayerName("WorldUI");
        renderer->SetSortingOrder(ReticleSortingOrder);
    }
}

void PowerupHammer::OnTouched(AimInput::Stroke stroke, Vec2 point)
{
    if (stroke == AimInput::Stroke::Ended) {
        // The reticle lags behind the finger, so on release the aim snaps back to where the
        // reticle is drawn. The hammer lands where the player sees it, not at the last touch
        // point.
        m_currentAimPos = m_reticlePos;
        Fire();
    } else {
        m_currentAimPos = point;
    }
}

void PowerupHammer::OnControllerFire()
{
    // A frame later, so that the slingshot does not get the same press.
    m_input->End();
    // Fire checks m_isAiming again, so nothing strikes if the power-up was disabled in between.
    RoutineRunner::DoNextFrame(this, [this] { Fire(); });
}

void PowerupHammer::Update()
{
    // Until the target exists the aim can change by touch, but the reticle, the glow and the stick
    // wait.
    if (!m_targetInstance) {
        return;
    }
    if (const Vec2 step = m_input->StickStep(); step != Vec2()) {
        m_currentAimPos = AimInput::KeepInView(m_currentAimPos + step);
    }
    const float seconds = Time::UnscaledDeltaTime();
    // The exponential makes the pace independent of the frame rate. A frame of 1/60 s closes about
    // 12.5% of the gap and one of 1/30 s about 23.4%, the same as two short ones.
    m_reticlePos = Lerp(m_reticlePos, m_currentAimPos, 1.0f - std::exp(-ReticleLerpSpeed * seconds));
    m_targetInstance->GetTransform()->SetPosition(m_reticlePos);
    if (m_reticleSprite) {
        m_reticleSprite->Rotate(ReticleRotationSpeed * seconds);
    }
    // After firing the reticle still closes in on the aim point until the target is destroyed, but
    // without glow or events.
    if (m_isAiming) {
        UpdateHighlights();
        GameEvents::GamePlay::HammerAimingUpdated.Raise(m_currentAimPos);
    }
}

void PowerupHammer::UpdateHighlights()
{
    std::vector<Ref<Collider2D>> near = Physics2D::OverlapCircleAll(m_currentAimPos, BlockHighlightingRadius);
    std::erase_if(near, [](const Ref<Collider2D>& collider) { return !CanGlow(*collider); });
    m_highlights.Show(near);
}

// The flag is cleared as it is read, so a Disable after Fire does nothing here. It also protects
// m_input, which is empty until Activate has run.
void PowerupHammer::StopAiming()
{
    if (!std::exchange(m_isAiming, false)) {
        return;
    }
    m_input->End();
    m_highlights.Stop();
    if (const Ref<SlingshotInputManager> slingInput = SlingshotInputManager::Find()) {
        slingInput->SetInputEnabled(true);
    }
    GameEvents::GamePlay::HammerAimingEnded.Raise();
}

void PowerupHammer::Fire()
{
    if (!m_isAiming) {
        return;
    }
    // Aiming ends before SpawnTarget is called, which keeps the popup away, and before the strike
    // begins, which makes a second Fire return early.
    StopAiming();
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/HammerLaunch", GetGameObject());
    CameraManager::Instance()->SwitchState(CameraAnimator::State::ShowSlingshot);
    SpawnTarget();
    if (const auto mallet = m_targetInstance ? m_targetInstance->GetTransform()->Find("HammerSprite") : nullptr) {
        mallet->GetGameObject()->SetActive(true);
    }
    // The position is passed by value, so the strike keeps the point chosen now.
    StartRoutine(Strike(m_currentAimPos));
}

Routine PowerupHammer::Strike(Vec2 position)
{
    co_await RealSeconds(StrikeDelay);
    DetonateAt(position);
    Destroy(m_targetInstance);
    m_hasStruck = true;
}

void PowerupHammer::DetonateAt(Vec2 position)
{
    AbilityTools::ShakeCamera(StrikeShake);
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_explosionParticle, position);
    HammerBlast.ApplyToLevel(*m_model, position);
    GameEvents::GamePlay::HammerDetonated.Raise(position);
}

void PowerupHammer::Disable(GameModelTarnwick&)
{
    // The routines go first, so that a strike still waiting out its delay cannot detonate after
    // the power-up has been disabled.
    StopAllRoutines();
    StopAiming();
    Destroy(m_targetInstance);
}

void PowerupHammer::OnDestroy()
{
    m_highlights.Stop();
    Destroy(m_targetInstance);
}

} // namespace tarnwick
