#include "solve/StarLimits.h"

#include "model/level/LevelSerialization.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"

#include <cmath>
#include <fstream>

namespace tarnwick {
namespace {

/// Where the limits lie between the goals' own points and the best score.
constexpr double GoldShare = 0.82;
constexpr double SilverShare = 0.5;
constexpr int Rounding = 500;

/// A space-hog level's hog score lies this far above what its stored play scores, so that a plain win fills the rocket
/// and most of the moon, and the week's last reward asks for more.
constexpr double HogScoreMargin = 1.03;
constexpr std::string_view SpaceHogFolder = "Levels/SpaceHog/";

int RoundedDown(double score)
{
    return static_cast<int>(score / Rounding) * Rounding;
}

int RoundedUp(double score)
{
    return static_cast<int>(std::ceil(score / Rounding)) * Rounding;
}

std::string TextOf(const std::string& level)
{
    return Resources::LoadText(level).value();
}

/// Replaces the member "scores", which holds no nested object, or puts it first.
void ReplaceScores(std::string& text, const StarScoreLimits& limits)
{
    const std::string member
        = fmt::format(R"("scores": {{"Gold": {}, "Silver": {}, "eagleScore": {}, "HogScore": {}}})", limits.Gold,
            limits.Silver, limits.eagleScore, limits.HogScore);
    if (const std::size_t start = text.find("\"scores\""); start != std::string::npos) {
        text.replace(start, text.find('}', start) + 1 - start, member);
    } else {
        text.insert(text.find('{') + 1, "\n    " + member + ",");
    }
}

} // namespace

bool HasStarLimits(const std::string& level)
{
    const LevelData data = LevelSerialization::LoadLevelRaw(TextOf(level));
    return !data.slots.empty() || (data.scores && data.scores->Gold > 0);
}

void WriteStarLimits(const std::string& level, int bestScore, int goals, int scoreWithoutBonus, int playScore)
{
    std::string text = TextOf(level);
    const LevelData data = LevelSerialization::LoadLevelRaw(text);
    if (!data.slots.empty()) {
        return;
    }
    const int least = goals * Score::PigSquashed;
    StarScoreLimits limits = data.scores.value_or(StarScoreLimits());
    limits.Silver = std::max(RoundedDown(least + (bestScore - least) * SilverShare), least + 1);
    limits.Gold = std::max(RoundedDown(least + (bestScore - least) * GoldShare), limits.Silver + 1);
    if (limits.eagleScore <= 0) {
        limits.eagleScore = std::max(RoundedDown(scoreWithoutBonus), Rounding);
    }
    if (level.starts_with(SpaceHogFolder)) {
        limits.HogScore = RoundedUp(playScore * HogScoreMargin);
    } else if (limits.HogScore <= 0) {
        limits.HogScore = limits.Gold;
    }
    ReplaceScores(text, limits);
    std::ofstream file(Resources::ContentFolder() / (level + ".json"));
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << text << std::flush;
}

} // namespace tarnwick
