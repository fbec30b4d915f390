/*
 * Presents the result of a completed daily challenge: the buttons that lead on, the tickets gained
 * and a row of the day's levels. Prepare sets up the buttons and the row at once and leaves the
 * tickets to ShowTickets, one frame later. In between, a counter on the ticket view is held up,
 * and ShowTickets lets it go. The gain itself is cached in the challenge controller and reset once
 * shown, so the same tickets aren't celebrated twice.
 */
#include "hud/results/PostGameCompleteDailyChallengePopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/currency/CurrencyViews.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/BirdTossLevelButtonView.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/ui/Selectable.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameCompleteDailyChallengePopup);

namespace {

constexpr float PlayedLevelScale = 1.25f;

Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponentInChildren<Selectable>() : nullptr;
}

} // namespace

void PostGameCompleteDailyChallengePopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("m_nextButton", m_nextButton);
    fields.Add("m_menuButton", m_menuButton);
    fields.Add("m_ticketsIcon", m_ticketsIcon);
    fields.Add("m_ticketsEffect", m_ticketsEffect);
    fields.Add("m_ticketsCountText", m_ticketsCountText);
    fields.Add("m_buttonsContainer", m_buttonsContainer);
    fields.Add("m_levelButton", m_levelButton);
}

Ref<GameObject> PostGameCompleteDailyChallengePopup::GetActiveButton() const
{
    // On the day's last level the next button is hidden, and the menu button takes its place here.
    return m_nextButton && m_nextButton->ActiveSelf() ? m_nextButton : m_menuButton;
}

void PostGameCompleteDailyChallengePopup::Prepare()
{
    SetButtonsState(false);
    // Asked for first, so that the ticket view can be there when it is looked up later. Both
    // lookups also cope with its absence.
    PopupHost::GetOrShow<CarnivalTicketsPopup>();
    BeginResult();
    PrepareDefaultComplete();
}

void PostGameCompleteDailyChallengePopup::PrepareDefaultComplete()
{
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    const int levelIndex = options ? options->LevelIndex : 0;
    const auto levels = DailyChallengeController::Instance()->GetCurrentLevels();
    // The index counts from zero: with three levels, index 1 shows the button (2 < 3) and index 2
    // hides it. An empty list hides it too.
    m_nextButton->SetActive(levelIndex + 1 < std::ssize(levels));
    const Ref<Selectable> next = SelectableOf(m_nextButton);
    const Ref<Selectable> menu = SelectableOf(m_menuButton);
    if (next && menu) {
        // The two buttons name only each other as neighbours, so moving the focus by keys or
        // controller stays within the pair.
        next->SetNavigation({NavigationMode::Explicit, nullptr, nullptr, menu, nullptr});
        menu->SetNavigation({NavigationMode::Explicit, nullptr, nullptr, nullptr, next});
    }
    m_ticketsEffect->SetActive(true);
    if (const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance()) {
        // Paired with the decrement at the end of ShowTickets, which both of its branches reach.
        // An early return there would leave the count too high.
        ++tickets->AnimationControllersActive;
    }
    RoutineRunner::DoAfterFrames(
        this, [this] { ShowTickets(); }, 1);
    InitializeStreakStateView();
}

void PostGameCompleteDailyChallengePopup::ShowTickets()
{
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Instance();
    const int delta = dailyChallenge->LastTicketsGained();
    m_ticketsCountText->SetTextWithoutLocalizing(fmt::format("+{}", delta));
    // Without a gain the label would read "+0", so it is hidden.
    m_ticketsCountText->GetGameObject()->SetActive(delta > 0);
    const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance();
    if (delta < 1) {
        AudioWrapper::Instance()->PostEvent("UI/Tickets/Old");
    } else {
        GameEvents::Carnival::BirdSlingTicketsGained.Raise(delta);
        AudioWrapper::Instance()->PostEvent("UI/Tickets/New");
        if (tickets) {
            // Run on the shared runner and not on this popup, so the flying tickets don't depend
            // on the popup staying open.
            RoutineExtensions::RunRoutine(
                RoutineRunner::Instance(), tickets->TrailFrom(m_ticketsIcon->GetTransform(), delta, 0.0f, true));
        }
        // The gain was copied into delta above, so the cache can be cleared while the trail is
        // still flying.
        dailyChallenge->ResetCachedTicketCount();
    }
    if (tickets) {
        --tickets->AnimationControllersActive;
    }
}

void PostGameCompleteDailyChallengePopup::InitializeStreakStateView()
{
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    const int levelIndex = options ? options->LevelIndex : 0;
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Instance();
    int i = 0;
    // The position i, not the key, links an entry to the played level and to its points, so the
    // levels have to come in the order of play.
    for (const auto& [key, resource] : island->CurrentLevels()) {
        const Ref<BirdTossLevelButtonView> button = Instantiate(m_levelButton, m_buttonsContainer->GetTransform());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName("Level" + std::to_string(i + 1));
        button->GetTransform()->SetLocalScale(Vec3(i == levelIndex ? PlayedLevelScale : 1.0f));
        // Keeps what follows the last slash, so "a/b/c" gives "c". Without a slash, npos + 1 wraps
        // to 0 and the whole key is kept.
        const std::string name = key.substr(key.find_last_of('/') + 1);
        button->SetLocked(false, false);
        button->SetLevelButtonInfo(i + 1, name, resource, Color::Clear(), Color::Clear(),
            dailyChallenge->PointsForPosition(static_cast<std::size_t>(i)));
        // Levels up to the one just played count as acquired even without a stored score; later
        // ones need a score.
        button->SetTicketsAcquired(i <= levelIndex || island->GetPlayerLevelScore(name).has_value());
        // The day's levels only show here; the result's own buttons lead on.
        button->SetButtonInteractableOverride(false);
        ++i;
    }
}

} // namespace tarnwick
