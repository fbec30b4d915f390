/*
 * Splits a carnival tab into a common click and small overrides. A tab must name its view; it may
 * also say that its booth is already open, which stops the move, or do some work just before the
 * move starts.
 */
#pragma once

#include "menus/transitions/CarnivalBackgroundTransition.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// A tab of the carnival's lobby: it moves the carnival to its booth.
class CarnivalViewButton : public ButtonBase {
public:
    void OnClick() override;

protected:
    virtual CarnivalTransitionView View() const = 0;
    /// Whether the booth is on show already.
    virtual bool IsOpen() const { return false; }
    // Called after the checks have passed and before TransitionTo, so a tab can ready its booth
    // here.
    virtual void BeforeTransition() {}
};

// Keeps the default IsOpen, so a click asks for the move even when this booth is already showing.
class OpenBirdTossButton final : public CarnivalViewButton {
    CarnivalTransitionView View() const override { return CarnivalTransitionView::BirdToss; }
};

class OpenCarnivalShopButton final : public CarnivalViewButton {
    CarnivalTransitionView View() const override { return CarnivalTransitionView::Shop; }
};

class OpenFortuneWheelButton final : public CarnivalViewButton {
    CarnivalTransitionView View() const override { return CarnivalTransitionView::Wheel; }
    bool IsOpen() const override;
};

class OpenVudiriRidozButton final : public CarnivalViewButton {
    CarnivalTransitionView View() const override { return CarnivalTransitionView::VudiriRidoz; }
};

class OpenSpaceHogButton final : public CarnivalViewButton {
    CarnivalTransitionView View() const override { return CarnivalTransitionView::SpaceHog; }
    bool IsOpen() const override;
    void BeforeTransition() override;
};

} // namespace tarnwick
