/*
 * Gives a pig two ends that exclude each other: DestroyPig, reached from collisions, blasts, the
 * eagle and the checks in Update, and CaptureClam, a routine started by touching a clam's trigger.
 * The flags m_pigDestroyed and m_isCapturingClam are never cleared, and whichever is set first
 * shuts out the other end, so OnMissileExplosion is raised once per pig. Start hooks up the
 * block's events and begins watching for the pig to come into view, which must happen before
 * leaving the view can end it.
 */
#include "bosses/classic/BossPortalClamityMissilePig.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityMissilePig);

namespace {

constexpr std::string_view PortalOpens = "Run/Portal/Exit";
constexpr std::string_view BubbleTrailAsset = "waterBubbleTrail";
constexpr std::string_view SmokeBuff = "smokeBuff";
/// Game seconds between two looks whether the pig has come into view.
constexpr float VisibilityInterval = 0.5f;

// Matches part of the id, so variants with a longer name count too. A null block matches nothing.
bool KindContains(const Ref<BlockObject>& block, std::string_view text)
{
    return block && block->BlockId().find(text) != std::string::npos;
}

// The block on the attached body comes first, so a collider on a child object still leads to its
// block. Without one, the collider's own object is tried.
Ref<BlockObject> BlockOf(const Ref<Collider2D>& collider)
{
    if (!collider) {
        return {};
    }
    const Ref<Rigidbody2D> body = collider->AttachedRigidbody();
    const Ref<BlockObject> block = body ? body->GetComponent<BlockObject>() : nullptr;
    return block ? block : collider->GetGameObject()->GetComponent<BlockObject>();
}

} // namespace

void BossPortalClamityMissilePig::Describe(Fields& fields)
{
    fields.Add("m_clamSprite", m_clamSprite);
    fields.Add("m_portalScaleTime", m_portalScaleTime);
    fields.Add("m_portalScale", m_portalScale);
}

bool BossPortalClamityMissilePig::IsOnScreen(Vec3 position, float padding)
{
    return Bird::IsOnScreen(Vec2(position), padding);
}

void BossPortalClamityMissilePig::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    if (m_blockObj) {
        m_blockObj->SetTakeDamage(false);
    }
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    m_levelManager = model ? model->GetLevelManager() : nullptr;
    // Without a block or a running level the watch never starts, so m_isVisible stays false and
    // the out-of-view check in Update stays idle.
    if (!m_blockObj || !m_levelManager) {
        return;
    }
    m_blockObj->OnExplosionForce.Add(this, &BossPortalClamityMissilePig::PigHitByExplosion);
    m_blockObj->OnEagleForce.Add(this, &BossPortalClamityMissilePig::OnZurirIdidiHit);
    StartRoutine(CheckVisibility());
}

void BossPortalClamityMissilePig::OnDestroy()
{
    // The listeners were added with this pig's address and must not outlast it on the block.
    if (m_blockObj) {
        m_blockObj->OnExplosionForce.RemoveAll(this);
        m_blockObj->OnEagleForce.RemoveAll(this);
    }
}

// A pig may begin outside the view, and without this wait Update could end it before it was ever
// seen. The flag records that the pig has been seen once; it is not cleared when the pig leaves
// the screen again.
Routine BossPortalClamityMissilePig::CheckVisibility()
{
    while (true) {
        co_await Seconds(VisibilityInterval);
        if (IsOnScreen(GetTransform()->Position(), 0.0f)) {
            m_isVisible = true;
            co_return;
        }
    }
}

void BossPortalClamityMissilePig::Update()
{
    if (m_pigDestroyed || !m_blockObj) {
        return;
    }
    // Being off screen is not enough, as the camera may merely be zoomed in. The pig must also be
    // outside the bounds of the widest zoom.
    if (GetGameObject()->ActiveInHierarchy() && m_isVisible && !IsOnScreen(GetTransform()->Position(), 0.0f)) {
        const Ref<CameraManager> camera = CameraManager::Find();
        if (camera && !camera->MaxZoomBounds().Contains(m_blockObj->Position())) {
            DestroyPig();
            return;
        }
    }
    // A frozen pig whose strength has run out ends here, whether or not it has been seen.
    if (m_blockObj->SplitType() == SpawnMode::Ice && m_blockObj->Strength() <= 0.0f) {
        DestroyPig();
    }
}

void BossPortalClamityMissilePig::OnCollisionEnter2D(const Collision2D&)
{
    DestroyPig();
}

void BossPortalClamityMissilePig::PigHitByExplosion(Vec2)
{
    DestroyPig();
}

void BossPortalClamityMissilePig::OnZurirIdidiHit(Vec2)
{
    DestroyPig();
}

void BossPortalClamityMissilePig::OnTriggerEnter2D(Ref<Collider2D> other)
{
    // A pig that is carrying off a clam, or is gone, takes no other.
    if (!m_blockObj || m_isCapturingClam || m_pigDestroyed) {
        return;
    }
    const Ref<BlockObject> block = BlockOf(other);
    if (KindContains(block, ClamName)) {
        // Must be set before the routine starts, which gives up at once without a clam.
        m_clamObj = block;
        StartRoutine(CaptureClam());
    } else if (KindContains(block, WaterName)) {
        StartBubbleTrail();
    }
}

void BossPortalClamityMissilePig::StartBubbleTrail()
{
    if (m_playBubbleTrail) {
        return;
    }
    // Set before the asset is looked up, so a failed lookup is not repeated at each touch of
    // water. It also limits the pig to one trail.
    m_playBubbleTrail = true;
    const Ref<GameObject> asset
        = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority(BubbleTrailAsset, true);
    if (!asset || !EffectFactory::Find()) {
        return;
    }
    m_bubbleTrail = EffectFactory::Instance()->GenerateParticleEffectNewInstance(asset, m_blockObj->Position());
    if (m_bubbleTrail) {
        m_bubbleTrail->GetTransform()->SetParent(GetTransform());
    }
}

// The trail is a child of the pig and would be switched off or shrunk with it, so it is released
// first. Clearing the reference turns a second call into a no-op.
void BossPortalClamityMissilePig::DetachBubbleTrail()
{
    if (!m_bubbleTrail) {
        return;
    }
    m_bubbleTrail->GetTransform()->SetParent(nullptr);
    for (const Ref<ParticleSystem>& particles : m_bubbleTrail->GetComponentsInChildren<ParticleSystem>()) {
        particles->Stop();
    }
    m_bubbleTrail = nullptr;
}

// Later calls do nothing, which matters because a blast and a collision can arrive together. A pig
// that is capturing a clam is also left alone, so that its routine can finish.
void BossPortalClamityMissilePig::DestroyPig()
{
    if (m_pigDestroyed || m_isCapturingClam || !m_blockObj) {
        return;
    }
    DetachBubbleTrail();
    m_pigDestroyed = true;
    GetGameObject()->SetActive(false);
    const Ref<BlockDefinition> definition = m_blockObj->JsonDef();
    // A pig with no strength left, such as one ended by the ice check, goes without smoke. Only
    // the first effect with the matching name is played.
    if (m_blockObj->Strength() > 0.0f && definition && EffectFactory::Find()) {
        for (const Ref<GameObject>& effect : definition->Particles()) {
            if (effect && effect->Name() == SmokeBuff) {
                EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
                    effect, m_blockObj->Position(), {.particleAmounts = definition->ParticleAmounts()});
                break;
            }
        }
    }
    GameEvents::GamePlay::OnMissileExplosion.Raise();
}

// Returns null if the factory yields no object or one without a block. Without a running level the
// block is still created and returned, but not added to a level.
Ref<BlockObject> BossPortalClamityMissilePig::CreateBlock(std::string_view definition, Vec2 position)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(definition);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return {};
    }
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    if (block->Body()) {
        block->Body()->SetRotation(0.0f);
    }
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().AddBlock(block);
    }
    return block;
}

Routine BossPortalClamityMissilePig::CaptureClam()
{
    if (!m_blockObj || !m_clamObj) {
        co_return;
    }
    // Set before the first wait, so that a collision while the wormhole grows cannot destroy the
    // pig.
    m_isCapturingClam = true;
    // Takes the pig out of the simulation, so it stays where the wormhole opens instead of falling
    // or drifting on.
    if (const Ref<Rigidbody2D> body = m_blockObj->Body()) {
        body->SetGravityScale(0.0f);
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    const Ref<BlockDefinition> definition = m_blockObj->JsonDef();
    const Ref<SpriteRenderer> renderer = m_blockObj->GetComponentInChildren<SpriteRenderer>();
    if (definition && !definition->DamageSprites().empty() && renderer) {
        renderer->SetSprite(definition->DamageSprites().front().smileSprite);
    }
    const Ref<BlockObject> wormhole = CreateBlock(WormholeName, m_blockObj->Position());
    const Ref<GameObject> wormholeObject = wormhole ? wormhole->GetGameObject() : nullptr;
    if (wormholeObject) {
        // Starts from nothing, so that the tween below makes it grow.
        wormholeObject->GetTransform()->SetLocalScale(Vec3(0.0f));
        AudioWrapper::Instance()->PostEvent(PortalOpens, wormholeObject);
    }
    co_await ScaleUpWormhole(wormholeObject, m_portalScaleTime, m_portalScale);
    // Checked again because either block may have gone during the wait.
    if (!m_clamObj || !m_blockObj) {
        // The clam went while the wormhole grew: the pig leaves without it, and is counted all the same.
        if (wormhole && m_levelManager) {
            m_levelManager->RemoveBlock(wormhole);
            wormholeObject->SetActive(false);
        }
        // Set directly, since DestroyPig refuses to act while a capture is under way.
        m_pigDestroyed = true;
        GetGameObject()->SetActive(false);
        GameEvents::GamePlay::OnMissileExplosion.Raise();
        co_return;
    }

    const Ref<GameObject> clam = m_clamObj->GetGameObject();
    // The real clam is replaced by m_clamSprite, which takes over its position and current
    // picture. The extra half turn about y mirrors it: a clam at 0 degrees is shown at 180.
    if (m_clamSprite) {
        const Ref<Transform> shown = m_clamSprite->GetTransform();
        shown->SetPosition(clam->GetTransform()->Position());
        const Vec3 turned = clam->GetTransform()->LocalEulerAngles();
        shown->SetLocalEulerAngles(Vec3(turned.x, turned.y + 180.0f, turned.z));
        const Ref<SpriteRenderer> clamRenderer = clam->GetComponentInChildren<SpriteRenderer>();
        const Ref<SpriteRenderer> shownRenderer = m_clamSprite->GetComponentInChildren<SpriteRenderer>();
        if (clamRenderer && shownRenderer) {
            shownRenderer->SetSprite(clamRenderer->GetSprite());
        }
        m_clamSprite->SetActive(true);
    }
    clam->SetActive(false);
    // The clam is switched off rather than destroyed, so it must stop counting as a goal.
    m_clamObj->SetIsLevelGoal(false);
    // Released before the shrinking starts, or the trail would shrink with the pig.
    DetachBubbleTrail();

    // Returns at once if there is no wormhole; the pig then disappears without shrinking, and its
    // end is still counted.
    co_await ScaleDownWormholeAndPig(wormholeObject, GetGameObject(), m_portalScaleTime);
    if (wormhole && m_levelManager) {
        m_levelManager->RemoveBlock(wormhole);
        wormholeObject->SetActive(false);
    }
    GetGameObject()->SetActive(false);
    if (m_clamSprite) {
        m_clamSprite->SetActive(true);
    }
    // On this path m_pigDestroyed stays false; m_isCapturingClam alone keeps DestroyPig from
    // counting the pig again.
    GameEvents::GamePlay::OnMissileExplosion.Raise();
}

// Growth starts slowly: with the default values, the scale halfway through, at 0.2 seconds, is an
// eighth of 0.66, about 0.08. The objects are passed by value because the routine still uses them
// after its waits.
Routine BossPortalClamityMissilePig::ScaleUpWormhole(Ref<GameObject> obj, float time, float scale)
{
    if (!obj || !m_clamObj || !m_blockObj) {
        co_return;
    }
    Tweens::Scale(obj, Vec3(scale), time).SetEase(Ease::InCubic);
    while (obj && Tweens::IsTweening(obj)) {
        co_await EndOfFrame();
    }
}

Routine BossPortalClamityMissilePig::ScaleDownWormholeAndPig(Ref<GameObject> wormhole, Ref<GameObject> pig, float time)
{
    if (!wormhole || !pig || !m_clamObj || !m_blockObj) {
        co_return;
    }
    Tweens::Scale(wormhole, Vec3(0.0f), time).SetEase(Ease::OutCubic);
    Tweens::Scale(pig, Vec3(0.0f), time).SetEase(Ease::OutCubic);
    // Waiting for the wormhole covers the pig too, since both tweens have the same length.
    while (wormhole && Tweens::IsTweening(wormhole)) {
        co_await EndOfFrame();
    }
}

} // namespace tarnwick
