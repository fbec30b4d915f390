/*
 * Turns a level's seed into the eight sectors of the reward wheel, the sector it lands on and the
 * turn that gets it there. BuildSectorRewards takes its draws from one SeededRandom in a fixed
 * order: prize sector, keys of the mandatory items, star rewards, other sectors, power-ups.
 * PrizeSector repeats just the first of them, so the two agree on a seed as long as that draw
 * stays first. Adding, dropping or moving a draw changes what the later ones give for the same
 * seed. WonSectors and PlanSpin draw nothing and work from their arguments.
 */
#include "features/carnival/random/RandomLevelWheelConfig.h"

#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnwick {

void WheelRewardItem::Describe(Fields& fields)
{
    fields.Add("Icon", Icon);
    fields.Add("ItemId", ItemId);
    fields.Add("Count", Count);
    fields.Add("Chance", Chance);
    fields.Add("Min", Min);
    fields.Add("Max", Max);
    fields.Add("MaxAppearancesOnWheel", MaxAppearancesOnWheel);
}

void WheelPowerupItem::Describe(Fields& fields)
{
    fields.Add("Icon", Icon);
    fields.Add("ItemId", ItemId);
    fields.Add("Count", Count);
}

void RandomLevelWheelConfigSO::Describe(Fields& fields)
{
    fields.Add("m_rewardItems", RewardItems);
    fields.Add("m_powerupPool", PowerupPool);
}

namespace RandomLevelWheelRules {
namespace {

int Mod(int value, int modulus)
{
    // In C++ the remainder takes the sign of the dividend, so -1 % 8 is -1; adding the modulus and
    // reducing again gives 7, a valid sector index.
    return ((value % modulus) + modulus) % modulus;
}

float Share(const WheelRewardItem& item, float total)
{
    return total > 0.0f ? item.Chance / total * 100.0f : 0.0f;
}

} // namespace

// Walks the eligible items and subtracts each weight from a random share of their sum; the item
// that brings the rest to 0 or below is picked. With weights 1 and 3 and a draw of 0.5, r starts
// at 2, falls to 1, then to -2, so index 1 is picked. When the sum is 0 or less no random number
// is used up.
int WeightedPick(SeededRandom& rng, const std::vector<WheelRewardItem>& items, const std::function<bool(int)>& eligible)
{
    float sum = 0.0f;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (eligible(i)) {
            sum += items[static_cast<std::size_t>(i)].Chance;
        }
    }
    if (sum <= 0.0f) {
        return -1;
    }
    float r = sum * static_cast<float>(rng.NextDouble());
    int picked = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (!eligible(i)) {
            continue;
        }
        r -= items[static_cast<std::size_t>(i)].Chance;
        // Set at each eligible item, so if rounding leaves r slightly above 0 after the last one,
        // that item is still returned and not -1.
        picked = i;
        if (r <= 0.0f) {
            break;
        }
    }
    return picked;
}

std::array<WheelRewardItem, NumSectors> BuildSectorRewards(const RandomLevelWheelConfigSO* config, int seed)
{
    std::array<WheelRewardItem, NumSectors> sectors{};
    if (config == nullptr || config->RewardItems.empty()) {
        Log::Error("Config not assigned or RewardItems is empty!");
        return sectors;
    }
    const std::vector<WheelRewardItem>& items = config->RewardItems;
    const int itemCount = static_cast<int>(items.size());
    SeededRandom rng(seed);
    const int prize = rng.Next(0, NumSectors);

    const float total = std::accumulate(
        items.begin(), items.end(), 0.0f, [](float sum, const WheelRewardItem& item) { return sum + item.Chance; });
    std::vector<std::string> chances;
    for (const WheelRewardItem& item : items) {
        chances.push_back(fmt::format("{}: {:.3f}%", item.ItemId, Share(item, total)));
    }
    Log::Info("[RandomLevelWheel] Item chances: (pool: {:.3f}) — {}", total, fmt::to_string(fmt::join(chances, ", ")));

    // Copies placed so far, by item index. Star rewards and the other sectors share these counts,
    // so a star copy also uses up part of MaxAppearancesOnWheel.
    std::vector<int> counts(items.size(), 0);
    std::vector<std::pair<int, int>> keyed;
    for (int i = 0; i < itemCount; ++i) {
        if (items[static_cast<std::size_t>(i)].Min > 0) {
            keyed.emplace_back(rng.Next(), i);
        }
    }
    // Sorting by random key shuffles the mandatory items, which matters when their Min values add
    // up to more than three: the first three copies in this order get the slots. Equal keys keep
    // the order of the config.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, int>::first);
    std::vector<int> mandatory;
    for (const auto& [key, index] : keyed) {
        mandatory.insert(mandatory.end(), static_cast<std::size_t>(items[static_cast<std::size_t>(index)].Min), index);
    }
    if (mandatory.size() > StarRewards) {
        Log::Error(
            "Total Min requirements ({}) exceed reward slots (3). Check WheelRewardItem Min values.", mandatory.size());
    }
    std::vector<WheelRewardItem> stars;
    for (const int index : mandatory) {
        if (stars.size() >= StarRewards) {
            break;
        }
        stars.push_back(items[static_cast<std::size_t>(index)]);
        ++counts[static_cast<std::size_t>(index)];
    }
    while (stars.size() < StarRewards) {
        const int picked = WeightedPick(rng, items, [&](int i) {
            const WheelRewardItem& item = items[static_cast<std::size_t>(i)];
            // An item with Max 0 can't be drawn here, since its count is never below 0. Mandatory
            // copies were placed without looking at Max, but they count towards it.
            return item.Chance > 0.0f && counts[static_cast<std::size_t>(i)] < item.Max;
        });
        if (picked < 0) {
            Log::Error("No items available for reward selection. Check Chance and Max values.");
            break;
        }
        stars.push_back(items[static_cast<std::size_t>(picked)]);
        ++counts[static_cast<std::size_t>(picked)];
    }
    std::vector<std::string> labels;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        labels.push_back(
            fmt::format("{}-star: {} x{} ({:.1f}%)", k + 1, stars[k].ItemId, stars[k].Count, Share(stars[k], total)));
    }
    Log::Info("[RandomLevelWheel] Rewards: {}", fmt::to_string(fmt::join(labels, " | ")));

    std::array<bool, NumSectors> filled{};
    // In star order: the sector before the prize, the prize, the one after. Adding 7 steps back by
    // one on eight sectors, so prize 0 gives 7, 0 and 1.
    const std::array<int, StarRewards> starSectors{Mod(prize + 7, NumSectors), prize, Mod(prize + 1, NumSectors)};
    for (std::size_t k = 0; k < stars.size(); ++k) {
        sectors[static_cast<std::size_t>(starSectors[k])] = stars[k];
        filled[static_cast<std::size_t>(starSectors[k])] = true;
    }
    for (int i = 0; i < NumSectors; ++i) {
        if (filled[static_cast<std::size_t>(i)]) {
            continue;
        }
        const int picked = WeightedPick(rng, items, [&](int j) {
            const WheelRewardItem& item = items[static_cast<std::size_t>(j)];
            return item.Chance > 0.0f
                && (item.MaxAppearancesOnWheel == 0
                    || counts[static_cast<std::size_t>(j)] < item.MaxAppearancesOnWheel);
        });
        if (picked >= 0) {
            sectors[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(picked)];
            ++counts[static_cast<std::size_t>(picked)];
        } else {
            // With no item left to draw by weight, one is taken evenly from the whole list,
            // whatever its weight or limits, so that the sector isn't left blank. It isn't
            // counted.
            sectors[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(rng.Next(0, itemCount))];
        }
    }

    const std::vector<WheelPowerupItem>& pool = config->PowerupPool;
    std::vector<WheelPowerupItem> remaining = pool;
    // Power-ups replace their token last, in sector order and on star sectors too. Each draw
    // removes its entry, so none repeats until the pool is used up and refilled. With an empty
    // pool the sector keeps the token.
    for (WheelRewardItem& sector : sectors) {
        if (sector.ItemId != PowerupToken) {
            continue;
        }
        if (remaining.empty()) {
            if (pool.empty()) {
                Log::Error("Powerup pool is empty!");
                continue;
            }
            remaining = pool;
        }
        const int k = rng.Next(0, static_cast<int>(remaining.size()));
        const WheelPowerupItem& powerup = remaining[static_cast<std::size_t>(k)];
        sector = WheelRewardItem{.Icon = powerup.Icon, .ItemId = powerup.ItemId, .Count = powerup.Count};
        remaining.erase(remaining.begin() + k);
    }
    return sectors;
}

int PrizeSector(int seed)
{
    SeededRandom rng(seed);
    return rng.Next(0, NumSectors);
}

std::vector<int> WonSectors(int prizeSector, int stars)
{
    std::vector<int> won;
    for (int k = 0; k < std::clamp(stars, 1, StarRewards); ++k) {
        // For prize 0 and two stars this gives -1 and 0, wrapped to 7 and 0.
        won.push_back(Mod(prizeSector + k - 1, NumSectors));
    }
    return won;
}

SpinPlan PlanSpin(int prizeSector, float currentAngle, float velocity)
{
    const float sectorDegrees = 360.0f / NumSectors;
    float target = sectorDegrees * static_cast<float>(prizeSector) - currentAngle;
    const float v = std::clamp(velocity, -MaximumSpinSpeed, MaximumSpinSpeed);
    // The turn must go the way the wheel is already moving, so a target on the other side is
    // reached the long way round: 90 degrees ahead becomes -270 for a negative speed.
    if (target > 0.0f && v < 0.0f) {
        target -= 360.0f;
    }
    if (target < 0.0f && v > 0.0f) {
        target += 360.0f;
    }
    if (v == 0.0f) {
        return {target, 0.0f};
    }
    const float turnTime = std::abs(360.0f / v);
    // Slowing evenly from v to a stop averages v / 2, hence the factor 2 here and for the full
    // turns. For sector 2 from angle 0 at 720 degrees a second, the glide of 90 degrees takes 0.25
    // s and each extra turn 1 s; four turns fit in 5 s, giving 1530 degrees in 4.25 s.
    const float glide = 2.0f * target / v;
    const int turns = std::max(static_cast<int>(std::floor((MaximumSpinTime - glide) / (2.0f * turnTime))), 0);
    const float angle = target + static_cast<float>(v < 0.0f ? -turns : turns) * 360.0f;
    return {angle, glide + 2.0f * turnTime * static_cast<float>(turns)};
}

} // namespace RandomLevelWheelRules

} // namespace tarnwick
