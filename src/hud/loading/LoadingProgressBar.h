#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class LoadingFlowProgressBar;
class TextLabel;

/// The loading scene's bar. Its content table gives the last and the current step, and pointers to the events that
/// report a step and the progress within one.
class LoadingProgressBar final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    Ref<LoadingFlowProgressBar> m_loadingStateProgressBar;
    Ref<TextLabel> m_loadingText;
};

} // namespace tarnwick
