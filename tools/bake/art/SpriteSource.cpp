/*
 * Reads a tree of art files into sprites, each with its metrics, finish, pixel frame and SVG text.
 * Reader walks the folders and passes library, scope and settings down to file, group and sprite,
 * so that inner values win. Describe then works out canvas, metrics, finish and frame in that
 * order, as the later ones need the earlier, and expands the drawing. One Dice serves the whole
 * walk and is seeded anew for each file and sprite. Failures are collected as errors while reading
 * goes on.
 */
#include "SpriteSource.h"

#include "Expander.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <fstream>
#include <list>
#include <sstream>

namespace tarnwick::art {

namespace fs = std::filesystem;

namespace {

/// Raise this when the rasteriser changes, so that cached rasters are made anew.
constexpr int RasteriserVersion = 1;
constexpr double DefaultPixelsPerUnit = 40;
constexpr double DefaultBleed = 12;
constexpr double TileOverlap = 16; ///< Drawn beyond a repeating edge, so that shadows carry across it.
// Limits the canvas alone, in pixels; bleed and overlap come on top.
constexpr int LargestCanvas = 4080;

/// The attributes of a sprite, with those that it inherits from its groups and file.
class Settings {
public:
    Settings With(pugi::xml_node element) const
    {
        // Values are stored unexpanded and resolved in the scope that asks, so a group's
        // `size="{w} 20"` can differ for each of its sprites.
        Settings combined = *this;
        for (const pugi::xml_attribute attribute : element.attributes())
            combined.m_values[attribute.name()] = attribute.value();
        return combined;
    }

    std::string Text(const std::string& name, const Scope& scope) const
    {
        return m_values.contains(name) ? scope.Substitute(m_values.at(name)) : "";
    }

    double Number(const std::string& name, const Scope& scope, double fallback) const
    {
        return m_values.contains(name) ? ParseNumber(Text(name, scope)) : fallback;
    }

    /// Empty if the attribute is absent; a single number stands for all.
    std::vector<double> Numbers(const std::string& name, const Scope& scope, std::size_t count) const
    {
        std::vector<double> numbers = ParseNumbers(Text(name, scope));
        if (numbers.size() == 1)
            return std::vector<double>(count, numbers[0]);
        if (!numbers.empty() && numbers.size() != count)
            throw std::runtime_error(fmt::format("'{}' needs {} numbers", name, count));
        return numbers;
    }

private:
    Attributes m_values;
};

struct Canvas {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

Canvas ReadCanvas(const Settings& settings, const Scope& scope)
{
    // The first one found wins, whatever level it came from: a `box` inherited from a group beats
    // the sprite's own `size`. With none of them the size is 0, which ReadMetrics rejects.
    for (const char* name : {"box", "viewBox"}) {
        if (const auto box = settings.Numbers(name, scope, 4); !box.empty())
            return {box[0], box[1], box[2], box[3]};
    }
    if (const auto size = settings.Numbers("size", scope, 2); !size.empty())
        return {0, 0, size[0], size[1]};
    return {0, 0, settings.Number("width", scope, 0), settings.Number("height", scope, 0)};
}

SpriteMetrics ReadMetrics(const Settings& settings, const Scope& scope, const Canvas& canvas)
{
    std::vector<double> pivot = settings.Numbers("pivot", scope, 2);
    // With a `box` the default pivot is the drawing's origin, otherwise the centre of the canvas.
    // It is stored relative to the canvas corner: the box "-50 -100 100 120" gives 50, 100.
    if (pivot.empty() && !settings.Text("box", scope).empty())
        pivot = {0, 0};
    else if (pivot.empty())
        pivot = {canvas.left + canvas.width / 2, canvas.top + canvas.height / 2};

    SpriteMetrics metrics;
    metrics.width = static_cast<float>(canvas.width);
    metrics.height = static_cast<float>(canvas.height);
    metrics.pivotX = static_cast<float>(pivot[0] - canvas.left);
    metrics.pivotY = static_cast<float>(pivot[1] - canvas.top);
    metrics.pixelsPerUnit = static_cast<float>(settings.Number("ppu", scope, DefaultPixelsPerUnit));
    std::ranges::copy(settings.Numbers("border", scope, 4), metrics.border.begin());
    metrics.tileX = settings.Text("tile", scope).find('x') != std::string::npos;
    metrics.tileY = settings.Text("tile", scope).find('y') != std::string::npos;
    if (metrics.width <= 0 || metrics.height <= 0 || metrics.pixelsPerUnit <= 0)
        throw std::runtime_error("it needs a 'size' or 'box', and a 'ppu' above 0");
    return metrics;
}

Finish ReadFinish(const Settings& settings, const Scope& scope, const SpriteMetrics& metrics)
{
    const bool sliced = std::ranges::max(metrics.border) > 0;
    Finish finish;
    finish.resolution = settings.Number("res", scope, 1);
    finish.depth = settings.Number("depth", scope, 1);
    // One repeating axis turns the default bleed off for both; FrameOf uses the overlap instead on
    // the axis that repeats. A plain sprite of depth 2 gets 24 units.
    finish.bleed = settings.Number("bleed", scope, metrics.tileX || metrics.tileY ? 0 : DefaultBleed * finish.depth);
    finish.wobble = settings.Number("wobble", scope, 1);
    finish.grain = settings.Number("grain", scope, sliced ? 0 : 1);
    return finish;
}

RasterFrame FrameOf(const SpriteMetrics& metrics, const Finish& finish)
{
    const auto pixels = [&](double units) { return static_cast<int>(std::ceil(units * finish.resolution)); };
    RasterFrame frame;
    frame.canvasWidth = pixels(metrics.width);
    frame.canvasHeight = pixels(metrics.height);
    // The offsets lead from the canvas corner to the frame's, so a margin makes them negative and
    // subtracting them twice widens the frame: 100 canvas pixels with a bleed of 12 give left -12
    // and width 124.
    frame.left = -pixels(metrics.tileX ? TileOverlap * finish.depth : finish.bleed);
    frame.top = -pixels(metrics.tileY ? TileOverlap * finish.depth : finish.bleed);
    frame.width = frame.canvasWidth - 2 * frame.left;
    frame.height = frame.canvasHeight - 2 * frame.top;
    if (std::min(frame.canvasWidth, frame.canvasHeight) < 1
        || std::max(frame.canvasWidth, frame.canvasHeight) > LargestCanvas)
        throw std::runtime_error(
            fmt::format("each side must bake to between 1 and {} pixels; see 'res'", LargestCanvas));
    return frame;
}

void DescribeViewport(pugi::xml_node svg, const Canvas& canvas, const RasterFrame& frame)
{
    // Rounding up can change the scale: 101 units at a resolution of 0.5 bake to 51 pixels, so a
    // pixel is 101/51 units, not 2. This ratio puts the canvas edges on whole pixels, as tiles
    // need.
    const double unitX = canvas.width / frame.canvasWidth;
    const double unitY = canvas.height / frame.canvasHeight;
    const std::string viewBox = fmt::format("{} {} {} {}", canvas.left + frame.left * unitX,
        canvas.top + frame.top * unitY, frame.width * unitX, frame.height * unitY);
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("viewBox") = viewBox.c_str();
    // The two axes may round differently; by default SVG would keep the proportions and leave a
    // gap.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_attribute("font-family") = "Quicksand";
    svg.append_attribute("font-weight") = "bold";
}

/// Draws each layer again one period to either side. The copies share one effect, so no shadow falls on the joint.
void RepeatLayers(pugi::xml_node drawing, double periodX, double periodY)
{
    // Listed beforehand, because the loop appends to and removes from the same children.
    const std::vector<pugi::xml_node> layers(drawing.begin(), drawing.end());
    for (pugi::xml_node layer : layers) {
        pugi::xml_node copies = drawing.append_child("g");
        // A filter measured in a layer's transformed coordinates could change its size outside
        // them, so only a layer without a transform hands its filter to the group. If both axes
        // repeat, the second pass finds it on the first pass's group and lifts it again, round all
        // nine copies.
        const bool keepsItsScale = !layer.attribute("transform");
        if (layer.attribute("filter") && keepsItsScale) {
            copies.append_copy(layer.attribute("filter"));
            layer.remove_attribute("filter");
        }
        for (const int step : {-1, 0, 1}) {
            pugi::xml_node copy = copies.append_child("g");
            copy.append_attribute("transform")
                = fmt::format("translate({} {})", step * periodX, step * periodY).c_str();
            copy.append_copy(layer);
        }
        drawing.remove_child(layer);
    }
}

void Describe(
    SpriteSource& sprite, pugi::xml_node element, const Settings& settings, const Library& library, const Scope& outer)
{
    Scope scope = outer.Child();
    // Numbers drawn from here on depend on the sprite's name, not on how many were drawn for the
    // sprites before it.
    scope.Random().Seed(sprite.name);
    const Canvas canvas = ReadCanvas(settings, scope);
    // The order decides what an attribute can use: `size` is read too early for the sprite's own
    // W, `pivot` can use it, and depth is there only for the drawing.
    scope.Set("W", fmt::format("{}", canvas.width));
    scope.Set("H", fmt::format("{}", canvas.height));
    sprite.pack = settings.Text("pack", scope);
    sprite.metrics = ReadMetrics(settings, scope, canvas);
    sprite.finish = ReadFinish(settings, scope, sprite.metrics);
    sprite.frame = FrameOf(sprite.metrics, sprite.finish);
    scope.Set("depth", fmt::format("{}", sprite.finish.depth));

    pugi::xml_document document;
    const pugi::xml_node svg = document.append_child("svg");
    DescribeViewport(svg, canvas, sprite.frame);
    const pugi::xml_node drawing = Expander(library, svg).Expand(element, scope);
    if (sprite.metrics.tileX)
        RepeatLayers(drawing, canvas.width, 0);
    if (sprite.metrics.tileY)
        RepeatLayers(drawing, 0, canvas.height);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    sprite.svg = text.str();
}

void Load(pugi::xml_document& document, const fs::path& file)
{
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (result)
        return;
    std::string before(static_cast<std::size_t>(result.offset), ' ');
    std::ifstream(file).read(before.data(), std::ssize(before));
    throw std::runtime_error(fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
}

// Serves for one Read, which moves the result out. The file at hand is kept in m_file, and m_names
// holds the full names taken so far, across all files.
class Reader {
public:
    Reader(fs::path artFolder, std::vector<std::string> prefixes)
        : m_artFolder(std::move(artFolder))
        , m_prefixes(std::move(prefixes))
    {
    }

    SpriteSources Read()
    {
        Dice dice;
        if (fs::is_directory(m_artFolder))
            ReadFolder(m_artFolder, Library(), Scope(dice));
        return std::move(m_result);
    }

private:
    void ReadFolder(const fs::path& folder, Library library, const Scope& outer)
    {
        // The set sorts the entries. Directory order is unspecified, and it would otherwise decide
        // which of two shared definitions wins.
        const std::set<fs::path> entries(fs::directory_iterator(folder), {});
        const auto isShared = [](const fs::path& file) { return file.filename().string().starts_with('_'); };
        // The library holds handles into these documents, and a list keeps its elements in place
        // as it grows. They must live until the subfolders have been read too.
        std::list<pugi::xml_document> sharedDocuments;
        Scope scope = outer.Child();
        // Shared files come first, so that a file can use them whatever its name. They are read
        // regardless of the prefixes, as a deeper folder may need them.
        for (const fs::path& entry : entries) {
            if (entry.extension() == ".svg" && isShared(entry))
                Guarded(entry, "", [&] { ReadShared(entry, sharedDocuments.emplace_back(), library, scope); });
        }
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry))
                ReadFolder(entry, library, scope);
            else if (entry.extension() == ".svg" && !isShared(entry) && MayHoldWanted(folder))
                Guarded(entry, "", [&] { ReadFile(entry, library, scope); });
        }
    }

    static void ReadShared(const fs::path& file, pugi::xml_document& document, Library& library, Scope& scope)
    {
        Load(document, file);
        library.Add(document.document_element());
        for (const pugi::xml_node let : document.document_element().children("let"))
            Library::ApplyLet(let, scope);
    }

    void ReadFile(const fs::path& file, Library library, const Scope& scope)
    {
        pugi::xml_document document;
        Load(document, file);
        const pugi::xml_node root = document.document_element();
        library.Add(root);
        m_file = file;
        scope.Random().Seed(file.filename().string());
        // A file without any `<sprite>` is itself one sprite, named after the file. Neither path
        // applies `each` or `if` on the root.
        if (root.find_node([](pugi::xml_node node) { return node.name() == std::string_view("sprite"); }))
            ReadGroup(root, Settings().With(root), library, scope);
        else
            ReadSprite(file.stem().string(), root, Settings().With(root), library, scope);
    }

    void ReadGroup(pugi::xml_node group, const Settings& settings, const Library& library, const Scope& outer)
    {
        Scope scope = outer.Child();
        for (const pugi::xml_node child : group) {
            const std::string_view name = child.name();
            // A `let` acts on the siblings after it and ends with the group, whose scope is a
            // child.
            if (name == "let")
                Library::ApplyLet(child, scope);
            if (name != "sprite" && name != "g")
                continue;
            library.ForEachCopy(child, scope, [&](const Scope& copy) {
                if (name == "g")
                    ReadGroup(child, settings.With(child), library, copy);
                else
                    ReadSprite(
                        copy.Substitute(child.attribute("id").value()), child, settings.With(child), library, copy);
            });
        }
    }

    void ReadSprite(const std::string& id, pugi::xml_node element, const Settings& settings, const Library& library,
        const Scope& scope)
    {
        SpriteSource sprite;
        sprite.file = m_file;
        sprite.atlas = AtlasOf(m_file.parent_path());
        // The file's name takes no part: `ok` in ui/buttons.svg becomes "ui/ok", so ids must
        // differ across all files of a folder, and between the copies made by `each`.
        sprite.name = sprite.atlas + id;
        const auto matches = [&](const std::string& prefix) { return sprite.name.starts_with(prefix); };
        if (!m_prefixes.empty() && std::ranges::none_of(m_prefixes, matches))
            return;
        Guarded(m_file, fmt::format("sprite '{}': ", id), [&] {
            // The name is claimed before Describe runs and stays claimed even if that throws.
            if (id.empty() || !m_names.insert(sprite.name).second)
                throw std::runtime_error("it needs an id of its own");
            Describe(sprite, element, settings, library, scope);
            m_result.sprites.push_back(std::move(sprite));
        });
    }

    std::string AtlasOf(const fs::path& folder) const
    {
        return folder == m_artFolder ? "" : folder.lexically_relative(m_artFolder).generic_string() + '/';
    }

    bool MayHoldWanted(const fs::path& folder) const
    {
        const std::string atlas = AtlasOf(folder);
        // Both directions count: "ui/ok" needs the files in "ui/", and "ui" takes in those of
        // "ui/icons/". Files directly in the art folder always pass, as their atlas is empty.
        const auto overlaps
            = [&](const std::string& prefix) { return prefix.starts_with(atlas) || atlas.starts_with(prefix); };
        return m_prefixes.empty() || std::ranges::any_of(m_prefixes, overlaps);
    }

    void Guarded(const fs::path& file, const std::string& context, const std::function<void()>& work)
    {
        // Sprites are guarded inside the guard of their file, so one bad sprite does not stop the
        // rest.
        try {
            work();
        } catch (const std::exception& error) {
            m_result.errors.push_back(fmt::format("{}: {}{}", file.string(), context, error.what()));
        }
    }

    fs::path m_artFolder;
    std::vector<std::string> m_prefixes;
    fs::path m_file;
    std::set<std::string> m_names;
    SpriteSources m_result;
};

} // namespace

std::string SpriteSource::RasterFile() const
{
    // The name stands for the recipe, not the sprite: sprites with equal values here share one
    // raster, and a new pivot or pack does not change it. The frame's offsets enter through the
    // viewBox in svg.
    const std::string recipe = fmt::format("{} {} {} {} {} {} {} {} {}", RasteriserVersion, frame.width, frame.height,
        finish.wobble, finish.grain, finish.depth, metrics.tileX, metrics.tileY, svg);
    return fmt::format("{:016x}.raster", HashText(recipe));
}

SpriteSources ReadSpriteSources(const fs::path& artFolder, const std::vector<std::string>& prefixes)
{
    return Reader(artFolder, prefixes).Read();
}

} // namespace tarnwick::art
