#pragma once

#include "model/spawn/SeededRandom.h"
#include "platform/animation/Tween.h"
#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"
#include "ui/popups/Popup.h"

#include <optional>

namespace tarnwick {

class BirdDraftButton;
class LocalizedRichTextText;
class Sprite;
enum class JoyStickMap;
struct JoyStickMovementInput;

/// The ring of bird choices round the slingshot of a level with a bird pool: whenever the slingshot is empty the
/// player drafts the next bird from a seeded choice of the pool. At the end the unused picks are counted down.
class BirdDraftPopup final : public Popup {
public:
    struct BirdIcon {
        std::string Name;
        Asset<Sprite> Icon;
        Vec2 SizeOffset{0.0f};
        Vec2 PositionOffset{0.0f};

        void Describe(Fields& fields);
    };

    /// One round's choice: the pool's birds that are left, drawn by `rng`, the first `buttons` kept in name order.
    static std::vector<std::string> DraftOptions(
        SeededRandom& rng, const OrderedMap<std::string, int>& pool, std::size_t buttons);
    /// Degrees clockwise from straight down of each of `count` buttons at ring state `t` (-1 retracted, 0 open,
    /// 1 slid out), with `turns` extra turns while sliding.
    static std::vector<float> ButtonAngles(float t, int count, int turns);
    /// The button that a stick held at (h, v) points at, among `count` round the ring; nothing inside the dead zone.
    static std::optional<int> StickIndex(float h, float v, int count, float deadZone);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void LevelEnded();
    void NewBirdSet();
    void OnBirdDrafted(const std::string& birdName);

    bool ChoicePending() const { return m_choicePending; }
    int CurrentCounter() const { return m_currentCounter; }
    float LastState() const { return m_lastState; }
    std::optional<int> CurrentSelection() const { return m_currentSelection; }
    const std::vector<Ref<BirdDraftButton>>& Buttons() const { return m_birdButtons; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnFadeIn();
    void OnScoreAdded();
    void OnLevelEndFlow(Ref<GameObject> button);
    void SlingshotFocusChanged(JoyStickMap map);
    void StickMovement(const JoyStickMovementInput& input);
    void StickSelect();

    void SelectDraftOptions();
    void SetCounter(int value);
    void SlideIn(float delay);
    void SlideOut();
    void FadeOutButtons();
    void UpdateAppear(float t);
    void RotateButtons(float t);
    std::vector<Ref<BirdDraftButton>> ActiveButtons() const;
    void SetButtonsEnabled(bool enabled);
    void FollowSlingshot();
    void FadeWithZoom();

    void StartPulse();
    void StopPulse();
    Routine Pulse();
    void PulseButtons();
    void CancelPulseTweens();
    void Highlight(int index);
    void Unhighlight(int index);
    void ClearSelection();

    std::vector<BirdIcon> m_birdIcons;
    Asset<Sprite> m_fallbackIcon;
    Ref<RectTransform> m_container;
    std::vector<Ref<BirdDraftButton>> m_birdButtons;
    Ref<GameObject> m_birdCounter;
    Ref<LocalizedRichTextText> m_counterText;
    Ref<LocalizedRichTextText> m_floatingText;
    float m_tweenDelay = 1.0f;
    float m_tweenTime = 1.0f;
    float m_fadeTime = 0.5f;
    float m_radialSize = 148.0f;
    int m_extraTurns = 1;
    float m_pulseIdleDelay = 3.0f;
    float m_pulseInterval = 5.0f;
    float m_pulseScale = 1.1f;
    float m_pulseHalfDuration = 0.18f;
    float m_minAlpha = 0.4f;
    float m_joystickDeadZone = 0.5f;

    SeededRandom m_rng{0};
    int m_currentCounter = 0;
    std::optional<int> m_currentSelection;
    bool m_choicePending = false;
    bool m_levelEnded = false;
    float m_lastState = -1.0f;
    Tween m_slideIn;
    Tween m_slideOut;
    Tween m_floatingTween;
    std::vector<Tween> m_pulseTweens;
    RoutineHandle m_pulse;
};

} // namespace tarnwick
