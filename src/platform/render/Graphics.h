#pragma once

#include "platform/render/Bitmap.h"

#include <limits>
#include <optional>

namespace tarnwick {

class GameObject;
class Sprite;

/// What the latest picture took.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int drawables = 0;
    /// The pixels that the draw calls filled and, of those, the ones blended with what lay beneath, counted only while
    /// `Graphics::SetCountingPixels` says so.
    std::int64_t pixels = 0;
    std::int64_t blendedPixels = 0;
};

/// Makes pictures of all cameras and overlays at the screen's size. Call it between `Engine::BeginFrame` and
/// `EndFrame`, or between frames. The game runs the same whether or not it is ever called.
namespace Graphics {

/// Asks SDL for the kind of OpenGL context that drawing needs; call it before making the window.
void RequestContextAttributes();
/// Collects what the cameras and overlays draw for the window's next picture, which needs no driver, so that it can be
/// done while the rasteriser still fills in the picture before; `DrawFrame` draws it.
void PaintFrame();
/// Draws into the default framebuffer of the current context what `PaintFrame` collected (collecting it first if it
/// has not), and hands the picture to the rasteriser without waiting for it, so that what the program does next runs
/// beside the rasteriser's threads; show it once `WaitForPicture` says that it is finished.
void DrawFrame();
/// Waits at most that many seconds for the latest picture drawn (`DrawFrame`, `DrawOffscreen`) to be finished;
/// whether it is, or none is waiting.
bool WaitForPicture(double seconds = std::numeric_limits<double>::infinity());
/// Frees what the current context holds; call it before destroying the window's context.
void ReleaseContext();

/// These use the current context, or a hidden one of their own. They throw when none can be made.
Bitmap Capture();
void SaveScreenshot(const std::filesystem::path& pngFile);
/// `PaintFrame` for `DrawOffscreen`.
void PaintOffscreen();
/// Draws off screen as a window draws its pictures, for timing: it collects what is drawn (unless `PaintOffscreen`
/// has), waits for the picture before it to be finished, as a window does before it shows that one and draws the next,
/// then draws this one and hands it to the rasteriser without waiting. `WaitForPicture` waits for it.
void DrawOffscreen();

const DrawStatistics& Statistics();
/// Counts the pixels that each draw call fills into the statistics, which makes every call wait for the rasteriser, so
/// that what a picture costs can be compared where the clock is no guide. Off unless set so.
void SetCountingPixels(bool counting);

/// Under virtual time pictures wait for the work that other threads do for them (a page's finer copy, a large
/// sprite's outline, pages put together ahead), so that they are the same however busy the machine. Without steady
/// pictures they are drawn as on real time, with what those threads have finished, as a player's window draws them,
/// which is how frames are timed. Steady unless set so; set it before the first picture.
void SetSteadyPictures(bool steady);
/// Whether pictures wait for other threads' work: under virtual time, unless set otherwise.
bool HasSteadyPictures();

/// Starts putting together, on other threads, the atlas pages and outlines of the sprites that an object and its
/// descendants name, active or not, so that the frames that first draw them only hand them to the driver. Pages that
/// are not drawn within ten seconds are let go. On virtual time it does nothing, since pictures are drawn only when
/// they are asked for.
void PrepareArtOf(const GameObject& root);
/// The same from the mipmap level `firstLevel` on, for art first drawn larger than its coarser levels would serve.
void PrepareArtOf(const GameObject& root, int firstLevel);
/// The sprites named by the fields of the components of an object and its descendants, active or not, a sprite or a
/// list of them in a field, each once, in the order found.
std::vector<Asset<Sprite>> SpritesOf(const GameObject& root);
/// Starts putting together, on other threads, the atlas page of a sprite that a scene will soon draw, as its first
/// draw from that mipmap level would, keeping only the driver's copy (`TextureCache::Prepare`); a page that the
/// driver holds already is left alone. On virtual time it is done only once a picture has been drawn, when pictures
/// are wanted; they are the same to the pixel whether it is done or not, and however long it takes.
/// Whether it was asked for.
bool PrepareAhead(const Sprite& sprite, int firstLevel);
/// A sprite's page asked for ahead from a finer level, and not yet drawn, is put together from that coarser one
/// instead (`TextureCache::PrepareCoarser`).
void PrepareCoarser(const Sprite& sprite, int firstLevel);
/// Whether a sprite's page asked for ahead is still being put together or waits undrawn.
bool IsPreparedAhead(const Sprite& sprite);
/// The mipmap level from which the driver holds a sprite's page, or none while it holds none.
std::optional<int> FirstLevelHeld(const Sprite& sprite);

} // namespace Graphics

} // namespace tarnwick
