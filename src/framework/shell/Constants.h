/*
 * Gathers the values that separate features must agree on: ids, layer names, store keys, text
 * keys, error numbers and episode ranges, grouped by nested namespace. Plain values are inline
 * constants, usable at compile time. The maps, lists and most functions are only declared here and
 * get their contents in a source file, so the initialiser of a global elsewhere can't count on a
 * map being filled yet. One text can occur in several groups with a different role, such as
 * "Default" or "QueueVudid", so take it from the group that fits the use.
 */
#pragma once

#include "platform/core/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

namespace tarnwick {
// Declared without their values to keep this widely used header light. A scoped enum declared this
// way has `int` beneath it, so its definition must keep `int` too. Code that names an enumerator
// needs the header that defines the enum.
enum class EpisodeWorld;
enum class PowerupId;
enum class ScoreLevel;
enum class SlingModel;
enum class SlingType;
namespace ServerResponse {
// Incomplete here, which is enough to declare a map of it as extern. Code that looks into
// `DefaultUseConfig` must include the full definition first.
struct PowerupUseType;
}
} // namespace tarnwick

/// Names, ids, keys and small tables that many features share. Saved games and level files hold these texts as they
/// are spelt here.
namespace tarnwick::Constants {

// Ties the world's size to pixels: 51.2 x 20 = 1024 wide and 38.4 x 20 = 768 high, which is the
// 4:3 of `ReferenceAspectRatio`. The four numbers are written out separately, so changing one
// leaves the others as they were.
inline constexpr float GamePixelsPerUnit = 20.0f;
inline constexpr float ReferenceAspectRatio = 4.0f / 3.0f;
inline constexpr float WorldWidth = 51.2f;
inline constexpr float WorldHeight = 38.4f;
// Lies between 4:3 (about 1.33) and 16:9 (about 1.78), so it separates squarish screens from wide
// ones.
inline constexpr float TabAspect = 1.55f;

/// Whether the main camera has the shape of a tablet's screen.
bool IsTab();

// `auto` makes each of these texts a `const char*`. Comparing two of them with == compares
// addresses and not letters, so turn one side into a `std::string_view` or `std::string` first.
// Locale ids are compared whole: "en-EN" doesn't equal a system's "en-US" or "en-GB".
inline constexpr auto EnglishLocale = "en-EN";
inline constexpr auto KoreanLocaleId = "ko-KR";
inline constexpr auto ArabicLocaleId = "ar-EG";
inline constexpr auto TurkishLocaleId = "tr-TR";
inline constexpr auto GermanLocaleId = "de-DE";
inline constexpr auto PortugeseLocaleId = "pt-BR";
inline constexpr auto FrenchLocaleId = "fr-FR";
inline constexpr auto ItalianLocaleId = "it-IT";
inline constexpr auto SpanishLocaleId = "es-ES";
inline constexpr auto RussianLocaleId = "ru-RU";
inline constexpr auto DutchLocaleId = "nl-NL";
inline constexpr auto JapaneseLocaleId = "ja-JP";
// Both Chinese locales share the language part "zh", so code that cuts an id down to its language
// can't tell traditional from simplified. The part after the hyphen decides.
inline constexpr auto TraditionalChineseLocaleId = "zh-TW";
inline constexpr auto SimplifiedChineseLocaleId = "zh-CN";

extern const OrderedMap<ScoreLevel, int> CoinRewards;
inline constexpr int GoldenEggCoinReward = 6;

/// The shop's numbering of the power-ups; a level uses `PowerupId`.
enum class PowerUpId {
    // The values follow from the order, Boombox being 0 and Hammer 9. An entry put in the middle
    // shifts the numbers of those after it, and with them whatever holds such a number; one added
    // at the end shifts nothing.
    Boombox,
    BirdQuake,
    KingSling,
    SlingScope,
    Vedoroz,
    PowerPotion,
    PigPuffer,
    SpaceEgg,
    FlockOfVudid,
    Hammer
};

// Look at the key types, as `PowerupId` and `PowerUpId` differ by one capital and are separate
// enums. This map is keyed by the level's enum, while `PowerUpTypeToString` below is keyed by the
// shop's, though both names begin alike.
extern const OrderedMap<PowerupId, std::string> PowerUpTypeToAdminPanelString;
extern const OrderedMap<PowerUpId, std::string> PowerUpTypeToString;
// Runs the other way from `PowerUpTypeToAdminPanelString`. The two are separate tables, so a
// power-up added to one must be added to the other for a text to lead back to the same id.
extern const OrderedMap<std::string, PowerupId> AdminPanelToPowerupType;
// The bridge from the shop's numbering to the level's. Go through this map and don't cast, since
// nothing here makes the numbers of the two enums agree.
extern const OrderedMap<PowerUpId, PowerupId> PowerUpIdToPowerUpType;

namespace Slingshots {
inline constexpr auto Default = "Slingshot";
inline constexpr auto Ballista = "Ballista";
inline constexpr auto PKRosk = "SlingshotRosk";
// Keyed by text that comes from outside the program, so a name may have no entry. Look it up in a
// way that copes with a missing key.
extern const OrderedMap<std::string, SlingModel> ServerStringToSlingModelEnumMap;
extern const OrderedMap<SlingType, SlingModel> TypeToModelMap;
} // namespace Slingshots

namespace Blocks {
// In lower case, unlike `Tags::Ground`, which is "Ground". A case-sensitive comparison of one with
// the other fails.
inline constexpr auto Ground = "ground";
inline constexpr auto Piglette = "Piglette";
inline constexpr auto EgghuntBird = "BirbBlock";
// Parts of block ids, matched with regard to case. "Bird" ends "VarnBird" but stands inside
// "BasicBird2" and begins "BirdAntennaEgg", so a test of the ending and a search give different
// answers. "ThePig" is found in "WemboThePig" but not in "Piglette", and "Bristo" holds none of
// the three affixes.
inline constexpr auto BirdAffix = "Bird";
inline constexpr auto PigAffix = "ThePig";
inline constexpr auto SardineAffix = "Sardine";
inline constexpr auto WoodGroup = "woodBlocks";
inline constexpr auto RockGroup = "rockBlocks";
inline constexpr auto LightGroup = "lightBlocks";
// The text is spelt differently from the constant's name. Search level data for "EggGranade".
inline constexpr auto EggGrenade = "EggGranade";
// These five ids end in "Piglette", the whole id of the plain block above. A search for that text
// inside an id finds them too, so compare whole ids where only the plain one is meant.
inline constexpr auto RoskBoomPig = "RoskBoomPiglette";
inline constexpr auto RoskSpacePig = "RoskSpacePiglette";
inline constexpr auto RoskJetpackPig = "RoskJetpackPiglette";
inline constexpr auto RoskHeliPig = "RoskHeliPiglette";
inline constexpr auto RoskNinjaPig = "RoskNinjaPiglette";
} // namespace Blocks

/// The birds' block ids in level files.
namespace Vudid {
// The ids often differ from the constants' names: `Trillo` is "SmallBlueBird" and `Zesk` is
// "YellowBird". Never build an id from a name; use the constant.
inline constexpr auto Varn = "VarnBird";
inline constexpr auto Trillo = "SmallBlueBird";
inline constexpr auto Zesk = "YellowBird";
inline constexpr auto Dorrow = "BlackBird";
inline constexpr auto Grumbald = "RedBigBird";
inline constexpr auto Pellix = "PlovarBigBird";
inline constexpr auto Ovena = "BasicBird2";
inline constexpr auto Kroo = "BoomerangBird";
inline constexpr auto Puffina = "GlobeBird";
// Easily confused with `Rosk2` further down: the id "RoskBird" belongs to that one, while this one
// is "PinkBird".
inline constexpr auto Rosk = "PinkBird";
inline constexpr auto Vedoroz = "VedorozBird";
// Not every id in this group is a bird's. This one, the pigs, the sardines and the portal stand
// among them, so being listed here doesn't make a block a bird.
inline constexpr auto PowerupTnt = "POWERUP_TNT";
inline constexpr auto Wembo = "WemboThePig";
inline constexpr auto Gorloth = "GorlothThePig";
inline constexpr auto Quenna = "QuennaBird";
inline constexpr auto Bristo = "Bristo";
inline constexpr auto Lyvesh = "LyveshThePig";
inline constexpr auto ZephrokSardine = "ZephrokSardine";
inline constexpr auto ZephrokBigSardine = "ZephrokBigSardine";
inline constexpr auto Portal = "Portal";
// A space form can't be derived by putting "Space" before the plain id. It works for "VarnBird"
// and "SpaceVarnBird", but "SmallBlueBird" becomes "SpaceBlueBird" and "YellowBird" becomes
// "LaserBird". Where it does work, the plain id is contained in the space one, so a search for
// "VarnBird" matches both.
inline constexpr auto SpaceVarn = "SpaceVarnBird";
inline constexpr auto SpaceTrillo = "SpaceBlueBird";
inline constexpr auto SpaceZesk = "LaserBird";
inline constexpr auto SpaceDorrow = "SpaceDorrowBird";
inline constexpr auto SpaceGrumbald = "SpaceGrumbaldBird";
inline constexpr auto IceBird = "IceBird";
inline constexpr auto SpacePuffina = "SpaceGlobeBird";
inline constexpr auto ZurirIdidiSardine = "ZurirIdidiSardine";
inline constexpr auto ZurirIdidiBigSardine = "ZurirIdidiBigSardine";
inline constexpr auto SpaceEgg = "BirdAntennaEgg";
inline constexpr auto SpaceVedoroz = "SpaceVedorozBird";
inline constexpr auto IronBird = "IronBird";
inline constexpr auto SpaceKroo = "SpaceBoomerangBird";
inline constexpr auto SpaceRosk = "SpacePinkBird";
inline constexpr auto SpaceQuenna = "SpaceQuennaBird";
inline constexpr auto BoomPiglet = "BoomThePig";
inline constexpr auto BelchPiglet = "BelchyThePig";
inline constexpr auto JetpackPiglet = "JetpackThePig";
inline constexpr auto Rosk2 = "RoskBird";
inline constexpr auto Tazzle = "TazzleBird";
inline constexpr auto Mivo = "MivoBird";
inline constexpr auto Fennick = "FennickBird";
inline constexpr auto Orlise = "OrliseBird";
} // namespace Vudid

/// The keys of a block's further sprites.
namespace SpriteKeys {
inline constexpr auto Projectile = "spriteProjectile";
inline constexpr auto Snot1 = "spriteSnot1";
inline constexpr auto Snot2 = "spriteSnot2";
inline constexpr auto Snot3 = "spriteSnot3";
// The three Bristo keys lack the "sprite" at the start that the other keys here have, so a filter
// on that prefix would miss them.
inline constexpr auto BristoDefault = "bristoSprite";
inline constexpr auto BristoFlying = "bristoFlying";
inline constexpr auto BristoCollision = "bristoCollision";
inline constexpr auto RoskSash = "spriteRoskSash";
inline constexpr auto RoskWallLeft = "spriteRoskWallLeft";
inline constexpr auto RoskWallRight = "spriteRoskWallRight";
inline constexpr auto RoskRoofLeft = "spriteRoskRoofLeft";
inline constexpr auto RoskRoofRight = "spriteRoskRoofRight";
inline constexpr auto RoskFloorLeft = "spriteRoskFloorLeft";
inline constexpr auto RoskFloorRight = "spriteRoskFloorRight";
inline constexpr auto RoskEndOfPath = "spriteRoskEndOfPath";
} // namespace SpriteKeys

namespace ParticleKeys {
inline constexpr auto Flight = "flightParticle";
inline constexpr auto Special = "specialParticle";
inline constexpr auto FeatherBuff = "featherBuffParticle";
} // namespace ParticleKeys

namespace BoomBoxParticles {
inline constexpr auto Activation = "boomBoxActivation";
// Three keys that differ only at the end. "boomBoxBuff2" is the regular effect and not the second
// super-seeded one, which is "boomBoxBuff2PP". As "boomBoxBuff" begins all three, they must be
// matched whole.
inline constexpr auto SuperSeededParticles = "boomBoxBuff";
inline constexpr auto SuperSeededParticles2 = "boomBoxBuff2PP";
inline constexpr auto RegularParticles = "boomBoxBuff2";
} // namespace BoomBoxParticles

namespace FairyBallEffects {
inline constexpr auto SoundKey = "specialSound";
inline constexpr auto DustBlock = "MISC_FAIRY_BLOCK_4X4_DUST";
} // namespace FairyBallEffects

namespace LevelBackground {
inline constexpr auto ThemeData = "ThemeData";
inline constexpr auto GroundObjectVisual = "Visual";
} // namespace LevelBackground

namespace EffectFactory {
inline constexpr auto ParticleContainer = "ParticleContainer";
inline constexpr auto EffectPool = "EffectPool";
} // namespace EffectFactory

namespace BlockEventNames {
inline constexpr auto OnDestroy = "onDestroy";
} // namespace BlockEventNames

namespace SortingLayers {
inline constexpr auto Background = "Background";
inline constexpr auto Foreground = "Foreground";
inline constexpr auto QueueVudid = "QueueVudid";
inline constexpr auto SlingBack = "SlingBack";
inline constexpr auto Default = "Default";
inline constexpr auto Eagles = "Eagles";
inline constexpr auto SlingBetween = "SlingBetween";
inline constexpr auto SlingFront = "SlingFront";
inline constexpr auto ParticleEffects = "ParticleEffects";
inline constexpr auto WorldScores = "WorldScores";
inline constexpr auto WorldUI = "WorldUI";
inline constexpr auto Backblocks = "Backblocks";
inline constexpr auto Foreblocks = "Foreblocks";
} // namespace SortingLayers

namespace Tags {
inline constexpr auto Slingshot = "Slingshot";
inline constexpr auto Bird = "Bird";
inline constexpr auto Ground = "Ground";
} // namespace Tags

namespace CollisionLayers {
inline constexpr auto NonColliding = "NonColliding";
inline constexpr auto WorldInput = "WorldInput";
inline constexpr auto Vudid = "Vudid";
inline constexpr auto NewBird = "NewBird";
inline constexpr auto FlockBird = "FlockBird";
inline constexpr auto QueueVudid = "QueueVudid";
inline constexpr auto Blocks = "Blocks";
inline constexpr auto Tnt = "TNT";
inline constexpr auto Parachute = "Parachute";
inline constexpr auto UIParticles = "UI_Particles";
inline constexpr auto UIPreview = "UI_Preview";
inline constexpr auto BackgroundBlocks = "BackgroundBlocks";
inline constexpr auto LevelBackground = "LevelBackground";
inline constexpr auto GhostBlocks = "GhostBlocks";
inline constexpr auto IgnoreWater = "IgnoreWater";
inline constexpr auto AimDots = "AimDots";
} // namespace CollisionLayers

/// The ids of the themes and of their bundles.
namespace LevelTheme {
// An id is compared as a whole, including the number at its end. The constant's name is no guide
// to the text: `FryMeToTheMoon` holds "frymemoon".
inline constexpr auto EagleMountain = "pkv_eaglemountain_2020";
inline constexpr auto MoonlightMayham = "pkv_moonlightmayham_2025";
inline constexpr auto SilentFlight = "pkv_silentflight_2025";
inline constexpr auto Zivoredez = "pkv_zivoredez_2025";
inline constexpr auto IceFive = "pkv_icefive_2025";
inline constexpr auto FrozenSeas = "pkv_frozenseas_2021";
inline constexpr auto Volcano = "pkv_volcano_2021";
inline constexpr auto SuperWeapon = "pkv_superweapon_2021";
inline constexpr auto Birdnapped = "pkv_birdnapped_2022";
inline constexpr auto FindingQuarn = "pkv_findingquarn_2022";
inline constexpr auto Eggsteroid = "pkv_eggsteroid_2023";
inline constexpr auto PigBang = "pkv_pigbang_2023";
inline constexpr auto ColdCuts = "pkv_coldcuts_2023";
inline constexpr auto FryMeToTheMoon = "pkv_frymemoon_2023";
inline constexpr auto Utopia = "pkv_utopia_2023";
inline constexpr auto RedPlanet = "pkv_redplanet_2023";
inline constexpr auto PigDipper = "pkv_pigdipper_2024";
inline constexpr auto CosmicCrystals = "pkv_cosmiccrystals_2024";
inline constexpr auto BeakImpact = "pkv_beakimpact_2024";
inline constexpr auto BrassHogs = "pkv_brasshogs_2024";
inline constexpr auto SolarSystem = "pkv_solarsystem_2024";
inline constexpr auto EggspansionTheory = "pkv_eggspansiontheory_2025";
inline constexpr auto Vareradudez = "pkv_vareradudez_2025";
inline constexpr auto Quavrix = "pkv_quavrix_2025";
inline constexpr auto PortalClamity = "pkv_portalclamity_2025";
inline constexpr auto Zizarerud = "pkv_zizarerud_2026";
// A mirror world's id isn't always its model's id with "mirrorworlds_" put in. For
// `CosmicCrystals`, `BeakImpact` and others the number at the end differs as well, so map one
// constant to the other instead of editing the text.
inline constexpr auto MirrorWorldsPigBang = "pkv_mirrorworlds_pigbang_2024";
inline constexpr auto MirrorWorldsColdCuts = "pkv_mirrorworlds_coldcuts_2024";
inline constexpr auto MirrorWorldsFryMeMoon = "pkv_mirrorworlds_frymemoon_2024";
inline constexpr auto MirrorWorldsDangerZone = "pkv_mirrorworlds_dangerzone_2024";
inline constexpr auto MirrorWorldsUtopia = "pkv_mirrorworlds_utopia_2024";
inline constexpr auto MirrorWorldsRedPlanet = "pkv_mirrorworlds_redplanet_2024";
inline constexpr auto MirrorWorldsPigDipper = "pkv_mirrorworlds_pigdipper_2024";
inline constexpr auto MirrorWorldsCosmicCrystals = "pkv_mirrorworlds_cosmiccrystals_2025";
inline constexpr auto MirrorWorldsBeakImpact = "pkv_mirrorworlds_beakimpact_2025";
inline constexpr auto MirrorWorldsBrassHogs = "pkv_mirrorworlds_brasshogs_2025";
inline constexpr auto MirrorWorldsEggspansionTheory = "pkv_mirrorworlds_eggspansiontheory_2025";
inline constexpr auto MirrorWorldsVareradudez = "pkv_mirrorworlds_vareradudez_2025";
inline constexpr auto MirrorWorldsQuavrix = "pkv_mirrorworlds_quavrix_2025";
inline constexpr auto MirrorWorldsSolarSystem = "pkv_mirrorworlds_solarsystem_2025";
inline constexpr auto Branchout1 = "pkv_branchout1_2026";
inline constexpr auto Branchout2 = "pkv_branchout2_2026";
inline constexpr auto Beachday1 = "pkv_beachday1_2026";
inline constexpr auto Beachday2 = "pkv_beachday2_2026";
inline constexpr auto TheHeist = "pkv_theheist_2026";
inline constexpr auto NightOfTheBling = "pkv_nightofthebling_2026";
inline constexpr auto LuminousCaves = "pkv_luminouscaves_2026";
} // namespace LevelTheme

namespace Platform {
// Upper case throughout, so a platform name from elsewhere, such as "iOS" or "Android", must be
// converted before it is compared.
inline constexpr auto iOS = "IOS";
inline constexpr auto Android = "ANDROID";
inline constexpr auto WebGl = "WEBGL";
inline constexpr auto Windows = "WINDOWS";
inline constexpr auto Osx = "OSX";
} // namespace Platform

namespace BundleLoading {
inline constexpr auto Platform = "Platform";
inline constexpr auto Core = "core";
inline constexpr auto SaveBundlesInfo = "BundleInfoSaveKey";
} // namespace BundleLoading

/// Their names in the inventory.
namespace Powerups {
// The inventory's texts often share nothing with the shop's names: King Sling is "ExtraSpeed",
// Sling Scope is "LaserSight" and Bird Quake is "Earthquake". An item's entry is found by these
// texts, not by the constants' names.
inline constexpr auto PowerPotion = "BirdFood";
inline constexpr auto BoomBox = "BoomBox";
inline constexpr auto BirdQuake = "Earthquake";
inline constexpr auto KingSling = "ExtraSpeed";
inline constexpr auto SlingScope = "LaserSight";
inline constexpr auto Vedoroz = "ExtraBird";
// Has an inventory name and a shop text of its own, while `PowerUpId` has a single `Vedoroz`. A
// conversion from that enum alone can't tell the two apart.
inline constexpr auto SpaceVedoroz = "SpaceExtraBird";
inline constexpr auto Hammer = "Hammer";
inline constexpr auto FlockOfVudid = "FlockOfVudid";
inline constexpr auto PigPuffer = "PigPuffer";
inline constexpr auto SpaceEgg = "SpaceEgg";
// Keyed by text, so entries are found by the letters and not by the address of a constant.
extern const OrderedMap<std::string, ServerResponse::PowerupUseType> DefaultUseConfig;
} // namespace Powerups

namespace Inventory {
inline constexpr auto VirtualCurrency = "VirtualCurrency";
inline constexpr auto CarnivalCurrency = "CarnivalCurrency";
inline constexpr auto PowerupBundle = "PowerupBundle";
} // namespace Inventory

namespace MenuAudio {
inline constexpr auto GeneralSelect = "Default";
inline constexpr auto GeneralBack = "Back";
inline constexpr auto SettingsButton = "Settings";
} // namespace MenuAudio

/// Keys of the key-value store.
namespace AudioState {
// A value is stored under the text, so changing a text here makes a player's earlier setting
// unreachable and the reader falls back to whatever it uses for a missing key.
inline constexpr auto OldSoundSettings = "oldSoundSettings";
inline constexpr auto AudioOn = "audioOn";
inline constexpr auto MusicOn = "musicOn";
inline constexpr auto SfxOn = "sfxOn";
inline constexpr auto VoiceOn = "voiceOn";
inline constexpr auto AmbienceOn = "ambienceOn";
inline constexpr auto AudioVolume = "audioVolume";
inline constexpr auto SfxVolume = "sfxVolume";
inline constexpr auto VoiceVolume = "voiceVolume";
inline constexpr auto AmbienceVolume = "ambienceVolume";
// Each of the four volumes has a second key beginning with "unmute", so both values can be stored
// side by side and writing one doesn't overwrite the other.
inline constexpr auto UnmuteAudioVolume = "unmuteAudioVolume";
inline constexpr auto UnmuteSfxVolume = "unmuteSfxVolume";
inline constexpr auto UnmuteVoiceVolume = "unmuteVoiceVolume";
inline constexpr auto UnmuteAmbienceVolume = "unmuteAmbienceVolume";
inline constexpr auto MuteAllToggled = "muteAllToggled";
inline constexpr auto MuteAllPressed = "muteAllPressed";
} // namespace AudioState

namespace PowerUpsMenuState {
inline constexpr auto Enabled = "PowerUpsMenuEnabled";
inline constexpr auto Shown = "PowerUpsTogglePopupShown";
} // namespace PowerUpsMenuState

namespace PrefsKeys {
inline constexpr auto VisualizationConfigId = "VisualizationConfigId";
} // namespace PrefsKeys

/// Text keys of the countdowns.
namespace TimeFormatStrings {
// Days come as a pair, DAYS for several and DAY for one, as in 1 day 5 hours. The shorter
// countdowns have one text each, whatever the number.
inline constexpr auto GenericPluralDaysHoursLeftLocalizationKey = "ALL_STRINGS/GENERIC_COUNTDOWN_DAYS_HOURS/value";
inline constexpr auto GenericSingularDaysHoursLeftLocalizationKey = "ALL_STRINGS/GENERIC_COUNTDOWN_DAY_HOURS/value";
inline constexpr auto GenericHoursMinutesLeftLocalizationKey = "ALL_STRINGS/GENERIC_COUNTDOWN_HOURS_MINUTES/value";
inline constexpr auto GenericMinutesSecondsLeftLocalizationKey = "ALL_STRINGS/GENERIC_COUNTDOWN_MINUTES_SECONDS/value";
inline constexpr auto GenericSecondsLeftLocalizationKey = "ALL_STRINGS/GENERIC_COUNTDOWN_SECONDS/value";
} // namespace TimeFormatStrings

namespace ShopNames {
inline constexpr auto PowerupPack = "ALL_STRINGS/STORE_POWERUP_PACK/value";
inline constexpr auto PowerupPotion = "ALL_STRINGS/STORE_POWER_POTION/value";
inline constexpr auto PowerupKingsling = "ALL_STRINGS/STORE_KING_SLING/value";
inline constexpr auto PowerupSlingscope = "ALL_STRINGS/STORE_SLING_SCOPE/value";
inline constexpr auto PowerupBirdQuake = "ALL_STRINGS/STORE_BIRDQUAKE/value";
inline constexpr auto PowerupBoomBox = "ALL_STRINGS/STORE_BOOMBOX/value";
inline constexpr auto PowerupVedoRoz = "ALL_STRINGS/STORE_VEDOROZ/value";
inline constexpr auto PowerupSpaceVedoRoz = "ALL_STRINGS/STORE_SPACE_VEDOROZ/value";
// Shares its text key with `PowerupBoomBox`, so a new translation of that key changes both names.
inline constexpr auto PowerupTnt = "ALL_STRINGS/STORE_BOOMBOX/value";
inline constexpr auto FlockOfVudid = "ALL_STRINGS/STORE_FLOCK_OF_VUDID/value";
inline constexpr auto PigPuffer = "ALL_STRINGS/STORE_PIG_PUFFER/value";
inline constexpr auto SpaceEgg = "ALL_STRINGS/STORE_SPACE_EGG/value";
inline constexpr auto Hammer = "ALL_STRINGS/STORE_HAMMER/value";
/// The text key for a power-up's inventory name; empty for an unknown one.
std::string PowerIdLocaKey(std::string_view name);
} // namespace ShopNames

namespace CutScene {
inline constexpr auto Starting = "startscene";
inline constexpr auto EndingScene = "endscene";
inline constexpr auto Prefix = "cutscene-";
} // namespace CutScene

namespace Physics {
// Being below one, it makes a force larger when divided by: 925 / 0.1 = 9250. Multiplying by it
// instead would give 92.5.
inline constexpr float ForceDivider = 0.1f;
// Equals 1 / `GamePixelsPerUnit`, that is 1 / 20. It is written out and not computed, so a change
// to that constant doesn't reach this one.
inline constexpr float PhysicsScale = 0.05f;
inline constexpr float DefaultForce = 925.0f;
inline constexpr float DefaultSpacePhysicsDrag = 0.15f;
inline constexpr float SettlingSpacePhysicsDrag = 0.4f;
inline constexpr float DragVelocityThreshold = 1.0f;
inline constexpr float DragActivationDelay = 3.0f;
} // namespace Physics

namespace Rank {
inline constexpr int Rank1 = 1;
inline constexpr int Rank2 = 2;
inline constexpr int Rank3 = 3;
inline constexpr int TopGroup = 10;
inline constexpr int MiddleGroup = 25;
inline constexpr int BottomGroup = 40;
} // namespace Rank

namespace TextSpriteTags {
// Raw strings, because the markup itself contains quotation marks. They go into a text as they
// are; escaping the brackets or quotes would show the tag as letters.
inline constexpr auto BirdCoin = R"(<sprite name="FontSprites_Coin">)";
inline constexpr auto CarnivalTicket = R"(<sprite name="FontSprites_Tickets">)";
} // namespace TextSpriteTags

namespace CloudErrors {
// In neither of the two lists below, so code that only asks those lists must deal with it
// separately.
inline constexpr int NotAuthorized = 9;
inline constexpr int RateLimitPassed = 7;
inline constexpr int NetworkUnreachable = 3;
inline constexpr int NetworkFailure = 4;
inline constexpr int ServiceUnavailable = 6;
inline constexpr int NetworkPartialFailure = 2;
// The codes are bare integers from more than one range, and small ones such as 3 or 4 can mean
// something else to another service. Compare only errors of the cloud calls with them.
inline constexpr int NetworkUnavailable = -1009;
inline constexpr int NetworkRateLimit = 2008;
inline constexpr int AccountTemporarilyUnavailable = 36;
/// Worth another try later.
inline constexpr std::array NetworkErrors{NetworkUnreachable, NetworkFailure, NetworkUnavailable, NetworkRateLimit,
    NetworkPartialFailure, AccountTemporarilyUnavailable, ServiceUnavailable, RateLimitPassed, -20004};
// Kept apart from `NetworkErrors`, and no number is in both, so the order in which a caller asks
// the two lists doesn't matter. A code in neither list has no class here.
inline constexpr std::array UnrecoverableErrors{-20000};
} // namespace CloudErrors

namespace EpisodeIds {
inline constexpr int HOT_PURSUIT = 1;
inline constexpr int PIEHARD1 = 12;
inline constexpr int MIDSUMMER_MAYHAM = 16;
inline constexpr int GOLDENEGGS = 18;
inline constexpr int VIDIDEZO = 20;
inline constexpr int VIDIDEZO2 = 21;
inline constexpr int PIEHARD2 = 22;
inline constexpr int ABRA_CA_BACON = 23;
inline constexpr int BEAK_IMPACT = 33;
inline constexpr int MIDSUMMER_MAYHAM2 = 35;
inline constexpr int MIRRORWORLDS_PIGBANG = 38;
inline constexpr int DANGER_ZONE = 42;
inline constexpr int FLOCK_TO_THE_FUTURE = 44;
inline constexpr int MIRRORWORLDS_BEAKIMPACT = 51;
inline constexpr int MIDSUMMER_MAYHAM3 = 55;
inline constexpr int SWINE_WAWE = 58;
inline constexpr int MOONLIGHT_MAYHAM = 61;
inline constexpr int PORTAL_CLAMITY = 62;
inline constexpr int BRANCH_OUT_1 = 68;
inline constexpr int BRANCH_OUT_2 = 69;
inline constexpr int THE_HEIST = 74;
inline constexpr int NIGHT_OF_THE_BLING = 75;
inline constexpr int LUMINOUS_CAVES = 76;
// A number of its own, equal to `LUMINOUS_CAVES` now. It doesn't follow the list, so a newer
// episode needs this raised as well.
inline constexpr int NEWEST_EPISODE = 76;
// From here on the id tells the kind of episode by its range. 100000 is the weekly challenge
// alone, 100001 to 149999 are egg hunts, and the random episodes start at 150000. The ranges touch
// there without a gap, so an egg hunt numbered beyond its last id would count as a random episode.
inline constexpr int FIRST_DAILY_CHALLENGE = 10000;
inline constexpr int FIRST_SPACE_HOG_EPISODE = 50000;
inline constexpr int WEEKLY_CHALLENGE_EPISODE = 100000;
inline constexpr int FIRST_EGGHUNT_EPISODE = 100001;
inline constexpr int LAST_EGGHUNT_EPISODE = 149999;
inline constexpr int FIRST_RANDOM_EPISODE = 150000;
/// The episodes that continue an episode, in order.
extern const OrderedMap<int, std::vector<int>> Sequels;

// A test of the lower bound only: 149999, the last egg hunt, gives false, while 150000 and
// everything above give true. A new range placed above the random episodes would count as bonus
// levels too.
constexpr bool IsBonusLevelEpisode(int episodeId)
{
    return episodeId >= FIRST_RANDOM_EPISODE;
}
} // namespace EpisodeIds

namespace Worlds {
/// Where the play button looks for the next level.
extern const std::vector<EpisodeWorld> PlayNowAreaOrder;
bool IsLastPlayedValidWorld(EpisodeWorld world);
/// `PlayNowAreaOrder`, turned round to begin at that world when it is among them.
std::vector<EpisodeWorld> GetAreaCheckOrder(EpisodeWorld startingFrom);
} // namespace Worlds

/// The levels of the bosses that are fought in stages.
namespace Multistage {
using Stages = std::vector<std::string>;
// Globals in one source file are initialised in the order of their definitions. A table that
// copies these lists must therefore be defined after them, or it copies empty ones.
extern const Stages DangerZoneBoss;
extern const Stages HogmoonBoss;
extern const Stages PortalClamityBoss;
// Keyed by a number, where `Levels` is keyed by a stage's name. Use whichever the caller has at
// hand; both lead to a whole list of stages.
extern const OrderedMap<int, Stages> Episodes;
/// From the name of any stage to all stages of its boss.
extern const OrderedMap<std::string, Stages> Levels;
} // namespace Multistage

namespace Shop {
inline constexpr int ApiV0 = 0;
inline constexpr int ApiV2 = 2;
inline constexpr auto SingleContainer = "SingleContainer";
inline constexpr auto BundleContainer = "BundleContainer";
inline constexpr auto SlingshotContainer = "SlingshotContainer";
inline constexpr auto PowerupPackContainer = "PowerupPackContainer";
inline constexpr auto ItemTypeBirdCoin = "Currency";
inline constexpr auto ItemTypePowerup = "PowerUp";
inline constexpr auto ItemTypeSkin = "Skin";
inline constexpr auto ItemTypeAvatar = "Avatar";
inline constexpr auto BundleTypeMoreOffers = "MoreOffers";
inline constexpr auto PowerupUIConfigKey = "PowerupUIConfig";
inline constexpr auto ShopListingData = "ShopListingData";
// Not the inventory's texts: `Inventory` has "VirtualCurrency" and "CarnivalCurrency", which don't
// equal these ids.
inline constexpr auto BirdCoinCurrencyId = "IVC";
inline constexpr auto CarnivalTicketCurrencyId = "ICC";
// Holds string views, so a search through it compares letters. An array of the bare constants
// would compare addresses and could miss an equal text that came from a server.
inline constexpr std::array<std::string_view, 2> VirtualCurrencyIds{BirdCoinCurrencyId, CarnivalTicketCurrencyId};

namespace ErrorKeys {
// Borrows the text of the settings' login error, so rewording that message rewords this one.
inline constexpr auto ShoppingListFetchError = "ALL_STRINGS/SETTINGS_LOGIN_ERROR_UNKNOWN_TEXT/value";
inline constexpr auto PaymentsNotAvailable = "ALL_STRINGS/ERROR_PAYMENTS_NOT_AVAILABLE/value";
} // namespace ErrorKeys

namespace Animation {
inline constexpr auto OpenShopItem = "Open";
inline constexpr auto SubTabButtonSlideIn = "SlideIn";
inline constexpr auto TabButtonActivate = "Activate";
inline constexpr auto TabButtonDeActivate = "DeActivate";
inline constexpr auto SlideInClipName = "ShopPowerUpTab_SlideIn";
} // namespace Animation

} // namespace Shop

} // namespace tarnwick::Constants
