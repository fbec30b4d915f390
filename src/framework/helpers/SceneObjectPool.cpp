/*
 * Lends out copies of a template and queues them again on return. An empty queue makes a new copy,
 * so the capacity is a starting stock and not a limit. The pools share one root object, made on
 * first need, with an inactive host below it for each template name.
 */
#include "framework/helpers/SceneObjectPool.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

EngineLocal<Ref<GameObject>> root;

Ref<Transform> FindOrCreateHost(const std::string& name)
{
    if (!*root) {
        *root = GameObject::Create("_pool");
        (*root)->SetActive(false);
        DontDestroyOnLoad(*root);
    }
    const Ref<Transform> parent = (*root)->GetTransform();
    // Pools whose templates have the same name share this host, but each keeps its own queue.
    if (const Ref<Transform> existing = parent->Find(name)) {
        return existing;
    }
    const Ref<GameObject> host = GameObject::Create(name, parent);
    host->SetActive(false);
    return host->GetTransform();
}

} // namespace

SceneObjectPool::SceneObjectPool(Ref<GameObject> original, int capacity, Finalizer finalizer)
    : m_original(original)
    , m_host(FindOrCreateHost(original->Name()))
    , m_finalizer(std::move(finalizer))
{
    if (capacity < 0) {
        throw std::invalid_argument("A pool's capacity cannot be negative");
    }
    // Instantiate needs the template and the host, which the initializers above have already set.
    std::generate_n(std::back_inserter(m_pool), capacity, [this] { return Instantiate(); });
}

Ref<GameObject> SceneObjectPool::Root()
{
    return *root;
}

void SceneObjectPool::SetRoot(Ref<GameObject> newRoot)
{
    *root = newRoot;
}

Ref<GameObject> SceneObjectPool::Allocate()
{
    if (m_pool.empty()) {
        return Instantiate();
    }
    const Ref<GameObject> oldest = m_pool.front();
    m_pool.pop_front();
    return oldest;
}

void SceneObjectPool::Recycle(Ref<GameObject> instance)
{
    if (Application::IsQuitting()) {
        return;
    }
    if (!instance) {
        Log::Error("Attempting to add null object into pool!");
        return;
    }
    // An instance queued twice would be handed to two callers at once. The test comes before the
    // finalizer, so a repeated return does not finalize again.
    if (std::ranges::count(m_pool, instance) > 0) {
        Log::Error("Object already in pool!");
        return;
    }
    if (m_finalizer) {
        m_finalizer(instance);
    }
    // The inactive host hides the instance without touching the instance's own active flag.
    instance->GetTransform()->SetParent(m_host, Keep::LocalPose);
    m_pool.push_back(instance);
}

Ref<GameObject> SceneObjectPool::Instantiate() const
{
    return tarnwick::Instantiate(m_original, m_host);
}

} // namespace tarnwick
