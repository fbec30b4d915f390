/*
 * Loads test levels and checks their scenery: parallax layers, clouds, dimming, moving
 * decorations, water, belts, pollen, weather and the mirror filter. A test calls Play, which
 * returns once the level is ready, then looks up pieces or blocks by name and lets simulated time
 * pass. Several tests load more than one level on the same driver to see what is kept and what is
 * replaced. Expected numbers belong to the named levels, so a change to a level file can break
 * them.
 */
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneTag.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "view/camera/CameraManager.h"
#include "view/scenery/DecoRotation.h"
#include "view/scenery/EnvironmentManager.h"
#include "view/scenery/GoldenFlower.h"
#include "view/scenery/GoldenFlowerPollen.h"
#include "view/scenery/LevelBackground.h"
#include "view/scenery/MirrorWorldEffect.h"
#include "view/scenery/ThemeSpriteScroller.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class SceneryTest : public testing::Test {
protected:
    // Makes a test fail on errors counted during its run, even if its own checks passed.
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    void Play(std::string_view level)
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/mechanics/{}.json\nwait ready", SourceFolder().string(), level));
    }
    void Wait(float seconds) { m_driver.Run(fmt::format("wait {}", seconds)); }
    // Looks the piece up afresh in the current background, because loading another level replaces
    // the pieces.
    static Ref<Transform> Piece(std::string_view path)
    {
        return LevelBackground::Instance()->GetTransform()->Find(path);
    }
    static Ref<BlockObject> Block(std::string_view name) { return LevelPlay::Model()->LevelManager().FindBlock(name); }

    /// What differs between the clouds and does not change as they drift.
    static std::vector<Vec2> CloudHeightsAndSizes()
    {
        std::vector<Vec2> clouds;
        for (const Ref<Transform>& cloud : Piece("Decorationcloud_1")->Children()) {
            // The x position is left out, since it changes with the drift.
            clouds.emplace_back(cloud->Position().y, cloud->LocalScale().x);
        }
        return clouds;
    }

    Driver m_driver;
};

TEST_F(SceneryTest, LayersFollowThePanAndTheZoomByTheirParallax)
{
    Play("MillRace");
    m_driver.Run("key S 2");
    const Ref<CameraManager> camera = CameraManager::Instance();
    const Rect& level = LevelBackground::Instance()->LevelBounds().Camera;
    for (const char* move : {"key W 2", "key D 1"}) {
        m_driver.Run(move);
        const Rect view = camera->CameraBounds();
        // The travel is the sideways distance from the level's centre plus half of the extra
        // height of the view. A view 5 to the right and 4 taller gives 5 + 2 = 7, which moves the
        // background layer by 0.8 * 7 = 5.6, while the foreground layer stays at the centre.
        const float travel = view.Center().x - level.Center().x + (view.height - level.height) / 2.0f;
        EXPECT_NEAR(Piece("BackgroundBG_1")->Position().x, level.Center().x + 0.8f * travel, 0.01f) << move;
        EXPECT_EQ(Piece("Foregroundautumn_FG_1")->Position().x, level.Center().x);
    }
}

TEST_F(SceneryTest, ARestartKeepsTheSceneryAndALevelAlwaysHasTheSameClouds)
{
    Play("MillRace");
    const std::vector<Vec2> clouds = CloudHeightsAndSizes();
    // The reference tests false once its object has been destroyed, so it tells whether the same
    // sky is still there after the restart and gone after the change of level.
    const Ref<Transform> sky = Piece("Backgroundsky");
    GameController::Instance()->RestartGame(false);
    Wait(3.0f);
    EXPECT_TRUE(sky);

    Play("Marigold");
    EXPECT_FALSE(sky);
    // Another level has other clouds, so the match after returning is not just because all levels
    // look alike.
    EXPECT_NE(CloudHeightsAndSizes(), clouds);
    Play("MillRace");
    EXPECT_EQ(CloudHeightsAndSizes(), clouds);
}

TEST_F(SceneryTest, AimingDimsAllThatTheCameraCanShow)
{
    Play("MillRace");
    const Ref<SpriteRenderer> overlay = Piece("DimmingOverlay")->GetComponent<SpriteRenderer>();
    m_driver.Run("wait 4\nkey S 2");
    // A square screen shows more above and below than a wide one, which makes it the hard case for
    // the overlay's upper edge.
    Screen::SetSize(720, 720);
    m_driver.Run("wait 3\naim 30 1\nwait 0.3");
    EXPECT_GT(overlay->Alpha(), 0.1f);
    EXPECT_GT(overlay->Bounds().YMax(), CameraManager::Instance()->MaxZoomBounds().YMax());

    m_driver.Run("mouse Left up\nwait 0.4");
    // Exactly 0 is expected, so the fade has to finish within 0.4 s of the release and leave no
    // faint tint.
    EXPECT_EQ(overlay->Alpha(), 0.0f);
}

TEST_F(SceneryTest, OffsetsPickALayerByTheEndOfItsName)
{
    const ThemeOffsets offsets{.fg1y = 1, .mg1y = 2, .mg2x = 3, .mg2y = 4, .bg1y = 5, .bg1s = 6, .mg1s = 7, .mg2s = 8};
    // Expected values are x, y and scale. "aBG_1-2" still counts as BG1 despite its "-2", and
    // "WATERFALL_a" falls back to the MG1 offsets because no layer ends its name. "MG_1a" has its
    // layer in the wrong place and stays at the origin with scale 1.
    const std::pair<const char*, Vec3> cases[] = {{"aFG1", {0, 1, 1}}, {"aBG_1-2", {0, 5, 6}}, {"aMG2", {3, 4, 8}},
        {"WATERFALL_a", {0, 2, 7}}, {"WATERFALL_BG1", {0, 5, 6}}, {"MG_1a", {0, 0, 1}}};
    for (const auto& [name, expected] : cases) {
        Transform& layer = *GameObject::Create(name)->GetTransform();
        LevelBackground::AdjustOffset(layer, offsets);
        EXPECT_EQ(Vec3(layer.Position2D(), layer.LocalScale().x), expected) << name;
    }
}

TEST_F(SceneryTest, DecorationsWrapRoundAndSwingToAndFro)
{
    Play("MillRace");
    const Ref<GameObject> cloud = GameObject::Create("Cloud");
    cloud->AddComponent<SpriteRenderer>()->SetSprite(Sprite::White());
    const Ref<ThemeSpriteScroller> scroller = cloud->AddComponent<ThemeSpriteScroller>();
    scroller->Roam({20.0f, 0.0f}, {});
    // The area reaches from x = -5 to 5. At 20 units a second the cloud leaves it on the right
    // within the first second and comes back in from beyond the left edge, at about -11.5.
    scroller->Initialize({-5.0f, -5.0f, 10.0f, 10.0f});
    const Ref<DecoRotation> sign = GameObject::Create("Sign")->AddComponent<DecoRotation>();
    sign->Swing(60.0f, 30.0f, false);

    Wait(1.0f);
    EXPECT_NEAR(cloud->GetTransform()->Position().x, -11.5f, 1.0f);
    // One second separates the two ends of the swing, 30 and -30 degrees.
    EXPECT_NEAR(sign->GetTransform()->Angle(), 30.0f, 2.0f);
    Wait(1.0f);
    EXPECT_NEAR(sign->GetTransform()->Angle(), -30.0f, 3.0f);
}

TEST_F(SceneryTest, OrbsBringTheMoonOutAndSendItBack)
{
    Play("Moonrise");
    const Ref<Transform> moon = Piece("BackgroundMOONLIGHT_MOVING_MOON")->Child(0);
    // The hit is strong enough to set off the orb, and 2.5 s later the moon rests at its outer
    // position.
    Block("MoonOrb_3")->OnHit(1000.0f);
    Wait(2.5f);
    EXPECT_EQ(Vec2(moon->LocalPosition()), Vec2(6.1f, -8.5f));

    GameEvents::GamePlay::DarkMoonOrbDestroyed.Raise();
    Wait(1.2f);
    // After 1.2 s the moon is halfway back, as -4.25 is half of -8.5. The start of a level does
    // not wait for the rest of the way but puts it at 0.
    EXPECT_NEAR(moon->LocalPosition().y, -4.25f, 0.3f);
    GameEvents::GamePlay::LevelStarted.Raise();
    Wait(0.1f);
    EXPECT_EQ(moon->LocalPosition().y, 0.0f);
}

TEST_F(SceneryTest, PlanksFloatAndStonesSink)
{
    Play("HighTide");
    Block("StoneBall2_5")->Body()->SetPosition({31.0f, 8.0f});
    // The ball was moved by hand, and a sleeping body would hang in the air instead of falling
    // into the water.
    Block("StoneBall2_5")->Body()->WakeUp();
    Wait(5.0f);
    EXPECT_NEAR(Block("WoodPlank6_3")->Position().y, 5.8f, 0.3f);
    EXPECT_NEAR(Block("StoneBall2_5")->Position().y, 1.0f, 0.2f);
}

TEST_F(SceneryTest, ABeltHoldsABlockAndThenThrowsIt)
{
    Play("MillRace");
    const Ref<Rigidbody2D> bale = Block("HayBale_12")->Body();
    bale->SetPosition({26.5f, 7.0f});
    bale->WakeUp();
    Wait(0.8f);
    // The bale is held almost still at 0.8 s and flies at about 34 units a second 0.2 s later. The
    // direction of 0.3 radians is about 17.2 degrees.
    EXPECT_LT(Length(bale->LinearVelocity()), 2.0f);
    Wait(0.2f);
    EXPECT_NEAR(Length(bale->LinearVelocity()), 34.0f, 1.0f);
    EXPECT_NEAR(AngleOf(bale->LinearVelocity()), 0.3f * Rad2Deg, 2.0f);
}

TEST_F(SceneryTest, PollenGildsLooseBlocksOnlyAndThenFades)
{
    Play("Marigold");
    const auto flower = GameObject::FindObjectOfType<GoldenFlower>();
    flower->OnHitByPinkFlash(22.5f);
    EXPECT_EQ(GameObject::FindObjectsOfType<GoldenFlowerPollen>().size(), 26u);
    // The flash above releases exactly 26 grains; this adds many more around the blocks, so that a
    // block left plain was not simply missed.
    flower->EmitPollen(200, {50.0f, 3.0f}, 20.0f);
    Wait(2.5f);
    EXPECT_TRUE(Block("WoodPlank6_4")->IsGolden());
    EXPECT_FALSE(Block("MediumPiglette_5")->IsGolden());
    EXPECT_FALSE(flower->GetComponent<BlockObject>()->IsGolden());
    // 2.5 s is also long enough for every grain to have disappeared.
    EXPECT_FALSE(GameObject::FindObjectOfType<GoldenFlowerPollen>());
}

TEST_F(SceneryTest, WeatherKeepsTheLevelAsFullAsItStarted)
{
    Play("HighTide");
    const Ref<EnvironmentManager> weather = EnvironmentManager::Instance();
    EXPECT_TRUE(weather->IsEnabled(EnvironmentManager::Direction::Top));
    EXPECT_FALSE(weather->IsEnabled(EnvironmentManager::Direction::Left));
    // After 40 s the count no longer shows the initial burst but the balance between new and
    // expiring flakes. It may differ from the burst by a quarter: for a fill of 200, from 150 to
    // 250 pass.
    Wait(40.0f);
    int flakes = 0;
    for (const Ref<ParticleSystem>& emitter : weather->GetComponentsInChildren<ParticleSystem>()) {
        flakes += emitter->ParticleCount();
    }
    EXPECT_NEAR(flakes, weather->BurstFill(), weather->BurstFill() / 4.0f);

    Play("Moonrise");
    // The same manager is used across all three levels, so it has to switch itself off for a level
    // without weather and on again for the next.
    EXPECT_FALSE(weather->IsInitialized());
    Play("MillRace");
    EXPECT_TRUE(weather->IsInitialized());
}

TEST_F(SceneryTest, TheMirrorFadesInAndOutUnlessThePlayerRefusesIt)
{
    Play("MillRace");
    const auto mirror = GameObject::FindWithTag("UICamera")->GetComponent<MirrorWorldEffect>();
    mirror->OnSceneChangeStart(SceneTag::MirrorWorldsLobby);
    Wait(0.5f);
    // The filter is still at 0 after half a second and has reached its full 200 a second later.
    EXPECT_EQ(mirror->FilterMaterial()->GetFloat("_Thickness"), 0.0f);
    Wait(1.0f);
    EXPECT_EQ(mirror->FilterMaterial()->GetFloat("_Thickness"), 200.0f);
    mirror->OnSceneChangeStart(SceneTag::Lobby);
    Wait(1.5f);
    // Once faded out, the effect disables itself rather than running on at thickness 0.
    EXPECT_FALSE(mirror->Enabled());

    MirrorWorldEffect::SetEffectDesired(false);
    mirror->OnSceneChangeStart(SceneTag::MirrorWorldsLobby);
    // With the effect refused, even the change that started it above leaves it disabled.
    EXPECT_FALSE(mirror->Enabled());
}

} // namespace
} // namespace tarnwick
