/*
 * Buttons that lead from the menus into other areas or open a help popup. The two area buttons
 * fill in their totals once, in Start. The mirror worlds' button also settles there whether it is
 * locked, and OnClick relies on that result: it either shows a notice, plays the cutscene first or
 * goes straight to EnterMirrorWorlds. That the cutscene has been shown is kept in a profile
 * setting, which the static accessors read and write.
 */
#include "menus/lobbies/EntryPoints.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/StarFeatherUnlockData.h"
#include "menus/lobbies/ProfileSetting.h"
#include "menus/scrolling/CircularScrollers.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(MirrorWorldsEntryPoint);
REGISTER_COMPONENT(SpaceEntryPoint);
REGISTER_COMPONENT(DadaruRavudeTutorialButton);
REGISTER_COMPONENT(PlayBirdIslandButton);

namespace {

constexpr float WormholeTurnSeconds = 12.0f;
constexpr float NoticeDelay = 0.2f;
constexpr int MirrorTransitionType = 1;

// Built anew for each access, so reader and writer share one key.
ProfileSetting CutsceneSetting()
{
    return {"_mirrorworlds_cutscene_shown"};
}

} // namespace

bool MirrorWorldsEntryPoint::CutsceneShown()
{
    return CutsceneSetting().IsOn();
}

void MirrorWorldsEntryPoint::SetCutsceneShown(bool shown)
{
    CutsceneSetting().SetOn(shown);
}

void MirrorWorldsEntryPoint::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_stars", m_stars);
    fields.Add("m_feathers", m_feathers);
    fields.Add("m_locked", m_locked);
    fields.Add("m_mirrorWorldsFeathers", m_mirrorWorldsFeathers);
    fields.Add("m_starsMissing", m_starsMissing);
    fields.Add("m_wormholeImage", m_wormholeImage);
    fields.Add("m_unclaimedRewardsBadge", m_unclaimedRewardsBadge);
}

void MirrorWorldsEntryPoint::Start()
{
    ButtonBase::Start();
    if (m_wormholeImage) {
        // One full turn every 12 seconds, repeated without end; the negative angle turns it the
        // opposite way from the space button's image.
        Tweens::RotateBy(m_wormholeImage, -360.0f, WormholeTurnSeconds).SetLoops();
    }
    // With 150 stars 50 are missing and the button stays locked; at 200 or more the result is zero
    // or negative and it opens.
    const int missingStars = SpaceStarsRequired - EpisodeController::Instance()->GetTotalSpaceAreaUnlockedStars();
    const StarFeatherUnlockData progress = StarFeatherUnlockData::Of({EpisodeWorld::MirrorWorldArea});
    m_mirrorWorldsUnlocked = missingStars <= 0;
    m_locked->SetActive(!m_mirrorWorldsUnlocked);
    m_mirrorWorldsFeathers->SetActive(m_mirrorWorldsUnlocked);
    if (m_starsMissing) {
        m_starsMissing->SetActive(!m_mirrorWorldsUnlocked);
    }
    // The same label has two meanings: the player's progress once unlocked, before that the number
    // of stars still missing.
    m_stars->SetText(m_mirrorWorldsUnlocked ? progress.StarsText() : std::to_string(missingStars));
    m_feathers->SetText(progress.FeathersText());
    if (m_unclaimedRewardsBadge) {
        // There may be no milestones controller, in which case the badge stays hidden, as it does
        // while the area is locked.
        const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
        const auto mirrored
            = [](const UnclaimedReward& reward) { return reward.EpisodeWorld == EpisodeWorld::MirrorWorldArea; };
        m_unclaimedRewardsBadge->SetActive(
            m_mirrorWorldsUnlocked && milestones && std::ranges::any_of(milestones->UnclaimedRewards(), mirrored));
    }
}

void MirrorWorldsEntryPoint::OnClick()
{
    ButtonBase::OnClick();
    // Comes before the lock and the cutscene, so a tap that only turns the scroller triggers
    // neither.
    if (CircularScroller::TurnInsteadOfOpening(this)) {
        return;
    }
    if (!m_mirrorWorldsUnlocked) {
        RoutineRunner::DoAfterRealtimeDelay(this, NoticeDelay, [] { PopupHost::GetOrShow<MirrorWorldsDialogPopup>(); });
        return;
    }
    if (CutsceneShown()) {
        EnterMirrorWorlds();
        return;
    }
    BundleManager::Instance()->SetTheme("pkv_mirrorworlds_pigbang_2024");
    // Entering is handed over as the step to follow the cutscene. The setting takes the result of
    // PlayThen, so after a false the cutscene is tried again on the next tap.
    SetCutsceneShown(LevelCutScenePopup::PlayThen(LevelCutScenePopup::MirrorWorldsName(), &EnterMirrorWorlds));
}

void MirrorWorldsEntryPoint::EnterMirrorWorlds()
{
    // A reference, so the assignment below changes the controller's own value. An episode that
    // already belongs to the mirror worlds is kept, and the lobby isn't sent back to the first
    // choice.
    int& lastEpisode = GameController::Instance()->LastSelectedEpisodeId;
    if (!EpisodeController::Instance()->IsMirrorWorlds(lastEpisode)) {
        lastEpisode = Constants::EpisodeIds::MIRRORWORLDS_PIGBANG;
    }
    SceneChanger::LoadSceneByTagForMirrorWorlds(SceneTag::MirrorWorldsLobby, MirrorTransitionType);
}

void SpaceEntryPoint::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_wormholeImage", m_wormholeImage);
    fields.Add("starsTxt", starsTxt);
    fields.Add("feathersTxt", feathersTxt);
    fields.Add("spaceAreaStat", spaceAreaStat);
}

void SpaceEntryPoint::Start()
{
    ButtonBase::Start();
    if (m_wormholeImage) {
        // Negating x mirrors the image and keeps its size; it then turns by a positive angle.
        m_wormholeImage->SetLocalScale(m_wormholeImage->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
        Tweens::RotateBy(m_wormholeImage, 360.0f, WormholeTurnSeconds).SetLoops();
    }
    const StarFeatherUnlockData progress = StarFeatherUnlockData::Of({EpisodeWorld::SpaceArea});
    spaceAreaStat->SetActive(true);
    starsTxt->SetText(progress.StarsText());
    feathersTxt->SetText(progress.FeathersText());
}

void SpaceEntryPoint::OnClick()
{
    ButtonBase::OnClick();
    SceneChanger::LoadSceneByTag(SceneTag::SpaceAreaLobby);
}

void DadaruRavudeTutorialButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<RandomLevelMapTutorialPopup>();
}

} // namespace tarnwick
