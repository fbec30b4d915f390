/*
 * Fills in the locked page's star count once and keeps its timer running until the time is up,
 * then hides the timer and calls the unlock controller. When it gets the focus it reports a page
 * index, which the level grid uses to scroll there.
 */
#include "menus/grid/BeakImpactUnlockPage.h"

#include "features/carnival/BeakImpactPageUnlockController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "platform/Engine.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

REGISTER_COMPONENT(BeakImpactUnlockPage);

namespace {

// Counted from zero, so 1 is the second page. OnSelect raises this and not the PageNumber field.
constexpr int UnlockPageIndex = 1;

} // namespace

void BeakImpactUnlockPage::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("PageNumber", PageNumber);
    fields.Add("m_starsText", m_starsText);
    fields.Add("m_timerText", m_timerText);
}

void BeakImpactUnlockPage::Awake()
{
    ButtonBase::Awake();
    SetStars();
    StartRoutine(CountDown());
}

void BeakImpactUnlockPage::SetStars()
{
    if (m_starsText) {
        m_starsText->SetTextWithoutLocalizing(fmt::format("{}/{}", BeakImpactPageUnlockController::Page1CurrentStars(),
            BeakImpactPageUnlockController::Page1TotalStars));
    }
}

void BeakImpactUnlockPage::OnSelect()
{
    LevelFocused.Raise(UnlockPageIndex);
    ButtonBase::OnSelect();
}

Routine BeakImpactUnlockPage::CountDown()
{
    while (true) {
        // Read before the wait, so the last value stays on show for one tick before the loop ends,
        // and a timer that starts at zero is still shown once.
        const TimeSpan left = BeakImpactPageUnlockController::RemainingTime();
        if (m_timerText) {
            m_timerText->SetTextWithoutLocalizing(
                TimeUtil::FormatTimeLeftVerbose(left, TimeUtil::TimeFormatType::Generic));
        }
        co_await RealSecondsOrNewLanguage(TickSeconds);
        if (left <= TimeSpan()) {
            break;
        }
    }
    Log::Info("Challenge time is over.. refresh the popup");
    if (m_timerText) {
        m_timerText->SetEnabled(false);
    }
    BeakImpactPageUnlockController::CanShowUnlockPopup();
}

} // namespace tarnwick
