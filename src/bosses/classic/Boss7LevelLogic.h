#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;

/// The brass king: an ordinary pig that falls to ordinary damage. The boss only sets the scene, with its fight tune
/// from the start and no ambience, and plays the boss stinger and his defeat when he is destroyed.
class Boss7LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view PigName = "Regulolette_8";

    std::vector<std::string> RequiredBlockNames() const override { return {std::string(PigName)}; }

    /// The king's block tells of its destruction; the event's name is not used.
    void BossKill(const std::string& eventName);

private:
    void Awake() override;
    void SetUp();

    Ref<BlockObject> m_pig;
};

} // namespace tarnwick
