#pragma once

#include "platform/render/Bitmap.h"

namespace tarnwick {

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

} // namespace Graphics

} // namespace tarnwick
