#pragma once

#include <cstdint>

namespace tarnwick {

/// Changes whenever the shape of a tree of objects may have: an object made, destroyed, shown or hidden, or given
/// another parent or place among its siblings, or a component added, removed, enabled or disabled. An answer kept
/// beside it holds while it stands still.
std::uint64_t TreeRevision();
/// Called by the scene wherever it makes such a change.
void NoteTreeChange();

} // namespace tarnwick
