/*
 * Plays whole shots in the running game and compares flight, aiming and scoring with numbers
 * worked out from the level. ShotTest writes a small level to a scratch folder, loads it through
 * the driver and keeps the slingshot and its first bird. Tests then pull by mouse or touch, which
 * goes through the camera and the input, or call the slingshot directly. AimDotsTest repeats the
 * check of the dotted preview for several slingshots and fields. The last test stands apart: it
 * starts the game as a new player would and presses on the bird.
 */
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "platform/content/Documents.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/preview/BirdGravitySimulation.h"
#include "vudid/slingshot/SlingshotBase.h"
#include "vudid/slingshot/SlingshotForceField.h"

#include <fstream>

namespace tarnwick {
namespace {

/// Open ground with two birds and a hog out of reach.
constexpr std::string_view Meadow = R"({
    "version": "1.3", "worldGravity": 20, "borderLeft": -90, "borderRight": 200, "borderTop": -120, "borderGround": 10,
    "slingshotX": 0.001, "slingshotY": -8,
    "birdCameraData": {"ipad": {"px": 200, "py": -250, "sx": 0.9}},
    "castleCameraData": {"ipad": {"px": 900, "py": -250, "sx": 0.9}},
    "world": {
        "Bird1": {"name": "Bird1", "definition": "VarnBird", "x": -3, "y": -1, "startNumber": 1},
        "Bird2": {"name": "Bird2", "definition": "BlackBird", "x": -7, "y": -1.2, "startNumber": 2},
        "Hog": {"name": "Hog", "definition": "SmallPiglette", "x": 100, "y": -3, "gravityScale": 0}
    }
})";

// Measures segment by segment and keeps the nearest. When the bird has not moved between two
// frames the segment is zero; the 1e-6 floor then makes along 0 / 1e-6 = 0, and the distance is
// that to the point itself. A path of fewer than two points gives Infinity.
float DistanceToPath(Vec2 point, const std::vector<Vec2>& path)
{
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 segment = path[i] - path[i - 1];
        const float along = Dot(point - path[i - 1], segment) / std::max(SqrLength(segment), 1e-6f);
        nearest = std::min(nearest, Distance(point, Lerp(path[i - 1], path[i], along)));
    }
    return nearest;
}

class ShotTest : public testing::Test {
protected:
    // Merges the changes over Meadow. A change such as a new entry under "world" has to join the
    // birds there, so the merge must reach into nested objects. Level files count y downwards,
    // with borderTop -120 above borderGround 10, whereas pulls are world vectors with y upwards.
    void Play(std::string_view changes = "{}")
    {
        Json level = Json::Parse(Meadow);
        Documents::Merge(level, Json::Parse(changes));
        const std::filesystem::path file = m_folder.Path() / "Meadow.json";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the driver reads it.
        std::ofstream(file) << level.Dump();
        m_driver.Run(fmt::format("level {}\nwait ready\nwait 3", file.string()));
        m_sling = LevelPlay::Model()->Slingshot();
        // Stays the first bird for the rest of the test, even once the slingshot has loaded the
        // next one.
        m_bird = m_sling->GetActiveBird();
    }

    // Leaves the button down, so that the aim can be examined before ReleaseMouse.
    void HoldWithMouse(Vec2 pull)
    {
        m_driver.MoveMouse(Camera::Main()->WorldToScreenPoint(m_sling->GetPosition()));
        m_driver.PressMouse();
        m_driver.MoveMouse(Camera::Main()->WorldToScreenPoint(m_sling->GetPosition() + pull));
        m_driver.Frames(5);
    }

    // Aims and releases with no frame in between and without input or camera, so the drag is exact
    // in world units.
    void Shoot(Vec2 pull)
    {
        m_sling->OnAiming(m_sling->GetPosition() + pull);
        m_sling->OnReleased({});
    }

    // Needs a bird already held with the mouse. The start of the path is read before the release,
    // while the aim pull still stands. After that one position is recorded per frame for 110
    // frames, so a dot further along the flight would fail.
    void ExpectReleaseToFlyThrough(std::span<const Vec2> dots)
    {
        std::vector<Vec2> path{m_sling->GetLaunchAnchor() + m_sling->GetAimPullVector()};
        m_driver.ReleaseMouse();
        for (int frame = 0; frame < 110; ++frame) {
            path.push_back(m_bird->GetPosition());
            m_driver.Frames();
        }
        for (const Vec2& dot : dots) {
            EXPECT_LT(DistanceToPath(dot, path), 0.01f) << dot.x << ", " << dot.y;
        }
    }

    // The name must belong to a block of the loaded level, since the search result is dereferenced
    // directly.
    static Ref<BlockObject> Block(std::string_view name)
    {
        const auto& blocks = LevelPlay::Model()->Blocks();
        return *std::ranges::find_if(blocks, [&](Ref<BlockObject> block) { return block->Name() == name; });
    }

    // Compares states by order, because a bird can pass through one between two checks: a wait for
    // DCollided also ends at EFinished.
    void WaitFor(Bird::State state)
    {
        m_driver.WaitUntil(EnumName(state), [&] { return m_bird->BirdState() >= state; });
    }

    // Members are destroyed in reverse order, so the driver goes before the folder that holds its
    // level.
    ScratchFolder m_folder;
    Driver m_driver;
    Ref<SlingshotBase> m_sling;
    Ref<Bird> m_bird;
};

// One variant of slingshot or level. The name becomes the end of the test's name, so it must be
// unique and made of letters and digits.
struct Range {
    const char* name;
    const char* changes;
    Vec2 pull;
};

class AimDotsTest : public ShotTest, public testing::WithParamInterface<Range> {};

TEST_P(AimDotsTest, LieOnThePathThatTheBirdThenFlies)
{
    Play(GetParam().changes);
    HoldWithMouse(GetParam().pull);
    std::vector<Vec2> dots;
    // Positions are copied now because the container is gone after the release.
    for (const auto& dot : GameObject::Find("SlingScope_Container")->GetComponentsInChildren<SpriteRenderer>()) {
        dots.push_back(dot->GetTransform()->Position2D());
    }
    // An empty preview would otherwise pass, as the loop over the dots would check nothing.
    ASSERT_GE(dots.size(), 10u);

    ExpectReleaseToFlyThrough(dots);
    EXPECT_FALSE(GameObject::Find("SlingScope_Container"));
}

INSTANTIATE_TEST_SUITE_P(Slingshots, AimDotsTest,
    testing::Values(Range{"Fork", "{}", {-4.0f, -4.0f}}, Range{"Ballista", R"({"slingType": 1})", {-3.0f, -2.5f}},
        Range{"Mirrored", R"({"slingType": 2, "slingshotMirrored": true})", {3.0f, -3.0f}},
        Range{"GravityField", R"({"world": {"Field": {"name": "Field", "definition": "BLOCK_SENSOR_GRAVITATION",
            "x": 14, "y": -22, "radius": 13}}})",
            {-4.0f, -3.0f}},
        Range{"Pool",
            R"({"world": {"Pool": {"name": "Pool", "definition": "WaterBall", "x": 9, "y": -14, "radius": 5}}})",
            {-4.0f, -3.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShotTest, SimulatedPreviewMatchesTheFlightAndLeavesTheBirdAlone)
{
    Play();
    const auto preview = GameObject::Create("Preview")->AddComponent<BirdGravitySimulation>();
    preview->Initialize(*LevelPlay::Model()->Options());
    HoldWithMouse({-3.0f, -3.0f});
    Vec2 force;
    float distanceFactor = 0.0f;
    m_sling->CalculateForce(m_sling->GetAimPullVector(), force, distanceFactor);
    // This result is dropped. Simulating the opposite force first means that anything left behind
    // would bend the second trajectory.
    preview->GetTrajectory(m_bird, -force, 0.0f);
    const std::vector<Vec2> points = preview->GetTrajectory(m_bird, force, 0.03f);
    EXPECT_EQ(m_bird->BirdState(), Bird::State::BSling);

    ASSERT_EQ(points.size(), 80u);
    ExpectReleaseToFlyThrough(std::span(points).first(19));
}

TEST_F(ShotTest, FingerPullsHalfAsFarAsTheMouse)
{
    Play();
    const Vec2 grab = Camera::Main()->WorldToScreenPoint(m_sling->GetPosition());
    const Vec2 held = Camera::Main()->WorldToScreenPoint(m_sling->GetPosition() + Vec2(-4.0f, 0.0f));
    // A drag of 4 units by touch gives a pull of 2, too short to launch. Further down, 2.1 still
    // fails and 2.5 flies.
    m_driver.Run(fmt::format("touch 1 Began {} {}\ntouch 1 Moved {} {}\nwait 0.1", grab.x, grab.y, held.x, held.y));
    EXPECT_NEAR(m_sling->GetAimPullVector().x, -2.0f, 0.1f);
    EXPECT_FALSE(m_sling->IsBirdLaunchable());
}

TEST_F(ShotTest, ForceFieldThrowsDebrisBackOnce)
{
    // Without gravity and damping the debris would keep its -10, so the turn to 11 comes from the
    // field alone. It moves level with the slingshot.
    Play(
        R"({"worldGravity": 0, "world": {"Debris": {"name": "Debris", "definition": "WoodSquare1", "x": 10, "y": -8}}})");
    const Ref<Transform> rig = m_sling->GetTransform();
    rig->GetGameObject()->AddComponent<SlingshotForceField>()->Initialize(
        rig->Find("InputCollider"), rig->Find("ForceFieldParticles"), rig->Find("ForceFieldSprite"));
    const Ref<Rigidbody2D> debris = Block("Debris")->Body();
    debris->SetLinearDamping(0.0f);
    debris->SetLinearVelocity({-10.0f, 0.0f});
    m_driver.Wait(1.0);
    EXPECT_NEAR(debris->LinearVelocity().x, 11.0f, 0.1f);
}

TEST_F(ShotTest, PullIsLimitedInLengthAndAboveTheStem)
{
    Play();
    const auto pullFor = [&](Vec2 drag) {
        m_sling->OnAiming(m_sling->GetPosition() + drag);
        return m_sling->GetAimPullVector();
    };
    // The drag is 15 long and is cut to 5 along its own direction: (-12, -9) / 3 = (-4, -3).
    EXPECT_LT(Distance(pullFor({-12.0f, -9.0f}), {-4.0f, -3.0f}), 0.001f);
    // Straight down, the pull stops at 1.7 until the slingshot is omnidirectional, when the whole
    // 4 is kept.
    EXPECT_LT(Distance(pullFor({0.0f, -4.0f}), {0.0f, -1.7f}), 0.001f);
    m_sling->SetOmnidirectional(true);
    EXPECT_LT(Distance(pullFor({0.0f, -4.0f}), {0.0f, -4.0f}), 0.001f);
}

TEST_F(ShotTest, ShortOrCancelledDragDoesNotLaunch)
{
    Play();
    int cancels = 0;
    GameEvents::GamePlay::SlingshotCancel.Add(m_sling, [&] { ++cancels; });
    Shoot({-2.1f, 0.0f});
    // Long enough to launch, but reset before the release. The late OnReleased must neither fire
    // the bird nor add a cancel, which leaves one for each of the two drags.
    m_sling->OnAiming(m_sling->GetPosition() + Vec2(-5.0f, 0.0f));
    m_sling->ResetSling();
    m_sling->OnReleased({});
    m_driver.Frames(2);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(m_bird->BirdState(), Bird::State::BSling);
    EXPECT_LT(Distance(m_bird->GetPosition(), m_sling->GetPosition()), 0.001f);
}

TEST_F(ShotTest, LockedAimAndKingSlingSetTheLaunch)
{
    Play();
    m_sling->SetLockedAimVector(Vec2(-2.5f, 0.0f));
    m_sling->EnableKingSling(true, 1.2f, nullptr);
    Shoot({0.0f, 3.0f});
    WaitFor(Bird::State::CFlying);
    // The locked pull replaces the upward drag. It is 2.5 of at most 5, so the bird gets half the
    // full speed of 46.25, times 1.2, which is 27.75.
    EXPECT_NEAR(m_bird->GetVelocity().x, 46.25f * 1.2f / 2.0f, 0.01f);
}

TEST_F(ShotTest, BirdLandsSettlesAndGoesWhileTheNextOneJumpsIn)
{
    Play();
    int firstHits = 0;
    GameEvents::GamePlay::BirdCollided.Add(m_sling, [&] { ++firstHits; });
    Shoot({-3.0f, 0.0f});
    // The timer has a value once the bird rests, and runs for about a second: at 0.9 s the bird is
    // still there, at 1.1 s it has finished.
    m_driver.WaitUntil("rest", [&] { return m_bird->BirdRemoveTimer().has_value(); });
    m_driver.Wait(0.9);
    EXPECT_EQ(m_bird->BirdState(), Bird::State::DCollided);
    m_driver.Wait(0.2);
    EXPECT_EQ(m_bird->BirdState(), Bird::State::EFinished);
    EXPECT_EQ(firstHits, 1);

    ASSERT_TRUE(m_sling->IsActiveBirdLoaded());
    EXPECT_LT(Distance(m_sling->GetActiveBird()->GetPosition(), m_sling->GetPosition()), 0.001f);
}

TEST_F(ShotTest, BirdThatLeavesTheLevelCountsAsCollidedAndGoesAtOnce)
{
    Play(R"({"borderLeft": -25})");
    int hits = 0;
    GameEvents::GamePlay::BirdCollided.Add(m_sling, [&] { ++hits; });
    Shoot({4.0f, -3.0f});
    m_driver.Wait(0.3);
    EXPECT_TRUE(m_bird->IsFlipped());
    // Crossing the border raises the collision event by itself, and the bird finishes without the
    // second of rest that a landed one gets.
    WaitFor(Bird::State::DCollided);
    EXPECT_EQ(m_bird->BirdState(), Bird::State::EFinished);
    EXPECT_EQ(hits, 1);
}

TEST_F(ShotTest, BirdBreaksThroughABlockAndKeepsTheRestOfItsSpeed)
{
    Play(R"({"worldGravity": 0, "world": {"Pane": {"name": "Pane", "definition": "IceSquare2", "x": 15, "y": -8}}})");
    const float strength = Block("Pane")->Strength();
    const float force = m_bird->CachedMass() * 46.25f * 0.1f;
    Shoot({-5.0f, 0.0f});
    WaitFor(Bird::State::DCollided);
    // The block costs speed in proportion to its strength: at 0.4 of the force, 0.6 of 46.25, or
    // 27.75, would remain. Zero gravity and a pane at the slingshot's height keep the flight
    // level.
    EXPECT_NEAR(m_bird->GetVelocity().x, 46.25f * (force - strength) / force, 0.1f);
    EXPECT_GT(LevelPlay::Model()->CurrentScore(), 0);
}

TEST_F(ShotTest, EveryKindCanBeCloned)
{
    Play();
    Shoot({-3.0f, -3.0f});
    WaitFor(Bird::State::CFlying);
    int kinds = 0;
    for (const std::string& path : Resources::List("Content/core/Birds")) {
        const std::string id = std::filesystem::path(path).filename();
        if (FindBirdType(id)) {
            const Ref<Bird> clone = BirdFactory::Instance()->GenerateBird(id, nullptr);
            clone->Clone(m_bird);
            EXPECT_TRUE(clone->IsFlying() && clone->CachedMass() > 0.0f) << id;
            ++kinds;
        }
    }
    m_driver.Frames(2);
    // The exact count catches a listing that comes back empty or short. Another bird resource with
    // a known type changes it.
    EXPECT_EQ(kinds, 42);
}

} // namespace
} // namespace tarnwick

namespace tarnwick {
namespace {

// A new player's first level: whenever the bird is drawn in the slingshot after the lesson's card closes, a press on
// it takes hold of the slingshot rather than moving the camera.
TEST(OpeningShotTest, APressOnTheBirdDrawnReadyTakesTheSlingFromTheMomentTheCardCloses)
{
    // The first level after its lesson's card, and the second after the eagle's introduction.
    const std::string first = "boot\nkey Space\nwait scene LoadingScene\nwait popup LegalTermsPopup\nclick Accept\n"
                              "wait scene GameScene\nwait popup HowToPlayTutorialPopup\nwait 2\n"
                              "click HowToPlayTutorialPopup/Ok\nwait closed HowToPlayTutorialPopup\n";
    // Ten pairs of delay and size on two levels make twenty runs, each with a driver of its own.
    for (const auto& [delay, size] : std::initializer_list<std::pair<double, Vec2i>>{{0.0, {1280, 720}},
             {0.3, {1280, 720}}, {0.6, {1280, 1024}}, {1.0, {1280, 720}}, {1.5, {2560, 1080}}, {2.0, {1280, 720}},
             {2.0, {1280, 1024}}, {2.0, {1024, 1024}}, {2.5, {2560, 1080}}, {3.0, {1280, 720}}}) {
        for (const bool secondLevel : {false, true}) {
            Driver driver({.size = size});
            if (secondLevel) {
                driver.RunFile(SourceFolder() / "tests/journeys/FirstSitting.play");
                driver.Run("wait 1\nclick ZephrokIntroductionPopup/Ok\nwait closed ZephrokIntroductionPopup\nwait "
                    + std::to_string(delay));
            } else {
                driver.Run(first + "wait " + std::to_string(delay));
            }
            const Ref<SlingshotBase> sling = LevelPlay::Model()->Slingshot();
            const Ref<Bird> bird = sling->GetActiveBird();
            if (!LevelPlay::IsReady() || !bird) {
                // Only while the first bird is still on its way into the slingshot.
                EXPECT_LT(delay, 0.5) << "level " << (secondLevel ? 2 : 1) << " is not ready after " << delay << " s";
                continue;
            }
            const Vec2 onBird = Camera::Main()->WorldToScreenPoint(bird->GetPosition());
            driver.MoveMouse(onBird);
            driver.PressMouse();
            // If the camera took this drag, the view would move and the bird would stay within 0.5
            // of the slingshot.
            driver.MoveMouse(onBird + Vec2(-60, -20));
            driver.Frames(2);
            const std::string where
                = fmt::format("level {}, {} s at {}x{}", secondLevel ? 2 : 1, delay, size.x, size.y);
            EXPECT_TRUE(sling->IsAiming()) << where;
            EXPECT_GT(Distance(bird->GetPosition(), sling->GetPosition()), 0.5f) << where;
        }
    }
}

} // namespace
} // namespace tarnwick
