/*
 * Draws the coin and ticket counters and flies reward icons into them. Both views share the Trail
 * routine, which counts itself in AnimationControllersActive, adds an amount for each icon that
 * lands, and so holds back the refreshes that wait for the count to reach zero. The coins view
 * keeps landed coins apart from the balance until the balance catches up. The tickets view adds
 * them to one number and reads the balance again after the last trail.
 */
#include "hud/currency/CurrencyViews.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

namespace {

constexpr int MostCoinsInOneIcon = 50;
constexpr int RepairedBalance = 1000;

// Set in Awake, so a newer counter takes the place of an older one.
EngineLocal<Ref<CoinsView>> liveCoins;
EngineLocal<Ref<CarnivalTicketsView>> liveTickets;

} // namespace

REGISTER_COMPONENT(CoinsView);
REGISTER_COMPONENT(CarnivalTicketsView);

void CurrencyView::Describe(Fields& fields)
{
    fields.Add("m_text", m_text);
    fields.Add("m_icon", m_icon);
    fields.Add("m_receivableTrailTemplate", m_receivableTrailTemplate);
    fields.Add("m_sparkle", m_sparkle);
}

void CurrencyView::RefreshStatsWhenNotInAnimation()
{
    // An inactive counter drops the request. OnEnable asks again when it comes back.
    if (GetGameObject()->ActiveInHierarchy()) {
        BehaviourExtensions::DoWhen(
            this, [this] { return AnimationControllersActive < 1; }, [this] { RefreshStats(); });
    }
}

void CurrencyView::PlaySparkles(bool play)
{
    if (m_sparkle) {
        play ? m_sparkle->Play() : m_sparkle->Stop();
    }
}

void CurrencyView::Draw(int amount)
{
    // Only the drawn number is held at zero or above. The views keep their own totals unclamped,
    // and FixBalance depends on seeing a negative one.
    m_drawn = std::max(amount, 0);
    m_text->SetText(ScoreView::FormatScore(m_drawn));
}

Ref<Transform> CurrencyView::Target() const
{
    return m_text->GetTransform();
}

Routine CurrencyView::Trail(
    Ref<CurrencyView> view, Ref<Transform> source, std::vector<int> amounts, float initialDelay, bool playAudio)
{
    // Counted before the delay, so a waiting refresh cannot slip in between the start of the trail
    // and its first icon.
    ++view->AnimationControllersActive;
    co_await RealSeconds(initialDelay);
    // The counter may be destroyed during a wait, so the view is tested again after waiting. Being
    // static, the routine reaches the counter through this reference alone.
    if (!view) {
        co_return;
    }
    if (playAudio) {
        AudioWrapper::Instance()->PostEvent("SFX/UI/CoinAppear");
    }
    // Shared by the routine and the landing callbacks, which may outlive one another.
    const auto inFlight = std::make_shared<int>(0);
    // With no amounts or no source nothing flies, but the routine still runs on to give its count
    // back.
    for (std::size_t i = 0; source && i < amounts.size(); ++i) {
        const auto arrive = [view, inFlight, playAudio, amount = amounts[i]](int) {
            --*inFlight;
            view->AddToShownAmount(amount);
            view->PlaySparkles(true);
            if (const Ref<CurrencyPopup> popup = view->GetComponentInParent<CurrencyPopup>();
                popup && PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>()) {
                popup->PlayImpactAnim();
            }
            if (playAudio) {
                AudioWrapper::Instance()->PostEvent("SFX/UI/CoinGain");
            }
        };
        // Raised before the icon is made, so even a landing at once could not take the number
        // below zero.
        ++*inFlight;
        FlyingReceivableTrail::Create(view->m_receivableTrailTemplate, view->GetTransform()->Parent(), view->Target(),
            view->m_icon, arrive, source->Position());
    }
    while (view && *inFlight > 0) {
        co_await NextFrame();
    }
    if (view) {
        view->PlaySparkles(false);
        // Trails can overlap. Just the last one to finish calls OnTrailsLanded.
        if (--view->AnimationControllersActive == 0) {
            view->OnTrailsLanded();
        }
    }
}

Ref<CoinsView> CoinsView::Instance()
{
    return *liveCoins;
}

Ref<Transform> CoinsView::CoinTargetTransform()
{
    return Instance() ? Instance()->Target() : nullptr;
}

// With step 0, 30 coins fly as one icon of 30. For 1000 coins the step is 1000 / (sqrt(950) + 50),
// about 12.4, cut to 12. That gives 83 icons, and the last carries 16 so that the sum is still
// 1000.
std::vector<int> CoinsView::SplitIntoIcons(int coinQuantity, int coinsPerStep)
{
    if (coinsPerStep == 0 && coinQuantity <= MostCoinsInOneIcon) {
        coinsPerStep = coinQuantity;
    } else if (coinsPerStep == 0) {
        coinsPerStep
            = static_cast<int>(coinQuantity / (std::sqrt(coinQuantity - MostCoinsInOneIcon) + MostCoinsInOneIcon));
    }
    // Stops zero and negative quantities, which would divide by zero or give a senseless size. It
    // also ensures at least one icon below, which back() needs. A quantity smaller than a given
    // step yields no icons: 3 coins in steps of 5 give an empty list.
    if (coinsPerStep <= 0 || coinQuantity < coinsPerStep) {
        return {};
    }
    std::vector<int> amounts(static_cast<std::size_t>(coinQuantity / coinsPerStep), coinsPerStep);
    amounts.back() += coinQuantity % coinsPerStep;
    return amounts;
}

void CoinsView::Awake()
{
    *liveCoins = this;
    RefreshStats();
    if (const Ref<Inventory> inventory = Inventory::Find()) {
        inventory->OnInventoryUpdate.Add(this, &CoinsView::RefreshStatsWhenNotInAnimation);
    }
    // Must follow RefreshStats, which stores the balance that this tests.
    FixBalance();
}

Routine CoinsView::TrailFrom(
    Ref<Transform> source, int coinQuantity, float initialDelay, int coinsPerStep, bool playAudio)
{
    return Trail(this, source, SplitIntoIcons(coinQuantity, coinsPerStep), initialDelay, playAudio);
}

void CoinsView::AddToShownAmount(int amount)
{
    // The stored balance is left alone, since the inventory may not hold these coins yet.
    m_pendingAmount += amount;
    Draw(m_inventoryAmount + m_pendingAmount);
}

void CoinsView::RefreshStats()
{
    const Ref<Inventory> inventory = Inventory::Find();
    const int balance = inventory ? inventory->GetItemAmount(Constants::Inventory::VirtualCurrency) : 0;
    // Stores the new balance and compares it with the old one. With balance 100 and 30 landed
    // coins the counter shows 130; when the balance becomes 130, the gain of 30 clears the pending
    // 30 and 130 stays on show. Spending gives a negative gain and leaves pending coins alone.
    const int gained = balance - std::exchange(m_inventoryAmount, balance);
    if (gained > 0) {
        m_pendingAmount = std::max(m_pendingAmount - gained, 0);
    }
    Draw(m_inventoryAmount + m_pendingAmount);
}

void CoinsView::FixBalance()
{
    if (m_inventoryAmount < 0) {
        // A balance of -20 is granted 1020, which brings it to 1000.
        NetworkProvider::ConnectionMethods().GrantItems(
            Constants::Inventory::VirtualCurrency, RepairedBalance - m_inventoryAmount);
    }
}

Ref<CarnivalTicketsView> CarnivalTicketsView::Instance()
{
    return *liveTickets;
}

Ref<Transform> CarnivalTicketsView::CoinTargetTransform()
{
    return Instance() ? Instance()->Target() : nullptr;
}

void CarnivalTicketsView::Awake()
{
    *liveTickets = this;
    GameEvents::CarnivalShop::TicketsInventoryUpdate.Add(this, &CarnivalTicketsView::RefreshStatsWhenNotInAnimation);
}

void CarnivalTicketsView::OnEnable()
{
    // Cleared before the base call, which asks for a refresh through the override below and would
    // be turned away by a set flag.
    SuppressInventoryRefresh = false;
    CurrencyView::OnEnable();
}

Routine CarnivalTicketsView::TrailFrom(Ref<Transform> source, int coinQuantity, float initialDelay, bool playAudio)
{
    // A step of 1 flies one icon per ticket: 3 tickets give three icons.
    return Trail(this, source, CoinsView::SplitIntoIcons(coinQuantity, 1), initialDelay, playAudio);
}

void CarnivalTicketsView::AddToShownAmount(int amount)
{
    m_shownAmount += amount;
    Draw(m_shownAmount);
}

void CarnivalTicketsView::RefreshStats()
{
    // Without a controller the last number stays on show; it does not fall to zero.
    if (const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find()) {
        m_shownAmount = dailyChallenge->GetTicketsAmount();
    }
    Draw(m_shownAmount);
}

void CarnivalTicketsView::OnTrailsLanded()
{
    // A balance read while the tickets were on their way already held them; the landing added them again.
    if (!SuppressInventoryRefresh) {
        RefreshStats();
    }
}

void CarnivalTicketsView::RefreshStatsWhenNotInAnimation()
{
    // A request made while suppressed is dropped, not put off.
    if (!SuppressInventoryRefresh) {
        CurrencyView::RefreshStatsWhenNotInAnimation();
    }
}

} // namespace tarnwick
