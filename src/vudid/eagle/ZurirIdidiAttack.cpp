/*
 * Deals the space eagle's blast and runs the vortex of the golden egg, both timed by animation
 * clips. For the attack, a clip event passes through WormHole and merely sets a flag; the next
 * physics step picks a configuration by level theme and blasts the blocks once. Damage and impulse
 * therefore happen inside the model's step, not in the middle of an animation frame. The vortex is
 * independent of the attack and just reports the end of its clip to a callback.
 */
#include "vudid/eagle/ZurirIdidiAttack.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

constexpr std::string_view Sounds[] = {"SFX/Gameplay/BlackholeAppear", "Run/ZurirIdidi/Activate"};
// Matched against the full block name; these blocks get neither impulse nor damage.
constexpr std::string_view SparedBlocks[] = {"BOSS_1_Regulolette", "BOSS_2_Regulolette_1"};
constexpr std::string_view DefaultThemes = "default";
constexpr std::string_view VortexBlockId = "BLOCK_EGGSTEROID_VORTEX";
constexpr float ImpulsePerForce = 0.05f;

// Registers both clip handlers under fixed names. A listener must have both methods, which is why
// the classes that need one of them declare the other with an empty body.
template <class Listener>
void DescribeClipEvents(Fields& fields, Listener* listener)
{
    fields.Method("OnAnimationAttackStartedEvent", listener, &Listener::OnAnimationAttackStartedEvent);
    fields.Method("OnAnimationAttackCompletedEvent", listener, &Listener::OnAnimationAttackCompletedEvent);
}

} // namespace

REGISTER_COMPONENT(ZurirIdidiAttack);
REGISTER_COMPONENT(WormHole);
REGISTER_COMPONENT(WormHoleEggsteroid);

void ZurirIdidiAttack::Configuration::Describe(Fields& fields)
{
    fields.Add("LevelThemes", LevelThemes);
    fields.Add("EagleSprite", EagleSprite);
    fields.Add("ExplosionForce", ExplosionForce);
    fields.Add("ExplosionForceRadius", ExplosionForceRadius);
    fields.Add("ExplosionDamage", ExplosionDamage);
    fields.Add("ExplosionDamageRadius", ExplosionDamageRadius);
}

void ZurirIdidiAttack::Describe(Fields& fields)
{
    m_darkness.Describe(fields);
    fields.Add("eagleRenderer", m_eagleRenderer);
    fields.Add("configurations", m_configurations);
    DescribeClipEvents(fields, this);
}

void ZurirIdidiAttack::OnLoaded()
{
    // The text must equal "default" exactly; a list that merely contains the word does not count.
    // SelectConfig dereferences the result of the same search without a check and relies on this.
    if (std::ranges::count(m_configurations, DefaultThemes, &Configuration::LevelThemes) == 0) {
        throw ContentError("\"configurations\" has no entry for the themes \"default\"");
    }
}

void ZurirIdidiAttack::Init()
{
    m_darkness.Cover();
    // Each sound is tied to the level as soon as it is posted.
    for (const std::string_view sound : Sounds) {
        AudioWrapper::Instance()->PostEvent(sound, GetGameObject());
        EagleTools::TieToLevel(this, sound);
    }
}

void ZurirIdidiAttack::LateUpdate()
{
    m_darkness.Advance(Time::DeltaTime());
}

int ZurirIdidiAttack::OnPhysicsStep(float, GameModelTarnwick& model)
{
    // The order of the two tests matters: until the clip has set m_createExplosion, m_activated is
    // not touched. After that the exchange lets one step through, and later steps do nothing even
    // if the event comes again.
    if (m_createExplosion && !std::exchange(m_activated, true)) {
        const Configuration& config = SelectConfig(model.Options()->LevelTheme);
        Log::Info("Using Space Eagle {} configuration", config.LevelThemes);
        m_eagleRenderer->SetSprite(config.EagleSprite);
        AbilityTools::ForEachBlock(model, [&](BlockObject& block) { BlastBlock(block, config); });
    }
    return 0;
}

const ZurirIdidiAttack::Configuration& ZurirIdidiAttack::SelectConfig(std::string_view theme) const
{
    // The first configuration whose text contains the theme wins, so the order in the content
    // matters, and a theme name that is part of a longer one matches that as well.
    for (const Configuration& config : m_configurations) {
        if (Strings::Contains(config.LevelThemes, theme)) {
            return config;
        }
    }
    return *std::ranges::find(m_configurations, DefaultThemes, &Configuration::LevelThemes);
}

void ZurirIdidiAttack::BlastBlock(BlockObject& block, const Configuration& config) const
{
    // The body is tested here because the impulse below uses it without a further check.
    if (block.IgnoreExplosion() || !block.Body() || std::ranges::count(SparedBlocks, block.Name()) > 0) {
        return;
    }
    const Vec2 outwards = block.Position() - GetTransform()->Position2D();
    // The lower bound keeps the divisions by distance from growing without limit for blocks near
    // the centre.
    const float distance = std::max(Length(outwards), Blast::MinimumDistance);
    if (distance < config.ExplosionForceRadius) {
        // A block exactly at the centre has no direction outwards and is pushed to the right
        // instead.
        const Vec2 direction = Normalized(outwards) == Vec2() ? Vec2(1.0f, 0.0f) : Normalized(outwards);
        // Earlier motion is cleared first, so the block's flight depends on the blast alone. The
        // impulse falls with distance: a force of 1000 gives 1000 * 0.05 / 5 = 10 at 5 units and 5
        // at 10 units.
        block.Body()->SetLinearVelocity({});
        block.OnEagleImpulse(direction * config.ExplosionForce * ImpulsePerForce / distance);
    }
    // The damage radius is separate from the force radius, so a block may be pushed without harm
    // or harmed without a push. Controllable blocks take no damage. With damage 100, distance 4
    // and defence 10, the hit is 100 / 4 - 10 = 15.
    if (!block.Controllable() && distance < config.ExplosionDamageRadius) {
        block.OnEagleHit(config.ExplosionDamage / distance - block.Defence());
    }
}

void WormHole::Describe(Fields& fields)
{
    fields.Add("attackObj", m_attackObj);
    DescribeClipEvents(fields, this);
}

void WormHole::OnAnimationAttackStartedEvent()
{
    // A black hole without an attack ignores the event.
    if (m_attackObj) {
        m_attackObj->OnAnimationAttackStartedEvent();
    }
}

void WormHoleEggsteroid::Spawn(Vec2 position, std::function<void()> onComplete)
{
    const auto vortex = AbilityTools::SpawnBlock(*GameController::Instance()->GameModel(), VortexBlockId, position);
    vortex->GetGameObject()->SetName(fmt::format("{}_{}", VortexBlockId, 1));
    // The callback is handed over after the block exists, since the component sits on one of its
    // children; the block's template must contain one.
    vortex->GetComponentInChildren<WormHoleEggsteroid>()->CompleteCallback = std::move(onComplete);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/EggsteroidBlackhole");
}

void WormHoleEggsteroid::Describe(Fields& fields)
{
    DescribeClipEvents(fields, this);
}

void WormHoleEggsteroid::OnAnimationAttackCompletedEvent()
{
    // The callback may be empty, for a caller that need not know when the clip ends.
    if (CompleteCallback) {
        CompleteCallback();
    }
}

} // namespace tarnwick
