#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;

/// When its block is destroyed, a moon orb calls the moon out and a dark moon orb sends it back: every door, werepig
/// and moon of the level hears it.
class MoonOrb final : public Component {
public:
    static constexpr std::string_view MoonOrbName = "BLOCK_MOON_ORB";
    static constexpr std::string_view DarkMoonOrbName = "BLOCK_DARK_MOON_ORB";

    void OrbDestroyed(Ref<BlockObject> block);

private:
    void Start() override;

    Ref<BlockObject> m_Block;
};

/// When its block is destroyed, a positive battery opens the positive magnetic gates and closes the negative ones; a
/// negative battery does the opposite.
class Battery final : public Component {
public:
    static constexpr std::string_view PositiveBatteryName = "BLOCK_BATTERY_POSITIVE";
    static constexpr std::string_view NegativeBatteryName = "BLOCK_BATTERY_NEGATIVE";

    void Describe(Fields& fields) override;
    void BatteryDestroyed(Ref<BlockObject> block);

private:
    void Start() override;

    Ref<GameObject> m_destroyEffect;
    Ref<BlockObject> m_Block;
};

} // namespace tarnwick
