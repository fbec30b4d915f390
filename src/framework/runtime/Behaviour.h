#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

/// The kinds of advice that the framework can give about a behaviour, as flags.
enum class Warnings : std::uint32_t { None = 0, EngineUpdate = 1, Any = ~0u };

/// A behaviour that wants no such advice declares `static constexpr SuppressWarningAttribute SuppressedWarnings{};`.
struct SuppressWarningAttribute {
    Warnings warnings = Warnings::Any;

    constexpr bool Suppresses(Warnings warning) const
    {
        return (static_cast<std::uint32_t>(warnings) & static_cast<std::uint32_t>(warning)) != 0;
    }

    /// Whether the class or a base of it carries a marker that suppresses the warning.
    template <class Class>
    static constexpr bool Suppresses([[maybe_unused]] Warnings warning)
    {
        if constexpr (requires { Class::SuppressedWarnings; }) {
            return Class::SuppressedWarnings.Suppresses(warning);
        } else {
            return false;
        }
    }
};

/// The framework's component base. Its per-frame hooks are called by `UpdateManager`, and only while registered.
class Behaviour : public Component {
public:
    void RegisterUpdate();
    void RegisterHighPriorityUpdate();
    void UnregisterUpdate();
    void RegisterLateUpdate();
    void RegisterHighPriorityLateUpdate();
    void UnregisterLateUpdate();

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    /// Withdraws the registrations.
    void OnDestroy() override;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Where a behaviour would report the `Warnings` that it does not suppress.
    void LogWarnings() const {}

private:
    friend class UpdateManager;

    bool m_updateRegistered = false;
    bool m_lateUpdateRegistered = false;
};

} // namespace tarnwick
