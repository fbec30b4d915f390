#pragma once

#include "platform/core/Math.h"
#include "vudid/powerups/ShotPowerup.h"

namespace tarnwick {

class BlockObject;

/// Puts a nest on the slingshot, from which four small copies of the next bird fly off beside it.
class PowerupFlockOfVudid final : public ShotPowerup {
public:
    static constexpr std::string_view NestBlockName = "FlockOfVudidNest";
    static constexpr std::string_view FlockSuffix = "_flock";
    /// The launched bird and its clones.
    static constexpr int ClusterCount = 5;
    static constexpr float SizeScaleFactor = 0.5f;

    /// A new bird of the parent's kind.
    static Ref<Bird> CloneBird(const Bird& parent);
    /// Also halves its density.
    static void SetCloneScale(Bird& bird, float scale);

    void Activate(GameModelTarnwick& model) override;
    void ApplyToSling(Ref<SlingshotBase> sling) override;
    void Disable(GameModelTarnwick& model) override;

private:
    void OnTargetChosen(Bird& target) override;
    void OnFirstLaunch() override;

    void SpawnNest(const SlingshotBase& sling);
    void RemoveNest();
    void SpawnVudid();
    void SpawnClone(int index);
    void ShowSplit(const Bird& target) const;

    Ref<GameModelTarnwick> m_model;
    Ref<BlockObject> m_nest;
};

} // namespace tarnwick
