/*
 * Builds SVG path data and transforms from short lists of numbers. ParseKnots reads the points for
 * SmoothPath, which joins them by cubic curves, while StarPath computes its own corners and rounds
 * them with quadratic ones. Point lists and placements with a wrong count of numbers throw.
 */
#include "Shapes.h"

#include "Expression.h"

#include <algorithm>
#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace tarnwick::art {

namespace {

struct Knot {
    glm::dvec2 position;
    bool corner = false;
};

std::string Format(glm::dvec2 point)
{
    return fmt::format("{:.3f} {:.3f} ", point.x, point.y);
}

std::vector<Knot> ParseKnots(std::string_view points)
{
    std::vector<Knot> knots;
    std::istringstream runs{std::string(points)};
    for (std::string run; std::getline(runs, run, '!');) {
        const std::vector<double> numbers = ParseNumbers(run);
        if (numbers.size() % 2 != 0)
            throw std::runtime_error(fmt::format("a point lacks its y in '{}'", points));
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            knots.push_back({{numbers[i], numbers[i + 1]}});
        // A run that ended at a `!` marks its last point: in "0 0 9 0! 9 9" that is 9 0, while the
        // final 9 9 stays smooth.
        if (!runs.eof() && !knots.empty())
            knots.back().corner = true;
    }
    if (knots.size() < 2)
        throw std::runtime_error("a blob or curve needs at least two points");
    return knots;
}

glm::dvec2 Direction(glm::dvec2 from, glm::dvec2 to)
{
    // Normalising a zero vector would give NaN. A closed path of two points gets here, as both
    // neighbours of a knot are the same one; its lines become straight.
    return from == to ? glm::dvec2(0) : glm::normalize(to - from);
}

} // namespace

std::string SmoothPath(std::string_view points, bool closed)
{
    const std::vector<Knot> knots = ParseKnots(points);
    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // A corner has no heading, so its handles collapse onto it and the curve may turn sharply
    // there. At the ends of an open path knot repeats the end point, so the heading follows the
    // one segment.
    const auto heading
        = [&](int i) { return knot(i).corner ? glm::dvec2(0) : Direction(knot(i - 1).position, knot(i + 1).position); };

    // Handles in proportion to their own segment keep unevenly spaced points from overshooting.
    constexpr double HandleShare = 0.36;
    std::string path = "M" + Format(knots[0].position);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const glm::dvec2 from = knot(i).position;
        const glm::dvec2 to = knot(i + 1).position;
        const double handle = glm::distance(from, to) * HandleShare;
        path += "C" + Format(from + heading(i) * handle) + Format(to - heading(i + 1) * handle) + Format(to);
    }
    return closed ? path + "Z" : path;
}

std::string StarPath(int tips, double outerRadius, double innerRadius, double rounding)
{
    const auto corner = [&](int i) {
        const double angle = std::numbers::pi * i / tips;
        return glm::dvec2(std::sin(angle), -std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius);
    };
    std::string path;
    for (int i = 0; i < tips * 2; ++i) {
        const glm::dvec2 at = corner(i);
        // Half the edge is the limit, so the curves of neighbouring corners cannot overlap. All
        // edges are equally long, so the next one stands for both.
        const double reach = std::min(rounding, glm::distance(at, corner(i + 1)) / 2);
        path += (i == 0 ? "M" : "L") + Format(at + Direction(at, corner(i - 1)) * reach);
        path += "Q" + Format(at) + Format(at + Direction(at, corner(i + 1)) * reach);
    }
    return path + "Z";
}

std::string PlacementTransform(std::string_view placement)
{
    const std::vector<double> numbers = ParseNumbers(placement);
    if (numbers.size() < 2 || numbers.size() > 5)
        throw std::runtime_error(fmt::format("at=\"{}\" needs two to five numbers", placement));
    // "10 20 45 2" scales both axes by 2; "10 20 0 -1 1" mirrors left to right.
    const auto number = [&](std::size_t i, double fallback) { return i < numbers.size() ? numbers[i] : fallback; };
    const double scale = number(3, 1);
    return fmt::format(
        "translate({} {}) rotate({}) scale({} {})", numbers[0], numbers[1], number(2, 0), scale, number(4, scale));
}

} // namespace tarnwick::art
