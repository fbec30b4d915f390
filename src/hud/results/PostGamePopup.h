#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class FullscreenInputBlockerPopup;
struct GameOptions;

/// What the screens at the end of a level share.
class PostGamePopup : public Popup {
public:
    /// The result that is shown, if any.
    static Ref<PostGamePopup> Current();

    void Describe(Fields& fields) override;
    void Close() override;
    /// Leaves the level.
    bool OnBackButtonPressed() override;

    /// The buttons are hidden, and all input blocked, until the score has been submitted.
    virtual void SetButtonsState(bool state);
    /// The button that gets the controller's focus.
    virtual Ref<GameObject> GetActiveButton() const = 0;

protected:
    /// Quietens the level, and blocks the input until the buttons are shown.
    void BeginResult();
    /// After the last level of an episode. The server gets three tries before the player is asked.
    void UnlockNextEpisode(const GameOptions& options);
    /// In seconds.
    virtual float MixerFadeTime() const { return 0.1f; }
    Ref<GameObject> ButtonGroup() const { return m_buttonGroup; }
    Ref<FullscreenInputBlockerPopup> InputBlocker() const { return m_inputBlockerPopup; }

private:
    void RequestUnlock(int episodeId);

    Ref<GameObject> m_buttonGroup;
    Ref<FullscreenInputBlockerPopup> m_inputBlockerPopup;
    int m_unlockFailure = 0;
};

} // namespace tarnwick
