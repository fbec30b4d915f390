/*
 * Checks the order of the birds, which of them is queued and where new ones stand while a level is
 * played. Start brings up a level with the birds First, Second and Third, Play runs script
 * commands such as a missed shot, and the tests then change the queue through the model. The queue
 * is compared as one string, so order and queued bird are checked together. Playing on afterwards
 * shows whether slingshot and queue still agree.
 */
#include "model/events/InputEvents.h"
#include "model/play/LevelTest.h"
#include "view/aim/AimScope.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using Mode = GameModelTarnwick::BirdAddMode;

class BirdQueueTest : public LevelTest {
protected:
    static Ref<Bird> Add(Mode mode, std::optional<int> index = {})
    {
        const Ref<Bird> bird = Model().CreateAndReplaceBird("YellowBird", mode, index);
        // Every added bird gets the same name, so the expected strings need not follow the names
        // that the model gives.
        bird->GetGameObject()->SetName("New");
        // A clone that could still use its ability would take the press that is meant for the slingshot.
        bird->DisableSpeciality();
        return bird;
    }

    /// The birds in order, the queued one in brackets.
    static std::string Queue()
    {
        std::vector<std::string> names;
        for (const Ref<Bird>& bird : Model().Vudid()) {
            names.push_back(bird == Model().QueuedBird() ? "[" + bird->ObjectName() + "]" : bird->ObjectName());
        }
        return Strings::Join(names, " ");
    }
};

TEST_F(BirdQueueTest, EachModePutsANewBirdInItsPlaceAndTheQueueCanBePlayedOn)
{
    // After one miss First is launched and Second is queued, so the queue starts as First [Second]
    // Third. Replace and Switch keep its length, the others make it longer. The index is read by
    // mode: Additional with 2 puts the bird at index 1, counted from 0, and makes it the queued
    // one, while Sardine with 1 puts it behind index 1.
    const std::tuple<Mode, std::optional<int>, std::string_view> cases[] = {
        {Mode::Replace, {}, "First [New] Third"},
        {Mode::Additional, 2, "First [New] Second Third"},
        {Mode::Flying, {}, "New First [Second] Third"},
        {Mode::Switch, 1, "First [New] Third"},
        {Mode::Switch, 2, "First [Second] New"},
        {Mode::Sardine, 1, "First [Second] New Third"},
        {Mode::Cage, {}, "First [Second] Third New"},
    };
    for (const auto& [mode, index, expected] : cases) {
        SCOPED_TRACE(EnumName(mode));
        // Each case needs an untouched queue, as the one before has added birds and fired two
        // shots.
        Reset();
        Start(R"({"dynamicBirdSpawnPositions": [{"x": -9, "y": -0.85}]})");
        Play(fmt::format("{}wait ready", Miss));
        Add(mode, index);
        EXPECT_EQ(Queue(), expected);

        const Ref<Bird> queued = Model().QueuedBird();
        // The slingshot holds a bird of its own, which has to change along with the queue.
        EXPECT_TRUE(Model().Slingshot()->GetActiveBird() == queued);
        Play(fmt::format("{}wait ready", Miss));
        // The states are ordered, so this accepts any state from flying onwards; a bird that was
        // never launched would be below it.
        EXPECT_GE(queued->BirdState(), Bird::State::CFlying);
    }
}

TEST_F(BirdQueueTest, RemovingALaunchedBirdKeepsTheQueuedOneAndFreesItsPlace)
{
    Start(R"({"dynamicBirdSpawnPositions": [{"x": -9, "y": -0.85}, {"x": -12, "y": -0.85}]})");
    Play(Miss);
    Model().RemoveBird(Model().Vudid().front(), true);
    EXPECT_EQ(Queue(), "[Second] Third");

    // The first draft takes the place at -9, so the second has to go on to -12.
    const Ref<Bird> drafted = Add(Mode::Draft);
    EXPECT_FLOAT_EQ(Add(Mode::Draft)->GetPosition().x, -12.0f);
    Model().RemoveBird(drafted, true);
    // Removing the first draft gives back -9. Asking for a place also takes it, which is why the
    // same call below finds none left and falls back to -10 with an error.
    EXPECT_FLOAT_EQ(Model().GetDynamicPosition().x, -9.0f);

    const Log::Capture log;
    EXPECT_FLOAT_EQ(Model().GetDynamicPosition().x, -10.0f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "No dynamic position found"));
}

TEST_F(BirdQueueTest, WithoutBirdsOfItsOwnALevelPlacesNewOnesBehindTheSlingshot)
{
    // The null entries remove the three birds from the level that is patched.
    DefineLevel(R"({"slingshotX": 10, "slingshotY": -8, "world": {"Bird1": null, "Bird2": null, "Bird3": null}})");
    Play("level Test/Level");
    const Log::Capture log;
    for (const Mode mode : {Mode::Cage, Mode::Sardine}) {
        const Vec2 position = Add(mode, 1)->GetPosition();
        // 4 to the left of the slingshot's x of 10. The height is near the ground and not near the
        // slingshot, which y -8 puts high up.
        EXPECT_NEAR(position.x, 6.0f, 0.5f);
        EXPECT_NEAR(position.y, 0.85f, 0.5f);
    }
}

TEST_F(BirdQueueTest, AnEagleThatIsNotAvailableLeavesTheLevelAsItIs)
{
    Start();
    Controller().Options()->AvailableEagle = EagleType::None;
    const Log::Capture log;
    // Sent as an event, the way a player's input arrives, so that the check for availability is
    // passed through.
    Controller().DispatchEvent(InputActivateZephrok());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "without it being available"));
    EXPECT_FALSE(Model().IsEagleModeActivated());
    EXPECT_EQ(Queue(), "[First] Second Third");
}

TEST_F(BirdQueueTest, AnotherSlingshotTakesOverTheBirdAndThePlace)
{
    Start();
    const Vec2 position = Model().Slingshot()->GetPosition();
    Model().SwitchSlingshot(SlingModel::SlingshotRosk);
    Play("wait 1");
    // The old slingshot must be gone, or two of them would compete for the same press.
    EXPECT_EQ(GameObject::FindObjectsOfType<SlingshotBase>().size(), 1u);
    EXPECT_EQ(Model().Slingshot()->GetPosition(), position);
    EXPECT_EQ(GameObject::FindObjectOfType<AimScope>()->Sling().As<SlingshotBase>(), Model().Slingshot());
    Play(Miss);
    // The bird waiting in the old slingshot is fired from the new one and has to record that
    // model, not the one it was first loaded into.
    EXPECT_EQ(Model().Vudid().front()->SlingModelUsed(), SlingModel::SlingshotRosk);
}

} // namespace
} // namespace tarnwick
