/*
 * Posts a crystal machine's sounds and passes its health and its kill score on to the shared boss
 * helpers; TakeHit doesn't test for zero, so the caller decides when to call Defeat.
 */
#include "bosses/CrystalMachine.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "platform/Engine.h"

namespace tarnwick::CrystalMachine {

namespace {

constexpr std::string_view HitSfx = "SFX/Characters/CosmicCrystalsBoss/Hit_sfx";
constexpr std::string_view HitVo = "SFX/Characters/CosmicCrystalsBoss/Hit_vo";
constexpr std::string_view DefeatSfx = "SFX/Characters/CosmicCrystalsBoss/Defeat";
constexpr std::string_view DefeatVo = "SFX/Characters/CosmicCrystalsBoss/Defeat_vo";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";

} // namespace

void TakeHit(int& hp, int maxHp, const Ref<GameObject>& ufo)
{
    AudioWrapper::Instance()->PostEvent(HitSfx, ufo);
    AudioWrapper::Instance()->PostEvent(HitVo, ufo);
    // Counts down the caller's own variable first, so the bar gets what is left: 4 of 5 becomes 3
    // and reports 0.6. maxHp must not be zero.
    --hp;
    Bosses::ReportHealth(static_cast<float>(hp) / static_cast<float>(maxHp));
}

void Defeat(Vec2 machineAt, int killScore, const Ref<GameObject>& ufo)
{
    Bosses::AwardScore(killScore, machineAt);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(DefeatSfx, ufo);
    AudioWrapper::Instance()->PostEvent(DefeatVo, ufo);
}

} // namespace tarnwick::CrystalMachine
