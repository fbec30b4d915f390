#pragma once

#include "model/events/InputEvents.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

#include <deque>
#include <variant>

namespace tarnwick {

class GameModelTarnwick;
class PowerupBase;
struct GameOptions;

/// A level's gatekeeper for power-ups and changes of slingshot. It takes the requests one at a time, pays for each
/// from the inventory, and hands the new power-up to the model.
class PowerupController {
public:
    /// The power-ups that add a bird. While one is in use, the HUD locks the others.
    static constexpr PowerupId ActivatedViaSlingshotPowerups[]
        = {PowerupId::Vedoroz, PowerupId::Tnt, PowerupId::SpaceEgg};

    /// Both outlive the controller, which writes what is left into `powerupAmounts`.
    PowerupController(GameModelTarnwick& model, OrderedMap<PowerupId, int>& powerupAmounts);

    static std::vector<PowerupId> GetDisabledPowerups(const GameOptions& options);
    /// The power-ups that this level does not offer.
    const std::vector<PowerupId>& DisabledPowerups() const { return m_disabledPowerups; }

    /// `event` activates a power-up or a slingshot.
    void StartValidatePowerupUsage(const InputEvent& event, bool unlimitedPowerups);
    /// Gives back one item of that power-up, if one was taken.
    void PerformPowerupReimburse(PowerupId id);

private:
    using PowerupUsageEvent = std::variant<InputActivatePowerup, InputActivateSlingshot>;

    void Validate(const InputActivatePowerup& event);
    void Validate(const InputActivateSlingshot& event);
    void OpenPowerupShopPopup();
    void RequestPowerupUsage(const InputActivatePowerup& event);
    void CountUse(PowerupId id, int amountLeft);
    void ShowIntro(const InputActivatePowerup& event);
    void QueueIntro(Asset<Sprite> sprite, float extraTime);
    void HandleActivatePowerup(Ref<PowerupBase> powerup);
    void OnTimerFinished(Ref<PowerupBase> powerup);

    GameModelTarnwick& m_model;
    OrderedMap<PowerupId, int>& m_powerupAmounts;
    std::vector<PowerupId> m_disabledPowerups;
    std::deque<PowerupUsageEvent> m_powerupUsageEventQueue;
    /// The items taken in this level and not given back.
    OrderedMap<PowerupId, int> m_itemsTaken;
    bool m_unlimitedPowerups = false;
};

} // namespace tarnwick
