/*
 * Records which blocks a level build could not make, and whether the ground was missing, behind an
 * interface for both reporting and asking. Blocks are kept in the order of their reports,
 * duplicates included, while the ground is a mere flag that stays set.
 */
#pragma once

#include "model/level/WorldBlock.h"

namespace tarnwick {

struct BlockCreationData;

class IMissingBlocksReporter {
public:
    virtual ~IMissingBlocksReporter() = default;
    virtual const std::vector<WorldBlock>& MissingBlocks() const = 0;
    virtual bool WasGroundMissing() const = 0;
    virtual bool WasSomethingMissing() const = 0;
    virtual void ReportMissingBlock(const BlockCreationData& block) = 0;
    virtual void ReportMissingBlock(const WorldBlock& block) = 0;
    virtual void ReportMissingGround() = 0;
};

/// Collects what could not be made when a level was built, for level tools.
class MissingBlocksReporter final : public IMissingBlocksReporter {
public:
    // The list grows with later reports, which can move its entries, so don't keep references to
    // them across a report.
    const std::vector<WorldBlock>& MissingBlocks() const override { return m_missingBlocks; }
    bool WasGroundMissing() const override { return m_wasGroundMissing; }
    bool WasSomethingMissing() const override { return m_wasGroundMissing || !m_missingBlocks.empty(); }
    void ReportMissingBlock(const BlockCreationData& block) override;
    void ReportMissingBlock(const WorldBlock& block) override { m_missingBlocks.push_back(block); }
    void ReportMissingGround() override { m_wasGroundMissing = true; }

private:
    std::vector<WorldBlock> m_missingBlocks;
    bool m_wasGroundMissing = false;
};

} // namespace tarnwick
