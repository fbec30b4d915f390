#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/episodes/EpisodeWorld.h"
#include "platform/time/DateTime.h"
#include "server/records/RewardLogs.h"
#include "vudid/eagle/EagleType.h"

namespace tarnwick {

/// Says where the eagles may be called, calls them, and keeps their cooldown. On a level that is cleared an eagle is
/// free; clearing a level with its help starts the cooldown of that kind.
class ZephrokController final : public Singleton<ZephrokController> {
public:
    static TimeSpan GetCooldownDuration();
    static bool IsAvailableIn(EpisodeWorld world, std::string_view theme);
    static bool IsCurrentLevelCleared();
    /// Refunds the running power-ups and puts the level into eagle mode.
    static void ActivateZephrok();

    void Describe(Fields& fields) override;
    /// Fetches the player's last uses. `onDone` may be empty, and is called after a failure too.
    void Initialize(std::function<void()> onDone);

    bool IsBigSardineAvailable(EagleType kind) const;
    /// Both in UTC.
    DateTime GetNextSardineDateTime(EagleType kind) const;
    DateTime GetLastSardineDateTime(EagleType kind) const;
    void ActivateCooldown(EagleType kind);

    void SpawnAttack(Vec2 position);

private:
    void Awake() override;
    void OnSkarraActivated();

    ServerResponse::ZephrokState m_cachedState;
    Ref<GameObject> m_attackTemplate;
};

} // namespace tarnwick
