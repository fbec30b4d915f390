#include "claim-sweep/Claims.h"

#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/random/CurrencyBoxController.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/QuestController.h"
#include "features/events/RewardBundle.h"
#include "features/events/WinterEventEndPopup.h"
#include "features/shop/DynamicShopController.h"
#include "features/shop/HolidayCalendarController.h"
#include "features/shop/ShopItemData.h"
#include "framework/shell/Constants.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameModelTarnwick.h"
#include "model/Inventory.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/records/DocumentNames.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"

namespace tarnwick::Sweep {
namespace {

using namespace ServerResponse;
namespace Names = DocumentNames;

IConnectionMethods& Server()
{
    return NetworkProvider::ConnectionMethods();
}

/// A refusal of a claim that was made before is what the sweep expects after a kill.
void Refused(const ManagedError::ErrorData&) {}

/// A claim that the server refuses is told in a dialog, which the player closes before going on.
void CloseRefusal()
{
    if (const Ref<MessageDialogPopup> refusal = PopupHost::Get<MessageDialogPopup>()) {
        refusal->OnLButtonClick();
        refusal->Close();
    }
}

/// The daily level of 2026-12-29 that the sweep's boxes and wheel are claimed in, started as its pin starts it.
constexpr std::string_view DailyLevel = "Levels/VeduRir/SproutPerch 20261229#0_SproutPerch";

/// Starts a level ("PATH [SEED]") for a profile that has seen every lesson, so that only the claims take the sweep's
/// time.
void StartTheLevel(Driver& game, std::string_view level)
{
    TutorialsController::SetAllTutorialsShown();
    BundleManager::Instance()->SetLoadingComplete();
    game.Run(fmt::format("level {}\nwait 2\n", level));
}

/// The running level's block of that name; null when the level is built without it.
Ref<BlockObject> FindBlock(std::string_view name)
{
    return LevelPlay::Model()->LevelManager().FindBlock(name);
}

/// The golden island's daily level of 2026-12-29, started as its pin starts it: the first bird breaks the ticket box
/// and the coin box, and the second wins; then the wheel is spun and its prizes claimed, unless it was taken before.
void PlayTheDailyLevel(Driver& game)
{
    // The golden island's own lessons are marked seen as well.
    if (const PlayerProfilePtr& profile = VuzController::Instance()->SelectedProfile()) {
        for (const SeenRecord& record : {Seen::RandomLevel, Seen::RandomLevelMap, Seen::RandomLevelSpinWheel}) {
            profile->Flags.emplace_back(record.flag);
        }
    }
    StartTheLevel(game, DailyLevel);
    if (PopupHost::IsOpen<HowToPlayTutorialPopup>()) {
        game.Run("click HowToPlayTutorialPopup/Ok\nwait closed HowToPlayTutorialPopup\n");
    }
    // A box broken by the first bird whose claim is refused (its day's claims were lost) tells so in a dialog.
    game.Run("draft 1\nsling 8 0.9\nwait settled\nwait 2\n");
    CloseRefusal();
    game.Run("draft 1\nsling 4 0.85\nwait settled\n");
    game.WaitUntil("the win screen", PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>);
    game.Wait(3);
    const Ref<PostGameCompleteRandomLevelPopup> popup = PopupHost::Get<PostGameCompleteRandomLevelPopup>();
    const Ref<RandomLevelWheel> wheel
        = popup ? popup->GetComponentInChildren<RandomLevelWheel>(Inactive::Include) : nullptr;
    if (wheel && wheel->GetGameObject()->ActiveInHierarchy()) {
        game.Run("click SpinButton\nwait popup BirdIslandRewardClaimPopup\nclick "
                 "BirdIslandRewardClaimPopup/Claim\nwait 2\n");
        // A claim that the server refuses is told, and then the level is left.
        CloseRefusal();
    }
    game.Run("wait scene DadaruRavudeLobbyScene\nwait 3\n");
}

/// The same level, whose coin box is claimed as its block's destruction claims it.
void ClaimTheCoinBox(Driver& game)
{
    StartTheLevel(game, DailyLevel);
    const Ref<BlockObject> box = FindBlock("CoinBox_1");
    if (!box) {
        throw std::runtime_error("the level has no coin box");
    }
    CurrencyBoxController::Instance()->OnBoxClaimed(20, BoxCurrencyType::VirtualCurrency, box);
}

/// The winter event's quests, with what the profile saved of them.
void LoadWinterQuests(Driver& game)
{
    const Ref<QuestController> quests = QuestController::Instance();
    if (!quests->TryGetQuest("winter_w1_levels")) {
        quests->ConfigureQuests(*quests->QuestData());
        quests->Synchronize(0);
        game.Wait(2);
    }
}

/// The first week's coin and ticket quests of the winter event, done and saved but not claimed.
void FinishWinterQuests(Driver& game)
{
    LoadWinterQuests(game);
    const Ref<QuestController> quests = QuestController::Instance();
    for (const char* id : {"winter_w1_levels", "winter_w1_stars"}) {
        quests->StartQuest(id);
        QuestController::Quest* quest = quests->GetQuest(id);
        quest->Count = quest->Target;
    }
    quests->SaveProgress(true, false);
    game.Wait(2);
}

/// The event's end, which pays what its quests left unclaimed.
void EndTheWinterEvent(Driver& game)
{
    LoadWinterQuests(game);
    PopupHost::Show<WinterEventEndPopup>();
    game.Wait(3);
    if (const Ref<WinterEventEndPopup> popup = PopupHost::Get<WinterEventEndPopup>()) {
        popup->Close();
    }
    game.Wait(1);
}

/// The shop's product that the sweep buys.
constexpr std::string_view ShopProduct = "LaserSight";
/// The coins that the profile holds before it buys: a player who finds them spent after a restart buys no other.
constexpr int CoinsBeforePurchase = 500;

int Coins()
{
    return tarnwick::Inventory::Instance()->GetItemAmount(Constants::Inventory::VirtualCurrency);
}

void SaveUpForThePurchase(Driver& game)
{
    Server().AddBatchItems({{Constants::Inventory::VirtualCurrency, CoinsBeforePurchase - Coins(), true}}, {}, Refused);
    game.Wait(1);
}

/// Buys a laser sight in the shop as its button does, for coins, unless the coins show it bought.
void BuyFromTheShop(Driver&)
{
    if (Coins() != CoinsBeforePurchase) {
        return;
    }
    const Ref<DynamicShopController> shop = DynamicShopController::Instance();
    const ShopItemData* product = shop->GetShopList().Find(std::string(ShopProduct));
    if (product == nullptr) {
        throw std::runtime_error("the shop does not sell the sweep's product");
    }
    shop->PurchaseItemWithVirtualCurrency(*product, {}, [](const ManagedError::ErrorData&) {});
}

/// Bramble Meadow 4 hides the first golden egg; a bird's hit breaks it, and the find is saved. Once found, the level
/// is built without it.
void FindTheGoldenEgg(Driver& game)
{
    StartTheLevel(game, "Levels/BrambleMeadow/Level4");
    const Ref<BlockObject> egg = FindBlock("GoldenEgg_1");
    if (!egg) {
        return;
    }
    egg->OnHit(egg->MaxStrength() * 10.0f);
    game.Wait(2);
}

} // namespace

const std::vector<Claim>& Claims()
{
    static const std::vector<Claim> claims = {
        {"daily level and its wheel", {}, PlayTheDailyLevel,
            {Names::Inventory, Names::EpisodesState, Names::FortuneLog, Names::Scores}},
        {"coin box", {}, ClaimTheCoinBox, {Names::Inventory, Names::EpisodesState}},
        {"fortune wheel", {},
            [](Driver&) {
                FortuneWheelController::Instance()->AddReward({"VirtualCurrency", 25, 1});
            },
            {Names::Inventory, Names::FortuneLog}},
        {"calendar hatch", {},
            [](Driver&) {
                HolidayCalendarController::Instance()->ClaimReward({"2026-12-29", "BirdFood", "3"}, {}, Refused);
            },
            {Names::Inventory, Names::HolidayCalendarLog}},
        {"quest", {},
            [](Driver&) {
                // Two quests of the event's first week, with the rewards that its configuration gives them.
                Server().SaveQuestReward("winter_w1_levels", {5, 5, QuestReward{"VirtualCurrency", 50}}, {}, Refused);
                Server().SaveQuestReward("winter_w1_wood", {3, 3, QuestReward{"LaserSight", 2}}, {}, Refused);
            },
            {Names::Inventory, Names::QuestProgress}},
        {"competition chest", {},
            [](Driver&) {
                // The chest of last week's competition, which has ended, under the id that the game gives it.
                Server().AddLeaderboardsReward(
                    {LeaderboardsController::GetPreviousCompetitionId(), "Chest", "golden", 0},
                    {{"VirtualCurrency", 100}, {"ExtraBird", 3}}, {}, Refused);
            },
            {Names::Inventory, Names::LeaderboardsRewardLog}},
        {"milestone", {},
            [](Driver&) {
                Server().AddMilestonesReward({1, "Stars1", "VirtualCurrency", 50}, {}, Refused);
            },
            {Names::Inventory, Names::MilestonesRewardLog}},
        {"space hog reward", {},
            [](Driver&) {
                SpaceHogController::Instance()->SetRewardClaimed(SpaceHogController::RewardId::First, Refused);
            },
            {Names::Inventory, Names::SpaceHogLog}},
        {"trail reward", {},
            [](Driver&) {
                // The first goal of the trail's first set.
                Server().AddVudiriRidozLog({1, 1}, {}, Refused);
            },
            {Names::VudiriRidozLog}},
        {"egg hunt bundle", {},
            [](Driver&) {
                Server().AddEventsRewards(
                    {RewardBundle{"EggHunt_Sweep", {{"BirdFood", 2, RewardType::Consumable, {}}}}}, {}, Refused);
            },
            {Names::Inventory, Names::EventRewardLog}},
        {"costume for tickets", [](Driver&) { Server().AddFortuneWheelTickets(30, {}, Refused); },
            [](Driver&) {
                ShopItemData costume;
                costume.Type = "Skin";
                costume.Price = 20;
                costume.CurrencyId = "ICC";
                costume.ItemId = "Skin_skin_wren_ears";
                // Bought once: a second purchase of what is owned changes nothing.
                Server().PurchaseShopItemsWithVirtualCurrency(1, {}, Refused, costume, "1", "Skin");
            },
            {Names::Inventory}},
        {"shop purchase", SaveUpForThePurchase, BuyFromTheShop, {Names::Inventory}},
        {"golden egg find", {}, FindTheGoldenEgg, {Names::EpisodesState}},
        {"player level bonus", {},
            [](Driver&) {
                // As the level's popup pays it: the coins, then the record of the level whose bonus they are.
                Server().InOneStep([] {
                    Server().AddBatchItems({{"VirtualCurrency", 30, true}}, {}, Refused);
                    Server().ClaimLevelingUpBonus(2, {}, Refused);
                });
            },
            {Names::Inventory}},
        {"winter event end", FinishWinterQuests, EndTheWinterEvent,
            {Names::Inventory, Names::FortuneLog, Names::QuestProgress}},
        {"bird toss win", {},
            [](Driver&) {
                // The first day of the bird toss, whose scores give its tickets.
                TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
                    10000, 3, 0, 50000, false, {}, "HoopLa", 1, ScoreType::Normal);
            },
            {Names::Scores, Names::EpisodesState, Names::Inventory}},
    };
    return claims;
}

} // namespace tarnwick::Sweep
