/*
 * Turns sprite sources into raster files and an index that says where on a page each sprite
 * belongs. BakeArt has the rasters provided first, since the frames that Pack arranges are read
 * from those files. Sprites are then grouped by atlas and pack, and each group gets pages of its
 * own. The index is written before unused files are removed, so an interruption leaves spare files
 * at worst.
 */
#include "ArtBaker.h"

#include "RasterStore.h"

#include <algorithm>
#include <map>
#include <set>

namespace tarnwick::art {

namespace fs = std::filesystem;

namespace {

constexpr int PageSize = 2048;

/// The sprites of an atlas that share a pack share pages.
struct PageGroup {
    std::string atlas;
    std::string pack;

    auto operator<=>(const PageGroup&) const = default;
};

// Rounds up to whole gutters and adds one on either side. With a gutter of 4, 10 pixels need 3
// cells, and the result is (3 + 2) * 4 = 20.
int CellSize(int pixels)
{
    const int cells = (pixels + BakedArt::Gutter - 1) / BakedArt::Gutter;
    return (cells + 2) * BakedArt::Gutter;
}

/// Packs one group on shelves, tallest first. Pages are only as large as what they hold.
void Pack(std::vector<BakedSprite> sprites, ArtIndex& index)
{
    std::ranges::stable_sort(sprites, std::greater(), [](const BakedSprite& sprite) { return sprite.frame.height; });
    // A sprite wider than a page widens the limit for its whole group, so a cell at the start of a
    // shelf always fits across.
    int pageWidth = PageSize;
    for (const BakedSprite& sprite : sprites)
        pageWidth = std::max(pageWidth, CellSize(sprite.frame.width));

    index.pages.emplace_back();
    int x = 0;
    int shelfTop = 0;
    for (BakedSprite& sprite : sprites) {
        const int width = CellSize(sprite.frame.width);
        const int height = CellSize(sprite.frame.height);
        if (x + width > pageWidth) {
            x = 0;
            shelfTop = index.pages.back().height;
        }
        // Checking at the start of a shelf is enough, since the sort makes later cells no taller.
        // A sprite taller than PageSize stays on an empty page, which grows to hold it.
        if (x == 0 && shelfTop > 0 && shelfTop + height > PageSize) {
            index.pages.emplace_back();
            shelfTop = 0;
        }
        sprite.page = static_cast<int>(index.pages.size()) - 1;
        sprite.pageX = x + BakedArt::Gutter;
        sprite.pageY = shelfTop + BakedArt::Gutter;
        x += width;

        BakedPage& page = index.pages.back();
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, shelfTop + height);
        index.sprites.push_back(std::move(sprite));
    }
}

void RemoveUnusedFiles(const fs::path& folder, const ArtIndex& index)
{
    std::set<std::string> used{BakedArt::IndexFile};
    for (const BakedSprite& sprite : index.sprites)
        used.insert(sprite.rasterFile);
    // The listing is copied into a set first, so that removing files does not disturb the
    // iteration.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (!used.contains(file.filename().string()))
            fs::remove(file);
    }
}

} // namespace

std::vector<std::string> BakeArt(const fs::path& contentFolder, const fs::path& bakedFolder)
{
    const fs::path folder = bakedFolder / BakedArt::Folder;
    SpriteSources sources = ReadSpriteSources(contentFolder / BakedArt::Folder);
    ProvideRasters(sources, folder);

    std::map<PageGroup, std::vector<BakedSprite>> groups;
    for (const SpriteSource& source : sources.sprites) {
        const std::string file = source.RasterFile();
        groups[{source.atlas, source.pack}].push_back(
            {source.name, file, source.metrics, BakedArt::ReadRasterFrame(folder / file)});
    }
    ArtIndex index;
    for (auto& [group, sprites] : groups)
        Pack(std::move(sprites), index);
    BakedArt::WriteIndex(folder / BakedArt::IndexFile, index);
    RemoveUnusedFiles(folder, index);
    return sources.errors;
}

} // namespace tarnwick::art
