#include "platform/render/gl/TextureCache.h"

#include "platform/core/Strings.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/LoaderContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/WorkQueue.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <set>

namespace tarnwick {

namespace {

/// Idleness is counted in the engine's frames, whether or not each was drawn, so that a driver that draws now and then
/// keeps what the game would.
constexpr int IdleFramesBeforeUnloading = 60 * 120;
/// Once the copies hold more than their budget, those idle for this long make way, the longest idle first.
constexpr int IdleFramesBeforeMakingWay = 60 * 3;
/// When another scene begins, the textures that have not been drawn for this long, a sixth of a second, since a cover
/// hid the scene before, make way for its own.
constexpr int IdleFramesOfEarlierScene = 10;
/// A copy whose first level no draw has sampled for this long, five seconds, gives that level up.
constexpr int FramesBeforeSheddingALevel = 60 * 5;
/// One that nothing has drawn at all for this long, half a second, and in as many pictures, gives it up sooner: what
/// it showed has gone from view, as a block that broke or a bird that has flown. A driver that draws now and then
/// keeps it, as the game would keep it for what it still shows.
constexpr int FramesBeforeSheddingAnIdleLevel = 30;
/// A copy's coarser levels are asked for this long, a second, before it is due to give up its first level, or half way
/// there where that is sooner, so that they are there by then: held beside the finer ones for longer, the copies that
/// a camera leaves behind as it pulls back would all hold both at once.
constexpr int FramesCoarsenedAhead = 60;
/// A copy that holds more gives up its first level on the main thread, at once, rather than holding its coarser levels
/// put together beside it for a while, which would add that much to the heaviest moments of a level.
constexpr std::size_t LargestCoarsenedAhead = std::size_t{8} << 20;
/// The atlas gutters keep neighbours apart down to a quarter of the size.
constexpr int LastMipmapLevel = 2;
/// How far, in mipmap levels, a coarser level is kept from where the driver would start to sample the finer one, for
/// its rounding of coordinates and logarithms. A full-screen picture baked for twice the width of the window is 0.05
/// levels from it.
constexpr float LevelMargin = 0.04f;
/// A prepared texture that is not drawn within this many frames is let go, as is one that has waited that long for its
/// turn: a level's result should not find the pages of damage that it never came to.
constexpr int FramesPreparedPixelsAreKept = 60 * 10;
/// What the textures prepared from a level and not yet drawn may hold, as the driver holds them; the rest wait.
constexpr std::size_t PreparedAheadBudget = std::size_t{16} << 20;
/// A band of a page is handed to the driver this many rows at a time.
constexpr int RowsTurnedAtOnce = 64;
/// Pages are prepared two at a time, in the order asked for, since each is put together on every core already.
constexpr int PagesPreparedAtOnce = 2;

/// The level from which the loader hands a page to the driver, before anything is drawn from it. Most pages are drawn
/// at half their size or less in a window smaller than the art's; one that is not is uploaded again when first drawn.
constexpr int FirstLevelLoaded = 1;

/// A texture put together ahead: its levels, and, once the loader has handed them to the driver, the name of its copy
/// there from that level, and the fence to wait for before drawing with it.
struct Prepared {
    TextureCache::Levels levels;
    GLuint name = 0;
    GLsync fence = nullptr;
    int firstLevel = 0;
};

struct Preparation {
    std::uint32_t version = 0;
    std::future<Prepared> prepared;
    WorkQueue::Ticket ticket = 0;
    /// The engine's frame in which it was asked for.
    int asked = 0;
    /// The level that it is put together from, or every level.
    int firstLevel = TextureCache::EveryLevel;
    /// What it holds from that level.
    std::size_t bytes = 0;
};

/// A texture to be prepared from a level once those prepared so and not yet drawn leave room.
struct WaitingPreparation {
    std::uint64_t id = 0;
    std::weak_ptr<const Texture> texture;
    int firstLevel = 0;
    /// The engine's frame in which it was asked for.
    int asked = 0;
};

/// A finer copy of a texture whose coarser copy is drawn meanwhile: its levels from `firstLevel`, or, once the loader
/// has handed them to the driver, the name of that copy.
struct Refinement {
    std::uint32_t version = 0;
    int firstLevel = 0;
    std::future<Prepared> prepared;
    /// The work, until it is handed to the queue at the end of the frame, so that it does not put a page together
    /// while the frame's own uploads put theirs together, which would hold both at once.
    std::function<void()> work;
    WorkQueue::Ticket ticket = 0;
    /// The engine's frame in which it was asked for.
    int asked = 0;
    /// What its levels hold, which count against the budget from then on.
    std::size_t bytes = 0;
};

/// Textures are large, and in software they are in the game's own memory.
std::size_t copiesBudget = std::size_t{160} << 20;

/// How a texture is sampled, which its copy holds.
struct Sampling {
    TextureWrap wrapX;
    TextureWrap wrapY;
    bool hasMipmaps;
    GLint mipmapFilter;
};

/// By texture; used on the main thread only.
std::map<std::uint64_t, Preparation>& Preparations()
{
    static std::map<std::uint64_t, Preparation> preparations;
    return preparations;
}

/// In the order asked for; used on the main thread only.
std::deque<WaitingPreparation>& WaitingPreparations()
{
    static std::deque<WaitingPreparation> waiting;
    return waiting;
}

/// By texture; used on the main thread only.
std::map<std::uint64_t, Refinement>& Refinements()
{
    static std::map<std::uint64_t, Refinement> refinements;
    return refinements;
}

/// A copy's coarser levels put together on other threads, from the texture's own pixels, while the copy goes on being
/// drawn from its finer one; the copy gives up its first level once they are there, if no draw has sampled that level
/// since. Used on the main thread only.
struct Coarsening {
    std::uint32_t version = 0;
    /// The level that it starts from, one coarser than the copy's.
    int firstLevel = 0;
    std::future<Prepared> prepared;
    WorkQueue::Ticket ticket = 0;
};

/// By texture; used on the main thread only.
std::map<std::uint64_t, Coarsening>& Coarsenings()
{
    static std::map<std::uint64_t, Coarsening> coarsenings;
    return coarsenings;
}

/// Made after the sprites whose pages it prepares, so it is gone, and its threads have ended, before they are.
WorkQueue& Queue()
{
    static WorkQueue queue(PagesPreparedAtOnce);
    return queue;
}

/// Made from the window's context by the first preparation while one is current; null where none can be. Destroyed
/// by `ReleasePrepared` while the window's context is still current, and never by a destructor at exit, when that
/// context may already be gone.
LoaderContext* loader = nullptr;
bool hasTriedLoader = false;

/// The copies of the current context, which preparations look at to skip what the driver holds already.
const TextureCache* liveCache = nullptr;

/// Puts a texture that the loader's context finished in the place of `replaced`, bound, once the loader's commands
/// have run; returns its name.
GLuint TakePrepared(const Prepared& prepared, GLuint replaced)
{
    glWaitSync(prepared.fence, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(prepared.fence);
    glDeleteTextures(1, &replaced);
    glBindTexture(GL_TEXTURE_2D, prepared.name);
    return prepared.name;
}

/// Lets go of levels held in the game's own memory on a thread of its own, since giving back a page's worth of memory
/// to the system takes the main thread milliseconds; not on the queue's, where it would wait behind the pages being put
/// together and hold its memory meanwhile.
void FreeOffTheMainThread(TextureCache::Levels levels)
{
    static WorkQueue freeing(1);
    if (!levels.empty()) {
        freeing.Push([levels = std::move(levels)]() mutable { levels.clear(); });
    }
}

/// Frees the driver's copy that the loader made, if it made one.
void FreeLoaderCopy(Prepared& prepared)
{
    if (prepared.name != 0) {
        glDeleteSync(std::exchange(prepared.fence, nullptr));
        glDeleteTextures(1, &prepared.name);
        prepared.name = 0;
    }
}

/// Preparations let go of while a thread was working on them, freed once that work is done, so that the main thread
/// never waits for a page it no longer wants. Used on the main thread only.
std::vector<std::future<Prepared>>& Abandoned()
{
    static std::vector<std::future<Prepared>> abandoned;
    return abandoned;
}

/// Frees what the abandoned preparations made: those that are done, or all of them, waiting for each.
void FreeAbandoned(bool waitForAll)
{
    std::erase_if(Abandoned(), [waitForAll](std::future<Prepared>& prepared) {
        if (!waitForAll && prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        try {
            Prepared made = prepared.get();
            FreeLoaderCopy(made);
        } catch (...) {
            // It is not wanted, nor is why it failed.
        }
        return true;
    });
}

/// Lets go of a job: of the job itself if no thread has begun it, else of what it makes, once it is done.
void Drop(WorkQueue::Ticket ticket, std::future<Prepared>& prepared)
{
    if (!Queue().Withdraw(ticket) && prepared.valid()) {
        Abandoned().push_back(std::move(prepared));
    }
}

void Drop(Preparation& preparation)
{
    Drop(preparation.ticket, preparation.prepared);
}

/// The loader is made from the context current at the first preparation or refinement, where it can be.
LoaderContext* Loader()
{
    if (!hasTriedLoader && LoaderContext::HasCurrentContext()) {
        hasTriedLoader = true;
        loader = LoaderContext::Create().release();
    }
    return loader;
}

/// None while no context is current, as when a texture is prepared before the first picture.
std::optional<bool> IsSoftwareRasteriser()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? std::optional(Strings::Contains(name, "llvmpipe")) : std::nullopt;
}

// Blending two mipmaps doubles the cost of a pixel in software. The driver is asked once a context can answer, so
// that a texture prepared before the first picture does not fix the filter of every later one.
GLint MipmapFilter()
{
    static std::optional<GLint> filter;
    if (!filter) {
        const std::optional<bool> software = IsSoftwareRasteriser();
        if (!software) {
            return GL_LINEAR_MIPMAP_LINEAR;
        }
        filter = *software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    return *filter;
}

GLint WrapMode(TextureWrap wrap)
{
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

/// Only a side that halves evenly keeps the level of detail exact in the smaller texture.
bool HalvesEvenly(Vec2i size, int levels)
{
    const int evenly = (1 << levels) - 1;
    return (size.x & evenly) == 0 && (size.y & evenly) == 0;
}

/// What a copy of that size holds from that level on, at four bytes a texel.
std::size_t BytesFrom(Vec2i size, int firstLevel, bool hasMipmaps)
{
    std::size_t bytes = 0;
    for (int level = firstLevel; level <= (hasMipmaps ? LastMipmapLevel : 0); ++level) {
        bytes += std::size_t{4} * std::max(size.x >> level, 1) * std::max(size.y >> level, 1);
    }
    return bytes;
}

/// Halves the last level until there are all of them. They are made here rather than by the driver, which in software
/// takes many times as long.
void AddCoarserLevels(TextureCache::Levels& levels)
{
    while (static_cast<int>(levels.size()) <= LastMipmapLevel) {
        levels.push_back(levels.back().Halved());
    }
}

/// A loader's copy keeps only the levels finer than it holds; the others are made again before they are handed over.
void RestoreCoarserLevels(TextureCache::Levels& levels)
{
    if (!levels.empty()) {
        AddCoarserLevels(levels);
    }
}

/// Sets how the bound texture is sampled, before any level is handed over, so that the driver makes room for the whole
/// chain of mipmaps at once rather than moving the picture each time a level is added.
void SetSampling(const Sampling& sampling, int coarsestLevel)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(sampling.wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(sampling.wrapY));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? sampling.mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsestLevel);
    if (sampling.hasMipmaps) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
    }
}

/// Hands the bound texture its levels from that one, if they halve evenly; returns the level that it starts from.
/// `size` is the full size's, which may be left out of the levels when they start from a coarser one.
int UploadLevels(const TextureCache::Levels& levels, Vec2i size, int firstLevel, const Sampling& sampling)
{
    firstLevel = HalvesEvenly(size, firstLevel) ? std::min(firstLevel, static_cast<int>(levels.size()) - 1) : 0;
    SetSampling(sampling, static_cast<int>(levels.size()) - 1 - firstLevel);
    for (std::size_t level = firstLevel; level < levels.size(); ++level) {
        const Bitmap& pixels = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level) - firstLevel, GL_RGBA8, pixels.Width(), pixels.Height(),
            0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.Data());
    }
    return firstLevel;
}

/// Hands the bound texture's level the rows of `pixels` from its row `top`, counted from the top of a level `height`
/// rows tall, turned upright a few rows at a time, which keeps the copy small beside a tall band.
void UploadRows(int level, const Bitmap& pixels, int top, int height)
{
    // One band's rows are reused for every band, since each band made anew would be pages of memory asked for and
    // given back.
    Bitmap upright(pixels.Width(), std::min(RowsTurnedAtOnce, pixels.Height()));
    for (int first = 0; first < pixels.Height(); first += RowsTurnedAtOnce) {
        const int count = std::min(RowsTurnedAtOnce, pixels.Height() - first);
        for (int row = 0; row < count; ++row) {
            std::copy_n(&pixels.At(0, first + row), pixels.Width(), &upright.At(0, count - 1 - row));
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, height - top - first - count, pixels.Width(), count, GL_BGRA,
            GL_UNSIGNED_BYTE, upright.Data());
    }
}

/// Hands the bound texture every level band by band as `loadInBands` puts its full size together, halving each band
/// for the next level as it comes, so that no whole level is held beside the driver's copy. False where a band does
/// not halve evenly or the bands leave rows out; the copy is then incomplete.
bool UploadInBands(const std::function<void(const Texture::Bands&)>& loadInBands, Vec2i size, const Sampling& sampling)
{
    SetSampling(sampling, LastMipmapLevel);
    for (int level = 0; level <= LastMipmapLevel; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(size.x >> level, 1), std::max(size.y >> level, 1), 0,
            GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
    // The rows of a level not yet halved for the next: the bands come in order from the top, so a band of an odd number
    // of rows at a coarser level leaves its last one to be halved with the next band's first.
    struct Pending {
        Bitmap rows;
        int top = 0;
    };
    std::vector<Pending> pending(LastMipmapLevel);
    bool even = true;
    int rowsHanded = 0;
    loadInBands([&](int top, const Bitmap& rows) {
        even = even && top == rowsHanded && rows.Height() % 2 == 0 && rows.Width() == size.x
            && top + rows.Height() <= size.y;
        if (!even) {
            return;
        }
        rowsHanded += rows.Height();
        UploadRows(0, rows, top, size.y);
        Bitmap finer = rows.Halved();
        int finerTop = top / 2;
        for (int level = 1; level <= LastMipmapLevel && !finer.Empty(); ++level) {
            UploadRows(level, finer, finerTop, std::max(size.y >> level, 1));
            if (level == LastMipmapLevel) {
                break;
            }
            Pending& carried = pending[level];
            if (!carried.rows.Empty()) {
                Bitmap joined(finer.Width(), carried.rows.Height() + finer.Height());
                std::copy_n(carried.rows.Data(), carried.rows.Width() * carried.rows.Height(), joined.Data());
                std::copy_n(finer.Data(), finer.Width() * finer.Height(), &joined.At(0, carried.rows.Height()));
                finer = std::move(joined);
                finerTop = carried.top;
                carried.rows = {};
            }
            const int paired = finer.Height() & ~1;
            if (paired < finer.Height()) {
                carried = {finer.Cropped(0, paired, finer.Width(), 1), finerTop + paired};
            }
            finer = paired > 0 ? finer.Cropped(0, 0, finer.Width(), paired).Halved() : Bitmap();
            finerTop /= 2;
        }
    });
    return even && rowsHanded == size.y;
}

/// The work that puts a texture together from `firstLevel` for `promise`, on the thread that runs it; where there is a
/// loader, the loader puts it together itself and hands it to the driver as it goes, its full size band by band, as
/// the main thread would.
std::function<void()> PuttingTogether(std::function<TextureCache::Levels()> loadLevels,
    std::function<void(const Texture::Bands&)> loadInBands, Vec2i size, int firstLevel, Sampling sampling,
    std::shared_ptr<std::promise<Prepared>> promise, LoaderContext* loader)
{
    return [loadLevels, loadInBands, size, firstLevel, sampling, promise, loader] {
        try {
            if (loader == nullptr) {
                promise->set_value({loadLevels()});
                return;
            }
            loader->Push([loadLevels, loadInBands, size, firstLevel, sampling, promise] {
                try {
                    Prepared prepared;
                    glGenTextures(1, &prepared.name);
                    glBindTexture(GL_TEXTURE_2D, prepared.name);
                    if (firstLevel > 0 || !loadInBands || !HalvesEvenly(size, LastMipmapLevel)
                        || !UploadInBands(loadInBands, size, sampling)) {
                        prepared.firstLevel = UploadLevels(loadLevels(), size, firstLevel, sampling);
                    }
                    glBindTexture(GL_TEXTURE_2D, 0);
                    prepared.fence = LoaderContext::Fence();
                    promise->set_value(std::move(prepared));
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            });
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
}

/// Whether levels put together ahead hold what an upload from that level hands over.
bool HoldsLevel(const TextureCache::Levels& levels, Vec2i size, int firstLevel)
{
    const int level = HalvesEvenly(size, firstLevel) ? std::min(firstLevel, static_cast<int>(levels.size()) - 1) : 0;
    return level >= 0 && level < std::ssize(levels) && !levels[level].Empty();
}

} // namespace

TextureCache::TextureCache()
    : m_mipmapFilter(MipmapFilter())
{
    liveCache = this;
}

TextureCache::~TextureCache()
{
    if (liveCache == this) {
        liveCache = nullptr;
    }
    for (auto& [id, copy] : m_copies) {
        Free(copy);
    }
}

void TextureCache::Bind(const Texture& texture, int finestLevel)
{
    BoundCopyOf(texture, finestLevel);
}

// The level of detail is the logarithm of the texels per pixel plus the bias; a nearest-level filter rounds it, and
// a blending one also samples the level below it. A copy that starts from a coarser level is a smaller texture, whose
// level of detail is less by as many levels, so that it samples the same pixels wherever no finer one is sampled.
int TextureCache::FinestLevelSampled(float texelsPerPixel) const
{
    if (!(texelsPerPixel > 0.0f)) {
        return 0;
    }
    const float detail = std::log2(texelsPerPixel) + MipmapBias - LevelMargin;
    const float finest = m_mipmapFilter == GL_LINEAR_MIPMAP_NEAREST ? std::floor(detail + 0.5f) : std::floor(detail);
    return static_cast<int>(std::clamp(finest, 0.0f, static_cast<float>(LastMipmapLevel)));
}

GLuint TextureCache::FramebufferOf(const Texture& texture)
{
    Copy& copy = BoundCopyOf(texture);
    if (copy.framebuffer == 0) {
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    }
    return copy.framebuffer;
}

// In software a stencil of the window's size is 3.5 MB of the game's own memory, and only masks draw into one.
void TextureCache::AddStencil(const Texture& texture)
{
    const auto found = m_copies.find(texture.m_id);
    if (found == m_copies.end() || found->second.framebuffer == 0 || found->second.stencil != 0) {
        return;
    }
    Copy& copy = found->second;
    glGenRenderbuffers(1, &copy.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
}

void TextureCache::OpenLoader()
{
    Loader();
}

void TextureCache::Prepare(const Texture& texture, int firstLevel)
{
    if (!texture.m_load) {
        return;
    }
    if (firstLevel != EveryLevel) {
        const bool asked = std::ranges::any_of(
            WaitingPreparations(), [&](const WaitingPreparation& waiting) { return waiting.id == texture.m_id; });
        if (!asked && !IsPrepared(texture) && !FirstLevelHeld(texture)) {
            WaitingPreparations().push_back(
                {texture.m_id, texture.weak_from_this(), firstLevel, Clock::FramesSinceProcessStart()});
            PrepareWaiting();
        }
        return;
    }
    Preparation& preparation = Preparations()[texture.m_id];
    if (preparation.prepared.valid() && preparation.version == texture.m_version) {
        return;
    }
    Drop(preparation);
    Loader();
    auto promise = std::make_shared<std::promise<Prepared>>();
    preparation
        = {.version = texture.m_version, .prepared = promise->get_future(), .asked = Clock::FramesSinceProcessStart()};
    const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, MipmapFilter()};
    // A job withdrawn, or dropped with its queue, leaves the future broken.
    Queue().Push(
        [load = texture.m_load, size = texture.Size(), sampling, promise, loader = loader] {
            try {
                Levels levels = LoadWholeLevels(load, size);
                if (loader == nullptr) {
                    promise->set_value({std::move(levels)});
                    return;
                }
                // The loader's copy leaves out the finer levels, and none is kept here: a draw that needs one draws
                // the coarser copy meanwhile and has the finer one put together off the main thread.
                loader->Push([levels = std::make_shared<Levels>(std::move(levels)), sampling, promise] {
                    try {
                        Prepared prepared;
                        glGenTextures(1, &prepared.name);
                        glBindTexture(GL_TEXTURE_2D, prepared.name);
                        prepared.firstLevel = UploadLevels(
                            *levels, {levels->front().Width(), levels->front().Height()}, FirstLevelLoaded, sampling);
                        glBindTexture(GL_TEXTURE_2D, 0);
                        prepared.fence = LoaderContext::Fence();
                        levels->clear();
                        promise->set_value(std::move(prepared));
                    } catch (...) {
                        promise->set_exception(std::current_exception());
                    }
                });
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        },
        preparation.ticket);
}

void TextureCache::PrepareCoarser(const Texture& texture, int firstLevel)
{
    for (WaitingPreparation& waiting : WaitingPreparations()) {
        if (waiting.id == texture.m_id) {
            waiting.firstLevel = std::max(waiting.firstLevel, firstLevel);
        }
    }
    const auto found = Preparations().find(texture.m_id);
    if (found != Preparations().end() && found->second.firstLevel != EveryLevel && found->second.firstLevel < firstLevel
        && found->second.version == texture.m_version) {
        PrepareFrom(texture, firstLevel, found->second.asked);
    }
}

bool TextureCache::IsPreparedFromALevel(const Texture& texture)
{
    const auto found = Preparations().find(texture.m_id);
    return (found != Preparations().end() && found->second.firstLevel != EveryLevel && IsPrepared(texture))
        || std::ranges::any_of(
            WaitingPreparations(), [&](const WaitingPreparation& waiting) { return waiting.id == texture.m_id; });
}

bool TextureCache::IsPrepared(const Texture& texture)
{
    const auto found = Preparations().find(texture.m_id);
    return found != Preparations().end() && found->second.prepared.valid()
        && found->second.version == texture.m_version;
}

std::optional<int> TextureCache::FirstLevelHeld(const Texture& texture)
{
    if (liveCache == nullptr) {
        return std::nullopt;
    }
    const auto found = liveCache->m_copies.find(texture.m_id);
    if (found == liveCache->m_copies.end() || found->second.name == 0 || found->second.version != texture.m_version) {
        return std::nullopt;
    }
    return found->second.firstLevel;
}

void TextureCache::PrepareWaiting()
{
    std::size_t held = 0;
    for (const auto& [id, preparation] : Preparations()) {
        if (preparation.firstLevel != EveryLevel) {
            held += preparation.bytes;
        }
    }
    std::deque<WaitingPreparation>& waiting = WaitingPreparations();
    for (; !waiting.empty(); waiting.pop_front()) {
        const WaitingPreparation& next = waiting.front();
        const std::shared_ptr<const Texture> texture = next.texture.lock();
        if (texture == nullptr || Clock::FramesSinceProcessStart() - next.asked > FramesPreparedPixelsAreKept
            || IsPrepared(*texture) || FirstLevelHeld(*texture)) {
            continue;
        }
        const std::size_t bytes = BytesFrom(texture->Size(), next.firstLevel, true);
        if (held > 0 && held + bytes > PreparedAheadBudget) {
            return;
        }
        held += bytes;
        PrepareFrom(*texture, next.firstLevel, next.asked);
    }
}

void TextureCache::PrepareFrom(const Texture& texture, int firstLevel, int asked)
{
    Preparation& preparation = Preparations()[texture.m_id];
    Drop(preparation);
    auto promise = std::make_shared<std::promise<Prepared>>();
    preparation = {.version = texture.m_version,
        .prepared = promise->get_future(),
        .asked = asked,
        .firstLevel = firstLevel,
        .bytes = BytesFrom(texture.Size(), firstLevel, true)};
    const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, MipmapFilter()};
    // A job withdrawn, or dropped with its queue, leaves the future broken.
    Queue().Push(PuttingTogether([load = texture.m_load, loadInBands = texture.m_loadInBands, size = texture.Size(),
                                     firstLevel] { return LoadLevels(load, loadInBands, size, firstLevel); },
                     texture.m_loadInBands, texture.Size(), firstLevel, sampling, promise, Loader()),
        preparation.ticket);
}

void TextureCache::ReleasePrepared()
{
    WaitingPreparations().clear();
    for (auto& [id, preparation] : Preparations()) {
        Drop(preparation);
    }
    Preparations().clear();
    for (auto& [id, refinement] : Refinements()) {
        Drop(refinement.ticket, refinement.prepared);
    }
    Refinements().clear();
    for (auto& [id, coarsening] : Coarsenings()) {
        Drop(coarsening.ticket, coarsening.prepared);
    }
    Coarsenings().clear();
    FreeAbandoned(true);
    delete std::exchange(loader, nullptr);
    hasTriedLoader = false;
}

void TextureCache::EndFrame()
{
    ++m_pictures;
    FreeAbandoned(false);
    for (auto entry = Preparations().begin(); entry != Preparations().end();) {
        if (Clock::FramesSinceProcessStart() - entry->second.asked > FramesPreparedPixelsAreKept) {
            Drop(entry->second);
            entry = Preparations().erase(entry);
        } else {
            ++entry;
        }
    }
    PrepareWaiting();
    ForgetEarlierScene();
    FreeCopiesWhere([](const Copy& copy) {
        return copy.source.expired() || (copy.canReload && IdleFrames(copy) > IdleFramesBeforeUnloading);
    });
    ShedUnsampledLevels();
    KeepToBudget();
    // A copy let go, or no longer drawn, takes its refinement with it.
    for (auto entry = Refinements().begin(); entry != Refinements().end();) {
        const auto copy = m_copies.find(entry->first);
        if (copy != m_copies.end() && IdleFrames(copy->second) <= IdleFramesOfEarlierScene) {
            if (entry->second.work) {
                Queue().Push(std::exchange(entry->second.work, nullptr), entry->second.ticket);
            }
            ++entry;
        } else {
            Drop(entry->second.ticket, entry->second.prepared);
            entry = Refinements().erase(entry);
        }
    }
}

void TextureCache::ShedUnsampledLevels()
{
    const int now = Clock::FramesSinceProcessStart();
    std::set<std::uint64_t> shedding;
    for (auto& [id, copy] : m_copies) {
        // The coarser levels are asked for a little ahead, so that they are there when the first level is given up.
        const auto idleFor
            = [&](int frames) { return IdleFrames(copy) > frames && m_pictures - copy.lastPicture > frames; };
        const auto ahead = [](int frames) { return frames - std::min(FramesCoarsenedAhead, frames / 2); };
        const int unsampled = now - copy.lastDrawnAtFirstLevel;
        const bool due = unsampled
            > (idleFor(FramesBeforeSheddingAnIdleLevel) ? FramesBeforeSheddingAnIdleLevel : FramesBeforeSheddingALevel);
        const bool nearlyDue
            = unsampled > (idleFor(ahead(FramesBeforeSheddingAnIdleLevel)) ? ahead(FramesBeforeSheddingAnIdleLevel)
                                                                           : ahead(FramesBeforeSheddingALevel));
        if (!copy.canReload || copy.framebuffer != 0 || copy.firstLevel >= LastMipmapLevel || !nearlyDue) {
            continue;
        }
        const std::shared_ptr<const Texture> texture = copy.source.lock();
        if (texture != nullptr && copy.version == texture->m_version && HasMipmaps(*texture)
            && HalvesEvenly(texture->Size(), copy.firstLevel + 1)) {
            if (Loader() == nullptr || copy.bytes > LargestCoarsenedAhead) {
                if (due) {
                    ShedFirstLevel(*texture, copy);
                }
            } else if (!Coarsen(*texture, copy, due)) {
                shedding.insert(id);
            }
        }
    }
    // A copy that a draw sampled at its first level again keeps it, as does one let go or changed.
    for (auto entry = Coarsenings().begin(); entry != Coarsenings().end();) {
        if (shedding.contains(entry->first)) {
            ++entry;
        } else {
            Drop(entry->second.ticket, entry->second.prepared);
            entry = Coarsenings().erase(entry);
        }
    }
}

bool TextureCache::Coarsen(const Texture& texture, Copy& copy, bool due) const
{
    const int firstLevel = copy.firstLevel + 1;
    auto found = Coarsenings().find(texture.m_id);
    if (found != Coarsenings().end()
        && (found->second.version != texture.m_version || found->second.firstLevel != firstLevel)) {
        Drop(found->second.ticket, found->second.prepared);
        Coarsenings().erase(found);
        found = Coarsenings().end();
    }
    const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, m_mipmapFilter};
    if (found == Coarsenings().end()) {
        Coarsening& coarsening = Coarsenings()[texture.m_id];
        auto promise = std::make_shared<std::promise<Prepared>>();
        coarsening = {.version = texture.m_version, .firstLevel = firstLevel, .prepared = promise->get_future()};
        // A job withdrawn, or dropped with its queue, leaves the future broken.
        Queue().Push(PuttingTogether([load = texture.m_load, loadInBands = texture.m_loadInBands, size = texture.Size(),
                                         firstLevel] { return LoadLevels(load, loadInBands, size, firstLevel); },
                         texture.m_loadInBands, texture.Size(), firstLevel, sampling, promise, Loader()),
            coarsening.ticket);
        return false;
    }
    if (!due || found->second.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    Prepared prepared;
    try {
        prepared = found->second.prepared.get();
    } catch (...) {
        // It keeps its finer level; it is asked for again in a later frame.
        Coarsenings().erase(found);
        return true;
    }
    Coarsenings().erase(found);
    if (prepared.name != 0 && prepared.firstLevel == firstLevel) {
        copy.name = TakePrepared(prepared, copy.name);
        copy.firstLevel = firstLevel;
    } else {
        FreeLoaderCopy(prepared);
        RestoreCoarserLevels(prepared.levels);
        if (!HoldsLevel(prepared.levels, texture.Size(), firstLevel)) {
            return true;
        }
        glDeleteTextures(1, &copy.name);
        glGenTextures(1, &copy.name);
        glBindTexture(GL_TEXTURE_2D, copy.name);
        copy.firstLevel = UploadLevels(prepared.levels, texture.Size(), firstLevel, sampling);
    }
    copy.bytes = BytesFrom(texture.Size(), copy.firstLevel, true);
    copy.lastDrawnAtFirstLevel = Clock::FramesSinceProcessStart();
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void TextureCache::ShedFirstLevel(const Texture& texture, Copy& copy) const
{
    const int firstLevel = copy.firstLevel + 1;
    Levels levels(LastMipmapLevel + 1);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    for (int level = firstLevel; level <= LastMipmapLevel; ++level) {
        levels[level] = Bitmap(std::max(texture.Width() >> level, 1), std::max(texture.Height() >> level, 1));
        glGetTexImage(GL_TEXTURE_2D, level - copy.firstLevel, GL_BGRA, GL_UNSIGNED_BYTE, levels[level].Data());
    }
    glDeleteTextures(1, &copy.name);
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, m_mipmapFilter};
    copy.firstLevel = UploadLevels(levels, texture.Size(), firstLevel, sampling);
    copy.bytes = BytesFrom(texture.Size(), copy.firstLevel, true);
    copy.lastDrawnAtFirstLevel = Clock::FramesSinceProcessStart();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextureCache::SetBudget(std::size_t bytes)
{
    copiesBudget = bytes;
}

void TextureCache::KeepToBudget(std::size_t coming)
{
    std::size_t held = coming;
    for (const auto& [id, copy] : m_copies) {
        held += copy.bytes;
    }
    for (const auto& [id, refinement] : Refinements()) {
        held += refinement.bytes;
    }
    while (held > copiesBudget) {
        auto idlest = m_copies.end();
        for (auto entry = m_copies.begin(); entry != m_copies.end(); ++entry) {
            const Copy& copy = entry->second;
            if (copy.canReload && IdleFrames(copy) > IdleFramesBeforeMakingWay
                && (idlest == m_copies.end() || copy.lastDrawn < idlest->second.lastDrawn)) {
                idlest = entry;
            }
        }
        if (idlest == m_copies.end()) {
            return;
        }
        held -= idlest->second.bytes;
        Free(idlest->second);
        m_copies.erase(idlest);
    }
}

TextureCache::Copy& TextureCache::BoundCopyOf(const Texture& texture, int finestLevel)
{
    Copy& copy = m_copies[texture.m_id];
    copy.lastDrawn = Clock::FramesSinceProcessStart();
    copy.lastPicture = m_pictures;
    if (copy.name == 0) {
        ForgetEarlierScene();
        glGenTextures(1, &copy.name);
        copy.source = texture.weak_from_this();
        copy.canReload = static_cast<bool>(texture.m_load);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const int firstLevel = HasMipmaps(texture) ? finestLevel : 0;
    if (copy.version != texture.m_version && copy.firstLevel == 0 && UploadEditedRows(texture, copy.version)) {
        copy.version = texture.m_version;
    } else if (copy.version == texture.m_version
        && (copy.firstLevel > firstLevel || Refinements().contains(texture.m_id))
        && Refine(texture, std::min(firstLevel, copy.firstLevel), copy)) {
        return copy;
    } else if (copy.version != texture.m_version || copy.firstLevel > firstLevel) {
        copy.version = texture.m_version;
        FreeFramebuffer(copy);
        // Room is made before the upload rather than at the frame's end, so that a large page coming in has the idle
        // ones go first instead of being held beside them. The copy's own levels are replaced.
        copy.bytes = 0;
        KeepToBudget(BytesFrom(texture.Size(), firstLevel, HasMipmaps(texture)));
        Upload(texture, firstLevel, copy);
        copy.bytes = BytesFrom(texture.Size(), copy.firstLevel, HasMipmaps(texture));
        if (copy.firstLevel > firstLevel) {
            Refine(texture, firstLevel, copy);
        }
    }
    if (firstLevel <= copy.firstLevel) {
        copy.lastDrawnAtFirstLevel = copy.lastDrawn;
    }
    return copy;
}

void TextureCache::ForgetEarlierScene()
{
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene == m_scene) {
        return;
    }
    m_scene = scene;
    FreeCopiesWhere([](const Copy& copy) {
        return copy.name != 0 && copy.canReload && IdleFrames(copy) > IdleFramesOfEarlierScene;
    });
}

void TextureCache::FreeCopiesWhere(const std::function<bool(const Copy&)>& unwanted)
{
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        if (unwanted(entry->second)) {
            Free(entry->second);
            entry = m_copies.erase(entry);
        } else {
            ++entry;
        }
    }
}

int TextureCache::IdleFrames(const Copy& copy)
{
    return Clock::FramesSinceProcessStart() - copy.lastDrawn;
}

TextureCache::Levels TextureCache::LoadLevels(const Texture& texture, int firstLevel)
{
    return LoadLevels(texture.m_load, texture.m_loadInBands, texture.Size(), firstLevel);
}

TextureCache::Levels TextureCache::LoadLevels(const std::function<Bitmap()>& load,
    const std::function<void(const Texture::Bands&)>& loadInBands, Vec2i size, int firstLevel)
{
    Levels levels;
    if (firstLevel > 0 && loadInBands && HalvesEvenly(size, firstLevel)) {
        levels = LoadCoarseLevels(loadInBands, size, std::min(firstLevel, LastMipmapLevel));
    }
    return levels.empty() ? LoadWholeLevels(load, size) : levels;
}

TextureCache::Levels TextureCache::LoadWholeLevels(const std::function<Bitmap()>& load, Vec2i size)
{
    Levels levels{load()};
    if (levels.front().Empty()) {
        levels.front() = Bitmap(size.x, size.y);
    }
    levels.front().FlipVertically();
    AddCoarserLevels(levels);
    return levels;
}

TextureCache::Levels TextureCache::LoadCoarseLevels(
    const std::function<void(const Texture::Bands&)>& loadInBands, Vec2i size, int firstLevel)
{
    // Rows halve in pairs; a band that starts and ends on even rows halves as it would within the whole picture.
    Bitmap half(size.x / 2, size.y / 2);
    bool even = true;
    int rowsHanded = 0;
    loadInBands([&](int top, const Bitmap& rows) {
        even
            = even && top % 2 == 0 && rows.Height() % 2 == 0 && rows.Width() == size.x && top + rows.Height() <= size.y;
        rowsHanded += rows.Height();
        if (even) {
            const Bitmap halved = rows.Halved();
            std::copy_n(halved.Data(), halved.Width() * halved.Height(), &half.At(0, top / 2));
        }
    });
    if (!even || rowsHanded != size.y) {
        return {};
    }
    half.FlipVertically();
    Levels levels{Bitmap(), std::move(half)};
    AddCoarserLevels(levels);
    for (int level = 1; level < firstLevel; ++level) {
        levels[level] = {};
    }
    return levels;
}

bool TextureCache::Refine(const Texture& texture, int firstLevel, Copy& copy)
{
    if (!copy.canReload) {
        return false;
    }
    auto found = Refinements().find(texture.m_id);
    if (found != Refinements().end()
        && (found->second.version != texture.m_version || found->second.firstLevel > firstLevel)) {
        Drop(found->second.ticket, found->second.prepared);
        Refinements().erase(found);
        found = Refinements().end();
    }
    if (found == Refinements().end() && firstLevel >= copy.firstLevel) {
        return true;
    }
    if (found == Refinements().end()) {
        // Room is made now, for what is coming, as it is for an upload.
        KeepToBudget(BytesFrom(texture.Size(), firstLevel, true));
        Refinement& refinement = Refinements()[texture.m_id];
        auto promise = std::make_shared<std::promise<Prepared>>();
        refinement = {.version = texture.m_version,
            .firstLevel = firstLevel,
            .prepared = promise->get_future(),
            .asked = Clock::FramesSinceProcessStart(),
            .bytes = BytesFrom(texture.Size(), firstLevel, true)};
        const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, m_mipmapFilter};
        // A job withdrawn, or dropped with its queue or before it was handed over, leaves the future broken.
        refinement.work
            = PuttingTogether([load = texture.m_load, loadInBands = texture.m_loadInBands, size = texture.Size(),
                                  firstLevel] { return LoadLevels(load, loadInBands, size, firstLevel); },
                texture.m_loadInBands, texture.Size(), firstLevel, sampling, promise, Loader());
        return true;
    }

    // With steady pictures the finer copy comes in the frame after the one that asked for it, whenever it is done.
    Refinement& refinement = found->second;
    if (Graphics::HasSteadyPictures()
            ? refinement.asked == Clock::FramesSinceProcessStart()
            : refinement.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return true;
    }
    if (refinement.work) {
        std::exchange(refinement.work, nullptr)();
    } else if (const std::function<void()> waiting = Queue().Withdraw(refinement.ticket)) {
        waiting();
    }
    Prepared prepared;
    try {
        prepared = refinement.prepared.get();
    } catch (...) {
        // Put together here and now instead, where what went wrong is reported.
        Refinements().erase(found);
        return false;
    }
    const int refinedLevel = refinement.firstLevel;
    Refinements().erase(found);
    FreeFramebuffer(copy);
    if (prepared.name != 0) {
        copy.name = TakePrepared(prepared, copy.name);
        copy.firstLevel = prepared.firstLevel;
    } else {
        const Sampling sampling{texture.m_wrapX, texture.m_wrapY, true, m_mipmapFilter};
        RestoreCoarserLevels(prepared.levels);
        copy.firstLevel = UploadLevels(prepared.levels, texture.Size(), refinedLevel, sampling);
    }
    copy.bytes = BytesFrom(texture.Size(), copy.firstLevel, true);
    return true;
}

void TextureCache::Upload(const Texture& texture, int firstLevel, Copy& copy) const
{
    Prepared prepared;
    if (const auto found = Preparations().find(texture.m_id); found != Preparations().end()) {
        // One put together from a coarser level than this draw wants is of no use to it.
        if (found->second.version == texture.m_version && found->second.firstLevel <= firstLevel) {
            // Done at once rather than waiting its turn.
            if (const std::function<void()> waiting = Queue().Withdraw(found->second.ticket)) {
                waiting();
            }
            prepared = found->second.prepared.get();
        } else {
            Drop(found->second);
        }
        Preparations().erase(found);
    }
    // A copy that the loader made from a coarser level than this draw wants, with none of the finer levels kept, is
    // drawn until its refinement comes in.
    const bool refinesLater = prepared.name != 0 && prepared.levels.empty() && texture.m_load && HasMipmaps(texture);
    if (prepared.name != 0 && (prepared.firstLevel <= firstLevel || refinesLater)) {
        copy.name = TakePrepared(prepared, copy.name);
        copy.firstLevel = prepared.firstLevel;
        FreeOffTheMainThread(std::move(prepared.levels));
        return;
    }
    FreeLoaderCopy(prepared);
    RestoreCoarserLevels(prepared.levels);
    if (!HoldsLevel(prepared.levels, texture.Size(), firstLevel)) {
        FreeOffTheMainThread(std::exchange(prepared.levels, {}));
    }
    const Sampling sampling{texture.m_wrapX, texture.m_wrapY, HasMipmaps(texture), m_mipmapFilter};
    if (prepared.levels.empty() && firstLevel == 0 && texture.m_loadInBands
        && HalvesEvenly(texture.Size(), LastMipmapLevel)
        && UploadInBands(texture.m_loadInBands, texture.Size(), sampling)) {
        copy.firstLevel = 0;
        return;
    }
    if (prepared.levels.empty() && !texture.m_load && !texture.m_pixels.Empty()) {
        // Pixels that the texture holds itself, such as a page of glyphs, are turned upright a few rows at a time
        // rather than copied whole.
        const Bitmap& pixels = texture.m_pixels;
        SetSampling(sampling, 0);
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        UploadRows(0, pixels, 0, pixels.Height());
        copy.firstLevel = 0;
        return;
    }
    if (prepared.levels.empty() && texture.m_load) {
        prepared.levels = LoadLevels(texture, firstLevel);
    } else if (prepared.levels.empty()) {
        prepared.levels.emplace_back(texture.Width(), texture.Height());
    }
    copy.firstLevel = UploadLevels(prepared.levels, texture.Size(), firstLevel, sampling);
    FreeOffTheMainThread(std::move(prepared.levels));
}

// The copy's rows run from the bottom.
bool TextureCache::UploadEditedRows(const Texture& texture, std::uint32_t copyVersion)
{
    const std::vector<Texture::RowEdit>& edits = texture.m_rowEdits;
    if (copyVersion == 0 || HasMipmaps(texture) || edits.empty() || edits.front().version > copyVersion + 1) {
        return false;
    }
    int firstRow = texture.Height();
    int endRow = 0;
    for (const Texture::RowEdit& edit : edits) {
        if (edit.version > copyVersion) {
            firstRow = std::min(firstRow, edit.firstRow);
            endRow = std::max(endRow, edit.endRow);
        }
    }
    if (firstRow < endRow) {
        Bitmap rows = texture.m_pixels.Cropped(0, firstRow, texture.Width(), endRow - firstRow);
        rows.FlipVertically();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - endRow, rows.Width(), rows.Height(), GL_BGRA,
            GL_UNSIGNED_BYTE, rows.Data());
    }
    return true;
}

void TextureCache::FreeFramebuffer(Copy& copy)
{
    if (copy.framebuffer != 0) {
        glDeleteFramebuffers(1, &copy.framebuffer);
        glDeleteRenderbuffers(1, &copy.stencil);
        copy.framebuffer = 0;
        copy.stencil = 0;
    }
}

void TextureCache::Free(Copy& copy)
{
    FreeFramebuffer(copy);
    glDeleteTextures(1, &copy.name);
}

} // namespace tarnwick
