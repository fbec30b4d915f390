#pragma once

#include "platform/render/Bitmap.h"

namespace tarnwick {

class GameObject;

/// What the latest picture took.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int drawables = 0;
};

/// Makes pictures of all cameras and overlays at the screen's size. Call it between `Engine::BeginFrame` and
/// `EndFrame`, or between frames. The game runs the same whether or not it is ever called.
namespace Graphics {

/// Asks SDL for the kind of OpenGL context that drawing needs; call it before making the window.
void RequestContextAttributes();
/// Draws into the default framebuffer of the current context.
void DrawFrame();
/// Frees what the current context holds; call it before destroying the window's context.
void ReleaseContext();

/// These use the current context, or a hidden one of their own. They throw when none can be made.
Bitmap Capture();
void SaveScreenshot(const std::filesystem::path& pngFile);
/// Draws off screen and waits for it to finish, for timing.
void DrawOffscreen();

const DrawStatistics& Statistics();

/// Starts putting together, on other threads, the atlas pages and outlines of the sprites that an object and its
/// descendants name, active or not, so that the frames that first draw them only hand them to the driver. Pages that
/// are not drawn within ten seconds are let go. On virtual time it does nothing, since pictures are drawn only when
/// they are asked for.
void PrepareArtOf(const GameObject& root);

} // namespace Graphics

} // namespace tarnwick
