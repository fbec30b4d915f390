#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// The base of an animator that runs several tweens at once and stops them together.
class MultipleTweenHandler : public Component {
public:
    /// The callback replaces the tween's completion, and runs also when the tween is stopped.
    virtual void AddActiveTween(Tween tween, std::function<void()> callback = {});
    virtual void RemoveFromActiveTweens(Tween tween);
    virtual void StopAllActiveTweens();
    virtual void Reset() { StopAllActiveTweens(); }
    bool HasActiveTweens() const;

private:
    std::vector<Tween> m_activeTweens;
};

/// A running tween and the object that it changes.
struct TweenInstance {
    Ref<GameObject> sceneObject;
    int uniqueId = 0;
};

} // namespace tarnwick
