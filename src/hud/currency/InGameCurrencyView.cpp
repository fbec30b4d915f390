/*
 * Shows coins and tickets won during play in two containers that slide in, take flying items and
 * slide out again. ShowCurrency starts a slide, and TrailFrom registers a burst, flies its items
 * and holds the container on show for a while after the last landing. When no burst is left, the
 * container leaves. Each currency has a ContainerAnim whose state and burst count link the slides
 * with the routines. The totals are read in RefreshStats and then grow with the landings, without
 * asking the inventory again.
 */
#include "hud/currency/InGameCurrencyView.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {
namespace {

/// Below this many units each flies on its own.
constexpr int SingleUnitLimit = 11;
// Used twice in the split: taken off the quantity under the root and added to the divisor.
constexpr int SplitBase = 10;
// The smallest part of the full slide time that a shortened slide may take.
constexpr float ShortestSlideShare = 0.05f;

EngineLocal<Ref<InGameCurrencyView>> liveView;

} // namespace

REGISTER_COMPONENT(InGameCurrencyView);

Ref<InGameCurrencyView> InGameCurrencyView::Instance()
{
    return *liveView;
}

// 7 units fly as seven items of 1. For 118 the size is 118 / (sqrt(108) + 10), about 5.8, cut to
// 5. That makes 23 items, and the last takes the remainder of 3 and carries 8. From 11 units up
// the quotient is at least 1, so the size cannot be zero.
std::vector<int> InGameCurrencyView::SplitIntoItems(int quantity)
{
    // Also keeps the list below from being empty, which back() relies on.
    if (quantity <= 0) {
        return {};
    }
    const int unitsPerItem = quantity < SingleUnitLimit
        ? 1
        : static_cast<int>(quantity / (std::sqrt(static_cast<float>(quantity - SplitBase)) + SplitBase));
    std::vector<int> items(static_cast<std::size_t>(quantity / unitsPerItem), unitsPerItem);
    items.back() += quantity % unitsPerItem;
    return items;
}

void InGameCurrencyView::Describe(Fields& fields)
{
    fields.Add("m_coinsContainer", m_coinsContainer);
    fields.Add("m_ticketsContainer", m_ticketsContainer);
    fields.Add("m_coinsText", m_coinsText);
    fields.Add("m_ticketsText", m_ticketsText);
    fields.Add("m_coinsIncreaseText", m_coinsIncreaseText);
    fields.Add("m_ticketsIncreaseText", m_ticketsIncreaseText);
    fields.Add("m_coinsIcon", m_coinsIcon);
    fields.Add("m_ticketsIcon", m_ticketsIcon);
    fields.Add("m_coinsSparkle", m_coinsSparkle);
    fields.Add("m_ticketsSparkle", m_ticketsSparkle);
    fields.Add("m_receivableTrailTemplate", m_receivableTrailTemplate);
    fields.Add("m_slideInDuration", m_slideInDuration);
    fields.Add("m_slideOutDuration", m_slideOutDuration);
    fields.Add("m_hiddenOffsetY", m_hiddenOffsetY);
    fields.Add("m_visibleHoldDuration", m_visibleHoldDuration);
}

void InGameCurrencyView::Awake()
{
    *liveView = this;
    RefreshStats();
    for (const Ref<LocalizedRichTextText>& label : {m_coinsIncreaseText, m_ticketsIncreaseText}) {
        if (label) {
            label->GetGameObject()->SetActive(false);
        }
    }
    // The animations are built here once, while the containers still stand where the layout put
    // them.
    m_coinsAnim = InitContainerAnim(m_coinsContainer, m_coinsIncreaseText);
    m_ticketsAnim = InitContainerAnim(m_ticketsContainer, m_ticketsIncreaseText);
}

InGameCurrencyView::ContainerAnim InGameCurrencyView::InitContainerAnim(
    Ref<RectTransform> container, Ref<LocalizedRichTextText> increaseText) const
{
    ContainerAnim anim{.Container = container, .IncreaseText = increaseText};
    if (container) {
        // The current position is taken as the resting one. A second call would take the hidden
        // position for it and push the container a further offset away.
        anim.RestingPos = container->AnchoredPosition();
        anim.HiddenPos = anim.RestingPos + Vec2(0.0f, m_hiddenOffsetY);
        container->SetAnchoredPosition(anim.HiddenPos);
        container->GetGameObject()->SetActive(false);
    }
    // Without a container the animation stays unusable, and both slide starters return early for
    // it.
    return anim;
}

void InGameCurrencyView::OnEnable()
{
    RefreshStats();
    // Aiming switches the sparkles off. Cancelling, the end of aiming or a launch brings them
    // back.
    GameEvents::GamePlay::SlingshotAiming.Add(this, &InGameCurrencyView::DisableSparkles);
    GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.Add(this, &InGameCurrencyView::DisableSparkles);
    GameEvents::GamePlay::SlingshotCancel.Add(this, &InGameCurrencyView::EnableSparkles);
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Add(this, &InGameCurrencyView::EnableSparkles);
    GameEvents::GamePlay::BirdLaunched.Add(this, &InGameCurrencyView::EnableSparkles);
}

void InGameCurrencyView::OnDisable()
{
    // Done before the resets: a landing can switch the increase label on, and the resets then hide
    // it again.
    FinishAllTrails();
    ResetContainerAnim(m_coinsAnim);
    ResetContainerAnim(m_ticketsAnim);
    GameEvents::GamePlay::SlingshotAiming.RemoveAll(this);
    GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.RemoveAll(this);
    GameEvents::GamePlay::SlingshotCancel.RemoveAll(this);
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.RemoveAll(this);
    GameEvents::GamePlay::BirdLaunched.RemoveAll(this);
}

void InGameCurrencyView::RefreshStats()
{
    const Ref<Inventory> inventory = Inventory::Find();
    m_coinAmount = inventory ? inventory->GetItemAmount(Constants::Inventory::VirtualCurrency) : 0;
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    m_ticketAmount = dailyChallenge ? dailyChallenge->GetTicketsAmount() : 0;
    // The gains start over, because the totals just read are the new base. No label is redrawn
    // here; that happens in ShowCurrency or at the next landing.
    m_coinIncreaseAmount = 0;
    m_ticketIncreaseAmount = 0;
}

InGameCurrencyView::ContainerAnim& InGameCurrencyView::AnimOf(BoxCurrencyType currency)
{
    // Any value other than VirtualCurrency ends up with the tickets. ShowCurrency therefore turns
    // other currencies away before it calls this.
    return currency == BoxCurrencyType::VirtualCurrency ? m_coinsAnim : m_ticketsAnim;
}

const InGameCurrencyView::ContainerAnim& InGameCurrencyView::Anim(BoxCurrencyType currency) const
{
    return currency == BoxCurrencyType::VirtualCurrency ? m_coinsAnim : m_ticketsAnim;
}

int InGameCurrencyView::ShownAmount(BoxCurrencyType currency) const
{
    return currency == BoxCurrencyType::VirtualCurrency ? m_coinAmount : m_ticketAmount;
}

void InGameCurrencyView::ShowCurrency(BoxCurrencyType currency, bool show)
{
    if (currency != BoxCurrencyType::VirtualCurrency && currency != BoxCurrencyType::CarnivalCurrency) {
        return;
    }
    ContainerAnim& anim = AnimOf(currency);
    if (!show) {
        StartSlideOut(anim);
        return;
    }
    const bool coins = currency == BoxCurrencyType::VirtualCurrency;
    // Written before the slide and even if the container is already on show, so the number is
    // current whenever it is asked for.
    SetCurrencyText(coins ? m_coinsText : m_ticketsText, coins ? m_coinAmount : m_ticketAmount);
    StartSlideIn(anim);
}

void InGameCurrencyView::StartSlideIn(ContainerAnim& anim)
{
    // Cleared even if the container is already sliding in, so a new request to show overrides a
    // departure noted earlier.
    anim.PendingSlideOut = false;
    if (!anim.Container || anim.State == ContainerState::SlidingIn || anim.State == ContainerState::Visible) {
        return;
    }
    anim.Slide.Cancel();
    // Only a hidden container is put at its start. One that is sliding out turns round where it
    // is, without a jump.
    if (anim.State == ContainerState::Hidden) {
        anim.Container->SetAnchoredPosition(anim.HiddenPos);
        anim.Container->GetGameObject()->SetActive(true);
        if (anim.IncreaseText) {
            anim.IncreaseText->GetGameObject()->SetActive(false);
        }
    }
    Slide(anim, anim.RestingPos, m_slideInDuration, Ease::OutCubic, ContainerState::SlidingIn, ContainerState::Visible);
}

void InGameCurrencyView::StartSlideOut(ContainerAnim& anim)
{
    // A hidden container, or one already on its way out, needs nothing. This makes repeated calls
    // harmless to a running slide.
    if (!anim.Container || (anim.State != ContainerState::SlidingIn && anim.State != ContainerState::Visible)) {
        return;
    }
    anim.Slide.Cancel();
    Slide(anim, anim.HiddenPos, m_slideOutDuration, Ease::InCubic, ContainerState::SlidingOut, ContainerState::Hidden);
}

void InGameCurrencyView::Slide(
    ContainerAnim& anim, Vec2 to, float fullSeconds, Ease ease, ContainerState during, ContainerState after)
{
    anim.State = during;
    const Vec2 from = anim.Container->AnchoredPosition();
    const Ref<RectTransform> container = anim.Container;
    // A slide cut short and reversed halfway has half the distance to go and gets half the time,
    // so its pace stays about the same.
    const float seconds = fullSeconds * DistanceRatio(anim, from, to);
    const auto place = [container, from, to](float t) {
        if (container) {
            container->SetAnchoredPosition(Lerp(from, to, Clamp01(t)));
        }
    };
    // The animation is captured by reference. It must be one of this view's two members, as AnimOf
    // returns, because a local copy would be gone by the time the slide ends.
    const auto arrive = [this, &anim, to, after] {
        anim.Container->SetAnchoredPosition(to);
        // Set before the checks below, since StartSlideOut refuses to act unless the state is
        // SlidingIn or Visible.
        anim.State = after;
        if (after == ContainerState::Hidden) {
            anim.Container->GetGameObject()->SetActive(false);
            if (anim.IncreaseText) {
                anim.IncreaseText->GetGameObject()->SetActive(false);
            }
        } else if (anim.PendingSlideOut || anim.BurstsActive == 0) {
            // Either the last burst ended during the slide in, or none is running. A caller that
            // wants the container to stay must therefore have started TrailFrom before the slide
            // in ends.
            anim.PendingSlideOut = false;
            StartSlideOut(anim);
        }
    };
    // Kept in the animation so that a later slide or a reset can cancel it. Two slides at once
    // would fight over the position.
    anim.Slide = Tweens::Value(this, 0.0f, 1.0f, seconds, place).SetEase(ease).Unscaled().OnComplete(this, arrive);
}

float InGameCurrencyView::DistanceRatio(const ContainerAnim& anim, Vec2 from, Vec2 to)
{
    const float full = Distance(anim.HiddenPos, anim.RestingPos);
    // With no offset between the two positions there is nothing to divide by, and the full time is
    // used.
    if (full <= 0.0f) {
        return 1.0f;
    }
    // With 100 between the two positions, 25 to go gives 0.25, while 2 to go is raised from 0.02
    // to 0.05.
    return std::clamp(Distance(from, to) / full, ShortestSlideShare, 1.0f);
}

Routine InGameCurrencyView::TrailFrom(
    Ref<InGameCurrencyView> view, Vec2 sourcePos, BoxCurrencyType currency, int quantity, float initialDelay)
{
    if (!view) {
        co_return;
    }
    // Counted before the delay. Otherwise a slide in that ends during the delay would find no
    // burst and send the container straight out again.
    ++view->AnimOf(currency).BurstsActive;
    // The reference is to the routine's own parameter, which lives as long as the routine does.
    const auto finish = [&view, currency] {
        if (view) {
            --view->AnimOf(currency).BurstsActive;
        }
    };
    co_await RealSeconds(initialDelay);
    if (!view) {
        co_return;
    }
    const bool coins = currency == BoxCurrencyType::VirtualCurrency;
    const auto arrivals = std::make_shared<int>(0);
    const std::vector<int> items = SplitIntoItems(quantity);
    // The source gives x and y only. The depth comes from the view, so items start in its plane.
    const Vec3 start(sourcePos.x, sourcePos.y, view->GetTransform()->Position().z);
    for (const int units : items) {
        const auto arrive = [view, arrivals, currency, units](int) {
            // Counted even if the view is gone, as the wait below compares this with the number of
            // items.
            ++*arrivals;
            if (view) {
                view->AddToShownAmount(currency, units);
                view->PlaySparkles(currency, true);
            }
        };
        const Ref<RectTransform> target = coins ? view->m_coinsContainer : view->m_ticketsContainer;
        // Items become children of the view, which is how FinishAllTrails finds them.
        FlyingReceivableTrail::Create(view->m_receivableTrailTemplate, view->GetTransform(), target->GetTransform(),
            coins ? view->m_coinsIcon : view->m_ticketsIcon, arrive, start);
    }
    // For a quantity of zero or less there are no items, so this ends at once and the burst still
    // goes through its hold time.
    while (view && *arrivals < std::ssize(items)) {
        co_await NextFrame();
    }
    if (!view) {
        co_return;
    }
    view->PlaySparkles(currency, false);
    // The burst still counts during the hold, so another one that ends meanwhile cannot send the
    // container away early.
    co_await RealSeconds(view->m_visibleHoldDuration);
    finish();
    // Tested again because the view may have been destroyed during the hold. The burst must be
    // given back first, or OnBurstFinished would still see it as running.
    if (view) {
        view->OnBurstFinished(view->AnimOf(currency));
    }
}

void InGameCurrencyView::AddToShownAmount(BoxCurrencyType currency, int amount)
{
    const bool coins = currency == BoxCurrencyType::VirtualCurrency;
    int& total = coins ? m_coinAmount : m_ticketAmount;
    int& increase = coins ? m_coinIncreaseAmount : m_ticketIncreaseAmount;
    const Ref<LocalizedRichTextText>& increaseText = coins ? m_coinsIncreaseText : m_ticketsIncreaseText;
    total += amount;
    SetCurrencyText(coins ? m_coinsText : m_ticketsText, total);
    // A label that is not on show starts a new sum, and one on show keeps adding. Landings of 5, 5
    // and 8 in a row read +5, +10 and +18.
    if (increaseText && !increaseText->GetGameObject()->ActiveInHierarchy()) {
        increase = 0;
        increaseText->GetGameObject()->SetActive(true);
    }
    increase += amount;
    SetIncreaseText(increaseText, increase);
    AudioWrapper::Instance()->PostEvent(coins ? "SFX/UI/CoinGain" : "SFX/UI/TicketGain");
}

void InGameCurrencyView::OnBurstFinished(ContainerAnim& anim)
{
    // Bursts of one currency may overlap, and the last to end decides.
    if (anim.BurstsActive > 0) {
        return;
    }
    if (anim.State == ContainerState::SlidingIn) {
        // The slide in is not broken off. Its completion reads this flag and starts the way out.
        // In the hidden and sliding-out states there is nothing left to do.
        anim.PendingSlideOut = true;
    } else if (anim.State == ContainerState::Visible) {
        StartSlideOut(anim);
    }
}

void InGameCurrencyView::PlaySparkles(BoxCurrencyType currency, bool play)
{
    const Ref<ParticleSystem>& sparkle
        = currency == BoxCurrencyType::VirtualCurrency ? m_coinsSparkle : m_ticketsSparkle;
    if (sparkle) {
        play ? sparkle->Play() : sparkle->Stop();
    }
}

void InGameCurrencyView::EnableSparkles()
{
    for (const Ref<ParticleSystem>& sparkle : {m_coinsSparkle, m_ticketsSparkle}) {
        if (sparkle) {
            // Makes the effect able to play again but does not start it; the next landing does
            // that through PlaySparkles.
            sparkle->GetGameObject()->SetActive(true);
        }
    }
}

void InGameCurrencyView::DisableSparkles()
{
    for (const Ref<ParticleSystem>& sparkle : {m_coinsSparkle, m_ticketsSparkle}) {
        if (sparkle) {
            sparkle->Stop();
            sparkle->GetGameObject()->SetActive(false);
        }
    }
}

void InGameCurrencyView::FinishAllTrails()
{
    // Inactive children are included because this runs from OnDisable, when the trails may no
    // longer be active.
    for (const Ref<FlyingReceivableTrail>& trail : GetComponentsInChildren<FlyingReceivableTrail>(Inactive::Include)) {
        trail->FinishImmediately();
    }
}

void InGameCurrencyView::ResetContainerAnim(ContainerAnim& anim)
{
    // Cancelled first, so that no running slide moves the container or changes the state after the
    // reset. BurstsActive is not touched: TrailFrom raises and lowers it.
    anim.Slide.Cancel();
    anim.State = ContainerState::Hidden;
    anim.PendingSlideOut = false;
    if (anim.Container) {
        anim.Container->SetAnchoredPosition(anim.HiddenPos);
        anim.Container->GetGameObject()->SetActive(false);
    }
    // Handled apart from the container, as either of the two may be missing.
    if (anim.IncreaseText) {
        anim.IncreaseText->GetGameObject()->SetActive(false);
    }
}

void InGameCurrencyView::SetCurrencyText(const Ref<LocalizedRichTextText>& label, int amount)
{
    if (label) {
        // The text is a finished number, not a key to look up.
        label->SetTextWithoutLocalizing(ScoreView::FormatScore(amount));
    }
}

void InGameCurrencyView::SetIncreaseText(const Ref<LocalizedRichTextText>& label, int amount)
{
    if (label) {
        label->SetTextWithoutLocalizing("+" + ScoreView::FormatScore(amount));
    }
}

} // namespace tarnwick
