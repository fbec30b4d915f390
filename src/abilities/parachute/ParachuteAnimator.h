#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class SpriteRenderer;

/// Sways a parachute's canopy, and fades it out and destroys it once its load is gone or has let go.
class ParachuteAnimator final : public Component {
public:
    Ref<GameObject> AttachedObject() const { return m_attachedObject; }
    void SetAttachedObject(Ref<GameObject> load) { m_attachedObject = load; }
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool active) { m_isActive = active; }
    Ref<SpriteRenderer> GetSpriteRenderer() const;

    void StartFadeOut();

private:
    void Start() override;
    void Update() override;

    Ref<GameObject> m_attachedObject;
    bool m_isActive = true;
    bool m_isFading = false;
    bool m_space = false;
    float m_swingTimer = 0.0f;
};

} // namespace tarnwick
