/*
 * Runs a boss fight as one coroutine over a small state machine, while hits from outside the
 * coroutine change its state. Start resets the counters and defers SetUp by a frame; SetUp finds
 * the blocks, hooks up collision, eagle and hammer, then starts the loop. Each of these sources
 * ends in BossGotHit, which lowers m_hp, sets m_state to Damaged and zeroes m_timer. The loop
 * therefore reads m_state again after its waits, so that a hit taken meanwhile is not overwritten.
 * The teleport tweens run beside the coroutine, which waits out the same duration constants.
 */
#include "bosses/waves/BossPortalClamityPhaseFinalLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossPortalClamityPhaseFinalWormhole.h"
#include "bosses/classic/BossPortalClamityUfoMovement.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "world/fields/VacuumEffect.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityPhaseFinalLevelLogic);

namespace {

constexpr std::string_view HitSound = "SFX/Gameplay/PortalClamityBoss/Hit";
constexpr std::string_view DefeatSound = "SFX/Gameplay/PortalClamityBoss/Defeat";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view SmokeBuff = "smokeBuff";
constexpr std::string_view ShipExplosionBuff = "shipExplosionBuff";
constexpr std::string_view TntKind = "POWERUP_TNT";
constexpr float UfoMass = 700.0f;
constexpr Vec3 BossPigSeat{-4.0f, 4.0f, 0.0f};
constexpr Vec3 SecondPigSeat{4.5f, 3.0f, 0.0f};
// The ship shrinks to a tenth of its size before it is hidden and grows back from the same size,
// so both ends of a hop match.
constexpr float VanishScale = 0.1f;
constexpr float VanishTurn = 15.0f;
constexpr float AppearTurn = 20.0f;
// Must stay below half of TeleportAnimationOutDuration: the appearing ship turns away and back,
// 0.1 + 0.1 = 0.2 s, inside the 0.25 s the loop waits. It must also fit the 0.2 s vanish, whose
// end puts the angle back.
constexpr float TurnSeconds = 0.1f;

// Spawns each particle effect of the block's definition whose name matches, so several entries
// with one name all play. A null block, a block without a definition or an absent factory makes it
// do nothing, which lets callers pass their blocks unchecked.
void SpawnNamedEffects(const Ref<BlockObject>& block, std::string_view name, Vec2 at, bool newInstance)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition || !EffectFactory::Find()) {
        return;
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (!effect || effect->Name() != name) {
            continue;
        }
        if (newInstance) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
        } else {
            EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect, at);
        }
    }
}

} // namespace

void BossPortalClamityPhaseFinalLevelLogic::Describe(Fields&) {}

// Eight names in all: the ship, its two pigs and the five wormholes. SetUp looks up the same
// constants, so a renamed block has to change there only.
std::vector<std::string> BossPortalClamityPhaseFinalLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(BossShipName), std::string(BossPigName), std::string(SecondPigName)};
    names.insert(names.end(), Wormholes.begin(), Wormholes.end());
    return names;
}

Ref<BlockObject> BossPortalClamityPhaseFinalLevelLogic::FindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

// Puts the fight back to its opening values. Without a running model it returns before touching
// anything, and SetUp is then never scheduled.
void BossPortalClamityPhaseFinalLevelLogic::Start()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    Bosses::BeginFight();
    const Ref<GameObject> ufo = GameObject::Find(BossShipName);
    m_bossUfo = ufo;
    m_killed = false;
    m_hp = MaxHp;
    m_wormholes.clear();
    m_previousWormhole = nullptr;
    // A wormhole picked for a hop may still be spinning fast, so it gets its own speed back before
    // the reference is dropped.
    if (m_currentWormhole) {
        if (const Ref<BossPortalClamityPhaseFinalWormhole> spin
            = m_currentWormhole->GetComponent<BossPortalClamityPhaseFinalWormhole>()) {
            spin->SetOriginalSpeed();
        }
        m_currentWormhole = nullptr;
    }
    // Both must stop before SetUp runs: an old loop would drive the ship alongside the new one,
    // and an old vanish tween would hide the ship when it completes.
    StopAllRoutines();
    StopAllTweens();
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossPortalClamityPhaseFinalLevelLogic::OnDestroy()
{
    StopAllTweens();
    StopAllRoutines();
}

// Binds the fight to the blocks of the level and starts the loop last, once the wormhole list, the
// hit sources and the state are ready. Without the ship it stops early, so no hit source is
// connected and no loop runs.
void BossPortalClamityPhaseFinalLevelLogic::SetUp()
{
    // The old ship's subscription goes before m_bossShip is replaced; otherwise one eagle strike
    // could reach this object more than once.
    if (m_bossShip) {
        m_bossShip->OnEagleForce.RemoveAll(this);
    }
    m_bossShip = FindBlock(BossShipName);
    m_bossPig = FindBlock(BossPigName);
    m_secondPig = FindBlock(SecondPigName);
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    for (const Ref<BlockObject>& pig : {m_bossPig, m_secondPig}) {
        if (const Ref<VacuumEffect> vacuum = pig ? pig->GetComponent<VacuumEffect>() : nullptr) {
            Destroy(vacuum);
        }
    }
    if (!m_bossShip) {
        return;
    }
    const Ref<Transform> hull = m_bossShip->GetTransform();
    // Fixes a pig to the ship. The pig must not be null, so both callers check first. The parent
    // is set before the local position because the seat is an offset from the hull, and the
    // kinematic body keeps gravity and impacts from pulling the pig off it.
    const auto seat = [&hull](const Ref<BlockObject>& pig, Vec3 at) {
        pig->SetTakeDamage(false);
        if (pig->Body()) {
            pig->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        const Ref<BlockDefinition> definition = pig->JsonDef();
        const Ref<SpriteRenderer> renderer = pig->GetComponentInChildren<SpriteRenderer>();
        if (definition && !definition->DamageSprites().empty() && renderer) {
            renderer->SetSprite(definition->DamageSprites().front().smileSprite);
        }
        pig->GetTransform()->SetParent(hull);
        pig->GetTransform()->SetLocalPosition(at);
    };
    if (m_bossPig) {
        seat(m_bossPig, BossPigSeat);
    }
    if (m_secondPig) {
        // Only the second pig is made a level goal here; DestroyBlock clears the flag again when
        // the boss falls.
        m_secondPig->SetDestroyedScore(Score::PigSquashed);
        m_secondPig->SetIsLevelGoal(true);
        seat(m_secondPig, SecondPigSeat);
    }
    if (const Ref<Rigidbody2D> body = m_bossShip->Body()) {
        // Automatic mass has to be off first, since it would derive the mass from the colliders
        // instead of taking UfoMass.
        body->SetUseAutoMass(false);
        body->SetMass(UfoMass);
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    // Block damage is turned off for the ship because its health is counted in m_hp, which the
    // collision resolver below feeds.
    m_bossShip->SetTakeDamage(false);
    hull->SetLocalScale(Vec3(1.0f));
    m_bossShip->GetGameObject()->SetActive(true);
    m_ufoMovement = m_bossShip->GetComponent<BossPortalClamityUfoMovement>();
    if (m_ufoMovement) {
        m_ufoMovement->UpdateUfoPosition(hull->Position());
    }
    m_bossShip->AddCollisionResolver(this, [this](const Collision2D& contact) {
        BossOnCollisionEnter(contact);
        return true;
    });
    // Wormholes missing from the level are skipped, so m_wormholes may hold fewer than five
    // entries or none; GetNewWormhole copes with both.
    for (const std::string_view name : Wormholes) {
        const Ref<BlockObject> block = FindBlock(name);
        if (!block) {
            continue;
        }
        Ref<BossPortalClamityPhaseFinalWormhole> spin = block->GetComponent<BossPortalClamityPhaseFinalWormhole>();
        if (!spin) {
            spin = block->GetGameObject()->AddComponent<BossPortalClamityPhaseFinalWormhole>();
        }
        spin->Initialize();
        m_wormholes.push_back(block->GetGameObject());
    }
    m_bossShip->OnEagleForce.Add(this, &BossPortalClamityPhaseFinalLevelLogic::OnZurirIdidiHit);
    Ref<BossHammerHandler> hammer = GetComponent<BossHammerHandler>();
    if (!hammer) {
        hammer = GetGameObject()->AddComponent<BossHammerHandler>();
    }
    // The hammer gets two callbacks: one measures how far a point is from the ship, the other
    // turns a blow into an ordinary hit as long as the boss lives.
    hammer->Initialize(
        {m_bossShip}, [this](Vec2 point) { return GetBossDistanceFromPoint(point); },
        [this](Vec2 point) {
            if (!m_killed) {
                BossGotHit(point);
            }
        });
    // Shows the undamaged sprite, matching the full m_hp set in Start.
    SetDamageState(100.0f);
    m_state = FinalPhaseBossState::Start;
    StartRoutine(BossPhaseFinalLogic());
}

// Picks at random and draws again while the result is the wormhole used last, so the ship doesn't
// reappear where it was. With a single wormhole the redraw is skipped, as the loop could never
// end. An empty list gives null, which every caller checks.
Ref<GameObject> BossPortalClamityPhaseFinalLevelLogic::GetNewWormhole() const
{
    if (m_wormholes.empty()) {
        return {};
    }
    Ref<GameObject> pick = Random::Pick(m_wormholes);
    while (m_wormholes.size() > 1 && pick == m_previousWormhole) {
        pick = Random::Pick(m_wormholes);
    }
    return pick;
}

// Looks at one renderer only, which is enough because ShowBoss and HideBoss switch all of them
// together.
bool BossPortalClamityPhaseFinalLevelLogic::IsUfoShown() const
{
    const Ref<SpriteRenderer> renderer = m_bossShip ? m_bossShip->GetComponentInChildren<SpriteRenderer>() : nullptr;
    return renderer && renderer->Enabled();
}

void BossPortalClamityPhaseFinalLevelLogic::ShowBoss()
{
    if (!m_bossShip) {
        return;
    }
    // Hidden, the UFO keeps its pigs: only what is seen and what is touched goes.
    for (const Ref<SpriteRenderer>& renderer : m_bossShip->GetComponentsInChildren<SpriteRenderer>()) {
        renderer->SetEnabled(true);
    }
    for (const Ref<Collider2D>& collider : m_bossShip->GetComponentsInChildren<Collider2D>()) {
        collider->SetEnabled(true);
    }
}

// Switches off renderers and colliders but leaves the object active, so a hidden ship can neither
// be seen nor touched while its transform and children stay in place. ShowBoss is the exact
// reverse.
void BossPortalClamityPhaseFinalLevelLogic::HideBoss()
{
    if (!m_bossShip) {
        return;
    }
    for (const Ref<SpriteRenderer>& renderer : m_bossShip->GetComponentsInChildren<SpriteRenderer>()) {
        renderer->SetEnabled(false);
    }
    for (const Ref<Collider2D>& collider : m_bossShip->GetComponentsInChildren<Collider2D>()) {
        collider->SetEnabled(false);
    }
}

// Despite the "In", this is the vanishing half of a hop: the ship turns a little, shrinks and is
// hidden when the shrinking ends. It starts from a visible ship at full size, whatever an earlier
// animation left behind.
void BossPortalClamityPhaseFinalLevelLogic::TeleportAnimationIn()
{
    if (!m_bossShip) {
        return;
    }
    ShowBoss();
    const Ref<GameObject> ufo = m_bossShip->GetGameObject();
    const Ref<Transform> transform = ufo->GetTransform();
    transform->SetLocalScale(Vec3(1.0f));
    // The angle is kept so the completion callback can undo the random turn while the ship is out
    // of sight.
    const float rest = transform->LocalAngle();
    _tweens.push_back(Tweens::RotateLocal(ufo, rest + Random::Range(-VanishTurn, VanishTurn), TurnSeconds)
                          .SetEase(Ease::OutCubic)
                          .Id());
    _tweens.push_back(Tweens::Scale(ufo, Vec3(VanishScale), TeleportAnimationInDuration)
                          .SetEase(Ease::InCubic)
                          .OnComplete(this,
                              [this, rest] {
                                  HideBoss();
                                  if (m_bossShip) {
                                      m_bossShip->GetTransform()->SetLocalAngle(rest);
                                  }
                              })
                          .Id());
}

// The appearing half: small and upright first, then visible, so the ship is never shown at full
// size before it grows. TeleportToWormhole must have placed it already, since nothing here moves
// it.
void BossPortalClamityPhaseFinalLevelLogic::TeleportAnimationOut()
{
    if (!m_bossShip) {
        return;
    }
    const Ref<GameObject> ufo = m_bossShip->GetGameObject();
    ufo->GetTransform()->SetLocalScale(Vec3(VanishScale));
    ufo->GetTransform()->SetLocalAngle(0.0f);
    ShowBoss();
    // Swings up to 20 to either side, then the completion callback starts a second tween back to
    // 0. That one's id is stored too, so StopAllTweens can reach it.
    _tweens.push_back(Tweens::RotateLocal(ufo, Random::Range(-AppearTurn, AppearTurn), TurnSeconds)
                          .SetEase(Ease::OutCubic)
                          .OnComplete(this,
                              [this] {
                                  if (m_bossShip) {
                                      _tweens.push_back(
                                          Tweens::RotateLocal(m_bossShip->GetGameObject(), 0.0f, TurnSeconds)
                                              .SetEase(Ease::InOutCubic)
                                              .Id());
                                  }
                              })
                          .Id());
    _tweens.push_back(Tweens::Scale(ufo, Vec3(1.0f), TeleportAnimationOutDuration).SetEase(Ease::OutBack).Id());
}

// Moves the ship in x and y only; its own z is kept, so the draw depth doesn't change with the
// wormhole. The movement component is given the same point, as in SetUp.
void BossPortalClamityPhaseFinalLevelLogic::TeleportToWormhole(const Ref<GameObject>& wormhole)
{
    if (!wormhole || !m_bossShip) {
        return;
    }
    const Vec3 at(wormhole->GetTransform()->Position2D(), m_bossShip->GetTransform()->Position().z);
    if (m_ufoMovement) {
        m_ufoMovement->UpdateUfoPosition(at);
    }
    m_bossShip->GetTransform()->SetPosition(at);
    ShowBoss();
}

// Raises the wormhole's spin over TeleportTime; after 0.5 s the factor is 0.5 / 1.25 = 0.4. It
// leaves the wormhole at full speed, so the caller has to restore it. The wormhole is passed by
// value because the coroutine outlives the call and a reference could dangle. Without a spin
// component it finishes at once.
Routine BossPortalClamityPhaseFinalLevelLogic::SpinUp(Ref<GameObject> wormhole, bool stopWhenHit)
{
    const Ref<BossPortalClamityPhaseFinalWormhole> spin
        = wormhole ? wormhole->GetComponent<BossPortalClamityPhaseFinalWormhole>() : nullptr;
    m_travelInterrupted = false;
    float seconds = 0.0f;
    while (spin && seconds < TeleportTime) {
        seconds += Time::DeltaTime();
        // The last frame usually overshoots, for example 1.26 / 1.25, and the clamp holds the
        // factor at 1.
        spin->LerpWormHoleSpeed(std::clamp(seconds / TeleportTime, 0.0f, 1.0f));
        // Ends the spin-up on a hit. The flag tells the Traveling case to give up the hop, and the
        // zero timer makes the Damaged case begin with the vanishing.
        if (stopWhenHit && m_state == FinalPhaseBossState::Damaged) {
            spin->SetOriginalSpeed();
            m_timer = 0.0f;
            m_travelInterrupted = true;
            co_return;
        }
        co_await NextFrame();
    }
}

// Each pass handles one state. The breaks leave only the switch, so every pass reaches the wait at
// the bottom; without it the loop would never hand back control. An undisturbed hop takes about
// 0.75 s idle + 1.25 s spin-up + 0.2 s vanish + 0.25 s appear = 2.45 s.
Routine BossPortalClamityPhaseFinalLevelLogic::BossPhaseFinalLogic()
{
    while (true) {
        if (m_killed) {
            co_await NextFrame();
            continue;
        }
        switch (m_state) {
        case FinalPhaseBossState::Start: {
            const Ref<GameObject> first = GetNewWormhole();
            if (first) {
                TeleportAnimationIn();
                co_await Seconds(TeleportAnimationInDuration);
                m_previousWormhole = first;
                TeleportToWormhole(first);
                TeleportAnimationOut();
                co_await Seconds(TeleportAnimationOutDuration);
            }
            // A hit during the opening hop has already set Damaged; setting Idle regardless would
            // lose the hiding that follows a hit.
            if (m_state == FinalPhaseBossState::Start) {
                m_state = FinalPhaseBossState::Idle;
            }
            m_timer = 0.0f;
            break;
        }
        case FinalPhaseBossState::Idle:
            m_timer += Time::DeltaTime();
            if (m_timer >= TimeAtWormhole) {
                m_state = FinalPhaseBossState::Traveling;
                m_timer = 0.0f;
            }
            break;
        case FinalPhaseBossState::Traveling: {
            m_currentWormhole = GetNewWormhole();
            if (!m_currentWormhole || !m_currentWormhole->GetComponent<BossPortalClamityPhaseFinalWormhole>()) {
                break;
            }
            const Ref<GameObject> target = m_currentWormhole;
            co_await SpinUp(target, true);
            // After an interrupted spin-up the state is Damaged, so the next pass takes over from
            // there.
            if (m_travelInterrupted || m_killed) {
                break;
            }
            TeleportAnimationIn();
            co_await Seconds(TeleportAnimationInDuration);
            if (m_state == FinalPhaseBossState::Damaged || m_killed) {
                // The UFO stays where the hit found it, so the wormhole it was heading for calms down again.
                if (const Ref<BossPortalClamityPhaseFinalWormhole> spin
                    = target ? target->GetComponent<BossPortalClamityPhaseFinalWormhole>() : nullptr) {
                    spin->SetOriginalSpeed();
                }
                m_timer = 0.0f;
                break;
            }
            // Recorded only once the hop is certain, so an abandoned hop doesn't bar its target
            // from the next draw.
            m_previousWormhole = target;
            TeleportToWormhole(target);
            TeleportAnimationOut();
            if (const Ref<BossPortalClamityPhaseFinalWormhole> spin
                = target ? target->GetComponent<BossPortalClamityPhaseFinalWormhole>() : nullptr) {
                spin->SetOriginalSpeed();
            }
            co_await Seconds(TeleportAnimationOutDuration);
            // Hit while appearing: the state stays Damaged and the zero timer lets the next pass
            // start the vanishing.
            if (m_state == FinalPhaseBossState::Damaged) {
                m_timer = 0.0f;
                break;
            }
            m_state = FinalPhaseBossState::Idle;
            m_timer = 0.0f;
            break;
        }
        // Here m_timer serves two purposes: zero means the ship still has to vanish, anything
        // above zero counts the time in hiding. After HiddenTime a wormhole spins up for another
        // 1.25 s, so the ship stays away for about 2.5 + 1.25 = 3.75 s.
        case FinalPhaseBossState::Damaged: {
            if (m_timer == 0.0f) {
                TeleportAnimationIn();
                co_await Seconds(TeleportAnimationInDuration);
                if (m_timer == 0.0f) {
                    // A fresh hit during the vanishing starts it again.
                    m_timer = Time::DeltaTime();
                }
                break;
            }
            m_timer += Time::DeltaTime();
            if (m_timer < HiddenTime) {
                break;
            }
            const Ref<GameObject> next = GetNewWormhole();
            if (!next) {
                m_state = FinalPhaseBossState::Idle;
                m_timer = 0.0f;
                break;
            }
            m_previousWormhole = next;
            if (const Ref<BossPortalClamityPhaseFinalWormhole> spin
                = next->GetComponent<BossPortalClamityPhaseFinalWormhole>()) {
                // The state is still Damaged at this point, so passing true would end the spin-up
                // on its first frame.
                co_await SpinUp(next, false);
                spin->SetOriginalSpeed();
            }
            if (m_killed) {
                break;
            }
            TeleportToWormhole(next);
            TeleportAnimationOut();
            co_await Seconds(TeleportAnimationOutDuration);
            m_timer = 0.0f;
            m_state = FinalPhaseBossState::Idle;
            break;
        }
        }
        co_await NextFrame();
    }
}

// Sorts out what touched the ship. The strike filter decides whether a contact counts as new, and
// the hit point is the striker's position, not the contact point. Objects that are neither bird
// nor block cost nothing.
bool BossPortalClamityPhaseFinalLevelLogic::BossOnCollisionEnter(const Collision2D& contact)
{
    if (m_killed || !contact.gameObject || !m_strikes.IsNewStrike(contact.gameObject)) {
        return true;
    }
    const Vec2 point = contact.gameObject->GetTransform()->Position2D();
    // Birds are tested first because a bird may carry a BlockObject as well, as the TNT check
    // shows; the block branch would strike it at once with its full strength.
    if (const Ref<Bird> bird = contact.gameObject->GetComponent<Bird>()) {
        BossGotHit(point);
        const Ref<BlockObject> tnt = contact.gameObject->GetComponent<BlockObject>();
        if (tnt && tnt->BlockId() == TntKind) {
            // The TNT is struck a frame later, outside the collision callback, and checked again
            // because it may be gone by then.
            RoutineRunner::DoNextFrame(this, [tnt] {
                if (tnt) {
                    tnt->OnHit(tnt->MaxStrength());
                }
            });
        }
        return true;
    }
    if (const Ref<BlockObject> block = contact.gameObject->GetComponent<BlockObject>()) {
        BossGotHit(point);
        block->OnHit(block->MaxStrength());
    }
    return true;
}

// The eagle's force arrives as an event and not through the colliders, so hiding the ship doesn't
// block it; the visibility check does.
void BossPortalClamityPhaseFinalLevelLogic::OnZurirIdidiHit(Vec2)
{
    if (!m_killed && m_bossShip && IsUfoShown()) {
        BossGotHit(m_bossShip->Position());
    }
}

void BossPortalClamityPhaseFinalLevelLogic::DamageBuff(Vec2 point)
{
    SpawnNamedEffects(m_bossShip, SmokeBuff, point, false);
}

// The one place where health is lost. State and timer are set first, so the loop sees the hit on
// its next pass even when it is in the middle of a hop. Once m_killed is set further hits are
// ignored, so m_hp stops at 0.
void BossPortalClamityPhaseFinalLevelLogic::BossGotHit(Vec2 point)
{
    if (m_killed) {
        return;
    }
    m_state = FinalPhaseBossState::Damaged;
    m_timer = 0.0f;
    DamageBuff(point);
    AudioWrapper::Instance()->PostEvent(HitSound, m_bossUfo);
    --m_hp;
    // The health report takes a fraction and the damage sprite a percentage: after the first hit
    // they get 9 / 10 = 0.9 and 900 / 10 = 90.
    Bosses::ReportHealth(static_cast<float>(m_hp) / static_cast<float>(MaxHp));
    SetDamageState(static_cast<float>(m_hp * 100) / static_cast<float>(MaxHp));
    if (m_hp <= 0) {
        BossDefeat();
    }
}

void BossPortalClamityPhaseFinalLevelLogic::SetDamageState(float hpPercent)
{
    Bosses::ShowDamageSprite(m_bossShip, hpPercent);
}

void BossPortalClamityPhaseFinalLevelLogic::ResetWormholeSpins()
{
    for (const Ref<GameObject>& wormhole : m_wormholes) {
        if (const Ref<BossPortalClamityPhaseFinalWormhole> spin
            = wormhole ? wormhole->GetComponent<BossPortalClamityPhaseFinalWormhole>() : nullptr) {
            spin->SetOriginalSpeed();
        }
    }
}

// Takes a block out of play: smoke at its position, removal from the level, goal flag cleared,
// object switched off. Null is accepted, so a missing pig needs no check in BossDefeat.
void BossPortalClamityPhaseFinalLevelLogic::DestroyBlock(const Ref<BlockObject>& block)
{
    if (!block) {
        return;
    }
    SpawnNamedEffects(block, SmokeBuff, block->Position(), false);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(block);
    }
    block->SetIsLevelGoal(false);
    block->GetGameObject()->SetActive(false);
}

// Ends the fight. m_killed is set first so that nothing triggered from here can count as another
// hit. The wormholes are calmed before the routines stop, since a spin-up cut off here would no
// longer restore its own speed.
void BossPortalClamityPhaseFinalLevelLogic::BossDefeat()
{
    m_killed = true;
    ResetWormholeSpins();
    StopAllRoutines();
    // Position and ship are taken before the blocks are removed, because the explosion, the score
    // and the final stop use them afterwards.
    const Vec2 at = m_bossShip ? m_bossShip->Position() : Vec2(0.0f);
    const Ref<BlockObject> ship = m_bossShip;
    // The pigs ride on the UFO: take them off before it goes.
    for (const Ref<BlockObject>& pig : {m_bossPig, m_secondPig}) {
        if (pig) {
            pig->GetTransform()->SetParent(nullptr);
        }
    }
    DestroyBlock(ship);
    DestroyBlock(m_bossPig);
    DestroyBlock(m_secondPig);
    SpawnNamedEffects(ship, ShipExplosionBuff, at, true);
    Bosses::AwardScore(Score::PigSquashed, at);
    AudioWrapper::Instance()->PostEvent(DefeatSound, m_bossUfo);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    if (ship && ship->Body()) {
        ship->Body()->SetLinearVelocity(Vec2(0.0f));
    }
}

void BossPortalClamityPhaseFinalLevelLogic::StopAllTweens()
{
    for (const int id : _tweens) {
        Tweens::Find(id).Cancel();
    }
    _tweens.clear();
}

// Without a ship the distance is infinite, so no finite reach can include it.
float BossPortalClamityPhaseFinalLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_bossShip) {
        return std::numeric_limits<float>::infinity();
    }
    const std::vector<Ref<BlockObject>> parts{m_bossShip};
    return Bosses::DistanceToBlocks(parts, point);
}

} // namespace tarnwick
