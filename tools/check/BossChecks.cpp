// A boss finds its blocks by name, so a boss level that lacks one of them would fail in play; this names the level and
// the block instead.

#include "bosses/BossLevel.h"
#include "drive/LevelPlay.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"

#include <set>

namespace tarnwick {
namespace {

struct BossTemplate {
    std::string boss;
    std::vector<std::string> names;
};

/// By the template's name in lower case, as levels name their kinds.
OrderedMap<std::string, BossTemplate> FindBossTemplates()
{
    OrderedMap<std::string, BossTemplate> bosses;
    ForEachCheckedTemplate([&](const std::string& path, GameObject& root) {
        for (const auto& component : root.Components()) {
            if (const auto* boss = dynamic_cast<const IBossLevel*>(component.get())) {
                const std::string stem = path.substr(path.rfind('/') + 1);
                bosses[Strings::ToLower(stem.substr(0, stem.rfind('.')))]
                    = {TypeName(typeid(*component)), boss->RequiredBlockNames()};
            }
        }
    });
    return bosses;
}

void CheckBossLevel(const std::string& path, const LevelData& level, const BossTemplate& boss)
{
    std::set<std::string, std::less<>> placed;
    for (const auto& [key, entry] : level.world) {
        placed.insert(key);
        placed.insert(entry.name);
    }
    for (const auto& [key, entry] : level.Vudid) {
        placed.insert(key);
        placed.insert(entry.name);
    }
    for (const std::string& name : boss.names) {
        if (!placed.contains(name)) {
            Log::Error("{}: the {} needs a block named \"{}\"", path, boss.boss, name);
        }
    }
}

void CheckBosses()
{
    const OrderedMap<std::string, BossTemplate> bosses = FindBossTemplates();
    for (const std::string& path : LevelPlay::AllLevels()) {
        try {
            const LevelData level = LevelSerialization::LoadLevel(Resources::LoadText(path).value());
            for (const auto& [key, entry] : level.world) {
                if (const BossTemplate* boss = bosses.Find(Strings::ToLower(entry.definition))) {
                    CheckBossLevel(path, level, *boss);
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
