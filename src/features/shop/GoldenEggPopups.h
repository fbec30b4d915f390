#pragma once

#include "hud/ITutorialPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class TextLabel;

/// Celebrates a golden egg, or a golden mooncake with the count found so far, found during play. Its appear clip ends
/// with `OnAnimationFinished`.
class GoldenEggAcquisitionPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    /// Without content it shows the egg; with `GoldenEggsController::MooncakeInfo` the mooncake and its count.
    void Init(Ref<PopupHost> host, std::any content) override;
    void OnAnimationFinished();

private:
    Ref<Image> m_eggImage;
    Ref<Image> m_mooncakeImage;
    Ref<TextLabel> m_mooncakeCountText;
    bool m_finished = false;
};

/// Tells what golden eggs are: once after the first egg, and whenever the golden eggs' screen is asked.
class GoldenEggsTutorialPopup final : public RisingPanelPopup, public ITutorialPopup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    /// The OK button, which a controller selects.
    Ref<GameObject> GetCheckButton() override;
    void ForceClose() override { Close(); }
};

/// Opens the golden eggs' tutorial, except while the screen's last page is being unlocked.
class GoldenEggsTutorialButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
