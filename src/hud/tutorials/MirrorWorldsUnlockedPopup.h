#pragma once

#include "cloud/profiles/SeenRecord.h"
#include "menus/common/IntroductionPopups.h"

namespace tarnwick {

class Image;

/// Announces the mirror worlds, once: their villain looks out of a wormhole, and then the buttons appear.
class MirrorWorldsUnlockedPopup final : public RisingPanelPopup {
public:
    static constexpr int UnlockStarsRequired = 200;
    /// In degrees a second.
    static constexpr float WormholeSpinningSpeed = 60.0f;

    static bool CanShow();
    static bool MirrorWorldsUnlockedShown();
    static void SetMirrorWorldsUnlockedShown(bool shown);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    /// Leaves for the lobby of the space area.
    void Go();
    void Later();

private:
    void OnStart() override;
    Routine SpawnAndRotateWormHole();
    Routine SpawnBrumwaldSnouven();
    Routine FadeVillain(float presence, float seconds);

    Ref<CanvasGroup> m_buttonsAndText;
    Ref<Image> m_wormhole;
    Ref<Image> m_brumwaldSnouven;
    RoutineHandle m_wormholeRoutine;
    RoutineHandle m_villainRoutine;
};

} // namespace tarnwick
