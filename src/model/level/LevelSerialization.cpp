/*
 * Reads a level from JSON text and writes it back; Codec converts each type of value both ways,
 * and LevelKeys::VisitKeys supplies the keys of each record. Loading has three stages, each built
 * on the one before: LoadLevelRaw() parses and checks the text, LoadLevelFragment() moves the
 * controllable entries out of the world, and LoadLevel() checks the joints and prepares the
 * cameras. The three Serialize functions undo these stages in reverse order. Problems are thrown
 * as LevelFormatError, mostly with the path of keys in front, so a caller gets either a level that
 * passed the checks of its stage or none.
 */
#include "model/level/LevelSerialization.h"

#include "model/level/LevelKeys.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/physics/Geometry.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace tarnwick {

namespace {

constexpr std::size_t MaxEntries = 10000;
/// A thousand awake blocks, apart, were measured to step in a sixth of a frame; a tenth more leaves room for the birds
/// and pigs of such a level.
constexpr std::size_t MaxBlocks = 1100;
/// Blocks heaped on each other all collide with all, so far fewer of them fit in a frame: at most this many may have
/// their centres in any square of `HeapSide` units.
constexpr std::size_t MaxBlocksInAHeap = 100;
constexpr float HeapSide = 4.0f;
constexpr double LargestNumber = 1.0e9;
/// The world holds places up to this far from its origin, in world units, in x and y: a 32-bit position there still
/// resolves a thousandth of a unit, and the largest level is some 300 units across.
constexpr float FarthestPlace = 10000.0f;
constexpr float SmallestCameraScale = 0.001f;
/// Longer names and texts are refused: no level needs them, and each would be copied into every object it names.
constexpr std::size_t LongestText = 1024;
constexpr int Indent = 2;

template <class T>
concept Record = requires(const T& record)
{
    LevelKeys::VisitKeys(record, [](auto...) {});
};

/// Runs `read`, putting the key in front of the message of any error.
template <class Read>
void At(std::string_view key, Read read)
{
    constexpr std::size_t LongestKey = 80;
    try {
        read();
    } catch (const std::runtime_error& error) {
        // Nested calls each put their key in front, so an error in the mass of a block "a" arrives
        // as "world: a: mass: ...". The keys can come from the file and be long, hence the cut to
        // 80 characters.
        throw LevelFormatError(fmt::format("{}: {}", key.substr(0, LongestKey), error.what()));
    }
}

/// How each kind of value is read and written. One class, so that the overloads can call each other in any order.
struct Codec {
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
    static void Read(const Json& json, int& value) { value = json.AsInt(); }
    static void Read(const Json& json, std::string& value)
    {
        value = json.AsString();
        if (value.size() > LongestText) {
            throw LevelFormatError(fmt::format("the text is longer than {} characters", LongestText));
        }
    }

    // Depends on what the member holds before reading. A number beyond the limit is accepted only
    // where that is Unset and the number matches it to within a millionth, as decimal text may not
    // give the exact float; the member then stays Unset. Anywhere else 2e9 is refused.
    static void Read(const Json& json, float& value)
    {
        const double number = json.AsDouble();
        if (std::abs(number) <= LargestNumber) {
            value = static_cast<float>(number);
        } else if (value != LevelDataJoint::Unset || std::abs(number / LevelDataJoint::Unset - 1.0) > 1.0e-6) {
            throw LevelFormatError(fmt::format("the number {} is out of range", number));
        }
    }

    // The number of parts is tested before a part is indexed. "1.4" gives {1, 4}, while "1",
    // "1.2.3" and "1.-2" are refused, as is a number too large for an int.
    static void Read(const Json& json, LevelFormatVersion& version)
    {
        const std::vector<std::string> parts = Strings::Split(json.AsString(), '.');
        const auto number = [&parts](std::size_t index) {
            const auto parsed = parts.size() == 2 ? Strings::ParseInteger(parts[index]) : std::nullopt;
            if (!parsed || *parsed < 0 || !std::in_range<int>(*parsed)) {
                throw LevelFormatError("expected two numbers with a point between them");
            }
            return static_cast<int>(*parsed);
        };
        version = {number(0), number(1)};
    }

    template <class E>
    requires std::is_enum_v<E>
    static void Read(const Json& json, E& value)
    {
        for (const EnumEntry& entry : EnumEntries<E>()) {
            if (json == Json(entry.name) || json == Json(entry.value)) {
                value = static_cast<E>(entry.value);
                return;
            }
        }
        // A value that matches no entry by name or number still passes if it is the number that
        // the member already holds, which for a freshly made record is its default.
        if (json != Json(static_cast<int>(value))) {
            throw LevelFormatError("the value is none of those that the key can have");
        }
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value)
    {
        // Starts from the defaults of T, so that keys missing in the file find them set. A null
        // under a record's key never comes this far and leaves the optional as it was.
        value = T{};
        Read(json, *value);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list)
    {
        if (HasEntries(json)) {
            for (const Json& item : json.Items()) {
                At(std::to_string(list.size()), [&] { Read(item, list.emplace_back()); });
            }
        }
    }

    template <class T>
    static void Read(const Json& json, OrderedMap<std::string, T>& map)
    {
        if (HasEntries(json)) {
            for (const Json::Member& member : json.Members()) {
                if (member.first.size() > LongestText) {
                    throw LevelFormatError(fmt::format("a key is longer than {} characters", LongestText));
                }
                At(member.first, [&] { Read(member.second, map[member.first]); });
            }
        }
    }

    template <Record T>
    static void Read(const Json& json, T& record)
    {
        if (!json.IsObject()) {
            throw LevelFormatError("expected an object");
        }
        // Goes through the known keys, not those in the file: an unknown key is ignored, and one
        // that is missing or null leaves the member at its default. The unnamed bool is the flag
        // that Write calls "always"; reading has no use for it.
        LevelKeys::VisitKeys(record, [&](std::string_view key, auto member, bool = false) {
            if (const Json* value = json.Find(key); value != nullptr && !value->IsNull()) {
                At(key, [&] { Read(*value, record.*member); });
            }
        });
    }

    /// An empty table cannot say whether it is a list or a map, so either stands for the other.
    static bool HasEntries(const Json& json)
    {
        if (json.Size() > MaxEntries) {
            throw LevelFormatError(fmt::format("there are more than {} entries", MaxEntries));
        }
        // A text or a number counts as having entries, so that the caller goes on to ask it for
        // them rather than taking a wrong type for an empty list.
        return json.Size() > 0 || !(json.IsArray() || json.IsObject());
    }

    template <class T>
    requires std::is_convertible_v<T, Json>
    static Json Write(const T& value) { return value; }

    static Json Write(const LevelFormatVersion& version) { return fmt::format("{}.{}", version.major, version.minor); }

    template <class E>
    requires std::is_enum_v<E>
    static Json Write(const E& value)
    {
        const std::string name = EnumName(value);
        // A name that is itself a number is written as a number, and any other as text. Read
        // accepts both forms.
        return Strings::ParseInteger(name) ? Json(static_cast<int>(value)) : Json(name);
    }

    template <class T>
    static Json Write(const std::optional<T>& value)
    {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list)
    {
        Json json = Json::Array();
        for (const T& item : list) {
            json.Push(Write(item));
        }
        return json;
    }

    template <class T>
    static Json Write(const OrderedMap<std::string, T>& map)
    {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            json.Members().emplace_back(key, Write(value));
        }
        return json;
    }

    // Writes only the members that differ from a fresh T, apart from the keys marked "always".
    // Read leaves absent keys at the same defaults, so nothing is lost by omitting them.
    template <Record T>
    static Json Write(const T& record)
    {
        [[maybe_unused]] static const T defaults{};
        Json json = Json::Object();
        LevelKeys::VisitKeys(record, [&](std::string_view key, auto member, bool always = false) {
            if (always || record.*member != defaults.*member) {
                json.Members().emplace_back(key, Write(record.*member));
            }
        });
        return json;
    }
};

/// What the types of the keys cannot say: a block needs a place, a size and a mass that can be simulated.
void CheckBlocks(std::string_view mapKey, const Json& document, const OrderedMap<std::string, WorldBlock>& entries)
{
    // The stored JSON is needed beside the entries, because after reading a missing x cannot be
    // told from one at its default. The entries must come from this same document: the pointer is
    // null only when the key is absent, and then there are no entries and the loop never uses it.
    const Json* stored = document.Find(mapKey);
    for (const auto& [key, entry] : entries) {
        const auto refuse = [&](std::string_view field, std::string_view problem) {
            throw LevelFormatError(fmt::format("{}: {}: {}: {}", mapKey, key, field, problem));
        };
        if (!entry.points.empty() && !Geometry::IsSimpleOutline(entry.points)) {
            refuse("points", "the outline encloses no area, crosses itself or has too many points");
        }
        const Json& json = stored->At(key);
        for (const char* coordinate : {"x", "y"}) {
            if (!json.Contains(coordinate) || json.At(coordinate).IsNull()) {
                refuse(coordinate, "the block has no place without it");
            }
        }
        // Only 0 is refused, and a negative scale passes. For the radius and mass below it is the
        // other way round: 0 passes and a negative number does not.
        if (entry.scaleX == 0 || entry.scaleY == 0) {
            refuse(entry.scaleX == 0 ? "scaleX" : "scaleY", "a scale of 0 leaves nothing to collide with");
        }
        if (entry.radius < 0 || entry.mass < 0) {
            refuse(entry.radius < 0 ? "radius" : "mass", "the number must not be negative");
        }
    }
}

/// Throws, naming the entry, when the place lies beyond what the world can hold.
void CheckPlace(std::string_view entry, float x, float y)
{
    for (const auto& [coordinate, value] : {std::pair("x", x), std::pair("y", y)}) {
        // Written as a negated <= so that NaN, for which the comparison is false, is refused too.
        // Exactly 10000 passes.
        if (!(std::abs(value) <= FarthestPlace)) {
            throw LevelFormatError(fmt::format("{}: {}: {} lies beyond what the world can hold, which ends {} units "
                                               "from its middle",
                entry, coordinate, value, FarthestPlace));
        }
    }
}

/// Everything that the level places, placed where the world can hold it.
void CheckPlaces(const LevelData& level)
{
    for (const auto& [mapKey, entries] :
        {std::pair("world", &level.world), std::pair("themeSprites", &level.themeSprites)}) {
        for (const auto& [key, entry] : *entries) {
            CheckPlace(fmt::format("{}: {}", mapKey, key), entry.x, entry.y);
        }
    }
    for (const auto& [key, slot] : level.slots) {
        CheckPlace(fmt::format("slots: {}", key), slot.x, slot.y);
    }
    for (std::size_t i = 0; i < level.dynamicBirdSpawnPositions.size(); ++i) {
        const DynamicBirdPositionData& place = level.dynamicBirdSpawnPositions[i];
        CheckPlace(fmt::format("dynamicBirdSpawnPositions: {}", i), place.x, place.y);
    }
    CheckPlace("slingshot", level.slingshotX, level.slingshotY);
}

/// Any square of `HeapSide` units lies within one group of two by two cells of that size, so no group may hold more.
void CheckHeaps(const OrderedMap<std::string, WorldBlock>& world)
{
    using Cell = std::pair<std::int64_t, std::int64_t>;
    std::map<Cell, std::size_t> cells;
    for (const auto& [key, block] : world) {
        // The floor matters below 0: x = -1 falls in cell -1 and x = 3 in cell 0. A plain cast
        // would put both in cell 0 and make that cell twice as wide as the others.
        ++cells[{static_cast<std::int64_t>(std::floor(block.x / HeapSide)),
            static_cast<std::int64_t>(std::floor(block.y / HeapSide))}];
    }
    for (const auto& [cell, count] : cells) {
        std::size_t group = 0;
        for (const Cell& other : {cell, Cell(cell.first + 1, cell.second), Cell(cell.first, cell.second + 1),
                 Cell(cell.first + 1, cell.second + 1)}) {
            // Uses find(), since operator[] would add empty cells to the map while the outer loop
            // runs over it.
            const auto found = cells.find(other);
            group += found != cells.end() ? found->second : 0;
        }
        if (group > MaxBlocksInAHeap) {
            throw LevelFormatError(
                fmt::format("world: {} blocks are heaped near ({}, {}), and a level plays smoothly with "
                            "at most {} in any square of {} units",
                    group, static_cast<float>(cell.first) * HeapSide, static_cast<float>(cell.second) * HeapSide,
                    MaxBlocksInAHeap, HeapSide));
        }
    }
}

/// Every joint joins two different blocks of the level.
void CheckJoints(const LevelData& level)
{
    // The controllable entries have left the world by the time LoadLevel() calls CheckJoints(), so
    // an end is looked for in both maps.
    const auto exists
        = [&](const std::string& block) { return level.world.contains(block) || level.Vudid.contains(block); };
    for (const auto& [key, joint] : level.joints) {
        for (const auto& [field, end] : {std::pair("end1", &joint.end1), std::pair("end2", &joint.end2)}) {
            if (!exists(*end)) {
                throw LevelFormatError(fmt::format(
                    "joints: {}: {}: there is no block \"{}\" in the world", key, field, end->substr(0, 80)));
            }
        }
        if (joint.end1 == joint.end2) {
            throw LevelFormatError(fmt::format("joints: {}: end2: the joint joins a block to itself", key));
        }
    }
}

// Demands the camera, and a scale of at least 0.001, before the bounds are generated: a scale of
// 0.0005 is refused just as 0 or a negative one is.
void PrepareCamera(std::string_view key, std::optional<CameraDataRoot>& camera)
{
    if (!camera) {
        throw LevelFormatError(fmt::format("\"{}\" is missing", key));
    }
    if (camera->ipad.sx < SmallestCameraScale) {
        throw LevelFormatError(fmt::format("{}: ipad: sx: the scale must be above 0", key));
    }
    camera->ipad.GenerateBounds();
}

} // namespace

LevelData LevelSerialization::LoadLevelRaw(std::string_view json)
{
    if (json.size() > MaxTextSize) {
        throw LevelFormatError("the file is too large");
    }
    Json document;
    At("not JSON", [&] { document = Json::Parse(json); });
    LevelData level;
    Codec::Read(document, level);
    // Needs a check of its own, since Read leaves an absent key at its default without complaint;
    // an empty world passes. Read has also made sure by now that the document is an object, which
    // can be searched for a key.
    if (const Json* world = document.Find("world"); world == nullptr || world->IsNull()) {
        throw LevelFormatError("\"world\" is missing");
    }
    if (level.version > LevelData::LatestVersion) {
        throw LevelFormatError(fmt::format("version: the level was made for a newer game ({}.{}, this one reads {}.{})",
            level.version.major, level.version.minor, LevelData::LatestVersion.major, LevelData::LatestVersion.minor));
    }
    // Counts the controllable entries too, as they are still in the world here, but not the theme
    // sprites. Exactly 1100 passes.
    if (level.world.size() > MaxBlocks) {
        throw LevelFormatError(fmt::format(
            "world: there are {} blocks, and a level plays smoothly with at most {}", level.world.size(), MaxBlocks));
    }
    // Comes before CheckHeaps(), which turns places into cell numbers: within 10000 units these
    // stay between -2500 and 2500.
    CheckPlaces(level);
    CheckHeaps(level.world);
    CheckBlocks("world", document, level.world);
    CheckBlocks("themeSprites", document, level.themeSprites);
    return level;
}

LevelData LevelSerialization::LoadLevelFragment(std::string_view json)
{
    LevelData level = LoadLevelRaw(json);
    // The exchange empties the world first and the loop runs over the old map, so entries can be
    // put back into level.world without disturbing the iteration.
    for (auto& [key, entry] : std::exchange(level.world, {})) {
        (LevelData::IsControllable(key) ? level.Vudid : level.world)[key] = std::move(entry);
    }
    return level;
}

LevelData LevelSerialization::LoadLevel(std::string_view json)
{
    LevelData level = LoadLevelFragment(json);
    // Joints and cameras are checked at this stage alone: a fragment may lack cameras, and its
    // joints may name blocks that it does not hold.
    CheckJoints(level);
    PrepareCamera("birdCameraData", level.birdCameraData);
    PrepareCamera("castleCameraData", level.castleCameraData);
    return level;
}

std::string LevelSerialization::SerializeLevelRaw(const LevelData& level)
{
    return Codec::Write(level).Dump(Indent) + "\n";
}

std::string LevelSerialization::SerializeLevelFragment(LevelData level)
{
    for (auto& [key, entry] : level.Vudid) {
        // Both maps become one "world" in the file, where an equal key would make one entry
        // overwrite the other.
        if (level.world.contains(key)) {
            throw LevelFormatError(fmt::format("world: {}: a controllable entry has the same key", key));
        }
        level.world[key] = std::move(entry);
    }
    return SerializeLevelRaw(level);
}

std::string LevelSerialization::SerializeLevel(LevelData level)
{
    // The level is this function's own copy, so converting the cameras in place leaves the
    // caller's level untouched. An absent camera is passed over.
    for (std::optional<CameraDataRoot>* camera : {&level.birdCameraData, &level.castleCameraData}) {
        if (*camera) {
            (*camera)->ipad.ConvertFromGameToSerializedCoordinates();
        }
    }
    return SerializeLevelFragment(std::move(level));
}

} // namespace tarnwick
