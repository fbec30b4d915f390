#pragma once

#include "framework/runtime/SingletonBehaviour.h"

namespace tarnwick {

/// Calls the registered behaviours of each phase from one place, in a defined order.
class UpdateManager final : public SingletonBehaviour<UpdateManager> {
public:
    enum class UpdatePhase { None, Update, LateUpdate };

    static void Register(UpdatePhase phase, Ref<Behaviour> behaviour);
    /// Puts it in front of all others.
    static void RegisterHighPriority(UpdatePhase phase, Ref<Behaviour> behaviour);
    /// During that phase's pass, takes effect when the pass is over.
    static void Unregister(UpdatePhase phase, Ref<Behaviour> behaviour);

private:
    struct PhaseList {
        std::vector<Ref<Behaviour>> registered;
        std::vector<Ref<Behaviour>> unregisteredDuringUpdate;
    };

    void OnAwake() override;
    void Update() override { UpdateBehaviours(UpdatePhase::Update); }
    void LateUpdate() override { UpdateBehaviours(UpdatePhase::LateUpdate); }
    void UpdateBehaviours(UpdatePhase phase);
    PhaseList& ListOf(UpdatePhase phase) { return phase == UpdatePhase::Update ? m_update : m_lateUpdate; }

    PhaseList m_update;
    PhaseList m_lateUpdate;
    UpdatePhase m_currentPhase = UpdatePhase::None;
    std::size_t m_position = 0;
};

} // namespace tarnwick
