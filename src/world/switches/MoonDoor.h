#pragma once

#include "world/switches/SwitchedBarrier.h"

namespace tarnwick {

/// A barrier that a moon orb opens and a dark moon orb closes; a dark moon door does the opposite and starts open.
class MoonDoor final : public SwitchedBarrier {
public:
    enum class MoonDoorType { None = 0, MoonDoor = 1, DarkMoonDoor = 2 };

    static constexpr std::string_view MoonDoorName = "BLOCK_MOON_DOOR";
    static constexpr std::string_view DarkMoonDoorName = "BLOCK_DARK_MOON_DOOR";
    static constexpr float DoorDelay = SwitchDelay;

    void Describe(Fields& fields) override;
    MoonDoorType DoorType() const { return static_cast<MoonDoorType>(BarrierType()); }

    void MoonOrbDestroyed() { SwitchTowards(static_cast<int>(MoonDoorType::MoonDoor)); }
    void DarkMoonOrbDestroyed() { SwitchTowards(static_cast<int>(MoonDoorType::DarkMoonDoor)); }

private:
    void Start() override;
};

/// A barrier that a positive battery opens and a negative one closes; a negative gate does the opposite and starts
/// open.
class MagneticGate final : public SwitchedBarrier {
public:
    enum class GateType { None = 0, Positive = 1, Negative = 2 };

    static constexpr std::string_view PositiveGateName = "BLOCK_MAGNET_GATE_POSITIVE";
    static constexpr std::string_view NegativeGateName = "BLOCK_MAGNET_GATE_NEGATIVE";
    static constexpr float GateDelay = SwitchDelay;

    void Describe(Fields& fields) override;
    GateType Type() const { return static_cast<GateType>(BarrierType()); }

    void PositiveBatteryDestroyed() { SwitchTowards(static_cast<int>(GateType::Positive)); }
    void NegativeBatteryDestroyed() { SwitchTowards(static_cast<int>(GateType::Negative)); }

private:
    void Start() override;
};

} // namespace tarnwick
