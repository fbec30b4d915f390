/*
 * Serves requests for power-ups and slingshots from a queue, one after another. A power-up request
 * passes from Validate, which checks the level and the amount, to RequestPowerupUsage, which
 * creates the power-up, books the use and shows the intro. HandleActivatePowerup then applies it
 * and either ends it at once or leaves it with the model, where a timer may end it through
 * OnTimerFinished. Amounts are kept in the caller's map, and m_itemsTaken remembers the paid uses
 * that PerformPowerupReimburse can give back.
 */
#include "vudid/powerups/PowerupController.h"

#include "features/shop/DynamicShopController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/Inventory.h"
#include "model/events/OutputEvents.h"
#include "model/factory/SlingshotFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "server/FeatureToggles.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "view/input/InputManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/powerups/PowerupBirdQuake.h"
#include "vudid/powerups/PowerupFactory.h"
#include "vudid/powerups/PowerupPigPuffer.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// Seconds for the camera to reach the castle before a quake, and for which that keeps the game from being paused.
constexpr float QuakeCameraTime = 1.0f;
constexpr float QuakeIntroExtraTime = 1.5f;

// FindItem, GrantItems and the list of used consumables go by this name and not by the id.
const std::string& ItemName(PowerupId id)
{
    return Constants::PowerUpTypeToAdminPanelString.at(id);
}

} // namespace

PowerupController::PowerupController(GameModelTarnwick& model, OrderedMap<PowerupId, int>& powerupAmounts)
    : m_model(model)
    , m_powerupAmounts(powerupAmounts)
    , m_disabledPowerups(GetDisabledPowerups(*model.Options()))
{
    Log::Info("<color=yellow>Powerup Controller created: {}</color>", TypeName(typeid(model)));
}

std::vector<PowerupId> PowerupController::GetDisabledPowerups(const GameOptions& options)
{
    using enum PowerupId;
    std::vector<PowerupId> disabled;
    // The egg hunt's list already holds PigPuffer, hence the else below. An egg hunt in a level
    // without quakes ends up with five entries.
    if (options.IsEgghunt()) {
        disabled = {Vedoroz, SpaceEgg, FlockOfVudid, PigPuffer};
    } else if (!PowerupPigPuffer::IsEnabledInLevel(options)) {
        disabled = {PigPuffer};
    }
    if (!PowerupBirdQuake::IsEnabledInLevel(options)) {
        disabled.push_back(BirdQuake);
    }
    return disabled;
}

void PowerupController::StartValidatePowerupUsage(const InputEvent& event, bool unlimitedPowerups)
{
    m_unlimitedPowerups = unlimitedPowerups;
    if (const auto* powerup = dynamic_cast<const InputActivatePowerup*>(&event)) {
        m_powerupUsageEventQueue.emplace_back(*powerup);
    } else {
        // Casting to a reference throws std::bad_cast if the event is neither of the two kinds.
        m_powerupUsageEventQueue.emplace_back(dynamic_cast<const InputActivateSlingshot&>(event));
    }
    // A request that is made while another is being served waits for the loop that is already running.
    if (m_powerupUsageEventQueue.size() > 1) {
        return;
    }
    // The request being served stays at the front until it is done; popped earlier, it would let a
    // nested request find an empty queue and start a second loop. std::deque keeps references to
    // its elements valid when others are added at the back, so the front can still be read while
    // nested requests join.
    while (!m_powerupUsageEventQueue.empty()) {
        std::visit([this](const auto& request) { Validate(request); }, m_powerupUsageEventQueue.front());
        m_powerupUsageEventQueue.pop_front();
    }
}

void PowerupController::Validate(const InputActivatePowerup& event)
{
    const PowerupId id = event.PowerupId;
    int* amount = m_powerupAmounts.Find(id);
    if (amount == nullptr) {
        Log::Warning("Attempting to activate powerup with unknown type: {}", EnumName(id));
        return;
    }
    if (std::ranges::count(m_disabledPowerups, id) > 0) {
        return;
    }
    if (GameController::Instance()->GameMode() != GameMode::Core) {
        *amount = Inventory::Instance()->GetItemAmount(id);
    }
    if (*amount > 0 || m_unlimitedPowerups) {
        RequestPowerupUsage(event);
    } else {
        OpenPowerupShopPopup();
    }
}

void PowerupController::Validate(const InputActivateSlingshot& event)
{
    if (!m_model.Slingshot() || event.slingModel == m_model.Slingshot()->GetModel()) {
        return;
    }
    const Ref<InputManager> input = InputManager::Instance();
    if (!event.skipEffectDisplay) {
        SlingshotInputManager::Instance()->ResetSling();
        input->SetHandlerTypeEnabled(InputManager::HandlerType::Slingshot, false);
        QueueIntro(SlingshotFactory::Instance()->GetSlingUISprite(event.slingModel), 0.0f);
    }
    m_model.SwitchSlingshot(event.slingModel);
    // Done in either case, also after a switch that skipped the intro and so never turned the
    // handler off.
    input->SetHandlerTypeEnabled(InputManager::HandlerType::Slingshot, true);
}

void PowerupController::OpenPowerupShopPopup()
{
    // Without the new shop, a request for a power-up that has run out ends here with no effect.
    if (FeatureToggles::NewShop()) {
        PopupHost::SetVisiblePopupsState(false);
        DynamicShopController::OpenMainShop();
    }
}

void PowerupController::RequestPowerupUsage(const InputActivatePowerup& event)
{
    const PowerupId id = event.PowerupId;
    m_model.PauseButtonDelayActivation(true);
    if (id != PowerupId::BirdQuake) {
        m_model.PowerupsUsedForPreviousBird().push_back(id);
    }
    const ServerResponse::Inventory::Item* item = Inventory::Instance()->FindItem(ItemName(id));
    if (item == nullptr) {
        Log::Error("Trying to alter balance for unknown item {}!", ItemName(id));
        return;
    }
    // With unlimited power-ups and an empty stock this is -1, but CountUse then leaves it unused.
    const int amountLeft = item->Quantity() - 1;
    if (m_model.IsEagleModeActivated() && !m_model.IsSkarraActivated()) {
        return;
    }
    const Ref<PowerupBase> powerup = PowerupFactory::CreatePowerup(id);
    if (!powerup) {
        return;
    }

    // Booked before HandleActivatePowerup, whose output event reports the amount as powerupsLeft:
    // with 3 items in stock, 2.
    CountUse(id, amountLeft);
    if (event.ShowIntro) {
        ShowIntro(event);
    }
    HandleActivatePowerup(powerup);
    // Read before the event goes out, because a listener that makes another request overwrites
    // m_unlimitedPowerups at once.
    const bool isPaidFor = !m_unlimitedPowerups;
    GameEvents::InventoryEvents::PowerUpUseSucceeded.Raise(id);
    if (isPaidFor) {
        ++m_itemsTaken[id];
        NetworkProvider::ConnectionMethods().GrantItems(ItemName(id), -1);
    }
}

void PowerupController::CountUse(PowerupId id, int amountLeft)
{
    if (!m_unlimitedPowerups) {
        m_powerupAmounts[id] = amountLeft;
        m_model.UsedConsumables().push_back(ItemName(id));
    }
    ++m_model.UsedPowerups()[id];
}

void PowerupController::PerformPowerupReimburse(PowerupId id)
{
    // The count rises just for uses that were paid for, so an unlimited use gives nothing back,
    // and after two paid uses a third reimbursement does nothing.
    if (m_itemsTaken[id] > 0) {
        --m_itemsTaken[id];
        ++m_powerupAmounts[id];
        NetworkProvider::ConnectionMethods().GrantItems(ItemName(id), 1);
    }
}

void PowerupController::ShowIntro(const InputActivatePowerup& event)
{
    float extraTime = 0.0f;
    switch (event.PowerupId) {
    case PowerupId::Vedoroz:
        return; // It has a splash of its own.
    case PowerupId::BirdQuake:
        CameraManager::Instance()->CameraAnimator()->SwitchState(CameraAnimator::State::ShowCastle, QuakeCameraTime);
        extraTime = QuakeIntroExtraTime;
        break;
    case PowerupId::Tnt:
        // The intro comes before the activation, so this is still the bird that was seated ahead
        // of the crate.
        if (const Ref<Bird> seated = m_model.Slingshot()->ActiveBird()) {
            seated->GetBirdAnimator()->TriggerJumpBackToGround();
        }
        break;
    default:
        break;
    }
    QueueIntro(event.EffectSprite, extraTime);
}

void PowerupController::QueueIntro(Asset<Sprite> sprite, float extraTime)
{
    m_model.PauseButtonDelayActivation(true, extraTime);
    OutputPowerupEffect intro;
    intro.centerPieceSprite = std::move(sprite);
    intro.onFinish = [] {};
    m_model.DispatchEvent(std::move(intro));
}

void PowerupController::HandleActivatePowerup(Ref<PowerupBase> powerup)
{
    // Copied now, because the power-up may already have been ended when the output event is filled
    // in.
    const PowerupId id = powerup->Id();
    if (id != PowerupId::BirdQuake) {
        CameraManager::Instance()->SwitchState(CameraAnimator::State::ShowSlingshot);
    }
    m_model.TakeSecondChance();
    powerup->Activate(m_model);
    if (m_model.Slingshot()) {
        powerup->ApplyToSling(m_model.Slingshot());
    }
    if (m_model.QueuedBird()) {
        powerup->ApplyToBird(m_model.QueuedBird());
    }

    const std::int64_t duration = powerup->GetDurationMs();
    // A duration of 0 ends the power-up at once, and it never joins the active ones. A positive
    // one, such as the 1000 ms of a guest's splash, joins them and gets a timer; DurationInfinite,
    // being -1, joins them without a timer.
    if (duration == PowerupBase::DurationNone) {
        m_model.EndPowerup(powerup);
    } else {
        m_model.AddActivePowerup(powerup);
    }
    if (duration > 0) {
        m_model.StartTimer(duration, false, [this, powerup] { OnTimerFinished(powerup); });
    }

    OutputActivatePowerup activated;
    activated.powerupId = id;
    activated.powerupsLeft = m_powerupAmounts[id];
    activated.sling = m_model.Slingshot();
    activated.pigs = m_model.LevelManager().Pigs();
    activated.usedPowerup = !m_unlimitedPowerups;
    m_model.DispatchEvent(std::move(activated));
    if (id == PowerupId::SlingScope) {
        m_model.SetShortTrajectoryScopeActive(false);
    }
}

void PowerupController::OnTimerFinished(Ref<PowerupBase> powerup)
{
    // The power-up may have left the active ones before its time is up; without this test it would
    // be ended a second time.
    if (!powerup || std::ranges::count(m_model.ActivePowerups(), powerup) == 0) {
        return;
    }
    if (powerup->Id() == PowerupId::BirdQuake) {
        OutputPowerupFinished finished;
        finished.pigs = m_model.LevelManager().Pigs();
        // With three entries in Vudid(), a QueuedBirdNum of 3 sets this, and 2 does not.
        finished.lastBirdLaunched = m_model.QueuedBirdNum() >= std::ssize(m_model.Vudid());
        m_model.DispatchEvent(std::move(finished));
    }
    m_model.EndPowerup(powerup);
}

} // namespace tarnwick
