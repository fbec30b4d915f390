/*
 * Draws the prize wheel, lets the player spin it by click or drag, and records the prize. Start
 * builds one sector per configured prize and then enables or darkens the wheel. A spin draws its
 * prize first and then plans a turn that ends on it, so the animation has no say in the result.
 * Update drives both the turning wheel and the cooldown countdown, chosen by m_state. When the
 * wheel stops, the reward goes to FortuneWheelController, whose cooldown decides when the wheel is
 * enabled again. A spin refused for lack of a connection leads through a popup to a reconnect and
 * a refresh.
 */
#include "features/carnival/FortuneWheel.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/WheelSector.h"
#include "features/shop/ShopUIData.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/currency/CurrencyViews.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"
#include "server/analytics/Analytics.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <cmath>
#include <numbers>

namespace tarnwick {

REGISTER_COMPONENT(FortuneWheel);

namespace {

constexpr int Retries = 3;
constexpr float RewardPopSeconds = 1.0f;

// Collects the component from direct children only, in child order, skipping children without it.
// The layout methods use this to reuse what is already placed and create only what is lacking.
template <class T>
std::vector<Ref<T>> ChildrenWith(const Ref<GameObject>& parent)
{
    std::vector<Ref<T>> found;
    for (const Ref<Transform>& child : parent->GetTransform()->Children()) {
        if (const Ref<T> component = child->GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

} // namespace

void FortuneWheel::Describe(Fields& fields)
{
    fields.Add("m_uiData", m_uiData);
    fields.Add("m_SpinParent", m_SpinParent);
    fields.Add("m_FillParent", m_FillParent);
    fields.Add("m_Fill", m_Fill);
    fields.Add("m_FillAngle", m_FillAngle);
    fields.Add("m_Colors", m_Colors);
    fields.Add("m_SectorParent", m_SectorParent);
    fields.Add("m_SectorBlueprint", m_SectorBlueprint);
    fields.Add("m_Overlay", m_Overlay);
    fields.Add("m_Cooldown", m_Cooldown);
    fields.Add("m_CooldownText", m_CooldownText);
    fields.Add("m_Reward", m_Reward);
    fields.Add("m_RewardImage", m_RewardImage);
    fields.Add("m_RewardText", m_RewardText);
    fields.Add("m_RewardEffect", m_RewardEffect);
    fields.Add("m_LoadingSpinner", m_LoadingSpinner);
}

// Plans a turn that slows down steadily from the given speed and ends on the prize. Such a turn
// covers half of speed times duration, so the duration is twice the angle divided by the speed.
// The speed must not be zero. Take 45 degree sectors, prize 2, angle 0 and speed 360, with a time
// limit of 5 seconds: the target is 90, floor((5 - 0.5) / 2) = 2 extra turns fit, and the result
// is 810 degrees in 4.5 seconds.
FortuneWheel::SpinPlan FortuneWheel::PlanSpin(float sectorDegrees, int prize, float currentAngle, float angularVelocity)
{
    // The sectors are laid out at minus sectorDegrees per index, so turning the wheel to plus
    // sectorDegrees times the prize index cancels that offset.
    float target = sectorDegrees * static_cast<float>(prize) - currentAngle;
    const float v = std::clamp(angularVelocity, -MaximumSpinSpeed, MaximumSpinSpeed);
    // A target against the direction of the spin is moved by a full turn, which ends at the same
    // place: 90 degrees at a negative speed becomes -270.
    if (target > 0.0f && v < 0.0f) {
        target -= 360.0f;
    }
    if (target < 0.0f && v > 0.0f) {
        target += 360.0f;
    }
    const float turnSeconds = std::abs(360.0f / v);
    // Fills the time limit with as many whole turns as fit. The lower bound of 0 matters for slow
    // spins, where reaching the target alone may already take longer than the limit.
    const float turns = std::max(std::floor((MaximumSpinTime - 2.0f * target / v) / (2.0f * turnSeconds)), 0.0f);
    return {target + turns * 360.0f * (v < 0.0f ? -1.0f : 1.0f), 2.0f * target / v + 2.0f * turnSeconds * turns};
}

// Negative weights count as 0. PickPrize applies the same rule; if the two differed, draws would
// no longer line up with the prizes.
int FortuneWheel::TotalWeight(const std::vector<ServerResponse::FortuneWheelReward>& prizes)
{
    int total = 0;
    for (const ServerResponse::FortuneWheelReward& prize : prizes) {
        total += std::max(prize.Probability, 0);
    }
    return total;
}

// Walks through the weights and subtracts each one passed. With weights 5, 0 and 3, draws 0 to 4
// give prize 0 and draws 5 to 7 give prize 2: a draw of 6 becomes 1 after the first weight, passes
// the zero weight and is below 3.
int FortuneWheel::PickPrize(const std::vector<ServerResponse::FortuneWheelReward>& prizes, int draw)
{
    for (int prize = 0; prize < std::ssize(prizes); ++prize) {
        const int weight = std::max(prizes[static_cast<std::size_t>(prize)].Probability, 0);
        if (draw < weight) {
            return prize;
        }
        draw -= weight;
    }
    // Reached when the draw is not below the total weight: the last prize then, or index 0 for an
    // empty table.
    return std::max(static_cast<int>(prizes.size()) - 1, 0);
}

bool FortuneWheel::HasRewards()
{
    return FortuneWheelController::Instance()->LastReward() != nullptr;
}

// Only checks, without starting a connection: the network must be reachable and the controller's
// log synchronized.
bool FortuneWheel::EnsureInternetConnectivity()
{
    return InternetChecker::IsInternetReachable() && FortuneWheelController::Instance()->IsSynchronized();
}

void FortuneWheel::Start()
{
    m_Prizes = NetworkProvider::ConnectionMethods().GetFortuneWheelConfiguration().Rewards;
    m_numSectors = static_cast<int>(m_Prizes.size());
    // Eight prizes give 45 degrees each. An empty table gets a full circle to avoid dividing by
    // zero, and MaySpin then refuses to spin.
    m_sectorDegrees = m_numSectors > 0 ? 360.0f / static_cast<float>(m_numSectors) : 360.0f;
    ComputeMetrics();
    LayOutFills();
    LayOutSectors();
    SetAngle(0.0f);
    Activate(FortuneWheelController::Instance()->Available());
}

// Measures the wheel in screen coordinates, the space in which drag events report their position.
// Without a popup camera the earlier values stay in place.
void FortuneWheel::ComputeMetrics()
{
    const Ref<Camera> camera = PopupHost::Instance() ? PopupHost::Instance()->GetCamera() : nullptr;
    const std::array<Vec3, 4> corners = RectTransform::Of(GetGameObject())->WorldCorners();
    if (!camera) {
        return;
    }
    // Opposite corners average to the centre, and the two corners of one side to the middle of
    // that edge; the distance between these points is the radius.
    const Vec3 centre = (corners[0] + corners[2]) / 2.0f;
    const Vec3 rightEdge = (corners[2] + corners[3]) / 2.0f;
    m_wheelCenter = Vec2(camera->WorldToScreenPoint(centre));
    const float radius = Length(Vec2(camera->WorldToScreenPoint(rightEdge)) - m_wheelCenter);
    m_wheelCircum = 2.0f * std::numbers::pi_v<float> * radius;
}

void FortuneWheel::LayOutFills()
{
    if (!m_FillParent || !m_Fill || m_numSectors == 0) {
        return;
    }
    // One fill image covers m_FillAngle degrees, so a wider sector takes several that overlap. For
    // a 60 degree sector and 45 degree fills, two are needed with a step of (60 - 45) / 1 = 15, so
    // the second ends exactly at the sector's edge. A single fill needs no step, which also avoids
    // dividing by zero.
    const int perSector = static_cast<int>(std::ceil(m_sectorDegrees / m_FillAngle));
    const float step = perSector >= 2 ? (m_sectorDegrees - m_FillAngle) / static_cast<float>(perSector - 1) : 0.0f;
    std::vector<Ref<Image>> fills = ChildrenWith<Image>(m_FillParent);
    int used = 0;
    for (int sector = 0; sector < m_numSectors; ++sector) {
        for (int j = 0; j < perSector; ++j, ++used) {
            if (used >= std::ssize(fills)) {
                const Ref<GameObject> fill = Instantiate(m_Fill, m_FillParent->GetTransform());
                fill->SetActive(true);
                fills.push_back(fill->GetComponent<Image>());
            }
            const Ref<Image>& fill = fills[static_cast<std::size_t>(used)];
            if (!m_Colors.empty()) {
                // Colours repeat when there are more sectors than colours; all fills of one sector
                // share a colour.
                fill->SetColor(m_Colors[static_cast<std::size_t>(sector) % m_Colors.size()]);
            }
            fill->GetTransform()->SetLocalAngle(
                m_sectorDegrees / 2.0f - m_sectorDegrees * static_cast<float>(sector) - step * static_cast<float>(j));
        }
    }
}

void FortuneWheel::LayOutSectors()
{
    if (!m_SectorParent || !m_SectorBlueprint) {
        return;
    }
    std::vector<Ref<WheelSector>> sectors = ChildrenWith<WheelSector>(m_SectorParent);
    for (int i = 0; i < m_numSectors; ++i) {
        if (i >= std::ssize(sectors)) {
            const Ref<WheelSector> sector = Instantiate(m_SectorBlueprint, m_SectorParent->GetTransform());
            sector->GetGameObject()->SetActive(true);
            sectors.push_back(sector);
        }
        const Ref<WheelSector>& sector = sectors[static_cast<std::size_t>(i)];
        const std::string& item = m_Prizes[static_cast<std::size_t>(i)].ItemId;
        sector->Initialize(m_uiData ? m_uiData->GetIconResource(item) : nullptr, m_sectorDegrees);
        // The index here has to match the prize index in m_Prizes, since PlanSpin aims at a sector
        // by that number. The half sector offset centres sector 0 on angle 0.
        sector->GetTransform()->SetLocalAngle(m_sectorDegrees / 2.0f - m_sectorDegrees * static_cast<float>(i));
    }
}

float FortuneWheel::Angle() const
{
    return m_SpinParent->GetTransform()->LocalAngle();
}

void FortuneWheel::SetAngle(float degrees)
{
    m_SpinParent->GetTransform()->SetLocalAngle(degrees);
}

// Switches between ready and cooling down, and tells listeners through WheelStatusChange. It also
// ends any spin or drag state, so callers that want the stop animation start it afterwards.
void FortuneWheel::Activate(bool enable)
{
    if (m_Overlay) {
        m_Overlay->SetColor(m_Overlay->GetColor().WithAlpha(enable ? 0.0f : CooldownOverlayAlpha));
    }
    if (enable) {
        m_Cooldown->SetActive(false);
        m_Reward->SetActive(false);
    } else {
        m_Cooldown->SetActive(true);
        // Fills in the countdown text right away instead of leaving the old one until the next
        // Update.
        UpdateCountdown();
        if (const FortuneWheelController::PastReward* last = FortuneWheelController::Instance()->LastReward()) {
            ShowReward(last->ItemId, last->ItemCount);
        }
    }
    m_spinSpeed = 0.0f;
    m_state = enable ? WheelState::Idle : WheelState::Disabled;
    GameEvents::FortuneWheel::WheelStatusChange.Raise(enable);
}

// Runs on each Update while the wheel is disabled, and is what enables it again once the cooldown
// has passed.
void FortuneWheel::UpdateCountdown()
{
    const Ref<FortuneWheelController> controller = FortuneWheelController::Instance();
    if (controller->CooldownEnd() < FortuneWheelController::Clock()) {
        Activate(true);
        return;
    }
    // The added second keeps the last moments from reading as zero: with 0.4 seconds left, 1.4 are
    // formatted.
    const TimeSpan left = controller->CooldownEnd() - FortuneWheelController::Clock() + TimeSpan::FromSeconds(1);
    m_CooldownText->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(left));
}

void FortuneWheel::ShowReward(const std::string& itemId, int itemCount)
{
    m_RewardImage->SetSprite(m_uiData ? m_uiData->GetIconResource(itemId) : nullptr);
    m_RewardText->SetTextWithoutLocalizing(fmt::format("x{}", itemCount));
    // Switched off here so that OnWheelStop can switch it on anew for a fresh win, while a past
    // reward shown during the cooldown has no effect playing.
    if (m_RewardEffect) {
        m_RewardEffect->SetActive(false);
    }
    m_Reward->SetActive(true);
}

void FortuneWheel::Update()
{
    if (m_state == WheelState::Disabled) {
        UpdateCountdown();
        return;
    }
    if (m_state != WheelState::Engaged) {
        return;
    }
    m_spinElapsed += Time::DeltaTime();
    // A duration of zero counts as finished at once, which avoids a division by zero. The upper
    // bound of 1 makes the wheel land exactly on the planned angle even after a long frame.
    const float t = m_spinDuration > 0.0f ? std::min(m_spinElapsed / m_spinDuration, 1.0f) : 1.0f;
    // A steady deceleration covers 2t - t² of the way.
    SetAngle(m_spinStartAngle + m_spinAngle * (2.0f * t - t * t));
    if (t >= 1.0f) {
        OnWheelStop(m_prize);
    }
}

// The gate for both clicks and drags. While no reward has been recorded, a spin is allowed
// offline; after that it needs a connection and a synchronized log, and a refusal opens the
// offline popup.
bool FortuneWheel::MaySpin()
{
    if (m_state != WheelState::Idle || m_numSectors == 0) {
        return false;
    }
    if (HasRewards() && !EnsureInternetConnectivity()) {
        ShowOfflinePopup();
        return false;
    }
    return true;
}

void FortuneWheel::ClickSpin()
{
    if (!MaySpin()) {
        return;
    }
    m_previousAngle = Angle();
    m_previousTime = Time::UnscaledTime();
    m_state = WheelState::SpinUp;
    Spin(ClickSpinSpeed);
}

void FortuneWheel::ReleaseSpin()
{
    if (m_state == WheelState::SpinUp && !TryTrigger(-m_spinSpeed)) {
        m_state = WheelState::Idle;
    }
}

// Starts a spin only if the speed, held for MaximumSpinTime, would cover a full turn. This also
// keeps a zero speed away from the divisions in PlanSpin. The sign flips because drag speed counts
// opposite to the wheel's angle, as OnDrag subtracts its delta.
bool FortuneWheel::TryTrigger(float angularVelocity)
{
    Log::Info("FortuneWheel.TryTrigger(angularVelocity={}", angularVelocity);
    if (std::abs(angularVelocity * MaximumSpinTime) >= 360.0f) {
        Spin(-angularVelocity);
        return true;
    }
    return false;
}

void FortuneWheel::Spin(float angularVelocity)
{
    const int total = TotalWeight(m_Prizes);
    // A table without weights gives every prize the same chance.
    m_prize = total > 0 ? PickPrize(m_Prizes, Random::Range(0, total)) : Random::Range(0, m_numSectors);
    // Both the plan and the start angle use the angle reduced to less than one turn, so they must
    // be taken the same way or the wheel would stop off the prize.
    const SpinPlan plan = PlanSpin(m_sectorDegrees, m_prize, std::fmod(Angle(), 360.0f), angularVelocity);
    m_spinStartAngle = std::fmod(Angle(), 360.0f);
    m_spinAngle = plan.angle;
    m_spinDuration = plan.duration;
    m_spinElapsed = 0.0f;
    m_state = WheelState::Engaged;
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/VevizeVurSpin");
}

void FortuneWheel::OnWheelStop(int prize)
{
    const ServerResponse::FortuneWheelReward reward = m_Prizes[static_cast<std::size_t>(prize)];
    // The trail holds the counter, so the balance raised by the record is not drawn before the tickets land.
    if (reward.ItemId == Constants::Inventory::CarnivalCurrency) {
        if (const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance()) {
            RoutineExtensions::RunRoutine(
                RoutineRunner::Instance(), tickets->TrailFrom(m_Reward->GetTransform(), reward.ItemCount, 0.0f, true));
        }
    }
    // Recorded first, so that the wheel goes dark on the new cooldown rather than on the one just over.
    FortuneWheelController::Instance()->AddReward(reward);
    Activate(false);
    // Comes after Activate, which may already show the last reward; this call sets the prize just
    // won and resets the effect before the pop animation.
    ShowReward(reward.ItemId, reward.ItemCount);
    m_Reward->GetTransform()->SetLocalScale(Vec3(0.0f));
    Tweens::Scale(m_Reward, 1.0f, RewardPopSeconds).SetEase(Ease::OutBounce);
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/VevizeVurStop");
    if (m_RewardEffect) {
        m_RewardEffect->SetActive(true);
    }
}

// Turns a horizontal move into degrees as if the pointer pulled the rim. With a circumference of
// 1000 pixels, 50 pixels to the right make 18 degrees before amplification, with the sign reversed
// below the centre. The circumference must not be zero, which OnBeginDrag ensures.
float FortuneWheel::DragDelta(float x) const
{
    return (x - m_previousX) * (static_cast<float>(m_dragDirection) * 360.0f) * SpinAmplification / m_wheelCircum;
}

void FortuneWheel::OnBeginDrag(const PointerEventData& event)
{
    if (!MaySpin()) {
        return;
    }
    // Measured again for each drag, since the wheel may have moved or changed size on screen since
    // Start.
    ComputeMetrics();
    if (m_wheelCircum <= 0.0f) {
        return;
    }
    // Moving right turns the top and the bottom of a wheel in opposite directions. A value other
    // than 0 also marks the drag as accepted; OnDrag and OnEndDrag ignore events while it is 0.
    m_dragDirection = event.position.y >= m_wheelCenter.y ? 1 : -1;
    m_previousX = event.position.x;
    m_previousAngle = Angle();
    m_previousTime = Time::UnscaledTime();
    m_spinSpeed = 0.0f;
    m_state = WheelState::Dragging;
}

void FortuneWheel::OnDrag(const PointerEventData& event)
{
    if (m_dragDirection == 0) {
        return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/VevizeVurTouch");
    const float delta = DragDelta(event.position.x);
    const float angle = m_previousAngle - delta;
    const float elapsed = Time::UnscaledTime() - m_previousTime;
    // Two events can carry the same time; the last speed is then kept rather than dividing by
    // zero.
    if (elapsed > 0.0f) {
        m_spinSpeed = delta / elapsed;
    }
    SetAngle(angle);
    m_previousX = event.position.x;
    m_previousAngle = angle;
    m_previousTime = Time::UnscaledTime();
}

void FortuneWheel::OnEndDrag(const PointerEventData& event)
{
    if (m_dragDirection == 0) {
        return;
    }
    const float delta = DragDelta(event.position.x);
    const float elapsed = Time::UnscaledTime() - m_previousTime;
    if (elapsed > 0.0f) {
        m_spinSpeed = delta / elapsed;
    }
    // Cleared only after DragDelta, which multiplies by it.
    m_dragDirection = 0;
    const float sign = m_spinSpeed < 0.0f ? -1.0f : 1.0f;
    // Lifts a slow release to the minimum speed while keeping its direction; a speed of exactly 0
    // counts as positive.
    m_spinSpeed = sign * std::max(std::abs(m_spinSpeed), MinimumSpinSpeed);
    if (!TryTrigger(m_spinSpeed)) {
        m_state = WheelState::Idle;
        m_spinSpeed = 0.0f;
    }
}

void FortuneWheel::ShowOfflinePopup()
{
    Analytics::LogRecoverableError("Attempt to use Vevizevur in offline mode");
    MessageDialogPopup::ShowOffline(Guarded(this, [this] { AttemptReconnect(); }));
}

// Runs from the offline popup. Without a connection the popup opens again, so the player can keep
// trying. Otherwise the spinner stays up until FinishRefresh, with a cloud reconnect first if the
// cloud is in offline mode.
void FortuneWheel::AttemptReconnect()
{
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowOfflinePopup();
        return;
    }
    SetLoadingState(true);
    const Ref<VuzController> cloud = VuzController::Instance();
    if (!cloud->OfflineMode()) {
        SyncAndRefresh();
        return;
    }
    cloud->OnLoadingState.Add(this, &FortuneWheel::SetLoadingState);
    cloud->ReconnectNetwork(Guarded(this,
                                [this] {
                                    // Unsubscribed before the sync starts, so that the cloud's
                                    // loading events no longer switch the spinner while
                                    // SyncAndRefresh is using it.
                                    VuzController::Instance()->OnLoadingState.RemoveAll(this);
                                    SyncAndRefresh();
                                }),
        false);
}

// Synchronizes the reward log first, then fetches the server time if the last sync is
// TimeSyncTolerance hours old or more. The error argument is not looked at, so the wheel is
// refreshed and the spinner closed in either case.
void FortuneWheel::SyncAndRefresh()
{
    FortuneWheelController::Instance()->Synchronize(
        Guarded(this,
            [this](const std::optional<ManagedError::ErrorData>&) {
                const TimeSpan tolerance = TimeSpan::FromHours(TimeSyncTolerance);
                if (ServerTimeManager::TimeSinceSync() < tolerance) {
                    FinishRefresh();
                    return;
                }
                ServerTimeManager::FetchNewTime(Guarded(this, [this] { FinishRefresh(); }), false);
            }),
        Retries);
}

// Both paths of SyncAndRefresh end here, so availability is read only after the log and the time
// are up to date.
void FortuneWheel::FinishRefresh()
{
    Activate(FortuneWheelController::Instance()->Available());
    SetLoadingState(false);
}

void FortuneWheel::SetLoadingState(bool enable)
{
    EventSystemManager::ShowBusy(m_LoadingSpinner, enable);
}

} // namespace tarnwick
