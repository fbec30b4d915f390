/*
 * Runs one portal from opening to closing. Initialize tints the swirl, hides the portal by scaling
 * it to zero and schedules the pop that brings it in. After that, Update only turns the swirl,
 * until a bird enters the trigger or PortalSelectedRandomly is called. Both ways end in
 * PortalSelected, which passes m_levelIndex to the static BossPortalClamityMechanic and closes
 * this portal at once. ClosePortal needs the block object that Start fetches, and does nothing
 * without it.
 */
#include "bosses/classic/BossPortalClamityPortal.h"

#include "abilities/ISpecialty.h"
#include "abilities/summons/ZurirIdidiSardine.h"
#include "audio/AudioWrapper.h"
#include "bosses/classic/BossPortalClamityMechanic.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <cmath>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityPortal);

namespace {

constexpr std::string_view OpenSound = "SFX/Gameplay/PortalClam/Open";
constexpr std::string_view ExitSound = "SFX/Gameplay/PortalClam/Exit";
/// Opening: a quick overshoot, then it settles; seconds and scale.
constexpr float PopSeconds = 0.08f;
constexpr float SettleSeconds = 0.1f;
constexpr float PopScale = 1.6f;
constexpr float PopTurn = 20.0f;
/// Closing: a small pop, then it shrinks away.
constexpr float CloseBulgeSeconds = 0.1f;
constexpr float CloseShrinkSeconds = 0.15f;
constexpr float CloseBulgeScale = 1.2f;
constexpr float CloseTurn = 25.0f;
constexpr float CloseTurnBackSeconds = 0.1f;

constexpr Color FromBytes(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Brings an angle into the range from 0 up to 360. std::fmod keeps the sign of its input, so a
// negative remainder gets a full turn added: -30 stays -30 after the fmod and comes out as 330.
float Wrap360(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

void BossPortalClamityPortal::Describe(Fields& fields)
{
    fields.Add("m_levelIndex", m_levelIndex);
    fields.Add("m_portalSprite", m_portalSprite);
    fields.Add("m_swirlSpeed", m_swirlSpeed);
}

Color BossPortalClamityPortal::Tint(PortalClamityPortalColor color)
{
    switch (color) {
    case PortalClamityPortalColor::Purple:
        return FromBytes(255, 95, 0);
    case PortalClamityPortalColor::Green:
        return FromBytes(0, 196, 0);
    case PortalClamityPortalColor::Cyan:
        return FromBytes(0, 224, 197);
    case PortalClamityPortalColor::Blue:
        return FromBytes(0, 120, 255);
    case PortalClamityPortalColor::Red:
        return FromBytes(218, 33, 3);
    case PortalClamityPortalColor::Yellow:
        return FromBytes(255, 213, 0);
    }
    return Color::White();
}

void BossPortalClamityPortal::Start()
{
    m_blockObj = GetComponent<BlockObject>();
}

void BossPortalClamityPortal::OnDestroy()
{
    // The reset is static and not tied to m_levelIndex, so it runs for each portal that is
    // destroyed.
    BossPortalClamityMechanic::LevelReset();
}

void BossPortalClamityPortal::Update()
{
    if (m_portalSprite) {
        m_portalSprite->GetTransform()->Rotate(m_swirlSpeed * Time::DeltaTime());
    }
}

void BossPortalClamityPortal::AssignPortalColor(PortalClamityPortalColor portalColor)
{
    if (m_portalSprite) {
        m_portalSprite->SetColor(Tint(portalColor));
    }
}

void BossPortalClamityPortal::Initialize(int levelIndex, PortalClamityPortalColor portalColor, float spawnDelay)
{
    AssignPortalColor(portalColor);
    m_levelIndex = levelIndex;
    const Ref<GameObject> portal = GetGameObject();
    const Ref<Transform> transform = GetTransform();
    // The size has to be read before the next line zeroes it, because the pop scales to multiples
    // of it. Initialize therefore expects a portal that still has its full size.
    m_originalScale = transform->LocalScale();
    transform->SetLocalScale(Vec3(0.0f));
    const float restAngle = Wrap360(transform->LocalAngle());
    const float swing = Random::Range(-PopTurn, PopTurn);
    const Vec3 originalScale = m_originalScale;
    // Scale and turn share the same delay and duration, so the end of the turn stands for the end
    // of both, and one callback starts the settling. With a delay of 1 second the overshoot peaks
    // at 1.08 and the portal is at rest at 1.18.
    Tweens::Scale(portal, PopScale * originalScale, PopSeconds).SetDelay(spawnDelay).SetEase(Ease::OutCubic);
    Tweens::RotateLocal(portal, restAngle + swing, PopSeconds)
        .SetDelay(spawnDelay)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this, originalScale, restAngle] {
            const Ref<GameObject> settled = GetGameObject();
            Tweens::Scale(settled, originalScale, SettleSeconds).SetEase(Ease::InCubic);
            Tweens::RotateLocal(settled, restAngle, SettleSeconds).SetEase(Ease::InOutCubic);
            AudioWrapper::Instance()->PostEvent(OpenSound, settled);
        });
}

void BossPortalClamityPortal::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (m_portalSelected || !other) {
        return;
    }
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    // The Bird is looked up on the rigidbody's object when there is one, so a collider on a child
    // of the bird still counts.
    const Ref<Bird> bird = body ? body->GetComponent<Bird>() : other->GetGameObject()->GetComponent<Bird>();
    if (!bird) {
        return;
    }
    // Set before the bird is touched, so that a second bird or a second collider of this one is
    // turned away by the check at the top.
    m_portalSelected = true;
    bird->GetGameObject()->SetActive(false);
    if (const Ref<ISpecialty> ability = bird->Specialty()) {
        ability->SetSpecialtyAvailable(false);
    }
    // Counting down from infinity never reaches zero, so this timer can't run out.
    bird->SetBirdRemoveTimer(std::numeric_limits<float>::infinity());
    if (const Ref<ZurirIdidiSardine> sardine = bird->GetComponent<ZurirIdidiSardine>()) {
        sardine->PreventZurirIdidiAttack();
    }
    GameEvents::GamePlay::BirdCollided.Raise(bird);
    PortalSelected();
}

void BossPortalClamityPortal::ClosePortal(float delay)
{
    if (!m_blockObj) {
        return;
    }
    if (const Ref<Collider2D> collider = m_blockObj->BlockCollider()) {
        // Takes effect at once, whatever the delay; the delay holds back only the picture and the
        // exit sound.
        collider->SetEnabled(false);
    }
    m_portalOpen = false;
    if (!m_portalSprite) {
        return;
    }
    const Ref<GameObject> swirl = m_portalSprite->GetGameObject();
    const Ref<SpriteRenderer> renderer = m_portalSprite;
    // The bulge is an absolute scale of 1.2, not a multiple of m_originalScale as in the opening.
    // With a delay of 0.5 the bulge ends at 0.6 seconds, the shrinking at 0.75, and only then is
    // the renderer switched off.
    Tweens::Scale(swirl, Vec3(CloseBulgeScale), CloseBulgeSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [swirl, renderer] {
            Tweens::Scale(swirl, Vec3(0.0f), CloseShrinkSeconds)
                .SetEase(Ease::InCubic)
                .OnComplete(renderer, [renderer] { renderer->SetEnabled(false); });
        });
    Tweens::RotateLocal(swirl, Random::Range(-CloseTurn, CloseTurn), CloseBulgeSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [swirl] {
            Tweens::RotateLocal(swirl, 0.0f, CloseTurnBackSeconds).SetEase(Ease::InCubic);
            AudioWrapper::Instance()->PostEvent(ExitSound, swirl);
        });
}

void BossPortalClamityPortal::PortalSelected()
{
    BossPortalClamityMechanic::NextBossLevelSelected(m_levelIndex);
    ClosePortal(0.0f);
}

void BossPortalClamityPortal::PortalSelectedRandomly()
{
    // This path leaves m_portalSelected false; what keeps birds out afterwards is the collider
    // that ClosePortal disables.
    PortalSelected();
}

} // namespace tarnwick
