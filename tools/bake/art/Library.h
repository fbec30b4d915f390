#pragma once

#include "Expression.h"

#include <functional>
#include <pugixml.hpp>

namespace tarnwick::art {

using Attributes = std::map<std::string, std::string>;

/// What a sprite can refer to: the definitions of its own file and of the shared files above it.
/// It points into those documents, which must outlive it.
class Library {
public:
    /// Later definitions replace earlier ones of the same id.
    void Add(pugi::xml_node root);

    /// These give an empty node for an unknown id.
    pugi::xml_node Part(std::string_view id) const { return Find(m_parts, id); }
    pugi::xml_node Class(std::string_view id) const { return Find(m_classes, id); }

    /// The children of all `<defs>`, the most specific first.
    const std::vector<pugi::xml_node>& Defs() const { return m_defs; }

    /// Visits the scope of every copy that the element's `each` and `if` ask for.
    void ForEachCopy(pugi::xml_node element, const Scope& scope, const std::function<void(const Scope&)>& visit) const;

    /// Whether the element defines something instead of drawing.
    static bool IsDefinition(pugi::xml_node element);
    /// Sets the variables of a `<let>`.
    static void ApplyLet(pugi::xml_node let, Scope& scope);

private:
    using NodesById = std::map<std::string, pugi::xml_node, std::less<>>;
    using Rows = std::vector<Attributes>;

    static pugi::xml_node Find(const NodesById& nodes, std::string_view id);
    void AddTable(pugi::xml_node table);
    Rows RowsOf(const std::string& source) const;
    void Combine(const std::vector<std::string>& sources, std::size_t next, const Scope& scope,
        const std::function<void(const Scope&)>& visit) const;

    NodesById m_parts;
    NodesById m_classes;
    std::vector<pugi::xml_node> m_defs;
    std::map<std::string, Rows> m_tables;
};

} // namespace tarnwick::art
