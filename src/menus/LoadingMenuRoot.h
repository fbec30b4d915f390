#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/time/Task.h"

namespace tarnwick {

/// The root of the loading scene: it puts up the login's progress bar.
class LoadingMenuRoot final : public Behaviour {
public:
    /// Completes once the bar is there to hear of the login's steps.
    Task<> ProgressShowTask() const { return m_progressShown.GetTask(); }

private:
    void OnStart() override;

    TaskCompletionSource<> m_progressShown;
};

} // namespace tarnwick
