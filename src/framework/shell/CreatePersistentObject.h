#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Creates the managers that outlive every scene, each once however often this component appears.
class CreatePersistentObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    /// Resource paths, in the order of creation. A missing one is skipped.
    std::vector<std::string> m_templates;
    /// The templates of this folder that the list leaves out follow it, in the order of their names.
    std::string m_folder;
};

/// Does what the start-up scene does before its logos; for tests and tools that skip it.
void CreatePersistentManagers();

} // namespace tarnwick
