#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;
class LocalizedRichTextText;

/// The bird toss's booth: what today asks, how long today lasts, and the button that plays the day's first level.
class BirdTossLevelsPopup final : public Popup {
public:
    /// The day of the challenge is over.
    static bool StreakEnded();
    static bool OfflineButStreakEnded();
    /// Offers to fetch the next day's challenge.
    static void OfflineFlow();
    static void FetchNewConfig();
    static void SetLoadingState(bool state);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    Ref<GameObject> PlayButton() const { return m_playStreakButton; }

private:
    void InputModeChanged();
    Routine CountDown();

    Ref<LocalizedRichTextText> m_descText;
    Ref<LocalizedRichTextText> m_streakTimeText;
    Ref<GameObject> m_playStreakButton;
    Ref<GameObject> m_line;
    Ref<GameObject> m_errorMessage;
    Ref<CanvasGroup> m_playButtonCg;
};

/// Plays the day's first level, or, once the day is over, offers the next day's.
class PlayStreakButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
