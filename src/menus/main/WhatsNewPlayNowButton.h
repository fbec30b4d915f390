#pragma once

#include "menus/lobbies/AreaUnlockTutorialPopup.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

enum class SceneTag;

/// Leads from the news to the featured area or, while that is locked, says what opens it.
class WhatsNewPlayNowButton final : public ButtonBase {
public:
    using DialogContent = AreaUnlockTutorialPopup::DialogContent;

    /// Tells an area's screen that it was opened from here.
    static bool& PlayNowRedirect();
    static void TryGoToArea(SceneTag scene, const std::optional<DialogContent>& dialog);

    // The first two also mark their area's animation on the map as played.
    static DialogContent DadaruRavudeDialogContent();
    static DialogContent SpaceAreaDialogContent();
    static DialogContent SecretAreaDialogContent();

    void OnClick() override;
};

} // namespace tarnwick
