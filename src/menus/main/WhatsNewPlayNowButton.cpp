/*
 * Sends the player from the news to an area, or shows a dialog naming the stars it takes. The
 * dialog content doubles as the gate: TryGoToArea compares its StarRequirement with the selected
 * profile's stars. Before a scene change it raises a shared flag, which is not lowered anywhere
 * here.
 */
#include "menus/main/WhatsNewPlayNowButton.h"

#include "cloud/VuzController.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/settings/SettingsPopup.h"
#include "menus/spawners/AreasMenuButtonSpawner.h"
#include "platform/Engine.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(WhatsNewPlayNowButton);

namespace {

using DialogContent = WhatsNewPlayNowButton::DialogContent;
using Character = AreaUnlockTutorialPopup::Character;

EngineLocal<bool> playNowRedirect;

std::string Translate(std::string_view key, const TextArguments& arguments = {})
{
    return Localizer::GetLocalizationByIdentifier(key).InsertArguments(arguments);
}

/// For an area whose stars are earned on the first islands.
DialogContent IslandStarsDialog(std::string_view key, int stars, Character character)
{
    // The same number fills the gate and the text, so the two cannot disagree.
    return {stars,
        Translate(key, {{"star_requirement", stars}, {"bird_pig_islands", Translate("BIRD_AND_PIG_ISLANDS")}}),
        character};
}

} // namespace

bool& WhatsNewPlayNowButton::PlayNowRedirect()
{
    return *playNowRedirect;
}

void WhatsNewPlayNowButton::OnClick()
{
    ButtonBase::OnClick();
    // The content is built before the stars are compared, so a click marks the area's animation as
    // played even if the area turns out to be locked.
    TryGoToArea(SceneTag::DadaruRavudeLobby, DadaruRavudeDialogContent());
}

void WhatsNewPlayNowButton::TryGoToArea(SceneTag scene, const std::optional<DialogContent>& dialog)
{
    // No dialog means no requirement. Equality is enough: with a requirement of 50, 50 stars enter
    // and 49 get the popup.
    if (!dialog || dialog->StarRequirement <= VuzController::Instance()->SelectedProfile()->CurrentStars) {
        PlayNowRedirect() = true;
        SceneChanger::LoadSceneByTag(scene);
        return;
    }
    if (const Ref<SettingsPopup> settings = PopupHost::Get<SettingsPopup>()) {
        // Set before Close, so that code run by the closing already finds it.
        SettingsPopup::TemporaryClosed() = true;
        settings->Close();
    }
    PopupHost::Show<AreaUnlockTutorialPopup>(*dialog);
}

DialogContent WhatsNewPlayNowButton::DadaruRavudeDialogContent()
{
    AreasMenuButtonSpawner::SetAnimationPlayed(AreaType::DadaruRavude, true);
    return IslandStarsDialog(
        "GOLDEN_ISLAND_TUTORIAL_DIALOGUE", EpisodeController::Instance()->DadaruRavudeUnlockStars, Character::Rosk);
}

DialogContent WhatsNewPlayNowButton::SpaceAreaDialogContent()
{
    AreasMenuButtonSpawner::SetAnimationPlayed(AreaType::Space, true);
    return IslandStarsDialog(
        "SPACE_TUTORIAL_DIALOGUE", EpisodeController::Instance()->SpaceAreaUnlockStars, Character::SpaceZesk);
}

DialogContent WhatsNewPlayNowButton::SecretAreaDialogContent()
{
    const EpisodeController& episodes = *EpisodeController::Instance();
    const int stars = episodes.SpecialAreaUnlockStars;
    // An id that matches no episode still yields a dialog, with a fallback in place of the title.
    const EpisodeItemDataPtr episode = episodes.FindEpisode(episodes.SpecialAreaEpisodeToPlayId);
    const std::string title = episode ? Translate(episode->TitleLocalizationKey) : "";
    return {stars, Translate("SECRET_AREA_TUTORIAL_DIALOGUE", {{"star_requirement", stars}, {"episode_name", title}}),
        Character::Varn};
}

} // namespace tarnwick
