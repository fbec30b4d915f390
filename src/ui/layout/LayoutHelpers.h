#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;

/// Adjusts a layout once, at the end of a frame in which the screen changed its shape.
class LayoutReadjuster : public Component {
public:
    void OnAspectRatioChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Readjust() = 0;

private:
    Routine ReadjustLate();

    RoutineHandle m_lateUpdate;
};

/// Shares a grid's width out among its items.
class GridLayoutGroupHelper final : public LayoutReadjuster {
public:
    void Describe(Fields& fields) override;
    void SetAmount(int amount);
    void SetCellSize(int cellCount);
    int GetConstraintCount() const;
    Ref<GridLayoutGroup> GetGridLayoutGroup() const;
    Ref<RectTransform> GetRectTransform() const;

private:
    void Readjust() override { SetAmount(m_amount); }

    int m_amount = 0;
};

/// Scales the tiles of a row to the height of its viewport.
class HorizontalLayoutGroupHelper final : public LayoutReadjuster {
public:
    void Describe(Fields& fields) override;
    void SetPreferedSize();
    Ref<HorizontalLayoutGroup> GetHorizontalLayoutGroup() const;

private:
    void Start() override { SetPreferedSize(); }
    void Readjust() override { SetPreferedSize(); }

    Ref<RectTransform> m_viewport;
};

} // namespace tarnwick
