#pragma once

#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"

#include <span>

namespace tarnwick {

class Camera;
class Painter;
class SortingGroup;

/// Something with a place in the drawing order: by sorting layer, then order, then from far to near. Among equals,
/// sprites of one folder keep the order in which they were made. A class that overrides `OnEnable`, `OnDisable` or
/// `OnTransformParentChanged` calls this one's too.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// "sortingLayer" and "sortingOrder".
    void Describe(Fields& fields) override;

    SortingLayer GetSortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_sortingLayer = layer; }
    const std::string& SortingLayerName() const { return m_sortingLayer.Name(); }
    void SetSortingLayerName(std::string_view name) { m_sortingLayer = name; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Called only when a picture is wanted, so it must not change the state of the game.
    virtual void Draw(Painter& painter) = 0;
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsDrawnBy(const Camera& camera) const;
    /// An overlay is drawn after all cameras and by none, with the world's units being the screen's pixels.
    virtual bool IsOverlay() const { return false; }
    /// The world area outside which it draws nothing, if that is cheap to know.
    virtual std::optional<Rect> DrawnArea() const { return std::nullopt; }
    /// Equals are grouped by this number, so that they can share a draw call.
    virtual int BatchingKey() const { return std::numeric_limits<int>::max(); }

    /// The nearest enabled group on this object or above it (for a group: above it).
    SortingGroup* EnclosingGroup() const;
    /// Counts up as drawables are made.
    std::uint64_t CreationNumber() const { return m_creationNumber; }
    /// All that are enabled, in no particular order.
    static std::span<Drawable* const> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    /// Makes every drawable look for its group again.
    static void ForgetGroups();

private:
    void Unregister();

    SortingLayer m_sortingLayer;
    int m_sortingOrder = 0;
    std::uint64_t m_creationNumber;
    int m_activeIndex = -1;
    mutable SortingGroup* m_group = nullptr;
    mutable std::uint64_t m_groupEpoch = 0;
};

} // namespace tarnwick
