/*
 * Keeps instances of one effect template for reuse. Whether an instance may be handed out or
 * recycled depends on its parent, and for GetAvailableEffect also on its active flag. One that was
 * moved to another parent stays in the list but is passed over until it is back below the root.
 */
#include "model/effects/EffectPool.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"

namespace tarnwick {

EffectPool::EffectPool(Ref<GameObject> effectTemplate, Ref<GameObject> root)
    : m_rootObject(root)
    , m_template(effectTemplate)
{
}

void EffectPool::Describe(Fields& fields)
{
    fields.Add("m_template", m_template);
    fields.Add("m_startAmount", m_startAmount);
    fields.Add("m_tag", m_tag);
}

void EffectPool::Generate()
{
    m_rootObject = GameObject::Create("EffectPool " + EnumName(EffectTag::ShowPointsEffect));
    DontDestroyOnLoad(m_rootObject);
    for (int i = 0; i < m_startAmount; ++i) {
        Spawn();
    }
}

Ref<GameObject> EffectPool::Spawn()
{
    const Ref<GameObject> instance
        = Instantiate(m_template, Pose(IdlePosition), m_rootObject ? m_rootObject->GetTransform() : nullptr);
    // Nothing marks an instance as taken except activation, so a caller has to activate or
    // reparent it before asking for the next, or it gets the same one again.
    instance->SetActive(false);
    m_objects.push_back(instance);
    return instance;
}

Ref<GameObject> EffectPool::GetAvailableEffect()
{
    for (const Ref<GameObject>& instance : m_objects) {
        if (instance && !instance->ActiveSelf() && IsBelowRoot(*instance)) {
            return instance;
        }
    }
    return Spawn();
}

Ref<GameObject> EffectPool::GetEffectSingleton()
{
    // One that was lent to a block would emit wherever that block is, and go with it.
    for (const Ref<GameObject>& instance : m_objects) {
        if (instance && IsBelowRoot(*instance)) {
            return instance;
        }
    }
    return Spawn();
}

void EffectPool::ShrinkTo(std::size_t count)
{
    // Removal runs from the back, so the oldest instances survive. The parent is not checked:
    // instances that were lent out are destroyed too.
    while (m_objects.size() > count) {
        if (const Ref<GameObject> instance = m_objects.back()) {
            DestroyImmediate(instance);
        }
        m_objects.pop_back();
    }
}

void EffectPool::RecycleAllObjects()
{
    // Empty references go first because the loop dereferences each entry unchecked.
    std::erase(m_objects, nullptr);
    for (const Ref<GameObject>& instance : m_objects) {
        if (IsBelowRoot(*instance)) {
            // A tween left running could overwrite the scale that is reset below.
            Tweens::Cancel(instance);
            instance->GetTransform()->SetPosition(Vec3(IdlePosition, 0.0f));
            instance->GetTransform()->SetLocalScale(1.0f);
            instance->SetActive(false);
        }
    }
}

bool EffectPool::IsBelowRoot(const GameObject& instance) const
{
    // Without a root, Spawn passes a null parent, and instances with no parent match here.
    return instance.GetTransform()->Parent() == (m_rootObject ? m_rootObject->GetTransform() : nullptr);
}

} // namespace tarnwick
