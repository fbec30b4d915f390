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
Ref<Graphic> Topmost(Vec2 screen);
/// Whether something of another canvas, such as a dialog's shade, lies over the rectangle's middle.
bool IsCovered(const RectTransform& rect);

} // namespace HitTest

} // namespace tarnwick
