#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>

namespace tarnwick {

class BlockObject;

class IBlockObjectCollection {
public:
    virtual ~IBlockObjectCollection() = default;
    virtual void Add(Ref<BlockObject> block) = 0;
    virtual void Remove(Ref<BlockObject> block) = 0;
    /// The first block that was added under the name.
    virtual Ref<BlockObject> Find(std::string_view name) const = 0;
    /// Grouped by name; valid until the next change.
    virtual const std::vector<Ref<BlockObject>>& Blocks() const = 0;
    virtual const std::vector<Ref<BlockObject>>& Pigs() const = 0;
};

/// Blocks by name, for level tools. Several may share a name.
class BlockObjectCollection final : public IBlockObjectCollection {
public:
    void Add(Ref<BlockObject> block) override;
    void Remove(Ref<BlockObject> block) override;
    Ref<BlockObject> Find(std::string_view name) const override;
    const std::vector<Ref<BlockObject>>& Blocks() const override { return m_blocks.All(); }
    const std::vector<Ref<BlockObject>>& Pigs() const override { return m_pigs.All(); }

private:
    struct Groups {
        /// The group of the block's name, about to be changed.
        std::vector<Ref<BlockObject>>& Edit(const BlockObject& block);
        const std::vector<Ref<BlockObject>>& All() const;

        OrderedMap<std::string, std::vector<Ref<BlockObject>>> byName;
        mutable std::optional<std::vector<Ref<BlockObject>>> cachedList;
    };

    Groups m_blocks;
    Groups m_pigs;
};

} // namespace tarnwick
