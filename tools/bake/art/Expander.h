#pragma once

#include "Library.h"

#include <set>

namespace tarnwick::art {

/// Writes one sprite's drawing as plain SVG: repeats, parts, classes and shorthand are spelled out, and only the
/// definitions that it uses are copied, so that its text changes only when its picture does.
class Expander {
public:
    Expander(const Library& library, pugi::xml_node svg);

    /// Returns the group that holds the drawing.
    pugi::xml_node Expand(pugi::xml_node sprite, const Scope& scope);

private:
    void ExpandChildren(pugi::xml_node source, const Scope& scope, pugi::xml_node target);
    void ExpandElement(pugi::xml_node source, const Scope& scope, pugi::xml_node target);
    void ExpandPart(pugi::xml_node part, pugi::xml_node call, const Scope& scope, pugi::xml_node target);
    void ClipToFirstChild(pugi::xml_node group);
    Attributes Resolve(pugi::xml_node source, const Scope& scope) const;
    pugi::xml_node Append(pugi::xml_node target, const std::string& name, Attributes attributes);
    std::string ResolvePaint(const std::string& paint);
    void NoteReference(std::string_view attribute, std::string_view value);
    void CopyUsedDefs(const Scope& scope);
    std::string NewId();

    const Library& m_library;
    pugi::xml_node m_svg;
    pugi::xml_node m_defs;
    std::set<std::string> m_referencedIds;
    std::set<std::string> m_definedIds;
    int m_idCount = 0;
    int m_partDepth = 0;
};

} // namespace tarnwick::art
