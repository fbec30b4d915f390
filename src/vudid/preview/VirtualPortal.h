#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Portal;

/// A portal's copy in the preview's world: a line along its front that sends the virtual bird to its pair.
class VirtualPortal final : public Component {
public:
    void Initialize(Ref<Portal> portal);
    Ref<Portal> Parent() const { return m_Parent; }
    const std::string& Definition() const { return m_Definition; }
    void Link(Ref<VirtualPortal> pair) { m_Pair = pair; }
    Ref<VirtualPortal> Pair() const { return m_Pair; }
    /// Follows the real portal's current pair; none while its clam is shut.
    void UpdateLink(const std::vector<std::pair<Ref<Portal>, Ref<VirtualPortal>>>& copies);

    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    Ref<Portal> m_Parent;
    std::string m_Definition;
    Ref<VirtualPortal> m_Pair;
};

} // namespace tarnwick
