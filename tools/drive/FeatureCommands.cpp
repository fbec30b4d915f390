#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "features/carnival/DailyChallengeController.h"
#include "platform/Engine.h"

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

Json Experience()
{
    return Profile() ? Profile()->CurrentPlayerExperience : 0;
}

Json PlayerLevel()
{
    return Profile() ? Profile()->CurrentPlayerLevel : 0;
}

const DriverCommand date("date", "ISO", "set the wall clock to that date and time, from which it runs on", SetDate);
const DriverCommand xp("xp", "N", "give the selected profile that much experience", AddExperience);
const ReportKey tickets("tickets", Tickets);
const ReportKey experience("xp", Experience);
const ReportKey playerLevel("playerLevel", PlayerLevel);

} // namespace
} // namespace tarnwick
