#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

namespace tarnwick {

/// The root of the loading scene: it puts up the login's progress bar.
class LoadingMenuRoot final : public Behaviour {
public:
    /// Completes once the bar is there to hear of the login's steps.
    Task<> ProgressShowTask() const { return m_progressShown.GetTask(); }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    /// The login ends by closing the cover over this screen, whose art is put together on other threads once this
    /// screen's first frame is drawn, so that it does not hold up the pages that frame waits for.
    Routine PrepareCoverArt();

    /// The picture of the loading screen, which would hide a story that is played over it.
    Ref<GameObject> m_screen;

    TaskCompletionSource<> m_progressShown;
};

} // namespace tarnwick
