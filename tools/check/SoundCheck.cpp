#include "audio/AudioThemeDefinition.h"
#include "audio/handlers/SoundHandlers.h"
#include "drive/SoundMeasures.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/content/ContentCheck.h"
#include "platform/storage/Files.h"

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

void CheckSoundId(const std::string& path, GameObject& root)
{
    const Ref<BlockDefinition> block = root.GetComponent<BlockDefinition>();
    if (!block || block->SoundId().empty()) {
        return;
    }
    const std::string& id = block->SoundId();
    if (AnyEventStartsWith("SFX/Characters/" + ShootableAudioHandler::SoundFolderOf(id) + "/")) {
        return;
    }
    for (const char* kind : {"Impact", "Damaged", "Destroy"}) {
        if (Bank().FindEvent(fmt::format("Destructibles/{}/{}", id, kind)) == nullptr) {
            Log::Error("{}: the sound id \"{}\" is no character, and as a material it lacks \"{}\"", path, id, kind);
        }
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
    ForEachCheckedTemplate(CheckSoundId);
    CheckBakedTakes();
    CheckBakedBank();
}

const ContentCheck checkSounds("sounds", CheckSounds);

} // namespace

} // namespace tarnwick
