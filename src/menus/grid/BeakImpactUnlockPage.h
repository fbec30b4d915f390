#pragma once

#include "platform/core/Event.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class LocalizedRichTextText;

/// Stands in the level grid for Vozi Dereve's locked second page: the first page's stars out of 60 and the time
/// left until the page opens anyway.
class BeakImpactUnlockPage final : public ButtonBase {
public:
    /// Real seconds between two updates of the countdown.
    static constexpr float TickSeconds = 0.25f;

    int PageNumber = 0;
    /// Raised with the page's index when it gets the focus.
    Event<int> LevelFocused;

    void Describe(Fields& fields) override;
    void OnSelect() override;

    void SetStars();

private:
    void Awake() override;
    Routine CountDown();

    Ref<LocalizedRichTextText> m_starsText;
    Ref<LocalizedRichTextText> m_timerText;
};

} // namespace tarnwick
