/*
 * Gathers definitions from art documents and turns `each` and `if` into scopes, one for every copy
 * of an element. Later calls of Add win and put their defs in front, so general documents must be
 * added before specific ones. ForEachCopy splits `each` into sources, RowsOf makes rows of a
 * source, and Combine nests the sources like loops and calls the visitor in the innermost one.
 */
#include "Library.h"

#include <fmt/core.h>
#include <sstream>
#include <stdexcept>

namespace tarnwick::art {

void Library::Add(pugi::xml_node root)
{
    for (const pugi::xml_node part : root.children("part"))
        m_parts[part.attribute("id").value()] = part;
    for (const pugi::xml_node preset : root.children("class"))
        m_classes[preset.attribute("id").value()] = preset;
    for (const pugi::xml_node table : root.children("table"))
        AddTable(table);
    for (const pugi::xml_node defs : root.children("defs"))
        m_defs.insert(m_defs.begin(), defs.begin(), defs.end());
}

void Library::ForEachCopy(
    pugi::xml_node element, const Scope& scope, const std::function<void(const Scope&)>& visit) const
{
    const pugi::xml_attribute each = element.attribute("each");
    const pugi::xml_attribute condition = element.attribute("if");
    const auto sources = each ? SplitWords(scope.Substitute(each.value())) : std::vector<std::string>();
    Combine(sources, 0, scope, [&](const Scope& copy) {
        // The condition is tested in the copy's scope, so it can use the variables that `each` has
        // just set.
        if (!condition || copy.IsTrue(condition.value()))
            visit(copy);
    });
}

bool Library::IsDefinition(pugi::xml_node element)
{
    const std::string_view name = element.name();
    return name == "part" || name == "class" || name == "table";
}

void Library::ApplyLet(pugi::xml_node let, Scope& scope)
{
    if (let.attribute("if") && !scope.IsTrue(let.attribute("if").value()))
        return;
    for (const pugi::xml_attribute variable : let.attributes()) {
        const std::string name = variable.name();
        // Set takes effect at once, so in `a="2" b="{a}"` b can read a. A `seed` likewise restarts
        // the dice for the attributes after it.
        scope.Set(name, scope.Substitute(variable.value()));
        if (name == "seed")
            scope.Random().Seed(scope.Get(name));
    }
}

pugi::xml_node Library::Find(const NodesById& nodes, std::string_view id)
{
    const auto found = nodes.find(id);
    return found == nodes.end() ? pugi::xml_node() : found->second;
}

void Library::AddTable(pugi::xml_node table)
{
    const std::string id = table.attribute("id").value();
    std::vector<std::string> columns;
    Rows rows;
    std::istringstream lines(table.child_value());
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> cells = SplitWords(line);
        if (cells.empty())
            continue;
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            throw std::runtime_error(fmt::format("table '{}': row '{}' needs {} cells", id, cells[0], columns.size()));
        Attributes& row = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i)
            row[columns[i]] = cells[i];
    }
    // Stored last and whole: a row of the wrong length leaves an earlier table of this id in
    // place, and a good table replaces it without merging.
    m_tables[id] = std::move(rows);
}

Library::Rows Library::RowsOf(const std::string& source) const
{
    const std::size_t equals = source.find('=');
    if (equals == source.npos) {
        if (!m_tables.contains(source))
            throw std::runtime_error(fmt::format("there is no table '{}'", source));
        return m_tables.at(source);
    }

    const std::string name = source.substr(0, equals);
    const std::string values = source.substr(equals + 1);
    Rows rows;
    if (const std::size_t dots = values.find(".."); dots != values.npos) {
        // Both ends count: `n=1..3` gives 1, 2 and 3, while `n=3..1` gives no rows and so no
        // copies.
        const double last = ParseNumber(values.substr(dots + 2));
        for (int value = static_cast<int>(ParseNumber(values.substr(0, dots))); value <= last; ++value)
            rows.push_back({{name, std::to_string(value)}});
        return rows;
    }
    std::istringstream list(values);
    for (std::string value; std::getline(list, value, ',');)
        rows.push_back({{name, value}});
    return rows;
}

void Library::Combine(const std::vector<std::string>& sources, std::size_t next, const Scope& scope,
    const std::function<void(const Scope&)>& visit) const
{
    if (next == sources.size()) {
        visit(scope);
        return;
    }
    for (const Attributes& row : RowsOf(sources[next])) {
        Scope copy = scope.Child();
        // Values are resolved in the outer scope, so a cell can use variables of earlier sources
        // but not of its own row. With `a=1,2 b=x,y` the visits are 1x, 1y, 2x, 2y.
        for (const auto& [name, value] : row)
            copy.Set(name, scope.Substitute(value));
        Combine(sources, next + 1, copy, visit);
    }
}

} // namespace tarnwick::art
