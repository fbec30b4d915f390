#pragma once

#include "platform/time/DateTime.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class ButtonBase;
class LocalizedRichTextText;

/// Holds the HUD's eagle button.
class ZephrokButtonPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void LevelEnded();

private:
    Ref<ButtonBase> m_eagleButton;
};

/// Counts down until the level's eagle can be called again, and closes then.
class ZephrokCooldownPopup final : public Popup {
public:
    /// In UTC.
    DateTime CooldownEnd;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<GameObject> GetCloseButton() const { return closeBtn; }

private:
    void OnStart() override;
    void Update() override { UpdateCountdown(); }
    void UpdateCountdown();

    Ref<GameObject> closeBtn;
    Ref<LocalizedRichTextText> cooldownText;
    Ref<LocalizedRichTextText> textContent;
    Ref<GameObject> sardineSprite;
    Ref<GameObject> spaceSardineSprite;
    Ref<GameObject> bigGoldPaintBucketSprite;
    bool m_hasFocus = false;
};

} // namespace tarnwick
