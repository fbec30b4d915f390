/*
 * Drives animations by hand and checks the objects they move. The first part follows a state
 * machine through triggers, conditions, events and the restoring of values, and checks that clips
 * with dead targets are refused. The last part layers two skeleton tracks over one wing and fades
 * the upper one out. Most steps use Advance for exact times, and a few run whole frames.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using AnimatorTest = EngineTest;

constexpr auto Chest = R"({
    "components": {"Animator": {
        "states": {
            "Shut": {"loop": true, "length": 1, "events": [[0, "Tick"], [1, "Tock"]]},
            "Opening": {"tracks": {"Lid.rotation+": [[0, 0], [1, 80]], "Gold.active": true}, "events": [[1, "Opened"]]},
            "Open": {"tracks": {"Lid.rotation+": 80}},
            "Rattle": {"length": 1, "tracks": {".position.x": {"frames": [0, 2, 0]}}}
        },
        "transitions": [
            {"from": "Shut", "to": "Opening", "when": "Unlock && Keys > 0"},
            {"from": "Opening", "to": "Open"}
        ]
    }},
    "children": {"Lid": {"rotation": 10}, "Gold": {"active": false}}
})";

TEST_F(AnimatorTest, FollowsItsTransitionsAndRestoresWhatAStateLeavesAlone)
{
    const Ref<GameObject> chest = Spawn(Chest);
    const Ref<Animator> animator = chest->GetComponent<Animator>();
    const Ref<Transform> lid = chest->GetTransform()->Find("Lid");
    const Ref<GameObject> gold = chest->GetTransform()->Find("Gold")->GetGameObject();
    std::string events;
    animator->EventFired.Add(chest, [&](const std::string& name) { events += name + " "; });

    animator->SetTrigger("Unlock");
    animator->Advance(1.5f);
    // In 1.5 seconds the loop fires Tick at 0, Tock at 1 and Tick again as it restarts. Unlock
    // alone does not leave the state, since Keys is still 0.
    EXPECT_EQ(events, "Tick Tock Tick ");

    animator->SetInteger("Keys", 1);
    animator->Advance(0.5f);
    // The trigger was kept until the key arrived. Half a second into Opening the track adds 40 to
    // the lid's own 10.
    EXPECT_FLOAT_EQ(lid->LocalAngle(), 50.0f);
    EXPECT_TRUE(gold->ActiveSelf());
    RunFor(1.0);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(events, "Tick Tock Tick Opened ");
    // Open has no track for the gold, so it returns to its inactive start, while the lid is held
    // by a track of its own.
    EXPECT_FALSE(gold->ActiveSelf());
    EXPECT_FALSE(animator->IsPlaying());

    // No transition leads to Rattle; a trigger with the name of a state enters it directly. Its
    // three frames lie at 0, 0.5 and 1, so 0.25 is halfway from 0 to 2.
    animator->SetTrigger("Rattle");
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(chest->GetTransform()->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(lid->LocalAngle(), 10.0f);

    // Switching the object off and on starts the machine again from its first state.
    chest->SetActive(false);
    chest->SetActive(true);
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Shut");
}

TEST_F(AnimatorTest, TheCheckFindsATrackOrAnEventThatGoesNowhere)
{
    // In turn: a child that does not exist, a property that does not exist, and an event that
    // nothing receives. Spawning accepts them all, and only the check throws.
    for (const char* clip :
        {R"({"tracks": {"Gone.scale": 1}})", R"({"tracks": {".gone": 1}})", R"({"events": [[0, "Gone"]]})"}) {
        const auto object = Spawn(std::string(R"({"components": {"Animator": {"states": {"A": )") + clip + "}}}}");
        EXPECT_THROW(object->GetComponent<Animator>()->CheckClips(), ContentError) << clip;
    }
}

TEST_F(AnimatorTest, ASkeletonLayersQueuesAndFadesItsTracks)
{
    const Ref<GameObject> bird = Spawn(R"({
        "components": {"Skeleton": {"defaultMix": 0, "startingAnimation": "Idle", "animations": {
            "Idle": {"length": 1, "tracks": {"Wing.rotation": 20}},
            "Wave": {"length": 1, "tracks": {"Wing.rotation": 60}}
        }}},
        "children": {"Wing": {"components": {"SpriteRenderer": {"color": [1, 1, 1, 0.5]}}}}
    })");
    const Ref<Skeleton> skeleton = bird->GetComponent<Skeleton>();
    const Ref<Transform> wing = bird->GetTransform()->Find("Wing");
    int idleCycles = 0;
    bool faded = false;
    skeleton->Current(0)->Completed.Add(bird, [&] { ++idleCycles; });
    skeleton->SetAnimation(1, "Wave", false);
    skeleton->AddEmptyAnimation(1, 1.0f)->Disposed.Add(bird, [&] { faded = true; });
    skeleton->SetColor(Color::White().WithAlpha(0.5f));

    // Wave holds the wing at 60 for its one second, as a mix of 0 lets it take over at once. The
    // empty animation then fades it over another second, through 40 halfway, to the 20 of Idle
    // beneath.
    for (const float expected : {60.0f, 60.0f, 40.0f, 20.0f}) {
        skeleton->Advance(0.5f);
        EXPECT_FLOAT_EQ(wing->LocalAngle(), expected);
    }
    EXPECT_EQ(idleCycles, 2);
    EXPECT_TRUE(faded);
    // The skeleton's alpha multiplies the sprite's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(wing->GetComponent<SpriteRenderer>()->GetColor().a, 0.25f);
}

} // namespace
} // namespace tarnwick
