// Which card belongs to what, and which of them the player has seen.

#include "cloud/VuzController.h"
#include "hud/HudTools.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "view/input/InputManager.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {

namespace {

using Card = TutorialType;
using Cards = TutorialsController::Cards;

/// The birds whose card has another name than they have.
constexpr std::pair<BirdType, TutorialType> BorrowedCards[]
    = {{BirdType::SpaceVarn, Card::Varn}, {BirdType::SpaceTrillo, Card::Trillo}, {BirdType::SpaceDorrow, Card::Dorrow},
        {BirdType::SpaceGrumbald, Card::Grumbald}, {BirdType::SpacePuffina, Card::Puffina},
        {BirdType::Bristo, Card::Lyvesh}, {BirdType::ZephrokSardine, Card::Zephrok},
        {BirdType::ZurirIdidiSardine, Card::ZurirIdidi}};

/// In the order in which the pause menu lists them.
constexpr std::pair<PowerupId, TutorialType> PowerupCards[]
    = {{PowerupId::SuperSeed, Card::PowerPotion}, {PowerupId::KingSling, Card::KingSling},
        {PowerupId::SlingScope, Card::SlingScope}, {PowerupId::BirdQuake, Card::BirdQuake}, {PowerupId::Tnt, Card::Tnt},
        {PowerupId::Vedoroz, Card::Vedoroz}, {PowerupId::SpaceVedoroz, Card::SpaceVedoroz},
        {PowerupId::PigPuffer, Card::PigPuffer}, {PowerupId::SpaceEgg, Card::SpaceEgg},
        {PowerupId::FlockOfVudid, Card::FlockOfVudid}, {PowerupId::Hammer, Card::Hammer}};

// Linear search by the first half of each row. The first matching row wins, and a key without a
// row gives an empty result, not an error.
template <class Table, class Key>
std::optional<TutorialType> LookUp(const Table& table, Key key)
{
    const auto row = std::ranges::find(table, key, &std::pair<Key, TutorialType>::first);
    return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

/// Null without a profile.
std::vector<std::string>* SeenCards()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? &cloud->SelectedProfile()->BirdTutorials : nullptr;
}

// Joins the prefix and the enumerator's name, so Card::Zesk is stored as "TutorialZesk". Renaming
// an enumerator makes entries already stored under the old name stop matching, and the card counts
// as unseen again.
std::string SavedName(TutorialType card)
{
    return fmt::format("{}{}", TutorialsController::PrefsKeyPrefix, EnumName(card));
}

// The two variants have separate saved names, so a player who saw one and then switches between
// touch and controller is still offered the other.
TutorialType SpaceZeskCard()
{
    return TutorialsController::HasController() ? Card::SpaceZeskController : Card::SpaceZesk;
}

// The first three kinds of level replace the list outright, and space is tested first. Only the
// ordinary list at the end is extended by world.
Cards BirdCardsOf(const GameOptions& options)
{
    if (options.IsSpaceLevel) {
        return {Card::Varn, Card::Trillo, SpaceZeskCard(), Card::Dorrow, Card::Grumbald, Card::IceBird, Card::Puffina,
            Card::IronBird, Card::SpaceKroo, Card::SpaceRosk, Card::SpaceQuenna};
    }
    if (options.IsRoskLevel) {
        return {Card::Rosk2, Card::Tazzle, Card::Mivo, Card::Fennick, Card::Orlise, Card::Skarra};
    }
    if (options.IsEgghunt()) {
        return {Card::BoomPiglet, Card::BelchPiglet, Card::JetpackPiglet, Card::Wembo, Card::Gorloth, Card::Lyvesh};
    }
    Cards cards{Card::Varn, Card::Trillo, Card::Zesk, Card::Dorrow, Card::Grumbald, Card::Ovena, Card::Kroo,
        Card::Puffina, Card::Rosk, Card::Pellix, Card::Quenna};
    if (options.World == EpisodeWorld::Special) {
        cards.push_back(Card::IceBird);
    } else if (options.World == EpisodeWorld::Eagle) {
        cards.insert(cards.end(), {Card::Wembo, Card::Lyvesh, Card::Gorloth});
    }
    return cards;
}

bool IsPowerupOffered(TutorialType card, const GameOptions& options)
{
    // Exactly one of the two Vedoroz cards is refused here, whichever does not fit the level.
    if (card == (options.IsSpaceLevel ? Card::Vedoroz : Card::SpaceVedoroz)) {
        return false;
    }
    // An egg hunt outside space drops four more cards, which leaves six of the eleven in the
    // table.
    return !options.IsEgghunt()
        || (card != Card::Vedoroz && card != Card::SpaceEgg && card != Card::FlockOfVudid && card != Card::PigPuffer);
}

/// The cards that this level may show at its start, whether seen or not, but for the eagle's.
Cards LevelCards(const GameModelTarnwick& model, const GameOptions& options)
{
    Cards cards;
    if (model.LevelManager().HasPortal()) {
        cards.push_back(Card::Portal);
    }
    if (options.IsSpaceHogs || options.IsSpaceLevel) {
        cards.push_back(Card::Gravity);
    }
    for (const OriginalBird& bird : model.OriginalVudid()) {
        const std::optional<TutorialType> card = TutorialsController::BirdTutorialType(bird.type);
        // Several birds can lead to one card: Varn and SpaceVarn both give Card::Varn, which is
        // listed once.
        if (card && std::ranges::count(cards, *card) == 0) {
            cards.push_back(*card);
        }
    }
    return cards;
}

} // namespace

bool TutorialsController::HasController()
{
    return InputManager::IsController();
}

// Tries the special cases first, then the borrowed names, and last the card with the same name as
// the bird.
std::optional<TutorialType> TutorialsController::BirdTutorialType(BirdType bird)
{
    // A card named Portal exists too, so the name lookup below must not be reached. That card
    // depends on whether the level has a portal, not on its birds.
    if (bird == BirdType::Portal) {
        return std::nullopt;
    }
    // Must come before the lookup by name, which would give Card::SpaceZesk even with a
    // controller.
    if (bird == BirdType::SpaceZesk) {
        return SpaceZeskCard();
    }
    const std::optional<TutorialType> borrowed = LookUp(BorrowedCards, bird);
    return borrowed ? borrowed : ParseEnum<TutorialType>(EnumName(bird));
}

std::optional<TutorialType> TutorialsController::PowerupTutorialType(PowerupId powerup)
{
    return LookUp(PowerupCards, powerup);
}

bool TutorialsController::IsTutorialShown(TutorialType card)
{
    const std::vector<std::string>* seen = SeenCards();
    // Varn always counts as seen, and without a profile everything does, so no card is offered
    // that could not be recorded.
    return card == Card::Varn || seen == nullptr || std::ranges::count(*seen, SavedName(card)) > 0;
}

bool TutorialsController::IsTutorialShown(BirdType bird)
{
    // Varn stands in for a missing card because it always counts as seen, which makes the answer
    // true.
    return IsTutorialShown(BirdTutorialType(bird).value_or(Card::Varn));
}

// Appends without looking for an earlier entry. Repeats do not change any answer, since
// IsTutorialShown only asks for at least one. Without a profile nothing is recorded.
void TutorialsController::SetTutorialShown(TutorialType card)
{
    if (std::vector<std::string>* seen = SeenCards()) {
        seen->push_back(SavedName(card));
    }
}

void TutorialsController::SetAllTutorialsShown()
{
    // Walks the whole enum, so a card added there is covered without a change here.
    for (const EnumEntry& card : EnumEntries<TutorialType>()) {
        SetTutorialShown(static_cast<TutorialType>(card.value));
    }
}

void TutorialsController::ResetTutorials()
{
    if (std::vector<std::string>* seen = SeenCards()) {
        seen->clear();
    }
}

// The order of this list is the order in which ShowTutorials shows it: portal, gravity, then the
// birds as given. For an unseen space level without a portal and the birds SpaceVarn, SpaceTrillo
// and Trillo, the result is Gravity and Trillo: Varn counts as seen, and the second Trillo is a
// duplicate.
Cards TutorialsController::GetUnseenTutorials(const GameOptions& options, const std::vector<BirdType>& birds)
{
    Cards cards;
    const auto offer = [&cards](TutorialType card) {
        // Two kinds of bird may share a card.
        if (!IsTutorialShown(card) && std::ranges::count(cards, card) == 0) {
            cards.push_back(card);
        }
    };
    if (const Ref<GameModelTarnwick> model = CurrentModel(); model && model->LevelManager().HasPortal()) {
        offer(Card::Portal);
    }
    // Planets pull in every level of space, and not only in the space hogs' challenge.
    if (options.IsSpaceHogs || options.IsSpaceLevel) {
        offer(Card::Gravity);
    }
    for (const BirdType bird : birds) {
        if (bird == BirdType::Undefined) {
            // A missile has no kind and so no card.
            continue;
        }
        if (const std::optional<TutorialType> card = BirdTutorialType(bird)) {
            offer(*card);
        } else {
            Log::Error("Bird type {} missing tutorial mapping", EnumName(bird));
        }
    }
    return cards;
}

Cards TutorialsController::GetSeenTutorials(const GameOptions& options)
{
    // Starts from the fixed list for this kind of level, so its order decides the order of the
    // pages in the pause menu.
    Cards cards = BirdCardsOf(options);
    // The episodes mix the birds of several kinds of level, and every card that a level showed can be found again in
    // it.
    if (const Ref<GameModelTarnwick> model = CurrentModel()) {
        Cards own = LevelCards(*model, options);
        // Removes what the fixed list already holds, so that no card gets two pages and only the
        // extras are appended.
        std::erase_if(own, [&cards](TutorialType card) { return std::ranges::count(cards, card) > 0; });
        cards.insert(cards.end(), own.begin(), own.end());
    }
    // Added before the filter below, so the eagle's card appears only once it has been seen.
    if (options.AvailableEagle == EagleType::Zephrok) {
        cards.push_back(Card::Zephrok);
    } else if (options.AvailableEagle == EagleType::Space || options.AvailableEagle == EagleType::Buzzard) {
        cards.push_back(Card::ZurirIdidi);
    }
    // Has to run before the power-ups are appended. They are listed whether seen or not, and
    // filtering afterwards would drop the unseen ones.
    std::erase_if(cards, [](TutorialType card) { return !IsTutorialShown(card); });
    for (const auto& [powerup, card] : PowerupCards) {
        if (IsPowerupOffered(card, options)) {
            cards.push_back(card);
        }
    }
    return cards;
}

} // namespace tarnwick
