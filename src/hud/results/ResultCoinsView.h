#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class CoinsView;
class FlyingReceivableTrail;

/// The coins for stars that were earned for the first time. They appear with their stars and fly into the counter.
class ResultCoinsView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the slots of the stars above the player's best.
    void SetOldCoinsState(int highscoreLevel);
    void SetNewCoinsState(int level, int coinsCount, float startDelay, std::vector<float> betweenDelay);
    /// For each star, whether its coins are among the `coinsCount` of a result with that many stars.
    std::vector<bool> GetCoinStates(int coinsCount, int scoreLevel) const;

private:
    void Awake() override;
    Routine ShowCoins(std::vector<bool> states, float startDelay, std::vector<float> betweenDelay);
    void ShowCoin(std::size_t star, Ref<CoinsView> counter);
    void OnCoinReachedTarget(Ref<CoinsView> counter, int amount);

    // One for each star.
    std::vector<Ref<GameObject>> m_newCoins;
    std::vector<Ref<GameObject>> m_oldCoins;
    std::vector<Ref<GameObject>> m_countTexts;
    std::vector<int> m_coinCounts{2, 4, 6};
    /// Without it no coins fly.
    Ref<FlyingReceivableTrail> m_receivableTrailTemplate;

    int m_coinsInFlight = 0;
};

} // namespace tarnwick
