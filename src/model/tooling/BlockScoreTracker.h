#pragma once

#include <vector>

namespace tarnwick {

class IBlockScoreTracker {
public:
    virtual ~IBlockScoreTracker() = default;
    virtual void AddCollisionScore(int score) = 0;
    virtual void AddDestructionScore(int score) = 0;
    /// The scores for destruction, a 0, then the scores for collisions.
    virtual std::vector<int> GetScoreListing() const = 0;
};

/// Notes every score of a run, for level tools.
class BlockScoreTracker final : public IBlockScoreTracker {
public:
    void AddCollisionScore(int score) override { m_collisionScores.push_back(score); }
    void AddDestructionScore(int score) override { m_destructionScores.push_back(score); }
    std::vector<int> GetScoreListing() const override;

private:
    std::vector<int> m_collisionScores;
    std::vector<int> m_destructionScores;
};

} // namespace tarnwick
