/*
 * Draws a labelled overview picture of chosen sprites. WriteContactSheet checks the background
 * colour before any other work, has the rasters provided in a cache folder and turns each sprite
 * into a Cell. Arrange must run before DrawCell, since it fills in the positions and yields the
 * height with which the bitmap is created.
 */
#include "ArtBaker.h"
#include "RasterStore.h"
#include "platform/render/BitmapCanvas.h"

#include <algorithm>
#include <cmath>
#include <pango/pango.h>

namespace tarnwick::art {

namespace fs = std::filesystem;

namespace {

constexpr double SheetWidth = 1600;
constexpr double Spacing = 14;
constexpr double LabelSize = 12;
constexpr double LabelAdvance = 6.4; ///< A generous width of one character.

struct Cell {
    std::string label;
    Raster raster;
    int repeats = 1; ///< Tiles are shown twice, so that a seam would be seen.
    double scale = 1;
    double x = 0;
    double y = 0;

    // A label wider than its picture widens the cell: 10 characters need 64 pixels.
    double Width() const { return std::max(raster.frame.width * repeats * scale, label.size() * LabelAdvance); }
    double Height() const { return raster.frame.height * scale + LabelSize + Spacing / 2; }
};

Cell MakeCell(const SpriteSource& sprite, const fs::path& folder, double zoom)
{
    Cell cell{sprite.name.substr(sprite.atlas.size()), BakedArt::ReadRaster(folder / sprite.RasterFile())};
    cell.repeats = sprite.metrics.tileX ? 2 : 1;
    const double widest = (SheetWidth - 2 * Spacing) / (cell.raster.frame.width * cell.repeats);
    // Dividing by the resolution undoes the finer raster: at zoom 1, a resolution of 2 gives a
    // scale of 0.5. A picture too wide for the sheet is shrunk to fit.
    cell.scale = std::min(zoom / sprite.finish.resolution, widest);
    return cell;
}

/// Returns the height of the sheet.
double Arrange(std::vector<Cell>& cells)
{
    double x = Spacing;
    double top = Spacing;
    double bottom = Spacing;
    for (Cell& cell : cells) {
        // A cell at its widest scale fills 14 + 1572 + 14 = 1600 exactly, so the extra pixel keeps
        // a rounding error from starting a row. If the first cell is too wide, the wrap changes
        // nothing, as bottom still equals top.
        if (x + cell.Width() + Spacing > SheetWidth + 1) {
            x = Spacing;
            top = bottom;
        }
        cell.x = std::round(x);
        cell.y = std::round(top);
        x += cell.Width() + Spacing;
        bottom = std::max(bottom, top + cell.Height() + Spacing);
    }
    return bottom;
}

void DrawCell(cairo_t* context, Cell& cell, double labelGrey)
{
    cairo_set_source_rgb(context, labelGrey, labelGrey, labelGrey);
    cairo_move_to(context, cell.x, cell.y + cell.Height());
    cairo_show_text(context, cell.label.c_str());

    const BitmapCanvas picture(cell.raster.pixels);
    cairo_save(context);
    cairo_translate(context, cell.x, cell.y);
    cairo_scale(context, cell.scale, cell.scale);
    cairo_set_source_surface(context, picture.Surface(), 0, 0);
    // The rectangle spans both copies of a tile in raster pixels, and the repeating pattern fills
    // the second one.
    cairo_pattern_set_extend(cairo_get_source(context), cell.repeats > 1 ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    cairo_rectangle(context, 0, 0, cell.raster.frame.width * cell.repeats, cell.raster.frame.height);
    cairo_fill(context);
    cairo_restore(context);
}

} // namespace

std::vector<std::string> WriteContactSheet(
    const fs::path& contentFolder, const fs::path& picture, const SheetOptions& options)
{
    PangoColor colour;
    if (!pango_color_parse(&colour, options.background.c_str()))
        return {"'" + options.background + "' is not a colour"};
    const auto byte = [](guint16 level) { return static_cast<std::uint8_t>(level >> 8); };
    const Pixel background{byte(colour.blue), byte(colour.green), byte(colour.red), 255};

    const fs::path cache = SharedRasterCache();
    // Without a shared cache, a fixed folder is used, so the next sheet finds the same rasters
    // there.
    const fs::path folder = cache.empty() ? fs::temp_directory_path() / "tarnwick-sheet-rasters" : cache;
    SpriteSources sources = ReadSpriteSources(contentFolder / BakedArt::Folder, options.prefixes);
    ProvideRasters(sources, folder);
    if (sources.sprites.empty())
        sources.errors.push_back("No sprite has such a name");

    std::vector<Cell> cells;
    for (const SpriteSource& sprite : sources.sprites)
        cells.push_back(MakeCell(sprite, folder, options.zoom));
    Bitmap sheet(static_cast<int>(SheetWidth), static_cast<int>(Arrange(cells)), background);
    {
        const BitmapCanvas canvas(sheet);
        cairo_set_font_size(canvas.Context(), LabelSize);
        // The green level alone decides the label's shade. The default background has 0xd3 = 211,
        // which is not below 128, so its labels are dark.
        for (Cell& cell : cells)
            DrawCell(canvas.Context(), cell, background.g < 128 ? 0.9 : 0.15);
    }
    sheet.SavePng(picture);
    return sources.errors;
}

} // namespace tarnwick::art
