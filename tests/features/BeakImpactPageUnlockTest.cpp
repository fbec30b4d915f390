/*
 * Checks two rules of the page unlock, how much of the wait is left for a given first visit and
 * which scenes may show it, both through static functions that need no running game.
 */
#include "features/carnival/BeakImpactPageUnlockController.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using Controller = BeakImpactPageUnlockController;

TEST(BeakImpactPageUnlockTest, TheWaitStartsAtTheFirstVisitAndLastsAMinuteShortOfAWeek)
{
    const DateTime now = *DateTime::ParseIso("2026-12-08T12:00:00Z");
    struct Case {
        DateTime visit;
        TimeSpan left;
    };
    // The whole wait is 6 days, 23 hours and 59 minutes. A visit exactly seven days ago is
    // therefore a minute past it, and the result goes below zero instead of stopping there.
    const std::vector<Case> cases = {
        {DateTime::MinValue(), Controller::DefaultDuration()}, // never visited: always the whole wait
        {now, Controller::DefaultDuration()},
        {now.AddMinutes(-60), Controller::DefaultDuration() - TimeSpan::FromMinutes(60)},
        {now - Controller::DefaultDuration(), TimeSpan()},
        {*DateTime::ParseIso("2026-12-01T12:00:00Z"), -TimeSpan::FromMinutes(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Controller::RemainingTimeAt(c.visit, now), c.left) << c.visit.ToIso();
    }
    EXPECT_EQ(Controller::DefaultDuration(), TimeSpan::FromDays(7) - TimeSpan::FromMinutes(1));
}

TEST(BeakImpactPageUnlockTest, OnlyTheMenuScenesMayShowTheUnlock)
{
    for (const SceneTag scene : {SceneTag::MainMenu, SceneTag::AreasMenu, SceneTag::SpaceAreaLobby,
             SceneTag::SpecialLobby, SceneTag::Lobby, SceneTag::EagleIslandLobby, SceneTag::DailyChallengeLobby,
             SceneTag::BirdIsland, SceneTag::GoldenEggsLobby}) {
        EXPECT_TRUE(Controller::IsValidScene(scene)) << EnumName(scene);
    }
    // Being a lobby is not enough: the mirror worlds' lobby is refused along with the level
    // itself, the loading scene and no scene.
    for (const SceneTag scene : {SceneTag::Game, SceneTag::Loading, SceneTag::MirrorWorldsLobby, SceneTag::None}) {
        EXPECT_FALSE(Controller::IsValidScene(scene)) << EnumName(scene);
    }
}

} // namespace
} // namespace tarnwick
