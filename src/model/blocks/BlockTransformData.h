#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace tarnwick {

struct TargetBlockTransformDelay {
    int min = 0;
    int max = 0;

    void Describe(Fields& fields);
};

struct TargetBlockData {
    /// The name of a template.
    std::string targetBlock;
    TargetBlockTransformDelay delay;

    void Describe(Fields& fields);
    bool IsStaticBlock() const;
};

/// What a block turns into at each named event. Content fills two parallel lists.
class BlockTransformData final : public Component {
public:
    void Describe(Fields& fields) override;

    void Add(std::string key, TargetBlockData value);
    /// Makes the map from the lists, unless their lengths differ. Throws for a repeated key.
    void UpdateDictionary();
    /// Null for an unknown event.
    const TargetBlockData* GetTheBrandedTargetBlockForThisEvent(std::string_view eventName) const;
    void PrintMap() const;

private:
    std::vector<std::string> m_keys;
    std::vector<TargetBlockData> m_values;
    OrderedMap<std::string, TargetBlockData> m_targets;
};

} // namespace tarnwick
