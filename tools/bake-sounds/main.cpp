// Bakes the sound recipes and the scores into WAV files. A file is named after everything that it depends on, so only
// what changed is made again.

#include "Orchestra.h"
#include "Synthesiser.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundFile.h"
#include "platform/content/Documents.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <sndfile.hh>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

namespace tarnwick::sounds {

namespace {

namespace fs = std::filesystem;

/// Raise it when the same recipe or score should come out differently.
constexpr int BakerVersion = 2;

// One WAV file to make. A worker may set error, which is read after the workers have ended; empty
// means success.
struct Job {
    std::string sound;
    std::string file;
    std::function<SoundSamples()> render;
    std::string error = {};
};

// The name ends in the first 12 hex digits of the hash, so the sound "door" gives "door-", 12
// digits and ".wav". A new version, take or fingerprint changes the name and so forces a new
// render.
std::string FileFor(const std::string& sound, const std::string& fingerprint, int take)
{
    const std::string hash = Encoding::Md5Hex(fmt::format("{} {} {}", BakerVersion, take, fingerprint));
    return fmt::format("{}-{:.12}.wav", sound, hash);
}

Json ReadRecipes()
{
    Json recipes = Json::Object();
    for (const std::string& path : Resources::List("Audio/Sounds")) {
        const auto add = [&](const std::string& name, const Json& definition, Json recipe) {
            // recipes gathers the entries of every file, so a name repeated in a different file is
            // refused as well.
            if (recipes.Contains(name)) {
                throw ContentError("another sound has this name");
            }
            Documents::Merge(recipe, definition.IsArray() ? Json::Object({{"layers", definition}}) : definition);
            recipes[name] = recipe;
        };
        ReadAt(path, [&] { ForEachSoundEntry(Resources::LoadRawJson(path), "sounds", add); });
    }
    return recipes;
}

std::vector<Job> ListJobs()
{
    std::vector<Job> jobs;
    for (const std::string& path : Resources::List("Audio/Scores")) {
        ReadAt(path, [&] {
            const Json& sheet = Resources::LoadJson(path);
            const std::string name = fs::path(path).filename();
            jobs.push_back({name, FileFor(name, sheet.Dump(), 0), std::bind_front(Perform, Score::FromJson(sheet))});
        });
    }
    // All recipes are read before the first one is resolved, because the lookup may ask for a
    // recipe from any file.
    const Json recipes = ReadRecipes();
    for (const Json::Member& entry : recipes.Members()) {
        ReadAt(entry.first, [&] {
            const Recipe recipe
                = Recipe::Read(entry.second, [&](const std::string& name) { return recipes.Find(name); });
            // A recipe with no takes adds no job and so is left out of the index.
            for (int take = 0; take < recipe.takes; ++take) {
                jobs.push_back({entry.first, FileFor(entry.first, recipe.fingerprint, take),
                    std::bind_front(Synthesise, recipe, take)});
            }
        });
    }
    return jobs;
}

/// Several builds may share the store, so a file appears there whole or not at all.
void Bake(const Job& job, const fs::path& store, const fs::path& output)
{
    if (fs::exists(output / job.file)) {
        return;
    }
    if (!fs::exists(store / job.file)) {
        const SoundSamples sound = job.render();
        // The process id keeps builds that render the same sound at once from writing to one file.
        // The rename within the folder then shows the finished file in a single step.
        const fs::path partial = store / fmt::format("{}.{}", job.file, getpid());
        WriteSoundFile(partial, sound);
        fs::rename(partial, store / job.file);
    }
    if (store != output) {
        // The store may lie on another file system, where a rename would fail, so the file is
        // copied next to its goal and renamed there. A .part file left by an interrupted run is
        // overwritten.
        fs::copy_file(store / job.file, output / (job.file + ".part"), fs::copy_options::overwrite_existing);
        fs::rename(output / (job.file + ".part"), output / job.file);
    }
}

void BakeAll(std::vector<Job>& jobs, const fs::path& store, const fs::path& output)
{
    // The workers draw indexes from this counter, so each job belongs to one thread and its error
    // needs no lock. It is declared before workers, whose destruction joins the threads while the
    // counter still exists.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) {
                // An exception that left the thread function would end the process, so it is kept
                // as text and the worker goes on.
                try {
                    Bake(jobs[index], store, output);
                } catch (const std::exception& error) {
                    jobs[index].error = error.what();
                }
            }
        });
    }
}

void WriteIndexAndSweep(const std::vector<Job>& jobs, const fs::path& output)
{
    OrderedMap<std::string, Sound> index;
    std::set<fs::path> wanted{SoundBank::IndexFile, SoundBank::BankFile};
    for (const Job& job : jobs) {
        // A failed job stops the run before the index is replaced or a file removed, so the
        // earlier index and its files remain.
        if (!job.error.empty()) {
            throw ContentError(job.sound + ": " + job.error);
        }
        const SndfileHandle file((output / job.file).c_str());
        // The length is in seconds: 22050 frames at 44100 per second make 0.5.
        index[job.sound].takes.push_back(
            {job.file, static_cast<float>(file.frames()) / static_cast<float>(file.samplerate())});
        wanted.insert(job.file);
    }
    // The index is replaced before the sweep; the other way round, an interruption could leave an
    // index that names deleted files.
    Files::Replace(output / SoundBank::IndexFile, ToJson(index).Dump());
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        if (!wanted.contains(entry.path().filename())) {
            fs::remove(entry);
        }
    }
}

void BakeSounds(const fs::path& content, const fs::path& baked)
{
    Resources::SetFolders(content, baked);
    const fs::path output = baked / SoundBank::BakedFolder;
    const char* cache = std::getenv("TARNWICK_BAKE_CACHE");
    // An unset or empty variable makes the output folder its own store, and Bake then skips the
    // copy.
    const fs::path store = cache != nullptr && *cache != '\0' ? fs::path(cache) / SoundBank::BakedFolder : output;
    fs::create_directories(output);
    fs::create_directories(store);

    std::vector<Job> jobs = ListJobs();
    BakeAll(jobs, store, output);
    WriteIndexAndSweep(jobs, output);
    // A failure here only prints a warning, and the program still returns 0.
    if (!SoundBank::Bake()) {
        fmt::print(stderr, "The sound events are not baked, since a file of them is malformed: the game reads them as it "
                           "starts and reports it (tarnwick-check lists what is amiss)\n");
    }
}

} // namespace

} // namespace tarnwick::sounds

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: tarnwick-bake-sounds CONTENT_DIR BAKED_DIR\n");
        return 2;
    }
    try {
        tarnwick::sounds::BakeSounds(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
