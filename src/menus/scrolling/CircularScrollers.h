#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

class Button;
class RectTransform;

/// Marks a tile of a ring.
class SpaceEpisodeButton final : public Component {
public:
    int m_index = 0;
    int m_episodeId = 0;
    /// Its slot's angle, in degrees, when the ring was laid out.
    float m_angle = 0.0f;
};

/// A carousel of tiles that turns one tile at a time, by drag, key or a click on a neighbour. Nothing really rotates:
/// each tile glides to its slot, on a circle in the container's x-z plane, and the nearest is drawn last.
class CircularScroller : public Component, public IPressHandler, public IDragHandler {
public:
    /// A ring with fewer is not laid out.
    static constexpr int MinimumTiles = 5;

    /// In degrees. Slot 0 is the front, at 270; the next ones are to its right.
    static float SlotAngle(int slot, int count);
    /// For a tile's click: true, after turning the ring if it can, when the tile is on a ring and not at its front.
    static bool TurnInsteadOfOpening(Ref<Component> tile);
    /// Draws the nearest last.
    static void SortByDepth(std::vector<Ref<RectTransform>> elements);

    void Describe(Fields& fields) override;
    /// Lays the tiles out, in that order, round the episode that was selected last.
    void InitializeScroller(const std::vector<Ref<RectTransform>>& episodeButtons);
    /// Puts every tile in its slot at once.
    void SetupButtons();
    int CurrentIndex() const { return m_currentIndex; }
    /// The button of the tile at the front; empty before the ring is laid out.
    Ref<GameObject> FrontButton() const;
    /// Puts the episode's tile at the front at once. Without one, the index is -1 and the ring stays.
    virtual bool MoveToEpisode(int episodeId, int& index);

    void KeyPress(float direction);
    void ButtonClicked(int id);
    bool CanBeMovedToCenter(int buttonIndex) const;
    void InputModeChanged();

    void OnPointerDown(const PointerEventData&) override { PointerDown(); }
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { PointerUp(); }
    void OnEndDrag(const PointerEventData&) override { PointerUp(); }
    void PointerDown();
    void PointerUp();

protected:
    /// The index of the tile that the ring opens at.
    virtual int StartIndex() = 0;
    virtual void OnLaidOut() {}
    virtual void OnFrontChanged() {}
    virtual void OnNavigated(Ref<GameObject> /*from*/, Ref<GameObject> /*to*/) {}

    int Count() const { return static_cast<int>(m_data.size()); }
    std::optional<int> IndexOfEpisode(int episodeId) const;
    /// Lays the ring out round that tile at once.
    void PutInFront(int index);
    Ref<Button> ButtonAt(int index) const;
    /// The index of the tile that an object belongs to.
    std::optional<int> IndexOf(Ref<SceneObject> object) const;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    Routine WaitForPopup();

    int Wrapped(int index) const { return (index % Count() + Count()) % Count(); }
    float Step() const { return 360.0f / static_cast<float>(Count()); }
    /// The tile that belongs at the front now, which a drag may have changed.
    int ShownFront() const;
    void SnapTo(int index);
    void EndSnap();
    void FollowFocus();
    void RememberFocus();
    /// Moves every tile that part of the way to its slot.
    void ApproachSlots(float part);

    Ref<RectTransform> m_buttonContainer;
    Ref<RectTransform> m_sun;
    float m_radius = 500.0f;
    /// Degrees for a pixel and a second of dragging.
    float m_senstivity = 12.5f;
    /// Degrees a second. Keys are not heard until a snap has ended.
    float m_snapMovementDelta = 45.0f;
    float m_buttonLerpSpeed = 10.0f;

    std::vector<Ref<SpaceEpisodeButton>> m_data;
    int m_currentIndex = 0;
    bool m_initialized = false;
    bool m_tweening = false;
    bool m_isDragging = false;
    float m_angleToMove = 0.0f;
    float m_rotationAngle = 0.0f;
    /// Disabled until the snap that brings it to the front has ended.
    Ref<Button> m_selected;
    Ref<GameObject> m_lastNavigationSelected;
};

/// The space area's ring, which also holds the entry to the mirror worlds.
class SpaceAreaCircularScroller final : public CircularScroller {
public:
    /// The episode id of that entry.
    static constexpr int m_mirrorWorldsEpisodeID = 0;
    /// The tiles that the ring was drawn up for.
    static constexpr int TotalButtons = 13;

    /// The news lead to the tile before the last, and a mirror world to the entry.
    bool MoveToEpisode(int episodeId, int& index) override;

private:
    int StartIndex() override;
    void OnLaidOut() override;
    void OnNavigated(Ref<GameObject> from, Ref<GameObject> to) override;
    void LeadBackButtonTo(Ref<Button> tile);

    Ref<Button> m_backButton;
};

class MirrorWorldsCircularScroller final : public CircularScroller {
public:
    /// Raised with the button of each new front tile.
    Event<Ref<Button>> OnCenterButtonChange;

    void UpdateSmallButtons() { OnCenterButtonChange.Raise(ButtonAt(CurrentIndex())); }

private:
    int StartIndex() override;
    void OnLaidOut() override { UpdateSmallButtons(); }
    void OnFrontChanged() override { UpdateSmallButtons(); }
};

} // namespace tarnwick
