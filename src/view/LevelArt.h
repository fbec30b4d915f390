#pragma once

namespace tarnwick {

class GameModelTarnwick;

/// Has the atlas pages that a level draws from in its first shots put together on other threads while its cover still
/// shows, so that the frames of the first pull, flight and hits only hand them to the driver: the slingshot's and the
/// aim's, the birds' poses and trails, the blocks' damage stages and the effects of their hits and ends.
namespace LevelArt {

/// Call it once the level is built; the pages are asked for once its first picture has been drawn.
void PrepareFirstShots(const GameModelTarnwick& model);

} // namespace LevelArt

} // namespace tarnwick
