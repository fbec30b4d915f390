#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Keeps the game service's access point on the screen, and the game's input off while the service's own screen is up.
class GCAccessPointButton final : public ButtonBase {
public:
    /// While false, such a button removes itself.
    static bool& ShouldBeActive();
    static void SetAccessPointActivation(bool isActive, bool onDestroy);

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void WatchServiceScreen();

    Ref<Image> m_highlightImage;
    bool m_CheckWhenOpen = false;
    bool m_lastIsPresenting = false;
};

} // namespace tarnwick
