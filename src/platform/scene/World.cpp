/*
 * Owns scene objects by slot, indexes those in the world by name, and calls component hooks in
 * execution order. An enabled component waits in a list of newcomers until RunStarts files it
 * among the runners, which the three update passes walk and the late pass prunes. Destruction runs
 * the hooks and cuts the links first, but only moves the memory to a graveyard, which
 * CollectGarbage empties. A hook can therefore destroy its own object while that object's code is
 * still on the stack.
 */
#include "platform/scene/World.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/scene/StayHearing.h"
#include "platform/scene/TreeRevision.h"
#include "platform/time/Clock.h"

namespace tarnwick {

World& World::Get()
{
    static EngineLocal<World> world;
    return *world;
}

void World::LogFailure(Component& component, const char* hookName)
{
    // Call's catch block leads here, so the exception is still the current one.
    Log::CurrentException(
        fmt::format("{}::{} on \"{}\"", TypeName(typeid(component)), hookName, component.ObjectName()));
}

GameObject& World::NewObject(std::string_view name, Component::Factory transform)
{
    std::unique_ptr<GameObject> object(new GameObject(name, transform));
    const std::size_t slot = object->Id().slot;
    // The table grows but never shrinks here: with 10 entries, slot 12 makes it 13, while slot 3
    // leaves it at 10.
    m_objects.resize(std::max(m_objects.size(), slot + 1));
    m_objects[slot] = std::move(object);
    return *m_objects[slot];
}

void World::Enter(GameObject& root, Transform* parent, const std::string& sceneName)
{
    root.m_sceneName = sceneName;
    // Below a parent that is outside the world the tree stays unindexed; MarkInWorld reaches it
    // once that parent's own tree enters.
    if (parent == nullptr || parent->m_gameObject->m_inWorld) {
        MarkInWorld(root);
    }
    root.m_transform->Link(parent);
    root.m_transform->OnParentChanged(Keep::LocalPose);
}

void World::MarkInWorld(GameObject& object)
{
    object.m_inWorld = true;
    m_byName[object.m_name].push_back(&object);
    for (Transform* child : object.m_transform->m_children) {
        MarkInWorld(*child->m_gameObject);
    }
}

void World::Unindex(GameObject& object)
{
    const auto namesakes = m_byName.find(object.m_name);
    // An emptied list is dropped with its name, so names no longer in use do not pile up. An
    // object that was never indexed changes nothing.
    if (namesakes != m_byName.end() && std::erase(namesakes->second, &object) > 0 && namesakes->second.empty()) {
        m_byName.erase(namesakes);
    }
}

void World::Rename(GameObject& object, std::string_view name)
{
    // Has to come before the new name is set, because the index is searched by the current one.
    Unindex(object);
    object.m_name = name;
    if (object.m_inWorld) {
        m_byName[object.m_name].push_back(&object);
    }
}

std::span<GameObject* const> World::Named(std::string_view name) const
{
    const auto namesakes = m_byName.find(name);
    // The span looks into the index itself, so it must not be held across a rename, an entry or a
    // destruction.
    return namesakes != m_byName.end() ? namesakes->second : std::span<GameObject* const>();
}

void World::OnEnabled(Component& component)
{
    // The flag stays set while the component waits or runs, so switching it off and on again does
    // not list it twice.
    if (!std::exchange(component.m_listed, true)) {
        m_newlyEnabled.push_back({&component, component.ExecutionOrder()});
    }
}

void World::RunStarts()
{
    // A Start may enable more components. They land in the emptied member list, not in the batch
    // being walked, and form the next batch.
    while (!m_newlyEnabled.empty()) {
        std::vector<Runner> batch = std::exchange(m_newlyEnabled, {});
        // Stable, so equal orders keep the order of enabling: 5, 0, 5 becomes 0, first 5, second
        // 5.
        std::ranges::stable_sort(batch, {}, &Runner::order);
        for (const Runner& runner : batch) {
            Component* component = runner.component.Get();
            if (component == nullptr) {
                continue;
            }
            // A component disabled while it waited loses its flag, so that the next enabling
            // queues it again.
            component->m_listed = component->m_running;
            if (!component->m_running) {
                continue;
            }
            // Goes behind runners of equal order: a new 0 among -1, 0, 0, 5 lands just before the
            // 5.
            m_runners.insert(std::ranges::upper_bound(m_runners, runner.order, {}, &Runner::order), runner);
            // Set before the call, so a Start that throws is not repeated, nor is one run again
            // after a later enabling.
            if (!std::exchange(component->m_started, true)) {
                Call(*component, "Start", [component] { component->Start(); });
            }
        }
    }
}

void World::RunHook(Component::Hook hook, void (Component::*method)(), const char* hookName)
{
    // Newcomers are filed before the walk, since an insertion during it would invalidate the loop.
    // What a hook enables waits for the next pass.
    RunStarts();
    for (const Runner& runner : m_runners) {
        Component* component = runner.component.Get();
        // Checked at each step, as an earlier hook in this pass may have destroyed or disabled the
        // component.
        if (component != nullptr && component->m_running && component->MayUse(hook)) {
            Call(*component, hookName, [&] { (component->*method)(); });
        }
    }
}

void World::RunFixedUpdates()
{
    RunHook(Component::FixedUpdateHook, &Component::FixedUpdate, "FixedUpdate");
}

void World::RunUpdates()
{
    RunHook(Component::UpdateHook, &Component::Update, "Update");
}

void World::RunLateUpdates()
{
    RunHook(Component::LateUpdateHook, &Component::LateUpdate, "LateUpdate");

    std::erase_if(m_runners, [](const Runner& runner) {
        Component* component = runner.component.Get();
        if (component == nullptr) {
            return true;
        }
        // Clearing the flag together with the removal lets OnEnabled list the component again
        // later.
        component->m_listed = component->m_running
            && (component->MayUse(Component::UpdateHook) || component->MayUse(Component::LateUpdateHook)
                || component->MayUse(Component::FixedUpdateHook));
        return !component->m_listed;
    });
}

void World::Broadcast(const char* hookName, const std::function<void(Component&)>& hook)
{
    for (const Ref<Component>& component : GameObject::FindObjectsOfType<Component>()) {
        // A hook may have destroyed components that were found before the loop began.
        if (component) {
            Call(*component, hookName, [&] { hook(*component); });
        }
    }
}

void World::BroadcastFocus(bool focused)
{
    Broadcast("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::BroadcastPause(bool paused)
{
    Broadcast("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::BroadcastQuit()
{
    Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyLater(SceneObject& target, float delay)
{
    // Without a delay the target counts as doomed at once, although it is destroyed only in
    // CollectGarbage.
    target.m_doomed = target.m_doomed || delay <= 0.0f;
    m_doomed.push_back({&target, Clock::ScaledSeconds() + delay});
}

void World::DestroyNow(SceneObject& target)
{
    if (&target == target.m_gameObject) {
        DestroyTree(*target.m_gameObject);
    } else if (&target == target.m_gameObject->m_transform) {
        Log::Error("The transform of \"{}\" can only be destroyed with its object", target.ObjectName());
    } else {
        DestroyComponent(static_cast<Component&>(target));
    }
}

void World::Finalise(Component& component)
{
    // Stops the recursion when OnDestroy destroys its own component again.
    if (std::exchange(component.m_destroying, true)) {
        return;
    }
    component.m_doomed = true;
    component.Refresh();
    if (component.m_awake) {
        Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // After the hook, so that routines started in OnDestroy end as well.
    component.StopAllRoutines();
}

void World::DestroyComponent(Component& component)
{
    if (component.m_destroying) {
        return;
    }
    Finalise(component);
    auto& components = component.m_gameObject->m_components;
    const bool mayBeHeard = component.m_gameObject->m_inWorld && MayCarryStayHearers(*component.m_gameObject);
    // Looked up only after the hooks, which may have added or removed components and shifted the
    // place.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    component.Retire();
    m_graveyard.push_back(std::move(*place));
    components.erase(place);
    NoteTreeChange();
    if (mayBeHeard) {
        ++Component::s_stayHearingRevision;
    }
}

void World::CollectTree(GameObject& object, std::vector<Ref<GameObject>>& objects)
{
    objects.push_back(&object);
    for (Transform* child : object.m_transform->m_children) {
        CollectTree(*child->m_gameObject, objects);
    }
}

void World::DestroyTree(GameObject& root)
{
    if (std::exchange(root.m_destroying, true)) {
        return;
    }
    root.m_doomed = true;
    root.RefreshActivity();

    std::vector<Ref<GameObject>> objects;
    // Collected after the activity refresh, so that changes its hooks make to the tree are taken
    // in.
    CollectTree(root, objects);
    for (const Ref<GameObject>& object : objects) {
        // Counts by index and tests the object every time, because OnDestroy may change the
        // component list or destroy objects further on.
        for (std::size_t index = 0; object && index < object->m_components.size(); ++index) {
            Finalise(*object->m_components[index]);
        }
    }

    // A hook may have destroyed an ancestor, and this tree with it.
    if (root.Id().IsAlive()) {
        const Ref<Transform> parent = root.m_transform->m_parent;
        root.m_transform->Unlink();
        Bury(root);
        if (parent) {
            parent->NotifyChildrenChanged();
        }
    }
}

void World::Bury(GameObject& object)
{
    for (Transform* child : std::exchange(object.m_transform->m_children, {})) {
        child->m_parent = nullptr;
        Bury(*child->m_gameObject);
    }
    for (const auto& component : object.m_components) {
        component->Retire();
    }
    Unindex(object);
    object.m_inWorld = false;
    // Only the pointer moves and the slot becomes null; the object stays where it is, so the
    // reference still serves for Retire.
    m_graveyard.push_back(std::move(m_objects[object.Id().slot]));
    object.Retire();
}

void World::CollectGarbage()
{
    for (std::size_t index = 0; index < m_doomed.size(); ++index) {
        // A copy, since a hook that calls DestroyLater can reallocate the list. Entries added that
        // way are reached in this same loop.
        const Doomed doomed = m_doomed[index];
        if (doomed.target && doomed.time <= Clock::ScaledSeconds()) {
            DestroyNow(*doomed.target);
        }
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
    Scheduler::StopOrphans();
    while (!m_graveyard.empty()) {
        // The list is swapped out before it is cleared, so a destructor that buries something more
        // adds to a fresh list, which the loop then empties.
        std::exchange(m_graveyard, {}).clear();
    }
}

void World::DestroyEverything()
{
    // Newest first, so that the managers outlive what uses them.
    while (!m_roots.empty()) {
        DestroyTree(*m_roots.back()->m_gameObject);
    }
    for (std::size_t slot = 0; slot < m_objects.size(); ++slot) {
        if (m_objects[slot]) {
            // What still has a slot belongs to a tree outside the roots; it is destroyed from its
            // top, parents before children.
            DestroyTree(*m_objects[slot]->m_transform->Root()->m_gameObject);
        }
    }
    CollectGarbage();
}

} // namespace tarnwick
