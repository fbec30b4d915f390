/*
 * Runs a cannon that loads, waits and fires by itself for as long as its routine lives. Start
 * calls Initialize, which hides the sprites, cancels old tweens and routines and begins
 * FiringRoutine if a level is running. That routine animates the loaded sprite, waits for a target
 * if the shooting range is in use, and calls ShootPlunger. The shot becomes a block of the level,
 * and WhizzWhileInTheAir ends its sound.
 */
#include "world/harpoons/AutoHarpoon.h"

#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "world/harpoons/Harpoon.h"

namespace tarnwick {

REGISTER_COMPONENT(AutoHarpoon);

namespace {

constexpr std::string_view FlySound = "SFX/Gameplay/PlungerCannon/Fly";

Ref<GameModelTarnwick> RunningModel()
{
    // Gives null without a controller as well as without a running level, so callers need a single
    // check.
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

/// How often a loaded cannon that waits for a target looks again.
constexpr float RangeCheckInterval = 0.1f;

void Show(Ref<SceneObject> part, bool shown)
{
    if (part) {
        part->GetGameObject()->SetActive(shown);
    }
}

} // namespace

void AutoHarpoon::Describe(Fields& fields)
{
    fields.Add("PlungerTemplate", PlungerTemplate);
    fields.Add("IceTemplate", IceTemplate);
    fields.Add("m_PlungerReload", m_PlungerReload);
    fields.Add("m_PlungerSprite", m_PlungerSprite);
    fields.Add("m_ShotVelocity", m_ShotVelocity);
    fields.Add("m_ReloadTime", m_ReloadTime);
    fields.Add("m_PlungerLifetime", m_PlungerLifetime);
    fields.Add("m_useShootingRange", m_useShootingRange);
    fields.Add("m_currentlyInRange", m_currentlyInRange);
    fields.Add("m_isIceCannon", m_isIceCannon);
    fields.Method("UseShootingRange", this, &AutoHarpoon::UseShootingRange);
    fields.Method("SetInRange", this, &AutoHarpoon::SetInRange);
    fields.Method("IsIceCannon", this, &AutoHarpoon::IsIceCannon);
}

void AutoHarpoon::Start()
{
    m_Harpoon = GetComponent<BlockObject>();
    Initialize(true);
}

void AutoHarpoon::Initialize(bool firstInitialization)
{
    Show(m_PlungerReload, false);
    Show(m_PlungerSprite, false);
    // The resting pose is read once. A later call could find the sprite halfway through a tween
    // and would take that for its resting place.
    if (firstInitialization && m_PlungerSprite) {
        m_TargetPosition = m_PlungerSprite->GetTransform()->LocalPosition();
        m_TargetScale = m_PlungerSprite->GetTransform()->LocalScale();
    }
    StopAllTweens();
    // The old cycle has to end before a new one starts, or two of them would fire from the same
    // cannon.
    StopAllRoutines();
    if (RunningModel()) {
        StartRoutine(FiringRoutine());
    }
}

int AutoHarpoon::AddTween(const Tween& tween)
{
    m_Tweens.push_back(tween.Id());
    return tween.Id();
}

void AutoHarpoon::StopAllTweens()
{
    for (const int id : m_Tweens) {
        Tweens::Find(id).Cancel();
    }
    m_Tweens.clear();
}

Routine AutoHarpoon::FiringRoutine()
{
    // With a reload time of 5, growing is 3.75 and settling 1.25. The move runs from 0 to 3.75
    // seconds and the scaling from 1.25 to 5, so they overlap and the shot is ready exactly when
    // the reload time is over.
    const float growing = 0.75f * m_ReloadTime;
    const float settling = m_ReloadTime - growing;
    while (true) {
        if (m_PlungerSprite) {
            const Ref<Transform> loaded = m_PlungerSprite->GetTransform();
            // Loading starts from the place and scale of the reload sprite, if there is one, and
            // the tweens bring it to the resting pose.
            if (m_PlungerReload) {
                loaded->SetPosition(m_PlungerReload->GetTransform()->Position());
                loaded->SetLocalScale(m_PlungerReload->GetTransform()->LocalScale());
            }
            m_PlungerSprite->GetGameObject()->SetActive(true);
            AddTween(Tweens::MoveLocal(loaded, m_TargetPosition, growing).SetEase(Ease::InBounce));
        }
        co_await Seconds(settling);
        if (m_PlungerSprite) {
            AddTween(Tweens::Scale(m_PlungerSprite->GetTransform(), m_TargetScale, growing).SetEase(Ease::InCubic));
        }
        co_await Seconds(growing);
        // The range is asked after loading, so a loaded cannon fires at most about one check
        // interval after its target comes into range.
        while (m_useShootingRange && !m_currentlyInRange) {
            co_await Seconds(RangeCheckInterval);
        }
        ShootPlunger();
    }
}

// Hides the loaded sprite even if no shot can be made, and then returns an empty reference.
// FiringRoutine ignores the result and shows the sprite again in its next round.
Ref<BlockObject> AutoHarpoon::ShootPlunger()
{
    Show(m_PlungerSprite, false);
    const Ref<GameModelTarnwick> model = RunningModel();
    const std::string& id = m_isIceCannon ? IceTemplate : PlungerTemplate;
    const Ref<GameObject> object = model ? BlockFactory::Instance()->CreateDynamicObject(id) : nullptr;
    if (!object) {
        return {};
    }
    const Ref<Transform> cannon = GetTransform();
    const Vec3 muzzle = m_PlungerSprite ? m_PlungerSprite->GetTransform()->LocalPosition() : Vec3();
    // The muzzle is an offset in the cannon's own frame, so it turns with the cannon: (1, 0) on a
    // cannon at 90 degrees puts the shot 1 above it.
    object->GetTransform()->SetPosition(cannon->Position() + Vec3(Rotated(Vec2(muzzle), cannon->Angle()), muzzle.z));
    object->GetTransform()->SetAngle(cannon->Angle());
    object->GetTransform()->SetLocalScale(cannon->LocalScale());
    object->SetActive(true);
    const Ref<BlockObject> shot = object->GetComponent<BlockObject>();
    model->LevelManager().AddBlock(shot);
    if (const Ref<Plunger> plunger = object->GetComponent<Plunger>()) {
        // Marks the plunger so that its IsTarget refuses whatever it touches, and it does not
        // stick.
        plunger->IsAutoHarpoonPlunger();
    }
    if (m_Harpoon && m_Harpoon->BlockCollider() && shot->BlockCollider()) {
        // The shot starts at the cannon, where the two colliders can overlap and would push each
        // other apart.
        Physics2D::IgnoreCollision(shot->BlockCollider(), m_Harpoon->BlockCollider());
    }
    shot->StartGradualSelfDestroying(m_PlungerLifetime);
    shot->SetDamageScore(0);
    shot->SetDestroyedScore(0);
    shot->SetUnearned(m_firesForBoss);
    if (const Ref<Rigidbody2D> body = shot->Body()) {
        // An impulse of mass times velocity gives the same speed to any shot: a mass of 2 at 40
        // takes an impulse of 80 and leaves at 40.
        body->AddForce(
            body->Mass() * m_ShotVelocity * Rotated(Vec2(1.0f, 0.0f), cannon->Angle()), ForceMode2D::Impulse);
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PlungerCannon/Activate", GetGameObject());
    AudioWrapper::Instance()->PostEvent(FlySound, GetGameObject());
    AudioWrapper::Instance()->PostEvent("SFX/Characters/ZeppelinBoss/Laugh", GetGameObject());
    StartRoutine(WhizzWhileInTheAir(shot));
    return shot;
}

Routine AutoHarpoon::WhizzWhileInTheAir(Ref<BlockObject> shot)
{
    // The shot never sticks, so nothing else ends the loop, which would whizz on after the level.
    const auto touched = std::make_shared<bool>(false);
    // The flag is shared because Initialize can stop this routine while the resolver is still on
    // the shot. A reference to a local would then dangle.
    shot->AddCollisionResolver(this, [touched](const Collision2D&) {
        *touched = true;
        return false;
    });
    Wait landed = Until([shot, touched] { return *touched || !shot || !shot->IsAlive(); });
    co_await landed;
    // The wait also ends when the shot is gone, and then there is no resolver left to remove.
    if (shot) {
        shot->RemoveCollisionResolvers(this);
    }
    AudioWrapper::Instance()->StopEvent(FlySound, GetGameObject());
}

} // namespace tarnwick
