#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Routine.h"

namespace tarnwick {

class Collider2D;
class Fields;
class Joint2D;
struct Collision2D;

/// A piece of behaviour on a scene object. Override the hooks that are needed; an exception in one is logged and the
/// frame goes on. In a template no hook runs but `OnLoaded`. Its .cpp includes "platform/Engine.h" for the everyday
/// API.
class Component : public SceneObject {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Lists what templates may set and what instantiating copies.
    virtual void Describe(Fields&) {}
    /// Called once the fields were read from JSON, to check or derive from them. Throw `ContentError` to refuse them.
    virtual void OnLoaded() {}
    /// Called after a clip wrote to a described field.
    virtual void OnFieldsChanged() {}

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs the routine at once to its first wait. It ends when the object is deactivated or this component is
    /// destroyed; disabling the component does not end it. On an inactive object it warns and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after that much scaled time, unless this component is destroyed first.
    RoutineHandle Invoke(float seconds, std::function<void()> action);

    // Physics calls these after a step, on both sides, even when the component is disabled.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) { NoteUnusedStay(CollisionStayHook); }
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Ref<Collider2D>) {}
    virtual void OnTriggerStay2D(Ref<Collider2D>) { NoteUnusedStay(TriggerStayHook); }
    virtual void OnTriggerExit2D(Ref<Collider2D>) {}
    virtual void OnJointBreak2D(Ref<Joint2D>) {}

    /// A hook that is called often notes, in its default body, that it need not be called again.
    enum Hook : std::uint8_t {
        UpdateHook = 1,
        LateUpdateHook = 2,
        FixedUpdateHook = 4,
        CollisionStayHook = 8,
        TriggerStayHook = 16
    };
    bool MayUse(Hook hook) const { return (m_unusedHooks & hook) == 0; }
    /// Changes whenever what any object's components may hear of the stay hooks can have changed: a component came or
    /// went, or found that it does not use one. An answer kept beside it holds while it stands still.
    static std::uint64_t StayHearingRevision() { return s_stayHearingRevision; }

protected:
    /// Inside the call that makes the component, or when its object first becomes active. Even when disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update or tick.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`.
    virtual void OnDestroy() {}
    /// This object or an ancestor got another parent.
    virtual void OnTransformParentChanged() {}
    /// A child came, went or changed places.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Lower values start and update first; equal ones in the order in which they were enabled.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class GameObject;
    friend class TemplateBuilder;
    friend class Transform;
    friend class World;

    virtual void FixedUpdate() { m_unusedHooks |= FixedUpdateHook; }
    virtual void Update() { m_unusedHooks |= UpdateHook; }
    virtual void LateUpdate() { m_unusedHooks |= LateUpdateHook; }

    /// Calls the hooks that a change of activity or of `m_enabled` asks for.
    void Refresh();
    void NoteUnusedStay(Hook hook)
    {
        if (MayUse(hook)) {
            m_unusedHooks |= hook;
            ++s_stayHearingRevision;
        }
    }

    static inline std::uint64_t s_stayHearingRevision = 0;

    Factory m_factory = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;
    bool m_destroying = false;
    /// Whether the frame loop has it on its lists.
    bool m_listed = false;
    std::uint8_t m_unusedHooks = 0;
};

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    return std::make_unique<T>();
}

/// The component types that content can name.
namespace ComponentRegistry {
bool Register(std::string_view name, Component::Factory factory);
/// Null for an unknown name.
Component::Factory Find(std::string_view name);
} // namespace ComponentRegistry

/// Put it in the component's .cpp, inside the namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool isRegistered##Type = ComponentRegistry::Register(#Type, &MakeComponent<Type>)

} // namespace tarnwick
