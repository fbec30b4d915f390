/*
 * Starts the boss fight music on Awake, then a frame later finds the pig and ties its destruction
 * to the defeat music and sound.
 */
#include "bosses/classic/Boss7LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Boss7LevelLogic);

void Boss7LevelLogic::Awake()
{
    AudioWrapper::Instance()->PlayMusic("Music/Core/BrassHogsBossFight");
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void Boss7LevelLogic::SetUp()
{
    m_pig = Bosses::FindBlock(PigName);
    if (m_pig) {
        // The map gives the pig's onDestroy the event name BossKill, and the subscription passes
        // it on. With no pig both are skipped, yet ambience is still turned off.
        m_pig->EventTriggerAndNameMap()["onDestroy"] = "BossKill";
        m_pig->SubscribeTo(this, [this](const std::string& eventName) { BossKill(eventName); });
    }
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void Boss7LevelLogic::BossKill(const std::string&)
{
    AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
    AudioWrapper::Instance()->PostEvent("SFX/Characters/BrassHogsBoss/Defeat", GetGameObject());
}

} // namespace tarnwick
