#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class MirrorWorldEffectUI;

/// Switches the look of the mirror worlds. Its picture shows what a click will do.
class MirrorWorldsVisualEffectButton final : public ButtonBase {
public:
    /// Gives the UI camera's backdrops that look when the player wants it, unless `disable`.
    static void SetMirrorWorldBackgroundStatus(bool disable);

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    void ShowChoice();

    Ref<MirrorWorldEffectUI> m_backdropEffect;
    Ref<GameObject> onImage;
    Ref<GameObject> offImage;
};

} // namespace tarnwick
