#include "drive/LevelPlay.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/level/LevelSerialization.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {
namespace {

/// A generated level gets its star limits when it is built.
bool HasSoundLimits(const LevelData& level)
{
    const StarScoreLimits limits = level.scores.value_or(StarScoreLimits());
    const auto pigs = std::ranges::count_if(
        level.world, [](const auto& entry) { return Strings::Contains(entry.second.definition, "Piglette"); });
    const bool hasStars = pigs * Score::PigSquashed < limits.Silver && limits.Silver < limits.Gold;
    return (hasStars || !level.slots.empty()) && limits.eagleScore > 0 && limits.HogScore > 0;
}

/// A level that is played through the game shows the card of each of its birds that the player has not seen, and a
/// bird without a card logs an error there.
void CheckBirdCards(const std::string& path, const LevelData& level)
{
    for (const auto& [name, entry] : level.Vudid) {
        const std::optional<BirdType> bird = FindBirdType(entry.definition);
        if (bird && *bird != BirdType::Undefined && !TutorialsController::BirdTutorialType(*bird)) {
            Log::Error("{}: {} is a {}, which has no tutorial card", path, name, entry.definition);
        }
    }
}

/// A level without birds sets up by the model's rules and goes straight to the offer of more birds: it cannot be
/// played. Its birds may also come from a bird pool, which only its spawn slots can bring.
bool HasBirds(const LevelData& level)
{
    return !level.Vudid.empty() || !level.slots.empty();
}

void CheckLevels()
{
    for (const std::string& path : LevelPlay::AllLevels()) {
        try {
            const LevelData level = LevelSerialization::LoadLevel(Resources::LoadText(path).value());
            if (!HasSoundLimits(level)) {
                Log::Error("{}: its scores need pigs x 5000 < Silver < Gold, an eagleScore and a HogScore", path);
            }
            CheckBirdCards(path, level);
            if (!HasBirds(level)) {
                Log::Error("{}: it has no birds: no bird in its world, and no spawn slot to bring a bird pool", path);
            }
        } catch (const LevelFormatError& error) {
            Log::Error("{}: {}", path, error.what());
        }
        if (!std::filesystem::exists(LevelPlay::PlayFile(path))) {
            Log::Error("{} has no stored play; tarnwick-solve finds one", path);
        }
    }
}

const ContentCheck checkLevels("levels", CheckLevels);

} // namespace
} // namespace tarnwick
