#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

enum class EffectTag { Undefined, ShowPointsEffect };

/// How many pools an effect factory holds, and how many instances each, in the order they were made.
struct EffectPoolSizes {
    std::vector<std::size_t> effects;
    std::vector<std::size_t> particleEffects;
};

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
    std::size_t Size() const { return m_objects.size(); }
    /// Destroys the instances made after the first `count`.
    void ShrinkTo(std::size_t count);
    /// Destroys every instance.
    void Clear() { ShrinkTo(0); }

private:
    bool IsBelowRoot(const GameObject& instance) const;

    Ref<GameObject> m_rootObject;
    std::vector<Ref<GameObject>> m_objects;
    Ref<GameObject> m_template;
    int m_startAmount = 0;
    EffectTag m_tag = EffectTag::Undefined;
};

} // namespace tarnwick
