/*
 * Fills a folder with the rasters that the sprites need, sharing finished files through an
 * optional cache. ProvideRasters hands the sprites to worker threads, ProvideRaster finds, links
 * or bakes each file, and the outcomes are then sorted into sprites and errors in the original
 * order.
 */
#include "RasterStore.h"

#include "Rasteriser.h"

#include <atomic>
#include <cstdlib>
#include <fmt/core.h>
#include <thread>
#include <utility>

namespace tarnwick::art {

namespace fs = std::filesystem;

namespace {

void ProvideRaster(const SpriteSource& sprite, const fs::path& folder, const fs::path& cache)
{
    const std::string name = sprite.RasterFile();
    if (fs::exists(folder / name))
        return;
    const fs::path origin = (cache.empty() ? folder : cache) / name;
    if (!fs::exists(origin))
        BakedArt::WriteRaster(origin, Rasterise(sprite));

    // A failed link, as between two file systems, is no error: the check below then copies the
    // raster. Without a cache, origin is already the wanted file.
    std::error_code linkError;
    fs::create_hard_link(origin, folder / name, linkError);
    if (!fs::exists(folder / name))
        BakedArt::WriteRaster(folder / name, BakedArt::ReadRaster(origin));
}

} // namespace

fs::path SharedRasterCache()
{
    const char* folder = std::getenv("TARNWICK_BAKE_CACHE");
    return folder && *folder ? fs::path(folder) / BakedArt::Folder : fs::path();
}

void ProvideRasters(SpriteSources& sources, const fs::path& folder)
{
    const fs::path cache = SharedRasterCache();
    fs::create_directories(folder);
    if (!cache.empty())
        fs::create_directories(cache);

    std::vector<SpriteSource> sprites = std::exchange(sources.sprites, {});
    std::vector<std::string> failures(sprites.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < sprites.size(); i = next++) {
            // An exception that left a thread would end the program. Each index goes to one
            // worker, so failures needs no lock.
            try {
                ProvideRaster(sprites[i], folder, cache);
            } catch (const std::exception& error) {
                failures[i]
                    = fmt::format("{}: sprite '{}': {}", sprites[i].file.string(), sprites[i].name, error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back(work);
    // Destroying the threads joins them; failures must not be read before that.
    workers.clear();

    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (failures[i].empty())
            sources.sprites.push_back(std::move(sprites[i]));
        else
            sources.errors.push_back(failures[i]);
    }
}

} // namespace tarnwick::art
