/*
 * Rewrites a sprite's XML as plain SVG by walking it recursively. ExpandChildren handles scopes
 * and repeats, and ExpandElement decides what each element becomes. Append creates the output
 * elements and on the way records the ids that they define and refer to. Expand needs those
 * records complete before CopyUsedDefs fetches the definitions still wanted. The records and
 * counters belong to the Expander, so they carry over from one Expand call to the next.
 */
#include "Expander.h"

#include "Shapes.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace tarnwick::art {

namespace {

constexpr int DeepestPartNesting = 32;

const std::set<std::string, std::less<>> SvgElements = {"g", "path", "rect", "circle", "ellipse", "line", "polygon",
    "polyline", "text", "tspan", "textPath", "use", "defs", "symbol", "svg", "clipPath", "mask", "pattern", "marker",
    "filter", "linearGradient", "radialGradient", "stop", "style", "title", "desc"};

/// What a part's caller applies to the part as a whole.
const std::set<std::string> GroupAttributes
    = {"at", "transform", "opacity", "filter", "clip-path", "mask", "fill", "stroke", "stroke-width"};

// Removes the attribute as it reads it, so that shorthand does not end up in the SVG. The fallback
// stands in for an absent attribute, not for an empty one.
std::string Take(Attributes& attributes, const std::string& name, const std::string& fallback = "")
{
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

std::string TakeStarPath(Attributes& attributes)
{
    const int tips = static_cast<int>(ParseNumber(Take(attributes, "n", "5")));
    // The radius has no fallback: without r, the empty text is not a number and ParseNumber
    // throws. With r = 10, the inner radius defaults to 5.
    const double radius = ParseNumber(Take(attributes, "r"));
    const double inner = ParseNumber(Take(attributes, "inner", std::to_string(radius / 2)));
    return StarPath(tips, radius, inner, ParseNumber(Take(attributes, "round", "0")));
}

/// Adds the shapes under a node to a clip path, which cannot hold groups.
void CopyOutline(pugi::xml_node shape, const std::string& outerTransform, pugi::xml_node clip)
{
    // SVG applies the leftmost transform outermost, so joining them from the outside in, as in
    // "translate(10 0)scale(2)", equals the nested groups that are left out.
    const std::string transform = outerTransform + shape.attribute("transform").value();
    if (shape.name() == std::string_view("g")) {
        for (const pugi::xml_node child : shape)
            CopyOutline(child, transform, clip);
        return;
    }
    pugi::xml_node copy = clip.append_copy(shape);
    // A copied id would exist twice. The transform is removed because the joined one, added below,
    // already contains it.
    for (const char* name : {"id", "filter", "opacity", "transform"})
        copy.remove_attribute(name);
    if (!transform.empty())
        copy.append_attribute("transform") = transform.c_str();
}

} // namespace

// The defs element is added at once, so it comes before every drawing. The library is held by
// reference and must outlive the expander.
Expander::Expander(const Library& library, pugi::xml_node svg)
    : m_library(library)
    , m_svg(svg)
    , m_defs(svg.append_child("defs"))
{
}

pugi::xml_node Expander::Expand(pugi::xml_node sprite, const Scope& scope)
{
    const pugi::xml_node drawing = m_svg.append_child("g");
    ExpandChildren(sprite, scope, drawing);
    CopyUsedDefs(scope);
    return drawing;
}

void Expander::ExpandChildren(pugi::xml_node source, const Scope& scope, pugi::xml_node target)
{
    // A let changes this scope, so it reaches the siblings after it and what they contain, but not
    // the ones before it or the parent.
    Scope local = scope.Child();
    for (const pugi::xml_node child : source) {
        const std::string_view name = child.name();
        // A style is copied untouched, since the braces of CSS would be read as expressions.
        if (name == "style")
            target.append_copy(child);
        else if (child.type() == pugi::node_pcdata)
            target.append_child(pugi::node_pcdata).set_value(local.Substitute(child.value()).c_str());
        else if (name == "let")
            Library::ApplyLet(child, local);
        else if (child.type() == pugi::node_element && !Library::IsDefinition(child))
            m_library.ForEachCopy(child, local, [&](const Scope& copy) { ExpandElement(child, copy, target); });
    }
}

void Expander::ExpandElement(pugi::xml_node source, const Scope& scope, pugi::xml_node target)
{
    const std::string name = source.name();
    // SVG names are tried before parts, so a part called "rect" can be drawn only through put. The
    // capital tells filter elements from other names: feBlend passes, fence does not.
    if (SvgElements.contains(name) || (name.starts_with("fe") && std::isupper(name[2]))) {
        ExpandChildren(source, scope, Append(target, name, Resolve(source, scope)));
    } else if (const pugi::xml_node part = m_library.Part(name)) {
        ExpandPart(part, source, scope, target);
    } else if (name == "put") {
        // The part's name may be computed: with n = 2, "tree{n}" draws the part tree2.
        const std::string id = scope.Substitute(source.attribute("part").value());
        if (!m_library.Part(id))
            throw std::runtime_error(fmt::format("there is no part '{}'", id));
        ExpandPart(m_library.Part(id), source, scope, target);
    } else if (name == "inside") {
        const pugi::xml_node group = Append(target, "g", Resolve(source, scope));
        ExpandChildren(source, scope, group);
        ClipToFirstChild(group);
    } else if (name == "blob" || name == "curve" || name == "star") {
        Attributes attributes = Resolve(source, scope);
        attributes["d"]
            = name == "star" ? TakeStarPath(attributes) : SmoothPath(Take(attributes, "points"), name == "blob");
        Append(target, "path", std::move(attributes));
    } else {
        throw std::runtime_error(fmt::format("<{}> is neither an SVG element nor a part", name));
    }
}

void Expander::ExpandPart(pugi::xml_node part, pugi::xml_node call, const Scope& scope, pugi::xml_node target)
{
    // A part that calls itself would recurse without end, so the 33rd level of nesting throws.
    if (++m_partDepth > DeepestPartNesting)
        throw std::runtime_error(fmt::format("part '{}' draws itself", part.attribute("id").value()));

    // Arguments are evaluated in the caller's scope. The inner scope is a child of that scope, so
    // a part can also read variables that its caller did not pass.
    Attributes arguments = Resolve(call, scope);
    Scope inner = scope.Child();
    for (const auto& [name, value] : arguments)
        inner.Set(name, value);
    for (const pugi::xml_attribute parameter : part.attributes()) {
        // Defaults are set in order and may use the arguments and earlier defaults. A part with
        // w="10" h="{w / 2}" called with w="8" gets h = 4.
        if (!arguments.contains(parameter.name()) && parameter.name() != std::string_view("id"))
            inner.Set(parameter.name(), inner.Substitute(parameter.value()));
    }
    // All arguments are variables by now; only those that suit a group are also written on it.
    std::erase_if(arguments, [](const auto& argument) { return !GroupAttributes.contains(argument.first); });
    ExpandChildren(part, inner, Append(target, "g", std::move(arguments)));
    --m_partDepth;
}

// The first child stays outside the clip and lends its outline to it. Children shape, a, b become
// shape and a clipped group that holds a and b.
void Expander::ClipToFirstChild(pugi::xml_node group)
{
    const pugi::xml_node shape = group.first_child();
    const std::string id = NewId();
    CopyOutline(shape, "", Append(m_defs, "clipPath", {{"id", id}}));
    pugi::xml_node clipped = Append(group, "g", {{"clip-path", fmt::format("url(#{})", id)}});
    // The clipped group was appended last, so the loop ends when it is the shape's next sibling.
    // Without a first child, nothing is moved.
    while (shape && shape.next_sibling() != clipped)
        clipped.append_move(shape.next_sibling());
}

Attributes Expander::Resolve(pugi::xml_node source, const Scope& scope) const
{
    Attributes attributes;
    for (const pugi::xml_attribute attribute : source.attributes())
        attributes[attribute.name()] = scope.Substitute(attribute.value());
    // Merging adds only what is not there yet, so the element's own attributes win over its
    // classes, and an earlier class wins over a later one. The preset's id is its class name and
    // must not reach the element.
    for (const std::string& name : SplitWords(Take(attributes, "class"))) {
        const pugi::xml_node preset = m_library.Class(name);
        if (!preset)
            throw std::runtime_error(fmt::format("there is no class '{}'", name));
        Attributes presets = Resolve(preset, scope);
        presets.erase("id");
        attributes.merge(presets);
    }
    attributes.erase("each");
    attributes.erase("if");
    return attributes;
}

pugi::xml_node Expander::Append(pugi::xml_node target, const std::string& name, Attributes attributes)
{
    // The placement goes in front of the element's own transform, so that the element is turned or
    // scaled first and then moved into place.
    if (attributes.contains("at"))
        attributes["transform"].insert(0, PlacementTransform(Take(attributes, "at")));
    if (attributes.contains("id"))
        m_definedIds.insert(attributes["id"]);

    pugi::xml_node element = target.append_child(name.c_str());
    for (auto& [key, value] : attributes) {
        if (key == "fill" || key == "stroke")
            value = ResolvePaint(value);
        // The reference is noted after the paint is resolved, so a generated gradient counts as
        // used, and its id is already defined.
        NoteReference(key, value);
        element.append_attribute(key.c_str()) = value.c_str();
    }
    return element;
}

// Turns "linear(#fff, #000)" into a gradient and returns a reference to it; other paints, such as
// "red" or "url(#x)", pass unchanged. Linear runs from top to bottom, while across keeps SVG's
// default of left to right.
std::string Expander::ResolvePaint(const std::string& paint)
{
    const std::size_t open = paint.find('(');
    const std::string kind = paint.substr(0, open);
    if (open == paint.npos || (kind != "linear" && kind != "across" && kind != "radial"))
        return paint;

    const std::string id = NewId();
    Attributes attributes{{"id", id}};
    if (kind == "linear")
        attributes.insert({{"x2", "0"}, {"y2", "1"}});
    const pugi::xml_node gradient = Append(m_defs, kind == "radial" ? "radialGradient" : "linearGradient", attributes);

    std::string list = paint.substr(open + 1, paint.rfind(')') - open - 1);
    // Commas become spaces, so a colour written as rgb(1,2,3) would fall apart into three words.
    std::ranges::replace(list, ',', ' ');
    const std::vector<std::string> colours = SplitWords(list);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Three colours get the offsets 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero
        // for a single colour.
        const double offset = static_cast<double>(i) / std::max<std::size_t>(colours.size() - 1, 1);
        Append(gradient, "stop", {{"offset", std::to_string(offset)}, {"stop-color", colours[i]}});
    }
    return fmt::format("url(#{})", id);
}

void Expander::NoteReference(std::string_view attribute, std::string_view value)
{
    constexpr std::string_view Opening = "url(#";
    if (attribute.ends_with("href") && value.starts_with('#')) {
        m_referencedIds.emplace(value.substr(1));
    } else if (const std::size_t start = value.find(Opening); start != value.npos) {
        value.remove_prefix(start + Opening.size());
        m_referencedIds.emplace(value.substr(0, value.find(')')));
    }
}

// A copied definition may refer to further ones, so the search starts again until nothing is
// wanted. Insertions leave set iterators valid, so missing can be used throughout a round.
void Expander::CopyUsedDefs(const Scope& scope)
{
    const auto isMissing = [this](const std::string& id) { return !m_definedIds.contains(id); };
    while (true) {
        const auto missing = std::ranges::find_if(m_referencedIds, isMissing);
        if (missing == m_referencedIds.end())
            return;
        for (const pugi::xml_node def : m_library.Defs()) {
            const std::string_view id = def.attribute("id").value();
            // An id with a brace is known only once its copies are expanded: "leaf{i}" serves a
            // reference to leaf3 when i is 3. The check inside the callback keeps a second match
            // from being copied.
            if (id != *missing && id.find('{') == id.npos)
                continue;
            m_library.ForEachCopy(def, scope, [&](const Scope& copy) {
                if (isMissing(*missing) && copy.Substitute(id) == *missing)
                    ExpandElement(def, copy, m_defs);
            });
        }
        // Besides reporting the unknown id, this ends a search that would otherwise repeat
        // forever.
        if (isMissing(*missing))
            throw std::runtime_error(fmt::format("nothing has the id '{}'", *missing));
    }
}

std::string Expander::NewId()
{
    return fmt::format("_{}", ++m_idCount);
}

} // namespace tarnwick::art
