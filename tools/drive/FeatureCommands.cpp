#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/SkinsController.h"
#include "framework/shell/Constants.h"
#include "hud/currency/CurrencyViews.h"
#include "hud/playerlevel/LevelingUpPopup.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

PlayerProfilePtr Profile()
{
    return VuzController::IsInitialized() ? VuzController::Instance()->SelectedProfile() : nullptr;
}

void SetDate(Driver&, const Arguments& arguments)
{
    const std::optional<DateTime> date = DateTime::ParseIso(arguments.Word(0));
    if (!date) {
        throw ScriptError(fmt::format("\"{}\" is not a date", arguments.Word(0)));
    }
    WallClock::UseVirtual(*date);
}

void AddExperience(Driver& driver, const Arguments& arguments)
{
    if (!Profile()) {
        throw ScriptError("No profile is selected");
    }
    VuzController::Instance()->AddCurrentPlayerExperience(static_cast<int>(arguments.Number(0)));
    driver.Frames(1);
}

Json Tickets()
{
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    return dailyChallenge ? dailyChallenge->GetTicketsAmount() : 0;
}

/// The number on the carnival's ticket counter, which can differ from the balance while tickets fly into it.
Json TicketsShown()
{
    const Ref<CarnivalTicketsView> counter = CarnivalTicketsView::Instance();
    return counter ? counter->ShownAmount() : 0;
}

/// ",BirdFood=3,ExtraSpeed=2,...,": each item of the inventory with its count, for `expect powerups has ,Hammer=7,`.
Json PowerupCounts()
{
    const Ref<Inventory> inventory = Inventory::Find();
    std::string counts = ",";
    for (const ServerResponse::Inventory::Item& item :
        inventory ? inventory->GetInventory().items : std::vector<ServerResponse::Inventory::Item>{}) {
        if (item.ItemName != Constants::Inventory::VirtualCurrency) {
            counts += fmt::format("{}={},", item.ItemName, item.Quantity());
        }
    }
    return counts;
}

/// ",Skin_a,Skin_b,": what the inventory owns for good, such as costumes, for `expect costumes has ,Skin_a,`.
Json OwnedCostumes()
{
    const Ref<Inventory> inventory = Inventory::Find();
    std::string names = ",";
    for (const ServerResponse::Inventory::NonConsumable& item : inventory
            ? inventory->GetInventory().NonConsumables
            : std::vector<ServerResponse::Inventory::NonConsumable>{}) {
        names += item.Name + ",";
    }
    return names;
}

/// The costumes that the birds wear, in the same form.
Json WornCostumes()
{
    const Ref<SkinsController> skins = SkinsController::Find();
    std::string names = ",";
    for (const std::string& skin : skins ? skins->ActiveSkins() : std::vector<std::string>{}) {
        names += skin + ",";
    }
    return names;
}

Json LevelPaused()
{
    const Ref<GameController> game = GameController::Find();
    const Ref<GameModelTarnwick> model = game ? game->GameModel() : nullptr;
    return model && model->State() == GameState::Paused;
}

Json Experience()
{
    return Profile() ? Profile()->CurrentPlayerExperience : 0;
}

Json PlayerLevel()
{
    return Profile() ? Profile()->CurrentPlayerLevel : 0;
}

/// The template that an open level-up popup previews on its page, or "none" when no preview page is shown.
Json LevelUpPreview()
{
    const Ref<LevelingUpPopup> levelUp = PopupHost::Get<LevelingUpPopup>();
    const std::optional<LevelingUpPopup::PreviewItemType> item = levelUp ? levelUp->ShownPreviewItem() : std::nullopt;
    return item ? LevelingUpPopup::GetTemplateName(*item) : "none";
}

const DriverCommand date("date", "ISO", "set the wall clock to that date and time, from which it runs on", SetDate);
const DriverCommand xp("xp", "N", "give the selected profile that much experience", AddExperience);
const ReportKey tickets("tickets", Tickets);
const ReportKey ticketsShown("ticketsShown", TicketsShown);
const ReportKey experience("xp", Experience);
const ReportKey powerups("powerups", PowerupCounts);
const ReportKey costumes("costumes", OwnedCostumes);
const ReportKey worn("worn", WornCostumes);
const ReportKey paused("paused", LevelPaused);
const ReportKey playerLevel("playerLevel", PlayerLevel);
const ReportKey levelUpPreview("levelUpPreview", LevelUpPreview);

} // namespace
} // namespace tarnwick
