/*
 * Turns a document as written into its full form by filling in parameters, expanding its parents
 * and laying its own members on top. Expand starts an Expander, whose Document method fills the
 * placeholders and then walks the tree. Each "extends" on the way leads through Inherit back into
 * Document, so a parent is filled from its own parameters before anything is laid over it.
 */
#include "platform/content/Documents.h"

#include "platform/content/Fields.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace tarnwick::Documents {
namespace {

constexpr int MaxInheritanceDepth = 32;

/// The parameter that a text of the form "${name}" stands for.
const Json* WholePlaceholder(const Json& value, const Json& parameters)
{
    if (!value.IsString()) {
        return nullptr;
    }
    const std::string_view text = value.AsString();
    // Text such as "${a}-${b}" passes both tests too, but it then looks up the name "a}-${b"; when
    // that is not found, SubstituteText fills the parts.
    return text.starts_with("${") && text.ends_with('}') ? parameters.Find(text.substr(2, text.size() - 3)) : nullptr;
}

/// Resolves inheritance. An object's own members are laid over what it inherits, down the whole tree.
class Expander {
public:
    // Arguments replace defaults and may only name parameters that the document declares or
    // forwards. Filling comes before inheritance is laid out, so this document's parameters do not
    // reach its parents' text.
    Json Document(const Json& document, const Json& arguments)
    {
        Json parameters = ParametersOf(document);
        for (const auto& [name, value] : arguments.Members()) {
            if (!parameters.Contains(name)) {
                throw ContentError(fmt::format("unknown parameter \"{}\"", name));
            }
            parameters[name] = value;
        }
        Json expanded;
        if (parameters.Size() == 0) {
            LayOver(expanded, document);
        } else {
            // Defaults may use other parameters, one step deep: with a = "${b}", b = "${c}" and c
            // = 1, b becomes 1 but a becomes the text "${c}".
            parameters = Substitute(parameters, parameters);
            LayOver(expanded, Forwarding(Substitute(document, parameters), parameters));
        }
        if (document.Contains("parameters")) {
            expanded.Erase("parameters");
        }
        return expanded;
    }

private:
    static bool ForwardsParameters(const Json& document) { return document.Get("with") == Json("*"); }

    // This walk up a chain of "with": "*" runs before Inherit counts anything, so it needs its own
    // limit to end on a loop.
    static Json InheritedParameters(const Json& document, int depth = 0)
    {
        if (depth > MaxInheritanceDepth) {
            throw ContentError("the document extends itself");
        }
        return ParametersOf(Resources::LoadRawJson(document.At("extends").AsString()), depth + 1);
    }

    static Json ParametersOf(const Json& document, int depth = 0)
    {
        Json parameters = ForwardsParameters(document) ? InheritedParameters(document, depth) : Json::Object();
        const Json own = document.Get("parameters");
        for (const auto& [name, value] : own.Members()) {
            parameters[name] = value;
        }
        return parameters;
    }

    /// Spells out a "with" of "*".
    static Json Forwarding(Json document, const Json& parameters)
    {
        if (ForwardsParameters(document)) {
            // Only names that the parent accepts are passed on, because Document throws on any
            // other; a parameter that this document adds for itself stays behind.
            Json forwarded = InheritedParameters(document);
            for (auto& [name, value] : forwarded.Members()) {
                value = parameters.Get(name);
            }
            document["with"] = std::move(forwarded);
        }
        return document;
    }

    void LayOver(Json& base, const Json& patch)
    {
        if (patch.IsArray()) {
            base = Json::Array();
            // Each item starts from an empty value, so an array replaces the inherited one whole,
            // yet an "extends" inside an item is still resolved.
            for (const Json& item : patch.Items()) {
                LayOver(base.Items().emplace_back(), item);
            }
        } else if (patch.IsObject()) {
            LayObjectOver(base, patch);
        } else {
            base = patch;
        }
    }

    void LayObjectOver(Json& base, const Json& patch)
    {
        const Json* parent = patch.Find("extends");
        if (parent != nullptr) {
            // Whatever the base held is dropped here: a patch with its own "extends" starts again
            // from that parent.
            base = InheritAll(*parent, patch.Get("with"));
        } else if (!base.IsObject()) {
            base = Json::Object();
        }
        // Taken before the loop adds members. With nothing inherited, a null is kept as a value;
        // otherwise it removes the inherited member.
        const bool inherits = base.Size() > 0;
        for (const Json::Member& member : patch.Members()) {
            const auto& [key, value] = member;
            if (parent != nullptr && (key == "extends" || key == "with")) {
                continue;
            }
            if (key == "children" && value.IsObject()) {
                LayChildrenOver(base, value);
            } else if (!inherits) {
                LayOver(base.Members().emplace_back(key, Json()).second, value);
            } else if (value.IsNull()) {
                base.Erase(key);
            } else {
                LayOver(base[key], value);
            }
        }
    }

    void LayChildrenOver(Json& object, const Json& children)
    {
        for (const Json::Member& child : children.Members()) {
            ReadAt(child.first, [&] { LayChildOver(object, child.first, child.second); });
        }
    }

    // The path "arm/hand" steps into the existing child arm and lays the patch on its child hand.
    // Only the last name may be new; a missing one before it throws.
    void LayChildOver(Json& object, std::string_view path, const Json& patch)
    {
        Json& children = object["children"];
        const std::size_t slash = path.find('/');
        if (slash != std::string_view::npos) {
            Json* next = children.Find(path.substr(0, slash));
            if (next == nullptr) {
                throw ContentError(fmt::format("there is no child \"{}\"", path.substr(0, slash)));
            }
            LayChildOver(*next, path.substr(slash + 1), patch);
        } else if (patch.IsNull()) {
            children.Erase(path);
        } else {
            LayOver(children[path], patch);
        }
    }

    /// One path, or a list of them of which the first takes the arguments and each other is laid over it.
    Json InheritAll(const Json& paths, const Json& arguments)
    {
        if (!paths.IsArray()) {
            return Inherit(paths.AsString(), arguments);
        }
        Json inherited = Inherit(paths.At(0).AsString(), arguments);
        for (std::size_t index = 1; index < paths.Size(); ++index) {
            // Later parents run on their defaults alone, and a null in one removes what an earlier
            // parent gave.
            Merge(inherited, Inherit(paths.At(index).AsString(), {}));
        }
        return inherited;
    }

    Json Inherit(const std::string& path, const Json& arguments)
    {
        // Counts nesting, not the total: forty children that extend one template each go one level
        // deeper, while a 33rd nested level throws.
        if (++m_depth > MaxInheritanceDepth) {
            throw ContentError("the document extends itself");
        }
        const Json& document = Resources::LoadRawJson(path);
        Json inherited;
        ReadAt(path, [&] { inherited = Document(document, arguments); });
        --m_depth;
        return inherited;
    }

    int m_depth = 0;
};

} // namespace

// With n = 2 and no parameter x, "door_${n}_${x}" gives "door_2_${x}". Filled-in values are not
// scanned again, and an unclosed "${" ends the search, leaving the rest as it is.
std::string SubstituteText(std::string_view text, const Json& parameters)
{
    std::string filled;
    for (std::size_t open = 0; (open = text.find("${")) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        filled += text.substr(0, open);
        if (const Json* value = parameters.Find(text.substr(open + 2, close - open - 2))) {
            filled += value->IsString() ? value->AsString() : value->Dump();
        } else {
            filled += text.substr(open, close - open + 1);
        }
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

Json Substitute(const Json& document, const Json& parameters)
{
    if (const Json* value = WholePlaceholder(document, parameters)) {
        // Returning the value itself keeps its type: "${count}" with 3 gives the number 3, not the
        // text "3".
        return *value;
    }
    if (document.IsString()) {
        return SubstituteText(document.AsString(), parameters);
    }
    if (document.IsArray()) {
        Json filled = Json::Array();
        for (const Json& item : document.Items()) {
            filled.Push(Substitute(item, parameters));
        }
        return filled;
    }
    if (document.IsObject()) {
        Json filled = Json::Object();
        for (const auto& [key, value] : document.Members()) {
            const Json* parameter = WholePlaceholder(value, parameters);
            // A member whose whole value is a null parameter is left out. Kept as null, it would
            // remove the inherited member instead of letting it stand.
            if (parameter == nullptr || !parameter->IsNull()) {
                filled[SubstituteText(key, parameters)] = Substitute(value, parameters);
            }
        }
        return filled;
    }
    return document;
}

void Merge(Json& base, const Json& patch)
{
    if (!base.IsObject() || !patch.IsObject()) {
        base = patch;
        return;
    }
    for (const auto& [key, value] : patch.Members()) {
        // A null for a member that is not here yet is kept: it removes one that is still to be inherited.
        if (!value.IsNull() || !base.Erase(key)) {
            Merge(base[key], value);
        }
    }
}

// Makes one object for each choice of a row from every table, later rows merged over earlier ones
// and the last table varying fastest. Tables of 2 and 3 rows give 6; no tables give one empty
// object, and a table without rows gives none.
std::vector<Json> Combinations(const Json& tables)
{
    std::vector<Json> combinations{Json::Object()};
    for (const Json& table : tables.Items()) {
        const Json& rows = table.IsString() ? Resources::LoadJson(table.AsString()) : table;
        std::vector<Json> longer;
        for (const Json& combination : combinations) {
            for (const Json& row : rows.Items()) {
                Merge(longer.emplace_back(combination), row);
            }
        }
        combinations = std::move(longer);
    }
    return combinations;
}

Json Expand(const Json& document)
{
    return Expander().Document(document, {});
}

} // namespace tarnwick::Documents
