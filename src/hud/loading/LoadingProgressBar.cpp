/*
 * Connects the loading bar to the progress events that its content passes in, and adapts the text
 * style for Arabic.
 */
#include "hud/loading/LoadingProgressBar.h"

#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/localization/Localizer.h"
#include "ui/widgets/ProgressBar.h"

namespace tarnwick {

REGISTER_COMPONENT(LoadingProgressBar);

void LoadingProgressBar::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_loadingStateProgressBar", m_loadingStateProgressBar);
    fields.Add("m_loadingText", m_loadingText);
}

void LoadingProgressBar::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // The step event decides: when it is null, the bar is not initialized and the other three
    // values are not read.
    if (Event<int>* progress = GetContentValue<Event<int>*>("LoadingStateProgress")) {
        m_loadingStateProgressBar->Initialize(GetContentValue<int>("LoadingStateMax"),
            GetContentValue<int>("LoadingStateCurrent"), *progress,
            GetContentValue<Event<float>*>("LoadingSubStateProgress"));
    }

    if (Localizer::IsArabic()) {
        TextStyle style = m_loadingText->Style();
        // Thickened strokes would close the small loops of this script.
        style.weight = 0.0f;
        // `style` is a local copy, so the label changes only once it is set back.
        m_loadingText->SetStyle(style);
    }
}

} // namespace tarnwick
