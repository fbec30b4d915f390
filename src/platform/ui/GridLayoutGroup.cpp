/*
 * Lays items out in a grid of equal cells. CellCounts decides the columns and rows, Extent turns a
 * count into a length, and both Measure and Arrange build on these two so that the requested size
 * matches the placement. A flexible grid takes its columns from the current inner width, so its
 * height depends on the width being settled first.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", m_cellSize);
    fields.Add("spacing", m_spacing);
    fields.Add("constraint", m_constraint);
    fields.Add("constraintCount", m_constraintCount);
    fields.Add("startAxis", m_startAxis);
}

void GridLayoutGroup::SetCellSize(Vec2 size)
{
    m_cellSize = size;
    SetLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing)
{
    m_spacing = spacing;
    SetLayoutDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count)
{
    m_constraint = constraint;
    m_constraintCount = count;
    SetLayoutDirty();
}

LayoutSize GridLayoutGroup::Measure(Axis axis)
{
    const int i = Index(axis);
    const float padding = Padding().Total()[i];
    const float size = Extent(axis, CellCounts(static_cast<int>(Items().size()))[i]) + padding;
    // A flexible grid can shrink to a single column, so only one cell is its least width;
    // otherwise the least and preferred sizes are equal.
    const bool canReflow = m_constraint == Constraint::Flexible && axis == Axis::Horizontal;
    return {canReflow ? m_cellSize.x + padding : size, size};
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const std::vector<RectTransform*> items = Items();
    const int i = Index(axis);
    const Vec2i counts = CellCounts(static_cast<int>(items.size()));
    const int lineLength = counts[Index(m_startAxis)];
    const float start = StartOffset(axis, Extent(axis, counts[i]));
    int number = 0;
    for (RectTransform* item : items) {
        // With three columns and seven items, item number 5 lands in column 2 of row 1 when
        // filling by rows, and in row 2 of column 1 when filling by columns. Without items the
        // loop does not run, so a line length of zero never divides.
        const int cell = axis == m_startAxis ? number % lineLength : number / lineLength;
        item->SetInsetAndSize(axis, start + static_cast<float>(cell) * (m_cellSize[i] + m_spacing[i]), m_cellSize[i]);
        ++number;
    }
}

Vec2i GridLayoutGroup::CellCounts(int itemCount) const
{
    int fixed = m_constraintCount;
    if (m_constraint == Constraint::Flexible) {
        constexpr float RoundingSlack = 0.01f;
        // The last cell has no spacing after it, hence the extra spacing: a width of 320 with
        // cells of 100 and spacing of 10 gives 330 / 110, three columns. The slack keeps such an
        // exact fit from rounding down to two.
        fixed = FloorToInt((InnerSize(Axis::Horizontal) + m_spacing.x + RoundingSlack) / (m_cellSize.x + m_spacing.x));
    }
    // No more lines than items, but at least one, since the next step divides by it.
    fixed = Clamp(std::min(fixed, itemCount), 1, std::numeric_limits<int>::max());
    // Rounds up: seven items in three columns need three rows.
    const int other = (itemCount + fixed - 1) / fixed;
    return m_constraint == Constraint::FixedRowCount ? Vec2i(other, fixed) : Vec2i(fixed, other);
}

float GridLayoutGroup::Extent(Axis axis, int cells) const
{
    const int i = Index(axis);
    // Zero cells would give minus one spacing, so the length stops at zero.
    return std::max(static_cast<float>(cells) * (m_cellSize[i] + m_spacing[i]) - m_spacing[i], 0.0f);
}

} // namespace tarnwick
