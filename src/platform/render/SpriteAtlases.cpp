#include "platform/render/SpriteAtlases.h"

#include "platform/core/Log.h"
#include "platform/core/SharedWork.h"

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

/// A picture that cannot be read is reported and drawn as nothing.
Bitmap ReadPixels(const fs::path& folder, const BakedSprite& sprite)
{
    try {
        Bitmap pixels = BakedArt::ReadRaster(folder / sprite.rasterFile).pixels;
        if (pixels.Width() != sprite.frame.width || pixels.Height() != sprite.frame.height) {
            throw ContentError(fmt::format("{} does not match the index", sprite.rasterFile));
        }
        return pixels;
    } catch (const std::exception& error) {
        Log::Error("Sprite '{}': {}", sprite.name, error.what());
        return Bitmap(sprite.frame.width, sprite.frame.height);
    }
}

int Extend(int index, int size, bool repeats)
{
    return repeats ? (index + size * BakedArt::Gutter) % size : Clamp(index, 0, size - 1);
}

/// Unpacks a sprite's raster straight onto its page, or onto the band of it whose first row is `top`, and continues
/// its edges into the gutter, so that filtering finds no seam. A picture that cannot be read is reported and drawn as
/// nothing.
void Place(const fs::path& folder, const BakedSprite& sprite, Bitmap& page, int top)
{
    const int width = sprite.frame.width;
    const int height = sprite.frame.height;
    const auto rowAt = [&](int y) { return &page.At(sprite.pageX, sprite.pageY - top + y); };
    try {
        BakedArt::ReadRasterRows(
            folder / sprite.rasterFile,
            [&](const RasterFrame& frame) {
                if (frame.width != width || frame.height != height) {
                    throw ContentError(fmt::format("{} does not match the index", sprite.rasterFile));
                }
            },
            rowAt);
    } catch (const std::exception& error) {
        Log::Error("Sprite '{}': {}", sprite.name, error.what());
        for (int y = 0; y < height; ++y) {
            std::fill_n(rowAt(y), width, Pixel());
        }
    }
    for (int y = 0; y < height; ++y) {
        Pixel* row = rowAt(y);
        for (int x = 1; x <= BakedArt::Gutter; ++x) {
            row[-x] = row[Extend(-x, width, sprite.metrics.tileX)];
            row[width - 1 + x] = row[Extend(width - 1 + x, width, sprite.metrics.tileX)];
        }
    }
    // The rows of the gutter above and below are rows of the sprite, with their own gutters.
    for (int y = -BakedArt::Gutter; y < height + BakedArt::Gutter; ++y) {
        if (y < 0 || y >= height) {
            const Pixel* source = rowAt(Extend(y, height, sprite.metrics.tileY));
            std::copy_n(source - BakedArt::Gutter, width + 2 * BakedArt::Gutter, rowAt(y) - BakedArt::Gutter);
        }
    }
}

/// Places the sprites on a page, or on the band of it whose first row is `top`.
void PlaceAll(const fs::path& folder, std::vector<const BakedSprite*> sprites, Bitmap& page, int top)
{
    // Unpacking the rasters is most of a page's cost, so they are shared out among the cores, the largest first, so
    // that none is left to the end. Sprites and their gutters never overlap, so each writes a part of the page that no
    // other touches.
    std::ranges::stable_sort(sprites, std::ranges::greater(),
        [](const BakedSprite* sprite) { return static_cast<long>(sprite->frame.width) * sprite->frame.height; });
    ShareOut(sprites.size(), HelpersFor(sprites.size()), [&](std::size_t i) { Place(folder, *sprites[i], page, top); });
}

Asset<Texture> MakePage(const fs::path& folder, const std::shared_ptr<const ArtIndex>& index, int number)
{
    const Vec2i size(index->pages[number].width, index->pages[number].height);
    const auto spritesOnPage = [=] {
        std::vector<const BakedSprite*> sprites;
        for (const BakedSprite& sprite : index->sprites) {
            if (sprite.page == number) {
                sprites.push_back(&sprite);
            }
        }
        return sprites;
    };
    const auto assemble = [=] {
        Bitmap page(size.x, size.y);
        PlaceAll(folder, spritesOnPage(), page, 0);
        return page;
    };
    // The baker packs sprites on shelves, each as tall as its tallest sprite's cell, which is whole gutters; a band
    // is a shelf, from its top to the next one's.
    const auto assembleInBands = [=](const Texture::Bands& take) {
        std::map<int, std::vector<const BakedSprite*>> shelves;
        for (const BakedSprite* sprite : spritesOnPage()) {
            shelves[sprite->pageY - BakedArt::Gutter].push_back(sprite);
        }
        for (auto shelf = shelves.begin(); shelf != shelves.end(); ++shelf) {
            const int top = shelf->first;
            const int bottom = std::next(shelf) == shelves.end() ? size.y : std::next(shelf)->first;
            Bitmap band(size.x, bottom - top);
            PlaceAll(folder, shelf->second, band, top);
            take(top, band);
        }
    };
    return Texture::Lazy(size, assemble, TextureWrap::Clamp, TextureWrap::Clamp, assembleInBands);
}

/// A folder's index, and where each name lies in it.
struct NamedIndex {
    struct Entry {
        std::size_t place; ///< In the index.
        int atlasNumber;
        std::shared_ptr<Sprite> sprite;
    };

    std::shared_ptr<const ArtIndex> index;
    std::map<std::string_view, Entry, std::less<>> entries;
};

NamedIndex ReadNamedIndex(const fs::path& file)
{
    NamedIndex named;
    named.index = std::make_shared<const ArtIndex>(BakedArt::ReadIndex(file));
    // A folder's sprites share a number, given in the order of the index, where they mostly follow one another.
    std::map<std::string_view, int, std::less<>> atlasNumbers;
    std::string_view lastAtlas;
    int lastNumber = 0;
    const std::vector<BakedSprite>& sprites = named.index->sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::string_view name = sprites[i].name;
        const std::string_view atlas = name.substr(0, name.rfind('/') + 1);
        if (lastNumber == 0 || atlas != lastAtlas) {
            lastNumber = atlasNumbers.emplace(atlas, atlasNumbers.size() + 1).first->second;
            lastAtlas = atlas;
        }
        const int atlasNumber = lastNumber;
        // Of two sprites of one name, the later counts.
        named.entries.insert_or_assign(name, NamedIndex::Entry{i, atlasNumber, nullptr});
    }
    return named;
}

/// A baked folder's index being read, and its names listed, ahead, until the folder is made.
struct IndexAhead {
    std::string folder;
    std::future<NamedIndex> index;
};

IndexAhead& Ahead()
{
    static auto& ahead = *new IndexAhead;
    return ahead;
}

NamedIndex ReadIndexOf(const fs::path& folder)
{
    IndexAhead& ahead = Ahead();
    if (ahead.index.valid() && ahead.folder == folder.native()) {
        return ahead.index.get();
    }
    return ReadNamedIndex(folder / BakedArt::IndexFile);
}

} // namespace

/// A baked folder's index, its pages, and its sprites as far as they have been asked for.
class SpriteAtlases::Folder {
public:
    explicit Folder(const fs::path& folder)
        : path(folder)
    {
        try {
            NamedIndex named = ReadIndexOf(folder);
            index = std::move(named.index);
            entries = std::move(named.entries);
        } catch (const std::exception& error) {
            throw ContentError(error.what());
        }
        for (int number = 0; number < std::ssize(index->pages); ++number) {
            pages.push_back(MakePage(folder, index, number));
        }
        // Each sprite's texture of its own keeps the number it would have had, had every sprite been made now.
        firstOwnId = Texture::ReserveIds(index->sprites.size());
    }

    using Entry = NamedIndex::Entry;

    fs::path path;
    std::shared_ptr<const ArtIndex> index;
    std::vector<Asset<Texture>> pages;
    std::uint64_t firstOwnId = 0;
    std::map<std::string_view, Entry, std::less<>> entries;
    /// Held while a sprite is made.
    std::mutex making;
};

void SpriteAtlases::BeginLoading()
{
    const fs::path folder = Resources::BakedFolder() / BakedArt::Folder;
    IndexAhead& ahead = Ahead();
    if (ahead.index.valid() || Folders().contains(Resources::BakedFolder().native())) {
        return;
    }
    ahead.folder = folder.native();
    ahead.index = std::async(std::launch::async, ReadNamedIndex, folder / BakedArt::IndexFile);
}

std::map<std::string, std::unique_ptr<SpriteAtlases::Folder>>& SpriteAtlases::Folders()
{
    // Never taken apart: a process that ends need not free its sprites one by one.
    static auto& folders = *new std::map<std::string, std::unique_ptr<Folder>>;
    return folders;
}

SpriteAtlases::Folder& SpriteAtlases::Current()
{
    auto& folders = Folders();
    const fs::path& baked = Resources::BakedFolder();
    auto found = folders.find(baked.native());
    if (found == folders.end()) {
        found = folders.emplace(baked.native(), std::make_unique<Folder>(baked / BakedArt::Folder)).first;
    }
    return *found->second;
}

Asset<Sprite> SpriteAtlases::Find(std::string_view name)
{
    Folder& folder = Current();
    const auto found = folder.entries.find(name);
    if (found == folder.entries.end()) {
        return nullptr;
    }
    const std::lock_guard lock(folder.making);
    Folder::Entry& entry = found->second;
    if (!entry.sprite) {
        const BakedSprite& baked = folder.index->sprites[entry.place];
        entry.sprite = MakeSprite(folder.path, baked, folder.pages[baked.page], folder.firstOwnId + entry.place);
        entry.sprite->m_atlasNumber = entry.atlasNumber;
    }
    return entry.sprite;
}

std::vector<std::string> SpriteAtlases::List(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Current().entries) {
        if (name.starts_with(prefix)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::shared_ptr<Sprite> SpriteAtlases::MakeSprite(
    const fs::path& folder, const BakedSprite& baked, Asset<Texture> page, std::uint64_t ownId)
{
    const SpriteMetrics& metrics = baked.metrics;
    const RasterFrame& frame = baked.frame;
    const auto sprite = std::make_shared<Sprite>();
    sprite->m_path = baked.name;
    sprite->m_name = baked.name.substr(baked.name.rfind('/') + 1);
    sprite->m_pixelSize = {metrics.width, metrics.height};
    sprite->m_pivot = {metrics.pivotX / metrics.width, 1.0f - metrics.pivotY / metrics.height};
    sprite->m_pixelsPerUnit = metrics.pixelsPerUnit;
    sprite->m_border = {metrics.border[0], metrics.border[3], metrics.border[2], metrics.border[1]};

    // The baker counts rows from the top; the engine counts up from the bottom.
    const auto upright = [&frame](Vec2 topLeft, Vec2 whole, Vec2 scale) {
        const Vec2 min(topLeft.x, whole.y - topLeft.y - static_cast<float>(frame.height));
        return Rect::FromMinMax(min / whole * scale, (min + Vec2(frame.width, frame.height)) / whole * scale);
    };
    sprite->m_paintedArea
        = upright(Vec2(frame.left, frame.top), Vec2(frame.canvasWidth, frame.canvasHeight), sprite->m_pixelSize);
    sprite->m_pageArea = upright(Vec2(baked.pageX, baked.pageY), Vec2(page->Size()), Vec2(1.0f));
    sprite->m_page = std::move(page);
    // The folder and its index are never taken apart, so the sprite's loaders refer to them where they lie.
    sprite->m_loadPaintedArea = [&folder, &baked] { return ReadPixels(folder, baked); };

    // Its own texture: the whole canvas, the trimmed raster in its place.
    const auto untrim = [&folder, &baked] {
        const RasterFrame frame = baked.frame;
        const Bitmap pixels = ReadPixels(folder, baked);
        Bitmap canvas(frame.canvasWidth, frame.canvasHeight);
        for (int y = std::max(frame.top, 0); y < std::min(frame.top + frame.height, frame.canvasHeight); ++y) {
            for (int x = std::max(frame.left, 0); x < std::min(frame.left + frame.width, frame.canvasWidth); ++x) {
                canvas.At(x, y) = pixels.At(x - frame.left, y - frame.top);
            }
        }
        return canvas;
    };
    const bool isTile = metrics.tileX || metrics.tileY;
    const auto wrap = [isTile](bool tiles) { return tiles || !isTile ? TextureWrap::Repeat : TextureWrap::Clamp; };
    sprite->m_ownTexture = Texture::Lazy(
        ownId, {frame.canvasWidth, frame.canvasHeight}, untrim, wrap(metrics.tileX), wrap(metrics.tileY));
    return sprite;
}

} // namespace tarnwick
