/*
 * Files blocks by name in two sets of groups, one for all blocks and one for level goals. Each
 * change goes through Edit, which drops the flat list that All rebuilds when next asked.
 */
#include "model/tooling/BlockObjectCollection.h"

#include "model/blocks/BlockObject.h"

namespace tarnwick {

void BlockObjectCollection::Add(Ref<BlockObject> block)
{
    m_blocks.Edit(*block).push_back(block);
    if (block->IsLevelGoal()) {
        m_pigs.Edit(*block).push_back(block);
    }
}

void BlockObjectCollection::Remove(Ref<BlockObject> block)
{
    std::erase(m_blocks.Edit(*block), block);
    if (block->IsLevelGoal()) {
        std::erase(m_pigs.Edit(*block), block);
    }
}

Ref<BlockObject> BlockObjectCollection::Find(std::string_view name) const
{
    const auto* group = m_blocks.byName.Find(name);
    // Remove can leave an empty group behind.
    return group != nullptr && !group->empty() ? group->front() : nullptr;
}

std::vector<Ref<BlockObject>>& BlockObjectCollection::Groups::Edit(const BlockObject& block)
{
    cachedList.reset();
    // The key is worked out anew at each call, so a block renamed between Add and Remove is not
    // found in its old group.
    return byName[block.Name().empty() ? block.ObjectName() : block.Name()];
}

const std::vector<Ref<BlockObject>>& BlockObjectCollection::Groups::All() const
{
    if (!cachedList) {
        cachedList.emplace();
        for (const auto& [name, group] : byName) {
            cachedList->insert(cachedList->end(), group.begin(), group.end());
        }
    }
    return *cachedList;
}

} // namespace tarnwick
