#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

enum class EffectTag { Undefined, ShowPointsEffect };

/// Instances of one effect. An instance is idle while it is inactive and hangs below the pool's root.
class EffectPool {
public:
    /// Where idle instances are parked.
    static constexpr Vec2 IdlePosition{-1000.0f, -1000.0f};

    EffectPool() = default;
    EffectPool(Ref<GameObject> effectTemplate, Ref<GameObject> root);

    void Describe(Fields& fields);

    Ref<GameObject> Template() const { return m_template; }
    EffectTag Tag() const { return m_tag; }
    void SetRootObject(Ref<GameObject> root) { m_rootObject = root; }

    /// Makes a root that survives scene changes, and the pool's first instances.
    void Generate();
    Ref<GameObject> Spawn();
    /// The first idle instance, or a new one.
    Ref<GameObject> GetAvailableEffect();
    /// Always the same instance, idle or not.
    Ref<GameObject> GetEffectSingleton();
    /// Instances that were given another parent are left alone.
    void RecycleAllObjects();

private:
    bool IsBelowRoot(const GameObject& instance) const;

    Ref<GameObject> m_rootObject;
    std::vector<Ref<GameObject>> m_objects;
    Ref<GameObject> m_template;
    int m_startAmount = 0;
    EffectTag m_tag = EffectTag::Undefined;
};

} // namespace tarnwick
