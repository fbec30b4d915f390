/*
 * Tints a shaft of light, charges the birds that fly through it, and lets a thrown variant go off
 * and widen its own collider. The beam type picks one table row with colour, sound and element, so
 * the tint and the charge agree. On contact the element is handed to the charge-taking abilities
 * found on the bird. The thrown variant inherits that contact handling: its fuse runs down in
 * physics steps, a tween then grows the circle, and the end of the tween starts the block's slow
 * self-destruction.
 */
#include "abilities/beams/LightBeam.h"
#include "abilities/dash/PinkFlash.h"
#include "abilities/scream/SoundwaveShock.h"
#include "abilities/teledash/Teledash.h"

#include "abilities/drills/DrillBase.h"
#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

struct BeamKind {
    Color color;
    BeamChargeElement element;
    std::string_view sound;
};

const BeamKind& KindOf(LightBeam::LightBeamType type)
{
    static constexpr std::array<BeamKind, 3> Kinds{{
        {LightBeam::RedBeam, BeamChargeElement::Fire, "SFX/Gameplay/CrystalLightBeam/Fire"},
        {LightBeam::BlueBeam, BeamChargeElement::Ice, "SFX/Gameplay/CrystalLightBeam/Ice"},
        {LightBeam::PurpleBeam, BeamChargeElement::Gravity, "SFX/Gameplay/CrystalLightBeam/Gravity"},
    }};
    // A level may store a beam type that is none of the three: it sounds like the purple beam and charges nothing.
    static constexpr BeamKind Unknown{
        LightBeam::PurpleBeam, BeamChargeElement::None, "SFX/Gameplay/CrystalLightBeam/Gravity"};
    // The type is used as an index, so the rows must keep the enum's order: Blue is 1 and gives
    // the ice row. The unsigned cast turns a negative value into a huge index, which ends at
    // `Unknown` just as 3 does.
    const auto index = static_cast<std::size_t>(type);
    return index < Kinds.size() ? Kinds[index] : Unknown;
}

} // namespace

REGISTER_COMPONENT(LightBeam);
REGISTER_COMPONENT(LightBomb);

Color LightBeam::GetBeamColor(LightBeamType type)
{
    return KindOf(type).color;
}

void LightBeam::Describe(Fields& fields)
{
    fields.Add("beamType", m_beamType);
}

void LightBeam::Start()
{
    const Ref<Transform> holder = GetTransform()->Find("View/SpriteHolder");
    if (const Ref<SpriteRenderer> renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr) {
        renderer->SetColor(BeamColor());
    }
}

void LightBeam::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<Bird> bird = other ? other->GetComponent<Bird>() : nullptr;
    // A bird that is neither flying nor using its ability gets no sound and no charge.
    if (!bird || !(bird->IsFlying() || bird->SpecialtyInAction())) {
        return;
    }
    Log::Info("Bird touched the beam: {}", EnumName(bird->GetBirdType()));
    AudioWrapper::Instance()->PostEvent(KindOf(m_beamType).sound, GetGameObject());
    const BeamChargeElement element = KindOf(m_beamType).element;
    if (element == BeamChargeElement::None) {
        return;
    }
    // Every ability of the bird that takes a charge gets it, dash first, then the drills, the scream and the teleport.
    if (const Ref<PinkFlash> dash = bird->GetComponent<PinkFlash>()) {
        dash->StartBeamCharge(element);
    }
    // Unlike the other abilities, drills are fetched as a list, so a bird with several has each
    // one charged.
    for (const Ref<DrillBase>& drill : bird->GetComponents<DrillBase>()) {
        drill->StartBeamCharge(element);
    }
    if (const Ref<SoundwaveShock> scream = bird->GetComponent<SoundwaveShock>()) {
        scream->StartBeamCharge(element);
    }
    if (const Ref<Teledash> teledash = bird->GetComponent<Teledash>()) {
        teledash->StartBeamCharge(element);
    }
}

void LightBomb::Describe(Fields& fields)
{
    LightBeam::Describe(fields);
    fields.Add("m_MaxRadius", m_maxRadius);
    fields.Add("m_ExplosionTime", m_explosionTime);
    fields.Add("m_LingerTime", m_lingerTime);
    fields.Add("m_EffectTemplate", m_effectTemplate);
    fields.Add("m_PlayAudio", m_playAudio);
    fields.Add("m_AudioEvent", m_audioEvent);
}

void LightBomb::SetFuse(float seconds)
{
    // The growth later starts from the radius the collider has now, so set its size before arming.
    // A fuse of 0 or less leaves the bomb unarmed.
    m_startRadius = GetComponent<CircleCollider2D>()->Radius();
    m_timer = seconds;
}

void LightBomb::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (m_timer <= 0.0f) {
        return;
    }
    m_timer -= dt;
    // With a fuse of 0.05 and steps of 0.02 the third step takes the timer below 0 and sets the
    // bomb off. The timer then stays there, so the check at the top ends every later step until a
    // new fuse is set.
    if (m_timer <= 0.0f) {
        Explode();
    }
}

void LightBomb::Explode()
{
    const BlockObject& block = *GetComponent<BlockObject>();
    // The bomb is held in place and only its sprite is hidden: the object must live on, as its
    // collider becomes the spreading light.
    block.Body()->SetBodyType(RigidbodyType2D::Static);
    block.GetSpriteRenderer()->SetEnabled(false);
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_effectTemplate, block.Position());
    Tweens::Value(this, m_startRadius, m_maxRadius, m_explosionTime, [this](float radius) { GrowTrigger(radius); })
        .SetEase(Ease::OutCubic)
        .OnComplete(this, &LightBomb::StartLinger);
}

void LightBomb::GrowTrigger(float radius)
{
    GetComponent<CircleCollider2D>()->SetRadius(radius);
}

void LightBomb::StartLinger()
{
    // Runs once the circle has its full radius, so the linger time does not include the growth.
    GetComponent<BlockObject>()->StartGradualSelfDestroying(m_lingerTime);
    if (m_playAudio) {
        AudioWrapper::Instance()->PostEvent(m_audioEvent, GetGameObject());
    }
}

} // namespace tarnwick
