/*
 * Runs the stored play of each level through a driver and checks that it wins, and for the levels
 * built around a bird, ability or gadget also that the play makes use of it. For those the script
 * is cut after its first line: that line loads the level, witnesses are then attached to its
 * objects, and only then does the rest run. The witnesses count taps, touches and breaks from game
 * events and physics callbacks, and the counts are judged once the play has ended. Each play gets
 * a driver of its own.
 */
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "support/EngineTest.h"
#include "view/scenery/LevelWater.h"

namespace tarnwick {
namespace {

// Googletest asks for the parameters while it registers the tests, before any of them has made an
// engine. So this makes one for the length of the call; it is gone again before the first test
// starts its driver.
std::vector<std::string> Levels()
{
    const Engine engine;
    return LevelPlay::AllLevels();
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore: "Level 7-b" turns into "Level_7_b". The folder is dropped, so two levels with the
// same file name in different folders would clash, and googletest refuses duplicate names.
std::string NameOf(const testing::TestParamInfo<std::string>& level)
{
    std::string name = std::filesystem::path(level.param).filename();
    // The letter is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can have for bytes outside ASCII.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

using PlaysTest = testing::TestWithParam<std::string>;

// After a change of tuning, `tarnwick-solve` finds new plays for the levels that fail here. Each wins without an error,
// and every sound that the play asks for exists.
TEST_P(PlaysTest, TheStoredPlayWins)
{
    Driver driver;
    // Starts after the driver is made, so it holds what is logged from here on: the loading of the
    // level and the play itself.
    const Log::Capture log;
    driver.RunFile(LevelPlay::PlayFile(GetParam()));
    // Dump gives the value as JSON, so the expected text includes the quotation marks.
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    // Of the warnings only those about a missing sound fail the test; others are let through.
    // Errors are stricter: the next check allows none.
    for (const std::string& warning : log.Messages(Log::Level::Warning)) {
        EXPECT_FALSE(warning.starts_with("There is no sound event")) << warning;
    }
    // Comparing with an empty list, rather than asking whether it is empty, prints the messages
    // themselves when the check fails.
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Level, PlaysTest, testing::ValuesIn(Levels()), NameOf);

// The drones, the mosquitoes and the missile pigs are judged on the live screen, so their stages must also be won on a
// 4:3 window.
TEST(NarrowWindowPlaysTest, TheStagesJudgedOnTheLiveScreenAreWonAt1024By768)
{
    for (const std::string_view level : {"Levels/DangerZone/level_FinalBossPart1",
             "Levels/PortalClamity/PortalClamity_level_multiphase_05", "Levels/VoziDereve/level_Miner20",
             "Levels/VoziDereve/level_Miner40", "Levels/WindmillHills/Level_MSM2_30"}) {
        // The levels share one test, so the trace names the one that failed. The checks do not
        // stop the loop, and the remaining levels are still played. A new driver for each also
        // gives each its own window of the narrow size.
        SCOPED_TRACE(level);
        Driver driver({.size = {1024, 768}});
        driver.RunFile(LevelPlay::PlayFile(level));
        EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    }
}

/// What shows that the bird, ability or gadget that a level is about took part in its play.
enum class Sign {
    /// A bird's ability was used by a tap.
    Tapped,
    /// A block of the kind was touched or passed into by a bird, or by anything knocked about, or it broke.
    Met,
    /// At least `count` blocks of the kind broke.
    Broke,
    /// A bird, or something that it knocked about, passed into the water across the level.
    Waded,
};

// One row of the table below and the parameter of one test. The sign chooses which count is
// judged, and the kind chooses the blocks that feed the counts.
struct Purpose {
    // Path below "Levels/", which the test puts in front. Its last part becomes the test's name as
    // it stands, so it must be unique in the table and hold only letters, digits and underscores.
    std::string_view level;
    Sign sign;
    /// Part of the blocks' definition; empty for `Tapped`.
    std::string_view kind = "";
    // Read for `Broke` alone; for the other signs a single tap, touch or break is enough.
    int count = 1;
    /// The level is to be reworked so that it needs what it is about; until then its play is known not to show it.
    bool awaitsRework = false;
};

/// The levels that teach a bird, an ability or a gadget, and what their stored plays must show of it. Kept here rather
/// than in the plays, so that solving a play again cannot drop it.
constexpr std::array Purposes{
    Purpose{"Abilities/BackDoor", Sign::Tapped},
    Purpose{"Abilities/BadManners", Sign::Tapped},
    Purpose{"Abilities/Borehole", Sign::Tapped},
    Purpose{"Abilities/ColdSnap", Sign::Tapped},
    Purpose{"Abilities/Corkscrew", Sign::Tapped},
    Purpose{"Abilities/DownTheWell", Sign::Tapped},
    Purpose{"Abilities/DropIn", Sign::Tapped},
    Purpose{"Abilities/FeatherWeight", Sign::Met, "LightBeam"},
    Purpose{"Abilities/Fireball", Sign::Met, "LightBeam"},
    Purpose{"Abilities/FrostBite", Sign::Met, "LightBeam"},
    Purpose{"Abilities/FuseLine", Sign::Broke, "PowderCrate", 2},
    Purpose{"Abilities/Haunting", Sign::Met, "GhostCrate"},
    Purpose{"Abilities/Kindling", Sign::Met, "FireCrate"},
    Purpose{"Abilities/Levitation", Sign::Met, "FloatStone"},
    Purpose{"Abilities/LongShot", Sign::Tapped},
    Purpose{"Abilities/OverTheWall", Sign::Tapped},
    Purpose{"Abilities/PeaShooter", Sign::Tapped},
    Purpose{"Abilities/Plunge", Sign::Tapped},
    Purpose{"Abilities/RudeAwakening", Sign::Tapped},
    Purpose{"Abilities/ShortFuse", Sign::Tapped},
    Purpose{"Abilities/Songlines", Sign::Met, "MusicNote"},
    Purpose{"Abilities/StoneVault", Sign::Tapped},
    Purpose{"Abilities/ThreeGlasshouses", Sign::Tapped},
    Purpose{"Abilities/TightSqueeze", Sign::Tapped},
    Purpose{"Abilities/UpAndAway", Sign::Tapped},
    Purpose{"AcornMoons/LevelAcorn_04", Sign::Tapped},
    Purpose{"AcornMoons/LevelAcorn_06", Sign::Met, "Portal"},
    Purpose{"AcornMoons/LevelAcorn_07", Sign::Tapped},
    Purpose{"AcornMoons/LevelAcorn_09", Sign::Met, "Portal"},
    Purpose{"AcornMoons/LevelAcorn_10", Sign::Met, "Portal"},
    Purpose{"AmberCanopy/AroundTheWall", Sign::Tapped},
    Purpose{"AmberCanopy/BankShot", Sign::Tapped},
    Purpose{"AmberCanopy/Chapter01_L27", Sign::Tapped},
    Purpose{"AmberCanopy/FireDash", Sign::Met, "LightBeam"},
    Purpose{"AmberCanopy/Hailstorm", Sign::Met, "LightBeam"},
    Purpose{"AmberCanopy/LevelCanopy_01", Sign::Tapped},
    Purpose{"AmberCanopy/LighterThanAir", Sign::Broke, "FloatJar"},
    Purpose{"AmberCanopy/NinjaKick", Sign::Tapped},
    Purpose{"AmberCanopy/PropellerPig", Sign::Tapped},
    Purpose{"AmberCanopy/ShamanCircle", Sign::Tapped},
    Purpose{"AmberCanopy/TrampolineHood", Sign::Tapped},
    Purpose{"AmberCanopy/Updraught", Sign::Met, "LightBeam"},
    Purpose{"AmberCanopy/Whirlpool", Sign::Broke, "VortexJar"},
    Purpose{"AmberCanopy/WholeFort", Sign::Tapped},
    Purpose{"BirdToss/BigTop", Sign::Tapped},
    Purpose{"BirdToss/BottleWall", Sign::Tapped},
    Purpose{"BirdToss/RingToss", Sign::Tapped},
    Purpose{"BirdToss/StackedCups", Sign::Tapped},
    Purpose{"BrambleMeadow/Level10", Sign::Tapped},
    Purpose{"BrambleMeadow/Level13", Sign::Tapped},
    Purpose{"BrambleMeadow/Level14", Sign::Tapped},
    Purpose{"BrambleMeadow/Level15", Sign::Tapped},
    Purpose{"BrambleMeadow/Level20", Sign::Tapped},
    Purpose{"BrambleMeadow/Level26", Sign::Tapped},
    Purpose{"BrambleMeadow/Level29", Sign::Tapped},
    Purpose{"BrambleMeadow/Level31", Sign::Tapped},
    Purpose{"BrambleMeadow/Level32", Sign::Tapped},
    Purpose{"BrambleMeadow/Level34", Sign::Tapped},
    Purpose{"BrambleMeadow/Level36", Sign::Tapped},
    Purpose{"BrambleMeadow/Level39", Sign::Met, "BLOCK_BELL"},
    Purpose{"BrambleMeadow/Level40", Sign::Met, "BLOCK_BONUS_ITEM"},
    Purpose{"BrambleMeadow/Level6", Sign::Tapped},
    Purpose{"BrambleMeadow/Level7", Sign::Tapped},
    Purpose{"BrambleMeadow/Level9", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_04", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_06", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_08", Sign::Met, "FireCrate"},
    Purpose{"DangerZone/LevelDanger_09", Sign::Met, "Rocket"},
    Purpose{"DangerZone/LevelDanger_12", Sign::Met, "GhostCrate"},
    Purpose{"DangerZone/LevelDanger_13", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_16", Sign::Met, "JelloBox"},
    Purpose{"DangerZone/LevelDanger_17", Sign::Broke, "BLOCK_SPARK"},
    Purpose{"DangerZone/LevelDanger_18", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_19", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_20", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_22", Sign::Met, "SUCKER_TRAP"},
    Purpose{"DangerZone/LevelDanger_23", Sign::Tapped},
    Purpose{"DangerZone/LevelDanger_27", Sign::Tapped},
    Purpose{"EggHunt/FarBasket", Sign::Tapped},
    Purpose{"EggHunt/HenHouse", Sign::Tapped},
    Purpose{"EggHunt/HighShelf", Sign::Tapped},
    Purpose{"EggHunt/PuffUp", Sign::Tapped},
    Purpose{"EggHunt/SlowFuse", Sign::Tapped},
    Purpose{"EggHunt/TallNest", Sign::Tapped},
    Purpose{"EggHunt/TwinBaskets", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_04", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_05", Sign::Met, "FrostCrate"},
    Purpose{"EyrieCrags/LevelCrags_06", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_07", Sign::Met, "FireCrate"},
    Purpose{"EyrieCrags/LevelCrags_09", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_11", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_12", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_13", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_14", Sign::Tapped},
    Purpose{"EyrieCrags/LevelCrags_15", Sign::Tapped},
    Purpose{"FrostRings/StarCage", Sign::Tapped},
    Purpose{"FrostRings/StraightThrough", Sign::Tapped},
    Purpose{"GoldenEggs/LevelGE_01", Sign::Broke, "PowderCrate", 2},
    Purpose{"GoldenEggs/LevelGE_12", Sign::Tapped},
    Purpose{"GoldenEggs/LevelGE_13", Sign::Tapped},
    Purpose{"LanternHollow/BufferStop", Sign::Broke, "PowderCrate"},
    Purpose{"LanternHollow/CartRun", Sign::Met, "RailCart"},
    Purpose{"LanternHollow/FourPipes", Sign::Met, "PipeWheel"},
    Purpose{"LanternHollow/LavaStilts", Sign::Met, "Lava"},
    Purpose{"LanternHollow/LevelHollow_05", Sign::Met, "GOLDEN_FLOWER"},
    Purpose{"LanternHollow/LevelHollow_06", Sign::Met, "MusicNoteGreen"},
    Purpose{"LanternHollow/LevelHollow_07", Sign::Broke, "BLOCK_MOON_ORB"},
    Purpose{"LanternHollow/LevelHollow_10", Sign::Met, "Portal"},
    Purpose{"LanternHollow/Moonstruck", Sign::Broke, "BLOCK_MOON_ORB"},
    Purpose{"Mechanics/CrystalHeart", Sign::Met, "CrystalCore"},
    Purpose{"Mechanics/FairyRings", Sign::Met, "Portal"},
    Purpose{"Mechanics/FarSide", Sign::Met, "BLOCK_SENSOR_GRAVITATION"},
    Purpose{"Mechanics/HighTide", Sign::Waded},
    Purpose{"Mechanics/Marigold", Sign::Met, "GOLDEN_FLOWER"},
    Purpose{"Mechanics/MillRace", Sign::Met, "ConveyorBelt"},
    Purpose{"Mechanics/Millpond", Sign::Met, "WaterPool"},
    Purpose{"Mechanics/Moonrise", Sign::Broke, "MOON_ORB"},
    Purpose{"Mechanics/ThinAir", Sign::Met, "PigBubble"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_04", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_06", Sign::Tapped},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_07", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_08", Sign::Broke, "PowderCrate"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_10", Sign::Broke, "FrostCrate"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_11", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_13", Sign::Met, "BLOCK_BELL"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_14", Sign::Met, "Rocket"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_15", Sign::Met, "Lava"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_16", Sign::Met, "MusicNoteSilent"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_17", Sign::Met, "Portal"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_18", Sign::Met, "MusicNoteRed"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_19", Sign::Tapped},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_21", Sign::Broke, "BLOCK_SPARK"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_22", Sign::Tapped},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_24", Sign::Broke, "VortexJar"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_27", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_28", Sign::Met, "ConveyorBelt"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_30", Sign::Broke, "JelloBox"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_31", Sign::Broke, "BLOCK_MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_33", Sign::Broke, "FrostCrate"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_34", Sign::Broke, "PowderCrate"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_35", Sign::Tapped},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_38", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_39", Sign::Met, "MusicNoteGreen"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_40", Sign::Broke, "MOON_ORB"},
    Purpose{"MoonlightMayhem/MoonlightMayham_Level_42", Sign::Broke, "MOON_ORB"},
    Purpose{"OrchardOrbit/PolarGates", Sign::Broke, "BATTERY"},
    Purpose{"OrchardOrbit/PullTheLid", Sign::Tapped},
    Purpose{"OrchardOrbit/PullTogether", Sign::Tapped},
    Purpose{"PantryRaid/Airdrop", Sign::Tapped},
    Purpose{"PantryRaid/JelloSpring", Sign::Broke, "JelloBox"},
    Purpose{"PantryRaid/KegDrop", Sign::Tapped},
    Purpose{"PantryRaid/PickleJar", Sign::Tapped},
    Purpose{"PantryRaid/PigInAPoke", Sign::Broke, "HOG_IN_THE_BOX"},
    Purpose{"PantryRaid/ReelItIn", Sign::Met, "HarpoonCannon"},
    Purpose{"PantryRaid/RocketBox", Sign::Broke, "FIREWORK_BOX"},
    Purpose{"PantryRaid/SmallFry", Sign::Broke, "WoodSquare"},
    Purpose{"PantryRaid/TwoStoreys", Sign::Tapped},
    Purpose{"PortalClamity/LevelClamity_07", Sign::Met, "Portal"},
    Purpose{"PortalClamity/LevelClamity_11", Sign::Tapped},
    Purpose{"PortalClamity/LevelClamity_09", Sign::Met, "Portal"},
    Purpose{"PortalClamity/LevelClamity_15", Sign::Met, "Portal"},
    Purpose{"PortalClamity/LevelClamity_18", Sign::Met, "Portal"},
    Purpose{"PortalClamity/LevelClamity_19", Sign::Met, "PipeWheel"},
    Purpose{"PortalClamity/LevelClamity_23", Sign::Met, "Portal"},
    Purpose{"PortalClamity/LevelClamity_24", Sign::Tapped},
    Purpose{"PortalClamity/LevelClamity_25", Sign::Tapped},
    Purpose{"PuddingNebula/Breakout", Sign::Broke, "Brick"},
    Purpose{"PuddingNebula/EnergyTug", Sign::Met, "AsteroidEnergy"},
    Purpose{"PuddingNebula/PuffedUp", Sign::Tapped},
    Purpose{"RustyDunes/DroneMaze", Sign::Tapped},
    Purpose{"RustyDunes/GlowingDrift", Sign::Met, "RadioactiveAsteroid"},
    Purpose{"RustyDunes/KillZone", Sign::Tapped},
    Purpose{"RustyDunes/OffTheLedge", Sign::Tapped},
    Purpose{"SpaceHog/CometTail", Sign::Tapped},
    Purpose{"SpaceHog/GravityWell", Sign::Tapped},
    Purpose{"SpaceHog/MeteorMash", Sign::Met, "Boulder"},
    Purpose{"SpaceHog/NebulaSty", Sign::Broke, "CrystalCore"},
    Purpose{"SpaceHog/RingRoad", Sign::Tapped},
    Purpose{"SpaceHog/SolarSwine", Sign::Tapped},
    Purpose{"SpaceHog/StarSnout", Sign::Tapped},
    Purpose{"SpaceHog/WarpPen", Sign::Met, "Portal"},
    Purpose{"VoziDereve/Blazetrail", Sign::Broke, "PowderCrate"},
    Purpose{"VoziDereve/Coldcore", Sign::Broke, "CrystalCore"},
    Purpose{"VoziDereve/Dustplume", Sign::Tapped},
    Purpose{"VoziDereve/Glowpit", Sign::Tapped},
    Purpose{"VoziDereve/Ironlid", Sign::Tapped},
    Purpose{"VoziDereve/Polepen", Sign::Broke, "BATTERY"},
    Purpose{"VoziDereve/Pulsestone", Sign::Met, "AsteroidEnergy"},
    Purpose{"VoziDereve/Ringfort", Sign::Broke, "Cage"},
    Purpose{"VoziDereve/Ringrock", Sign::Met, "Boulder"},
    Purpose{"VoziDereve/Skyfall", Sign::Tapped},
    Purpose{"VoziDereve/Sparkvale", Sign::Tapped},
    Purpose{"VoziDereve/Splitpair", Sign::Tapped},
    Purpose{"VoziDereve/Starfall", Sign::Tapped},
    Purpose{"VoziDereve/Tailspin", Sign::Tapped},
    Purpose{"VoziDereve/Voidnest", Sign::Met, "Portal"},
    Purpose{"VoziDereve/Wormgate", Sign::Met, "Portal"},
    Purpose{"VudiriRidoz/CupAndBall", Sign::Tapped},
    Purpose{"VudiriRidoz/DoubleAct", Sign::Tapped},
    Purpose{"VudiriRidoz/EncoreEncore", Sign::Tapped},
    Purpose{"VudiriRidoz/EscapeTrunk", Sign::Tapped},
    Purpose{"VudiriRidoz/FrozenDove", Sign::Tapped},
    Purpose{"VudiriRidoz/IceVanish", Sign::Tapped},
    Purpose{"VudiriRidoz/MirrorBox", Sign::Met, "BOUNCY_CLOTH"},
    Purpose{"VudiriRidoz/SawnInHalf", Sign::Tapped},
    Purpose{"VudiriRidoz/ShatteredSpell", Sign::Tapped},
    Purpose{"VudiriRidoz/SnowGlobe", Sign::Tapped},
    Purpose{"VudiriRidoz/StoneSaw", Sign::Tapped},
    Purpose{"VudiriRidoz/VanishingShelf", Sign::Tapped},
    Purpose{"WindmillHills/Level248", Sign::Tapped},
    Purpose{"WindmillHills/Level251", Sign::Met, "ConveyorBelt"},
    Purpose{"WindmillHills/Level252", Sign::Tapped},
    Purpose{"WinterEvent/ColdStorage", Sign::Broke, "FrostCrate"},
};

/// Counts what the play shows: taps, and the touches and breaks of the blocks of one kind.
class PlayWitness final : public Component {
public:
    // Must be called before the play goes on, since events that come earlier are not counted.
    // Breaks count from this call, even before the first bird is away, whereas touches wait for
    // the launch. The block in the event may be null and is then passed over.
    void Watch(std::string kind)
    {
        m_kind = std::move(kind);
        GameEvents::GamePlay::BirdSpecialActivated.Add(this, [this] { ++taps; });
        GameEvents::GamePlay::BlockDestroyed.Add(
            this, [this](const Ref<BlockObject>& block) { breaks += block && IsOfKind(*block) ? 1 : 0; });
    }
    // Looks for the kind anywhere in the definition, so a short kind covers a family: "MOON_ORB"
    // also finds "BLOCK_MOON_ORB", and "MusicNote" finds "MusicNoteGreen". Every text contains the
    // empty one, so without the first check a purpose with no kind would match all the blocks.
    bool IsOfKind(const BlockObject& block) const
    {
        return !m_kind.empty() && Strings::Contains(block.Definition(), m_kind);
    }

    // Counts uses of a bird's ability, whichever bird it was and whatever kind is watched.
    int taps = 0;
    int breaks = 0;
    // Raised by the touch witnesses on the watched objects, not by this class. It counts contacts,
    // not objects: one bird that bounces twice on a block adds two. So it only tells whether
    // something met the kind, not how many blocks were met.
    int touches = 0;

private:
    std::string m_kind;
};

/// On a block of the watched kind, or on the water: counts what touches it or passes into it once the first bird is
/// away, so that the blocks that rest on it or float in it from the start do not count.
class TouchWitness final : public Component {
public:
    // Set by the test right after the component is added. Contacts that come while it is still
    // empty are ignored.
    Ref<PlayWitness> witness;

private:
    // The launch is learnt from an event and not asked for later, so this component has to be in
    // place before the first bird flies. The test adds it between loading the level and running
    // the rest of the script.
    void Start() override
    {
        GameEvents::GamePlay::BirdLaunched.Add(this, [this] { m_launched = true; });
    }
    // Shared by both physics callbacks, so that solid objects and those that things pass through
    // are counted alike. What the other object is does not matter: a bird counts as much as a
    // plank that it knocked over.
    void Note(const Ref<Collider2D>& other)
    {
        if (witness && m_launched && other) {
            ++witness->touches;
        }
    }
    // Set by the first launch and never cleared, so everything from then on counts, also between
    // two birds.
    bool m_launched = false;
    void OnCollisionEnter2D(const Collision2D& collision) override { Note(collision.collider); }
    void OnTriggerEnter2D(Ref<Collider2D> other) override { Note(other); }
};

using PurposePlaysTest = testing::TestWithParam<Purpose>;

// A play that wins without the level's bird, ability or gadget shows that the level does not need it: the level is
// to be reworked, or the play solved again with `tarnwick-solve --tap`.
TEST_P(PurposePlaysTest, TheStoredPlayUsesWhatTheLevelIsAbout)
{
    const Purpose& purpose = GetParam();
    const std::string level = fmt::format("Levels/{}", purpose.level);
    Driver driver;
    // Read as text instead of run from the file, because the witnesses have to be attached between
    // its first line and the rest.
    const std::string script = Driver::ReadScript(LevelPlay::PlayFile(level));
    // Length of the first line with its line break. If the script has no line break, find returns
    // npos, adding one wraps round to 0, and the check below fails on an empty first line instead
    // of running anything.
    const std::size_t firstLine = script.find('\n') + 1;
    ASSERT_EQ(script.substr(0, firstLine), fmt::format("level {}\n", level));
    // Loads the level only. After this the controller, the model and the blocks exist and can be
    // watched, while no later step of the play has run.
    driver.Run(script.substr(0, firstLine));

    const Ref<PlayWitness> witness = GameController::Find()->GetGameObject()->AddComponent<PlayWitness>();
    witness->Watch(std::string(purpose.kind));
    int watched = 0;
    // Covers the blocks that the level has at this moment. One that is created during the play
    // gets no touch witness, but if it is of the kind its breaking still counts, because that
    // comes through the global event.
    for (const Ref<BlockObject>& block : LevelPlay::Model()->Blocks()) {
        if (block && witness->IsOfKind(*block)) {
            block->GetGameObject()->AddComponent<TouchWitness>()->witness = witness;
            ++watched;
        }
    }
    // The water is watched only for `Waded`. Otherwise a bird that falls into the water of a level
    // about, say, a portal would count as having met the portal.
    if (const Ref<LevelWater> water = LevelPlay::Model()->LevelManager().Water();
        water && purpose.sign == Sign::Waded) {
        water->GetGameObject()->AddComponent<TouchWitness>()->witness = witness;
        ++watched;
    }
    // Stops a row whose kind matches no block, for instance through a misspelt name, with a
    // message of its own rather than blaming the play. `Tapped` needs nothing in the level to
    // watch.
    ASSERT_TRUE(purpose.sign == Sign::Tapped || watched > 0) << "the level has none of what it is about";
    // Carries on with the same driver, so the level loaded above stays, together with its
    // witnesses.
    driver.Run(script.substr(firstLine));

    // A play that does not win ends the test here, since what it shows of the level's purpose
    // would then mean little.
    ASSERT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    // Works out whether the sign was seen, together with the message to print if it was not.
    const auto [shown, missing] = [&]() -> std::pair<bool, std::string> {
        switch (purpose.sign) {
        case Sign::Tapped:
            return {witness->taps > 0, "the play wins without using the birds' ability"};
        case Sign::Met:
            // Breaks are added because a block can break without any contact being noted, as when
            // it breaks before the first launch.
            return {witness->touches + witness->breaks > 0,
                fmt::format("nothing met a {}, nor did one break", purpose.kind)};
        case Sign::Broke:
            // For "Abilities/FuseLine" two crates must break: with one, 1 >= 2 is false and the
            // message reads "fewer than 2 blocks of the kind PowderCrate broke".
            return {witness->breaks >= purpose.count,
                fmt::format("fewer than {} blocks of the kind {} broke", purpose.count, purpose.kind)};
        case Sign::Waded:
            return {witness->touches > 0, "nothing passed into the water"};
        }
        // Reached only for a value outside the enum's list. It fails the test, so a new sign
        // without a case above cannot pass unnoticed.
        return {false, "the sign is unknown"};
    }();
    // For a level that awaits its rework the expectation is turned round: the test passes while
    // the sign is missing and fails as soon as the play shows it, so the mark cannot outlive its
    // reason.
    if (purpose.awaitsRework) {
        EXPECT_FALSE(shown) << "the play shows what the level is about now: it awaits no rework";
    } else {
        EXPECT_TRUE(shown) << missing;
    }
}

// The file name alone labels each test, so "Abilities/BackDoor" runs as "BackDoor". Unlike the
// names of the stored plays above, no characters are replaced here.
INSTANTIATE_TEST_SUITE_P(
    Level, PurposePlaysTest, testing::ValuesIn(Purposes), [](const testing::TestParamInfo<Purpose>& purpose) {
        return std::string(std::filesystem::path(purpose.param.level).filename());
    });

} // namespace
} // namespace tarnwick
