#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class Graphic;
class RectTransform;

/// Finds the UI at screen positions, in the order in which it is drawn.
namespace HitTest {

/// The graphics that catch a pointer there, the topmost first.
std::vector<Ref<Graphic>> All(Vec2 screen);
/// Kept for the points last asked about until the interface changes: the trees' shape (`TreeRevision`), a rectangle's
/// pose or size, a canvas's sorting or camera, that camera's view or tag, the screen's size, or anything that calls
/// `Forget`.
Ref<Graphic> Topmost(Vec2 screen);
/// Drops the answers kept: for a change to what the hit test reads that the revisions above do not count, such as a
/// raycast flag, a group that stops blocking or a canvas's render mode.
void Forget();
/// Has every kept answer found again and compared, with an error logged where they differ; for tests.
void SetChecking(bool checks);
/// Whether something of another canvas, such as a dialog's shade, lies over the rectangle's middle.
bool IsCovered(const RectTransform& rect);

} // namespace HitTest

} // namespace tarnwick
