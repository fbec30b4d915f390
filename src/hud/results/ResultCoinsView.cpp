/*
 * Shows the coins earned with new stars and sends them flying to the coin counter.
 * SetNewCoinsState works out through GetCoinStates which stars carry coins, then starts ShowCoins,
 * a routine that paces the stars and launches one trail for each coin. ShowCoin raises
 * m_coinsInFlight and OnCoinReachedTarget lowers it, and the routine waits for zero before it
 * releases its hold on the counter. The lists are indexed by star from zero and must match in
 * length.
 */
#include "hud/results/ResultCoinsView.h"

#include "audio/AudioWrapper.h"
#include "hud/currency/CurrencyViews.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "ui/effects/FlyingReceivableTrail.h"

namespace tarnwick {

REGISTER_COMPONENT(ResultCoinsView);

void ResultCoinsView::Describe(Fields& fields)
{
    fields.Add("m_newCoins", m_newCoins);
    fields.Add("m_oldCoins", m_oldCoins);
    fields.Add("m_countTexts", m_countTexts);
    fields.Add("m_coinCounts", m_coinCounts);
    fields.Add("m_receivableTrailTemplate", m_receivableTrailTemplate);
}

void ResultCoinsView::Awake()
{
    for (const auto* parts : {&m_newCoins, &m_oldCoins, &m_countTexts}) {
        for (const Ref<GameObject>& part : *parts) {
            part->SetActive(false);
        }
    }
}

void ResultCoinsView::SetOldCoinsState(int highscoreLevel)
{
    for (std::size_t star = 0; star < m_oldCoins.size(); ++star) {
        // Of three slots, a best of one star leaves indices 1 and 2 shown, and a best of three
        // leaves none.
        const bool isOpen = std::cmp_greater_equal(star, highscoreLevel);
        m_oldCoins[star]->SetActive(isOpen);
        m_countTexts.at(star)->SetActive(isOpen);
    }
}

std::vector<bool> ResultCoinsView::GetCoinStates(int coinsCount, int scoreLevel) const
{
    // The new stars are always the highest ones, so their coins add up from the top.
    std::vector<bool> states(m_coinCounts.size());
    int sum = 0;
    // With counts of 2, 4 and 6, ten coins for three stars gives 6, then 6 + 4 = 10, so the second
    // and third are marked. Five coins never match a sum, and the result is then all false.
    for (auto star = std::min(static_cast<std::size_t>(scoreLevel), states.size()); star-- > 0;) {
        states[star] = true;
        sum += m_coinCounts[star];
        if (sum == coinsCount) {
            return states;
        }
    }
    return std::vector<bool>(m_coinCounts.size());
}

void ResultCoinsView::SetNewCoinsState(int level, int coinsCount, float startDelay, std::vector<float> betweenDelay)
{
    const std::vector<bool> states = GetCoinStates(coinsCount, level);
    for (std::size_t star = 0; star < states.size(); ++star) {
        if (states[star]) {
            m_countTexts.at(star)->SetActive(true);
        } else {
            m_newCoins.at(star)->SetActive(false);
        }
    }
    StartRoutine(ShowCoins(states, startDelay, std::move(betweenDelay)));
}

Routine ResultCoinsView::ShowCoins(std::vector<bool> states, float startDelay, std::vector<float> betweenDelay)
{
    // Held from now on, since the server may grant the coins within this frame.
    const Ref<CoinsView> counter = CoinsView::Instance();
    if (counter) {
        ++counter->AnimationControllersActive;
    }
    co_await Seconds(startDelay);
    for (std::size_t star = 0; star < states.size(); ++star) {
        if (states[star]) {
            ShowCoin(star, counter);
        }
        // Stars without coins are waited for as well, which keeps the later ones in time. The list
        // needs an entry for each star, since at() throws.
        co_await Seconds(betweenDelay.at(star));
    }
    co_await Until([this] { return m_coinsInFlight == 0; });
    if (counter) {
        counter->PlaySparkles(false);
        --counter->AnimationControllersActive;
    }
}

void ResultCoinsView::ShowCoin(std::size_t star, Ref<CoinsView> counter)
{
    m_newCoins[star]->SetActive(true);
    AudioWrapper::Instance()->PostEvent("SFX/UI/CoinAppear");
    if (!counter || !m_receivableTrailTemplate) {
        return;
    }
    const Ref<Image> picture = m_newCoins[star]->GetComponentInChildren<Image>();
    for (int coin = 0; coin < m_coinCounts[star]; ++coin) {
        // Goes up by one per trail, whatever amount the trail later reports, so each must call
        // back once for ShowCoins to finish.
        ++m_coinsInFlight;
        FlyingReceivableTrail::Create(m_receivableTrailTemplate, GetTransform()->Parent(),
            CoinsView::CoinTargetTransform(), picture,
            [this, counter](int amount) { OnCoinReachedTarget(counter, amount); });
    }
}

void ResultCoinsView::OnCoinReachedTarget(Ref<CoinsView> counter, int amount)
{
    --m_coinsInFlight;
    if (counter) {
        counter->AddToShownAmount(amount);
        counter->PlaySparkles(true);
        AudioWrapper::Instance()->PostEvent("SFX/UI/CoinGain");
    }
}

} // namespace tarnwick
