/*
 * Three triggers set one flag, and OnPhysicsStep turns it into a single summons. Summon takes the
 * bird out and scores it at once, while the attack itself appears at the remembered place only
 * after a further delay.
 */
#include "abilities/summons/ZurirIdidiSardine.h"

#include "framework/helpers/TimeUtil.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "view/GameView.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/ZurirIdidiAttack.h"

namespace tarnwick {

REGISTER_COMPONENT(ZurirIdidiSardine);

void ZurirIdidiSardine::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    fields.Add("summonDelay", m_summonDelay);
    fields.Add("collisionTriggerDuration", m_collisionTriggerDuration);
    fields.Add("maxIdleTime", m_maxIdleTime);
    fields.Add("idleThresholdSqr", m_idleThresholdSqr);
    fields.Add("attackTemplate", m_attackTemplate);
}

void ZurirIdidiSardine::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    const Ref<Bird> bird = OwnBird();
    if (m_preventAttack || !bird) {
        return;
    }
    WatchForRest(step, model, *bird);
    // The exchange runs only once m_activated is set; with the operands swapped, the first step
    // would spend the one summons. A later trigger, such as the collision timer running out after
    // a tap, finds m_summoned already set.
    if (m_activated && !std::exchange(m_summoned, true)) {
        Summon(model, bird);
    }
}

void ZurirIdidiSardine::WatchForRest(float step, GameModelTarnwick& model, const Bird& bird)
{
    if (bird.IsFlying()) {
        // One step at or above the threshold clears the time gathered. The default of 7 is a speed
        // of about 2.65.
        m_idleTimer = SqrLength(bird.GetVelocity()) < m_idleThresholdSqr ? m_idleTimer + step : 0.0f;
        m_activated = m_activated || m_idleTimer >= m_maxIdleTime;
    } else if (bird.BirdState() == Bird::State::DCollided && !std::exchange(m_hasCollided, true)) {
        model.StartTimer(TimeUtil::FloatToMilliseconds(m_collisionTriggerDuration), false,
            Guarded(this, [this] { m_activated = true; }));
    }
}

void ZurirIdidiSardine::Summon(GameModelTarnwick& model, Ref<Bird> bird)
{
    // Read before the bird is removed and captured by value, so the delayed spawn does not depend
    // on where the can is later.
    const Vec2 position = Position();
    RemoveOwnBird(model);
    const int score = bird->JsonDef()->Data().destroyedScoreInc.value_or(Score::BlockDestroyed);
    GameView::ScoreBird(bird, score);
    model.AddScore(score, true);
    model.StartTimer(TimeUtil::FloatToMilliseconds(m_summonDelay), false,
        Guarded(this, [this, &model, position] { SpawnAttack(model, position); }));
}

void ZurirIdidiSardine::SpawnAttack(GameModelTarnwick& model, Vec2 position) const
{
    const auto attack = Instantiate(m_attackTemplate, Pose(position))->GetComponent<ZurirIdidiAttack>();
    attack->Init();
    model.AddZurirIdidiAttack(attack);
}

} // namespace tarnwick
