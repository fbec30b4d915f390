/*
 * Turns block ids and game events into the numeric types that the shared barrier works with. Each
 * Start reads the type from the block's id, subscribes to two switch events and the level's start,
 * and ends with Setup, which shows the starting state. A switch event then passes its type to
 * SwitchTowards, where matching barriers open and the others close.
 */
#include "world/switches/MoonDoor.h"

#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {
namespace {

// A component without a block gives an empty id, which matches no name, so its barrier gets type
// None and stays closed.
std::string_view IdOf(const Component& component)
{
    const Ref<BlockObject> block = component.GetComponent<BlockObject>();
    return block ? std::string_view(block->BlockId()) : std::string_view();
}

} // namespace

REGISTER_COMPONENT(MoonDoor);
REGISTER_COMPONENT(MagneticGate);

void MoonDoor::Describe(Fields& fields)
{
    DescribeParts(fields, "m_GroundSpriteRenderer", "m_DoorTop", "m_DoorBottom");
}

void MoonDoor::Start()
{
    const std::string_view id = IdOf(*this);
    const MoonDoorType type = id == MoonDoorName ? MoonDoorType::MoonDoor
        : id == DarkMoonDoorName                 ? MoonDoorType::DarkMoonDoor
                                                 : MoonDoorType::None;
    GameEvents::GamePlay::MoonOrbDestroyed.Add(this, &MoonDoor::MoonOrbDestroyed);
    GameEvents::GamePlay::DarkMoonOrbDestroyed.Add(this, &MoonDoor::DarkMoonOrbDestroyed);
    GameEvents::GamePlay::LevelStarted.Add(this, &MoonDoor::Reset);
    // The second argument is the type that starts open: a dark moon door has type 2 and matches
    // it, a moon door has 1 and starts closed.
    Setup(static_cast<int>(type), static_cast<int>(MoonDoorType::DarkMoonDoor), Vec2(0.0f));
}

void MagneticGate::Describe(Fields& fields)
{
    DescribeParts(fields, "m_FillSpriteRenderer", "m_GateTop", "m_GateBottom");
}

void MagneticGate::Start()
{
    const std::string_view id = IdOf(*this);
    const GateType type = id == PositiveGateName ? GateType::Positive
        : id == NegativeGateName                 ? GateType::Negative
                                                 : GateType::None;
    GameEvents::GamePlay::PositiveBatteryDestroyed.Add(this, &MagneticGate::PositiveBatteryDestroyed);
    GameEvents::GamePlay::NegativeBatteryDestroyed.Add(this, &MagneticGate::NegativeBatteryDestroyed);
    GameEvents::GamePlay::LevelStarted.Add(this, &MagneticGate::Reset);
    Setup(static_cast<int>(type), static_cast<int>(GateType::Negative), std::nullopt);
}

} // namespace tarnwick
