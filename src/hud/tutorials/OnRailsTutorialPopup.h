#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class Sprite;

/// Darkens all but a circle round the bird, and shows what to press. It runs on real time.
class OnRailsTutorialPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void SetTrackedTransform(Ref<Transform> bird);

private:
    void LateUpdate() override;
    void CancelTweens();
    void AnimateHint();
    Routine CycleHand(Ref<Image> hand);
    Routine PulseCircle(Ref<Image> circle);

    Ref<CanvasGroup> m_background;
    Ref<RectTransform> m_circleMask;
    Ref<RectTransform> m_tapIndicator;
    Ref<GameObject> m_tapIndicatorSiri;
    Ref<GameObject> m_tapIndicatorController;
    Ref<GameObject> m_tapIndicatorTouch;
    std::vector<Asset<Sprite>> m_tapIndicatorSprites;

    Ref<CanvasGroup> m_tapIndicatorGroup;
    Ref<Transform> m_trackedTransform;
    RoutineHandle m_spriteAnimRoutine;
    RoutineHandle m_circleAnimRoutine;
};

} // namespace tarnwick
