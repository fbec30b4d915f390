#pragma once

namespace tarnwick {

/// The kinds of slingshot. Level files store the numbers.
enum class SlingModel { Default = 0, Ballista = 1, SlingshotRosk = 2 };

} // namespace tarnwick
