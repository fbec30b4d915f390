#pragma once

namespace tarnwick {

/// One of the golden island's two sets of pins, of which its lobby shows one at a time.
class IIslandLayer {
public:
    virtual ~IIslandLayer() = default;
    /// `firstShow` is true as the lobby opens, when the layer may take the focus.
    virtual void SetState(bool visible, bool firstShow) = 0;
    /// Builds the pins anew, for a layer whose pins change from day to day.
    virtual void RespawnButtons(bool /*firstShow*/) {}
};

} // namespace tarnwick
