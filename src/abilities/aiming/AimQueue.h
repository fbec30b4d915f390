#pragma once

#include "platform/core/Ref.h"

#include <algorithm>
#include <vector>

namespace tarnwick {

/// The birds of one aimed ability that a controller aims at once: the first aims, the others follow its aim and fire
/// with it. A class keeps one in an `EngineLocal`.
template <class Ability>
class AimQueue {
public:
    /// Answers whether the ability is a follower.
    bool Enter(Ref<Ability> ability)
    {
        m_members.push_back(ability);
        return m_members.size() > 1;
    }
    void Leave(Ref<Ability> ability) { std::erase(m_members, ability); }
    void Clear() { m_members.clear(); }
    Ref<Ability> Leader() const { return m_members.empty() ? nullptr : m_members.front(); }
    bool IsLeader(Ref<Ability> ability) const { return !m_members.empty() && m_members.front() == ability; }

    /// Only the leader flushes: each follower, in order, fires; then the queue is empty.
    template <class Fire>
    void Flush(Ref<Ability> leader, Fire fire)
    {
        if (!IsLeader(leader)) {
            return;
        }
        const std::vector<Ref<Ability>> followers(m_members.begin() + 1, m_members.end());
        m_members.clear();
        for (const Ref<Ability>& follower : followers) {
            if (follower) {
                fire(*follower);
            }
        }
    }

private:
    std::vector<Ref<Ability>> m_members;
};

} // namespace tarnwick
