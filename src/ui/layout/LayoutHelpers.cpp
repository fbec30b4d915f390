/*
 * Refits grids and rows when the screen's aspect ratio changes. The base class listens for the
 * event while enabled and defers the work to the end of the frame, where each helper's Readjust
 * repeats its own sizing: the grid from the stored amount, the row from its tiles' current sizes.
 */
#include "ui/layout/LayoutHelpers.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"

namespace tarnwick {

REGISTER_COMPONENT(GridLayoutGroupHelper);
REGISTER_COMPONENT(HorizontalLayoutGroupHelper);

void LayoutReadjuster::OnAspectRatioChanged()
{
    // A second change before the frame ends replaces the waiting routine, so Readjust still runs
    // only once.
    m_lateUpdate.Stop();
    m_lateUpdate = StartRoutine(ReadjustLate());
}

void LayoutReadjuster::OnEnable()
{
    GameEvents::CameraEvents::AspectRatioChanged.Add(this, &LayoutReadjuster::OnAspectRatioChanged);
}

void LayoutReadjuster::OnDisable()
{
    GameEvents::CameraEvents::AspectRatioChanged.RemoveAll(this);
}

Routine LayoutReadjuster::ReadjustLate()
{
    co_await EndOfFrame();
    Readjust();
}

void GridLayoutGroupHelper::Describe(Fields& fields)
{
    fields.Add("m_amount", m_amount);
}

void GridLayoutGroupHelper::SetAmount(int amount)
{
    if (GetGridLayoutGroup()) {
        // Kept for Readjust, which passes it in again after the screen changes. Without a grid the
        // amount is not stored.
        m_amount = amount;
        SetCellSize(amount + amount % GetConstraintCount());
    }
}

void GridLayoutGroupHelper::SetCellSize(int cellCount)
{
    // The count is a divisor below, so zero must not pass. A helper whose amount was never set
    // ends here on a readjust.
    if (!GetRectTransform() || cellCount <= 0) {
        return;
    }
    const Ref<GridLayoutGroup> grid = GetGridLayoutGroup();
    const float share = static_cast<float>(GetConstraintCount()) / static_cast<float>(cellCount);
    // With a constraint count of 2, 6 cells, a width of 600 and a total horizontal padding of 20,
    // a cell becomes 600 * 2 / 6 - 20 = 180 wide. Its height is kept.
    grid->SetCellSize({GetRectTransform()->Size().x * share - grid->Padding().Total().x, grid->CellSize().y});
}

int GridLayoutGroupHelper::GetConstraintCount() const
{
    return GetGridLayoutGroup()->ConstraintCount();
}

Ref<GridLayoutGroup> GridLayoutGroupHelper::GetGridLayoutGroup() const
{
    return GetComponent<GridLayoutGroup>();
}

Ref<RectTransform> GridLayoutGroupHelper::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

void HorizontalLayoutGroupHelper::Describe(Fields& fields)
{
    fields.Add("m_Viewport", m_viewport);
}

void HorizontalLayoutGroupHelper::SetPreferedSize()
{
    std::vector<Ref<LayoutElement>> tiles;
    for (const Transform* child : GetTransform()->ChildSpan()) {
        tiles.push_back(child->GetComponent<LayoutElement>());
    }
    // Children without a LayoutElement gave null entries; they must go before the first tile is
    // read.
    std::erase(tiles, nullptr);
    if (!m_viewport || tiles.empty() || tiles.front()->PreferredSize().y <= 0.0f) {
        return;
    }
    const float height = m_viewport->Size().y;
    // The first tile sets the factor for the whole row. With a viewport 200 high and a first tile
    // of 100 x 50 the factor is 4, so that tile becomes 400 x 200 and one of 80 x 50 becomes 320 x
    // 200. Running it again gives a factor of 1 and changes nothing.
    const float scale = height / tiles.front()->PreferredSize().y;
    for (const Ref<LayoutElement>& tile : tiles) {
        tile->SetPreferredSize({tile->PreferredSize().x * scale, height});
    }
}

Ref<HorizontalLayoutGroup> HorizontalLayoutGroupHelper::GetHorizontalLayoutGroup() const
{
    return GetComponent<HorizontalLayoutGroup>();
}

} // namespace tarnwick
