#include "abilities/SpecialtyBase.h"
#include "audio/AudioThemeDefinition.h"
#include "audio/CharacterAnimationAudio.h"
#include "audio/handlers/SoundHandlers.h"
#include "drive/SoundMeasures.h"
#include "model/blocks/BlockDefinition.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/content/ContentCheck.h"
#include "platform/storage/Files.h"
#include "world/pigs/Werepig.h"

namespace tarnwick {

namespace {

constexpr std::string_view EventRoots[]
    = {"SFX/", "UI/", "Run/", "Music/", "Destructibles/", "Physics/Water/", "Vudid/Generic/"};

const SoundBank& Bank()
{
    return SoundSystem::Get().Bank();
}

bool AnyEventStartsWith(std::string_view start)
{
    return std::ranges::any_of(Bank().Events(), [start](const auto& entry) { return entry.first.starts_with(start); });
}

void CheckAction(const std::string& event, const SoundAction& action)
{
    OrderedMap<std::string, std::string> sounds = action.switches;
    sounds[""] = action.play;
    for (const auto& [state, sound] : sounds) {
        if (!sound.empty() && Bank().FindSound(sound) == nullptr) {
            Log::Error("The sound event \"{}\" plays \"{}\", which is neither a recipe nor a score", event, sound);
        }
    }
    if (!action.play.empty() && !SoundSystem::Get().Mixer().HasBus(action.bus)) {
        Log::Error("The sound event \"{}\" plays on the unknown bus \"{}\"", event, action.bus);
    }
    for (const std::string& other : {action.stop, action.pause, action.resume}) {
        if (!other.empty() && !AnyEventStartsWith(other.substr(0, other.find('*')))) {
            Log::Error("The sound event \"{}\" acts on \"{}\", which is no event", event, other);
        }
    }
}

/// Code completes a name that ends in a slash or holds a placeholder, so only its start can be checked.
void CheckName(const std::string& text, const std::string& where)
{
    const bool looksLikeEvent
        = std::ranges::any_of(EventRoots, [&](std::string_view root) { return text.starts_with(root); });
    if (!looksLikeEvent || Bank().FindEvent(text) != nullptr) {
        return;
    }
    const std::string start = text.substr(0, text.find_first_of("{$"));
    const bool isPartial = start != text || text.ends_with('/');
    const bool isResource
        = Resources::Exists(text) || (isPartial && !Resources::List(start.substr(0, start.rfind('/'))).empty());
    if (!isResource && !(isPartial && AnyEventStartsWith(start))) {
        Log::Error("{}: there is no sound event \"{}\" (see docs/sound.md)", where, text);
    }
}

void CheckQuotedNames(const std::string& source, const std::string& where)
{
    for (const std::string& piece : Strings::Split(source, '"')) {
        CheckName(piece, where);
    }
}

void CheckSourceAndContent()
{
    const std::filesystem::path sources = Resources::ContentFolder() / ".." / "src";
    if (std::filesystem::exists(sources)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
            if (entry.is_regular_file()) {
                CheckQuotedNames(Files::Read(entry), entry.path().filename());
            }
        }
    }
    for (const std::string& path : Resources::List("")) {
        if (!path.starts_with("Audio/Events/")) {
            CheckQuotedNames(Resources::LoadRawJson(path).Dump(), path);
        }
    }
}

/// How blocks of one sound id can take part in a level, and so which events they can ask for.
struct SoundIdUse {
    /// A goal speaks as a character; since a level's logic can demote any goal (a hog in a box, a boss's piglets),
    /// it can also sound as a material.
    bool goal = false;
    /// A face that blinks and laughs asks for the character's idle voice whether it is a goal or not.
    bool animated = false;
    /// A werepig's changed sound id is heard as it changes and as it changes back.
    bool transforms = false;
    std::string where;
};

using SoundIdUses = OrderedMap<std::string, SoundIdUse>;

void AddSoundIdUse(SoundIdUses& uses, const std::string& id, const SoundIdUse& use)
{
    if (id.empty()) {
        return;
    }
    SoundIdUse& known = uses[id];
    known.goal |= use.goal;
    known.animated |= use.animated;
    known.transforms |= use.transforms;
    if (known.where.empty()) {
        known.where = use.where;
    }
}

void CollectTemplateSoundIds(SoundIdUses& uses, const std::string& path, GameObject& root)
{
    const Ref<BlockDefinition> block = root.GetComponent<BlockDefinition>();
    // A bird's voice and its vanishing come from the birds' own sound handlers, whose names the source check covers.
    if (!block || path.starts_with("Content/core/Birds/")
        || LevelData::IsControllable(path.substr(path.rfind('/') + 1))) {
        return;
    }
    const SoundIdUse use{.goal = block->Data().levelGoal,
        .animated
        = root.GetComponentInChildren<PigAnimator>() || CharacterAnimator::ShouldAnimate(block->Data().blockId),
        .where = path};
    AddSoundIdUse(uses, block->SoundId(), use);
    // A werepig takes this sound id while it is changed.
    SoundIdUse changed = use;
    changed.transforms = static_cast<bool>(root.GetComponent<Werepig>());
    AddSoundIdUse(uses, block->Data().werepigData.werepigSoundID, changed);
}

/// A level may give one of its blocks another sound id, and the block may be a goal.
void CollectLevelSoundIds(SoundIdUses& uses, const Json& json, const std::string& path)
{
    if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            if (member.first == "soundId" && member.second.IsString()) {
                AddSoundIdUse(uses, member.second.AsString(), {.goal = true, .animated = true, .where = path});
            } else {
                CollectLevelSoundIds(uses, member.second, path);
            }
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            CollectLevelSoundIds(uses, item, path);
        }
    }
}

void RequireEvent(const std::string& event, const std::string& id, const SoundIdUse& use)
{
    if (Bank().FindEvent(event) == nullptr) {
        Log::Error("{}: blocks of the sound id \"{}\" can ask for the sound event \"{}\", which does not exist",
            use.where, id, event);
    }
}

/// The names that the block sounds of the level and the character voices make of a block's sound id.
void CheckSoundIdUse(const std::string& id, const SoundIdUse& use)
{
    for (const char* kind : {"Impact", "Damaged", "Destroy"}) {
        RequireEvent(fmt::format("Destructibles/{}/{}", id, kind), id, use);
    }
    const bool speaks = use.goal && CharacterAnimationAudio::HasVoice(id);
    // An ordinary pig speaks with another voice in space.
    std::vector<std::string> voices = {CharacterAnimationAudio::GetCharacterAudioEventBasePath(id)};
    if (id == "MinionPig" || id == "Sergix" || id == "Whiskrel") {
        voices.push_back(CharacterAnimationAudio::GetCharacterAudioEventBasePath("SpaceMinionPig"));
    }
    for (const std::string& voice : voices) {
        if (speaks) {
            for (const char* kind : {"Hit", "Defeat", "Squeal"}) {
                RequireEvent(voice + kind, id, use);
            }
        }
        if (use.animated) {
            RequireEvent(voice + "Idle", id, use);
        }
    }
    if (use.transforms) {
        for (const char* kind : {"Transform", "TransformBack"}) {
            RequireEvent(fmt::format("SFX/Characters/{}/{}", id, kind), id, use);
        }
    }
}

/// A bird's own events, filed by the birds' sound handler under its sound folder: its voice at rest, on the
/// slingshot, in flight and on a hit, and what its ability posts.
void CheckBirdSounds(const std::string& path, GameObject& root)
{
    const Ref<BlockDefinition> block = root.GetComponent<BlockDefinition>();
    if (!block || block->SoundId().empty()
        || !(path.starts_with("Content/core/Birds/") || LevelData::IsControllable(path.substr(path.rfind('/') + 1)))) {
        return;
    }
    const std::string folder = ShootableAudioHandler::SoundFolderOf(block->SoundId());
    std::vector<std::string_view> events(
        std::begin(ShootableAudioHandler::VoiceEvents), std::end(ShootableAudioHandler::VoiceEvents));
    if (const Ref<SpecialtyBase> ability = root.GetComponent<SpecialtyBase>()) {
        std::ranges::copy(ability->SoundEvents(), std::back_inserter(events));
    }
    for (const std::string_view event : events) {
        const std::string name = fmt::format("SFX/Characters/{}/{}", folder, event);
        if (Bank().FindEvent(name) == nullptr) {
            Log::Error("{}: the bird of the sound id \"{}\" can ask for the sound event \"{}\", which does not exist",
                path, block->SoundId(), name);
        }
    }
}

void CheckSoundIds()
{
    ForEachCheckedTemplate(CheckBirdSounds);
    SoundIdUses uses;
    ForEachCheckedTemplate(
        [&uses](const std::string& path, GameObject& root) { CollectTemplateSoundIds(uses, path, root); });
    for (const std::string& path : Resources::List("Levels")) {
        CollectLevelSoundIds(uses, Resources::LoadRawJson(path), path);
    }
    for (const auto& [id, use] : uses) {
        CheckSoundIdUse(id, use);
    }
}

/// The baker keeps every take below full scale and centred, and a take must start, end and loop without a click.
void CheckBakedTakes()
{
    constexpr double MostPeak = -1.0;
    std::set<std::string, std::less<>> loops;
    for (const auto& [name, event] : Bank().Events()) {
        for (const SoundAction& action : event.actions) {
            if (action.loop) {
                loops.insert(action.play);
            }
        }
    }
    const std::filesystem::path folder = Resources::BakedFolder() / SoundBank::BakedFolder;
    const Json index = Json::Parse(Files::Read(folder / SoundBank::IndexFile));
    for (const Json::Member& sound : index.Members()) {
        for (const Json& take : sound.second.At("takes").Items()) {
            const std::string file = take.At("file").AsString();
            const SoundSamples samples = ReadSoundFile(folder / file);
            const SoundMeasure measure = MeasureSound(samples, 0.1);
            if (measure.peak > MostPeak || std::abs(measure.offset) > MostTakeOffset) {
                Log::Error("The sound {} peaks at {:.1f} dBFS and is off centre by {:.4f}", file, measure.peak,
                    measure.offset);
            }
            for (const double click : FindClicks(samples, loops.contains(sound.first))) {
                Log::Error("The sound {} clicks at {:.3f} s (see docs/sound.md)", file, click);
            }
        }
    }
}

/// The bank that the build baked is what the events and the baked sounds' index read to now.
void CheckBakedBank()
{
    const std::optional<SoundBank> baked = SoundBank::LoadBaked();
    if (!baked) {
        Log::Warning("There is no baked sound bank to check: build the content target");
        return;
    }
    SoundBank::Problems problems;
    if (*baked != SoundBank::Read(problems)) {
        Log::Error("The baked sound bank differs from what the events and the baked sounds' index read to");
    }
}

void CheckSounds()
{
    for (const auto& [name, event] : Bank().Events()) {
        for (const SoundAction& action : event.actions) {
            CheckAction(name, action);
        }
    }
    for (const std::string& path : Resources::List("Audio/Themes")) {
        LoadAsset<AudioThemeDefinition>(path);
    }
    CheckSourceAndContent();
    CheckSoundIds();
    CheckBakedTakes();
    CheckBakedBank();
}

const ContentCheck checkSounds("sounds", CheckSounds);

} // namespace

} // namespace tarnwick
