#pragma once

#include "features/carnival/SpaceHogController.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class LocalizedRichTextText;
class SpaceHogSpeechBubble;

/// The zap button in the birdie's hand: the birdie leans in while it is pressed or has the focus.
class SpaceHogZapButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Start() override;
    void Highlight(bool highlighted);

    Ref<GameObject> m_birdie;
    float m_highlightScale = 1.05f;
    Vec3 m_restScale{1.0f};
};

/// The space hogs' booth: the week's map, its countdown, and the birdie whose zap doubles one level's score.
class SpaceHogPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void OnZapButtonClicked();
    void RefreshPopup();

private:
    void OnZapModeStateChanged(SpaceHogController::ZapModeState state);
    void StartCooldownTimer();
    Ref<GameObject> CooldownPanel() const;
    Routine ShowCooldownTimerRoutine();
    Routine ShowTimeRoutine();

    Ref<LocalizedRichTextText> _cycleTimeText;
    Ref<LocalizedRichTextText> _zapCooldownText;
    Ref<GameObject> _zapModeButton;
    Ref<SpaceHogSpeechBubble> m_bubble;

    RoutineHandle m_cooldownTimer;
    RoutineHandle m_weekTimer;
};

} // namespace tarnwick
