/*
 * Inflates a random share of the level's pigs, one shortly after another. The static checks tell
 * callers whether a level allows the power-up and whether it holds a suitable pig; Activate
 * applies the same pig filter but does not check the level itself. Initialize hands the particle
 * effect to PigPuff as a whole, not to one pig, so it has to run before Activate.
 */
#include "vudid/powerups/PowerupPigPuffer.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "world/pigs/PigPuff.h"

namespace tarnwick {
namespace {

/// Seconds until the first pig swells, and from one to the next.
constexpr float BaseInflateDelay = 1.25f;
constexpr float InflateIncrementDelay = 0.2f;
constexpr int PigsMaxCount = 4;

// Matched against the whole block id, so a variant with a longer name needs its own entry.
constexpr std::string_view IgnoredBlocks[] = {"FattyPiglette", "Regulolette", "GorlothTheBoss", "GorlothThePig",
    "QuarnPiglette", "Vescalimo", "CyPig", "Braskolette", "Werepig_BossPiglette", "ShamanPiglette",
    "BLOCK_BIRD_ICECUBE_TRAPPED", "BLOCK_HOG_IN_THE_BOX", "DZ5_PIG_MIRROR", "RoskSpacePiglette", "RoskHeliPiglette",
    "RoskJetpackPiglette", "RoskPigletteInBox", "RoskNinjaPiglette"};

constexpr std::string_view IgnoredLevels[] = {"LevelBossTheme1", "LevelBossTheme2", "LevelBossTheme4", "T6_Boss",
    "T7_Boss", "level_Miner20", "level_Miner40", "Theme9_level_30", "LevelBossEggspansionTheory",
    "Vareradudez_level_30", "Quavrix_boss", "level_FinalBossPart1", "level_FinalBossPart2", "level_FinalBossPart3",
    "level_FinalBossPart4", "level_FinalBossPart5", "PortalClamity_level_multiphase_05",
    "PortalClamity_level_multiphase_09", "Level_MSM2_30", "MSM3_level_45", "SilentFlight_Level_Boss",
    "Zivoredez_level_boss", "Zizarerud_Boss_level", "TheHeist_level_30", "Pipeout_level_45", "Caves_level_45"};

std::vector<Ref<BlockObject>> InflatablePigs(const LevelManager& level)
{
    // This is a copy of the level's list, so the erasing here and in Activate leaves the level's
    // own pigs alone.
    std::vector<Ref<BlockObject>> pigs = level.Pigs();
    std::erase_if(pigs, [](const Ref<BlockObject>& pig) { return !pig || !PowerupPigPuffer::CanInflate(*pig); });
    return pigs;
}

} // namespace

REGISTER_COMPONENT(PowerupPigPuffer);

bool PowerupPigPuffer::IsEnabledInLevel(const GameOptions& options)
{
    return std::ranges::count(IgnoredLevels, options.LevelName) == 0;
}

// A pig that is already inflated, mutated or in the middle of transforming is refused, so
// activating twice does not swell the same pig again.
bool PowerupPigPuffer::CanInflate(const BlockObject& pig)
{
    return pig.IsAlive() && !pig.IsInflated() && !pig.IsMutated() && !pig.IsTransforming()
        && std::ranges::count(IgnoredBlocks, pig.BlockId()) == 0;
}

bool PowerupPigPuffer::HasInflatablePigs(const LevelManager& level)
{
    return !InflatablePigs(level).empty();
}

void PowerupPigPuffer::Initialize(Ref<BlockDefinition> definition)
{
    PigPuff::SetParticleEffect(definition->FindParticleByName("PigPufferBuff"));
}

void PowerupPigPuffer::Activate(GameModelTarnwick& model)
{
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/PigPufferActivate");
    std::vector<Ref<BlockObject>> candidates = InflatablePigs(model.LevelManager());
    // Half, rounded down, but from 1 to 4: one pig gives 1, five give 2 and eight or more give 4.
    // With no candidates the count is still 1, and the loop's second condition stops it.
    const int count = Clamp(static_cast<int>(candidates.size()) / 2, 1, PigsMaxCount);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const Ref<BlockObject> pig = Random::Pick(candidates);
        // Removing the picked pig keeps it from being drawn twice.
        std::erase(candidates, pig);
        if (pig->IsFrozen()) {
            pig->SetStrength(0.0f);
        } else {
            // Four pigs start at 1.25, 1.45, 1.65 and 1.85 s. A frozen pig uses up its turn, so it
            // leaves a gap in the rhythm.
            PigPuff::StartFor(*pig, BaseInflateDelay + InflateIncrementDelay * static_cast<float>(i));
        }
    }
}

} // namespace tarnwick
