#pragma once

namespace tarnwick {

/// How well a level went; the number is its stars.
enum class ScoreLevel { None, Bronze, Silver, Gold };

} // namespace tarnwick
