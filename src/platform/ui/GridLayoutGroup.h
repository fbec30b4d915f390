#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tarnwick {

/// Puts its children into cells of one size, from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing);
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraint(Constraint constraint, int count);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    Vec2i CellCounts(int itemCount) const;
    float Extent(Axis axis, int cells) const;

    Vec2 m_cellSize{100.0f};
    Vec2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
    /// Horizontal fills row by row, vertical column by column.
    Axis m_startAxis = Axis::Horizontal;
};

} // namespace tarnwick
