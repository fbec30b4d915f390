#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>

namespace tarnwick {

void Fonts::BeginLoading()
{
    // The thread's font map, of which the typeface makes its contexts, starts the reading when it is made.
    pango_cairo_font_map_get_default();
}

} // namespace tarnwick
