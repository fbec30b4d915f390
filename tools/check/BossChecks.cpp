// A boss finds its blocks by name or kind, so a boss level that lacks one of them would fail in play; this names the
// level and the block instead.

#include "bosses/BossLevelCheck.h"
#include "drive/LevelPlay.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"

namespace tarnwick {
namespace {

void CheckBosses()
{
    const BossCatalog catalog = BossCatalog::Read();
    for (const std::string& path : LevelPlay::AllLevels()) {
        try {
            const LevelData level = LevelSerialization::LoadLevel(Resources::LoadText(path).value());
            for (const auto& [key, entry] : level.world) {
                if (const BossNeeds* boss = catalog.bosses.Find(Strings::ToLower(entry.definition))) {
                    for (const std::string& fault : BossLevelFaults(level, *boss, catalog)) {
                        Log::Error("{}: {}", path, fault);
                    }
                }
            }
        } catch (const LevelFormatError&) {
            // The levels check reports it.
        }
    }
}

const ContentCheck checkBosses("bosses", CheckBosses);

} // namespace
} // namespace tarnwick
