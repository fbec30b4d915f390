/*
 * Runs a prize wheel that can be flicked by dragging or started by a button, and reports the
 * rewards won. Start lays out the sectors from m_seed, and the same seed fixes the winning sector,
 * so drag speed shapes the spin but not the prize. State goes from Idle, through Dragging when a
 * pointer is used, to Engaged and then Done. Update paints the sectors under the arrows while the
 * wheel turns; after the stop a blinking routine takes over that painting. SetStarCount comes
 * before the arrows are spawned, and OnSpinComplete is raised only after the blink time.
 */
#include "features/carnival/random/RandomLevelWheel.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/WheelSector.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

#include <cmath>
#include <numbers>

namespace tarnwick {

REGISTER_COMPONENT(RandomLevelWheel);
REGISTER_COMPONENT(RandomLevelWheelSpinButton);

namespace {

/// The arrow object of the k-th star, counted from 0: the middle arrow marks the landing sector.
constexpr std::array<int, 3> ArrowSpawnOrder = {1, 0, 2};
constexpr float InputLockSeconds = 0.2f;
constexpr float DialogueFadeSeconds = 0.2f;
constexpr float DialoguePopSeconds = 0.35f;
constexpr float ArrowPopSeconds = 0.25f;
constexpr float ArrowFlySeconds = 0.45f;
constexpr float ArrowFlyDelay = 0.1f;
constexpr float ArrowsReadySeconds = 0.55f;
constexpr float ArrowBounceScale = 1.35f;
constexpr float ArrowBounceUpSeconds = 0.14f;
constexpr float ArrowBounceDownSeconds = 0.18f;

// The % operator keeps the sign of its left side, so -1 % 8 is -1; adding the modulus gives 7.
// Needs a positive modulus.
int Mod(int value, int modulus)
{
    return ((value % modulus) + modulus) % modulus;
}

} // namespace

void RandomLevelWheel::Describe(Fields& fields)
{
    fields.Add("m_SpinParent", m_SpinParent);
    fields.Add("m_SectorParent", m_SectorParent);
    fields.Add("m_SectorBlueprint", m_SectorBlueprint);
    fields.Add("m_config", m_config);
    fields.Add("m_arrows", m_arrows);
    fields.Add("m_sectorSpriteA", m_sectorSpriteA);
    fields.Add("m_sectorSpriteB", m_sectorSpriteB);
    fields.Add("m_rewardSpriteA", m_rewardSpriteA);
    fields.Add("m_rewardSpriteB", m_rewardSpriteB);
    fields.Add("m_dialogueBox", m_dialogueBox);
    fields.Add("m_rewardArrowSprite", m_rewardArrowSprite);
}

std::vector<int> RandomLevelWheel::ArrowSectorsAt(float angle, int activeArrows)
{
    // Halves go to the even neighbour.
    const int q = static_cast<int>(std::nearbyint(angle / SectorDegrees));
    std::vector<int> sectors;
    for (int k = 0; k < activeArrows; ++k) {
        // Neighbouring arrows cover neighbouring sectors around q. At q = 0, three arrows give
        // NumSectors - 1, 0 and 1, the first wrapped by Mod. An angle of 2.5 sectors rounds to q =
        // 2, one of 3.5 to q = 4.
        sectors.push_back(Mod(q + k - 1, NumSectors));
    }
    return sectors;
}

// Scales pointer travel along the rim to degrees: one full circumference turns the wheel by 360 *
// SpinAmplification. A circumference of zero or less gives no movement instead of a division by
// zero.
float RandomLevelWheel::ComputeAngleDelta(float distance, float circumference)
{
    return circumference > 0.0f ? distance * 360.0f * SpinAmplification / circumference : 0.0f;
}

// Takes the part of the movement at right angles to the radius, so pulling straight away from the
// centre counts as 0. With centre (0, 0), moving from (0, 10) to (3, 10) gives (3 * 10 - 0 * 0) /
// 10 = 3; moving left by the same amount gives -3.
float RandomLevelWheel::TangentialDistance(Vec2 position, Vec2 previous, Vec2 centre)
{
    const Vec2 r = previous - centre;
    const float lengthSquared = r.x * r.x + r.y * r.y;
    // Within one unit of the centre the radius has no usable direction, and at the centre itself
    // the division would be by zero.
    if (lengthSquared < 1.0f) {
        return 0.0f;
    }
    return ((position.x - previous.x) * r.y - (position.y - previous.y) * r.x) / std::sqrt(lengthSquared);
}

void RandomLevelWheel::Start()
{
    const RandomLevelWheelConfigSO* config = m_config.get();
    const auto sectors = RandomLevelWheelRules::BuildSectorRewards(config, m_seed);
    m_shuffledRewards.assign(sectors.begin(), sectors.end());
    ComputeMetrics();
    LayOutSectors();
    SetAngle(0.0f);
    ShowDialogueLater();
}

void RandomLevelWheel::ComputeMetrics()
{
    const Ref<Camera> camera = PopupHost::Instance() ? PopupHost::Instance()->GetCamera() : nullptr;
    const Ref<RectTransform> rect = RectTransform::Of(GetGameObject());
    if (!camera || !rect) {
        return;
    }
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    // Opposite corners average to the centre, and corners 2 and 3 to the middle of one side, whose
    // distance from it is the radius. Both points are projected to screen space because pointer
    // positions are measured there.
    const Vec3 centre = (corners[0] + corners[2]) / 2.0f;
    const Vec3 rightEdge = (corners[2] + corners[3]) / 2.0f;
    m_wheelCenter = Vec2(camera->WorldToScreenPoint(centre));
    const float radius = Length(Vec2(camera->WorldToScreenPoint(rightEdge)) - m_wheelCenter);
    m_wheelCircum = 2.0f * std::numbers::pi_v<float> * radius;
}

void RandomLevelWheel::LayOutSectors()
{
    m_fills.clear();
    if (!m_SectorParent) {
        return;
    }
    std::vector<Ref<WheelSector>> views;
    for (const Ref<Transform>& child : m_SectorParent->GetTransform()->Children()) {
        if (const Ref<WheelSector> view = child->GetComponent<WheelSector>()) {
            views.push_back(view);
        }
    }
    // Surplus views are destroyed from the collected list, since destroying children while walking
    // them would change the sequence being walked.
    for (std::size_t i = NumSectors; i < views.size(); ++i) {
        DestroyImmediate(views[i]->GetGameObject());
    }
    views.resize(std::min<std::size_t>(views.size(), NumSectors));
    while (views.size() < NumSectors && m_SectorBlueprint) {
        const Ref<WheelSector> view = Instantiate(m_SectorBlueprint, m_SectorParent->GetTransform());
        view->GetGameObject()->SetActive(true);
        views.push_back(view);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Ref<WheelSector>& view = views[i];
        view->GetGameObject()->SetName(fmt::format("Sector{}", i));
        view->Initialize(i < m_shuffledRewards.size() ? m_shuffledRewards[i].Icon : nullptr, 0.0f);
        const Ref<Image> fill = view->Background();
        if (fill) {
            fill->SetSprite(i % 2 == 0 ? m_sectorSpriteA : m_sectorSpriteB);
            fill->SetColor(Color::White());
        }
        // Empty fills are stored too, so that an index in m_fills stays equal to the sector
        // number; SetSectorSprite skips them.
        m_fills.push_back(fill);
        view->GetTransform()->SetLocalAngle(-SectorDegrees * static_cast<float>(i));
    }
}

void RandomLevelWheel::ShowDialogueLater()
{
    if (!m_dialogueBox) {
        return;
    }
    m_dialogueBox->GetGameObject()->SetActive(false);
    const Ref<CanvasGroup> box = m_dialogueBox;
    Invoke(DialogueBoxDelay, [box] {
        if (!box) {
            return;
        }
        box->GetGameObject()->SetActive(true);
        box->SetAlpha(1.0f);
        box->GetTransform()->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(box, 1.0f, DialoguePopSeconds).SetEase(Ease::OutBack);
    });
}

void RandomLevelWheel::HideDialogue()
{
    // Stopping every routine also reaches those begun by Spin and OnWheelStop, including the one
    // that raises OnSpinComplete, so this call belongs before a spin.
    StopAllRoutines();
    if (m_dialogueBox) {
        Tweens::Cancel(m_dialogueBox);
        m_dialogueBox->GetGameObject()->SetActive(false);
    }
}

float RandomLevelWheel::Angle() const
{
    return m_SpinParent ? m_SpinParent->GetTransform()->LocalAngle() : 0.0f;
}

void RandomLevelWheel::SetAngle(float degrees)
{
    if (m_SpinParent) {
        m_SpinParent->GetTransform()->SetLocalAngle(degrees);
    }
}

void RandomLevelWheel::SetStarCount(int stars)
{
    m_arrowsReady = false;
    // The inner max keeps the upper bound at 1 when there are no arrows, as std::clamp requires
    // low <= high. With three arrows, 0 stars give 1 and 5 give 3.
    m_activeArrows = std::clamp(stars, 1, std::max(static_cast<int>(m_arrows.size()), 1));
    for (const Ref<GameObject>& arrow : m_arrows) {
        arrow->SetActive(false);
    }
}

Ref<GameObject> RandomLevelWheel::ArrowForStar(int k) const
{
    // Star 0 maps to arrow 1, star 1 to arrow 0 and star 2 to arrow 2; later stars map to
    // themselves. A list too short for the index yields null, which callers skip.
    const int index = k < std::ssize(ArrowSpawnOrder) ? ArrowSpawnOrder[static_cast<std::size_t>(k)] : k;
    return index < std::ssize(m_arrows) ? m_arrows[static_cast<std::size_t>(index)] : nullptr;
}

void RandomLevelWheel::SpawnArrowsFromStarPositions(int count, const OrderedMap<int, Vec3>& starWorldPositions)
{
    const int n = std::clamp(count, 1, std::max(static_cast<int>(m_arrows.size()), 1));
    const Ref<Camera> camera = PopupHost::Instance() ? PopupHost::Instance()->GetCamera() : nullptr;
    for (int k = 0; k < n; ++k) {
        const Ref<GameObject> arrow = ArrowForStar(k);
        if (!arrow) {
            continue;
        }
        const Ref<Transform> transform = arrow->GetTransform();
        // The resting place is read before the arrow is moved to its star, as the flight ends
        // there. Star positions are keyed from 1. An arrow with no known star position pops up at
        // rest.
        const Vec3 rest = transform->LocalPosition();
        const Vec3* star = starWorldPositions.Find(k + 1);
        const Ref<RectTransform> parent = transform->Parent() ? RectTransform::Of(transform->Parent()) : nullptr;
        if (star != nullptr && parent && camera) {
            const Vec2 local = parent->ScreenToLocal(Vec2(camera->WorldToScreenPoint(*star)));
            transform->SetLocalPosition(Vec3(local, rest.z));
        }
        arrow->SetActive(true);
        transform->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(arrow, 1.0f, ArrowPopSeconds).SetEase(Ease::OutBack);
        Tweens::MoveLocal(arrow, rest, ArrowFlySeconds).SetDelay(ArrowFlyDelay).SetEase(Ease::InOutCubic);
    }
    // The wait of 0.55 s is the 0.1 s delay plus the 0.45 s flight, so sectors are not highlighted
    // before the arrows land. An inactive object skips the wait.
    if (GetGameObject()->ActiveInHierarchy()) {
        Invoke(ArrowsReadySeconds, [this] { m_arrowsReady = true; });
    } else {
        m_arrowsReady = true;
    }
}

void RandomLevelWheel::TriggerSpin()
{
    if (IsIdle()) {
        Spin(MaximumSpinSpeed);
    }
}

bool RandomLevelWheel::TryTrigger(float angularVelocity)
{
    // A throw counts when its speed, held for MaximumSpinTime, would cover a full turn. The result
    // tells that Spin was called, not that the input lock was granted.
    if (std::abs(angularVelocity) * MaximumSpinTime >= 360.0f) {
        Spin(-angularVelocity);
        return true;
    }
    return false;
}

void RandomLevelWheel::Spin(float angularVelocity)
{
    // The lock comes first: a refused one leaves the button usable and the wheel ready for another try.
    if (!EventSystemManager::TryLockInputForRealtimeDelay(InputLockSeconds)) {
        Log::Info("RandomLevelWheel: the spin waits for the input lock");
        if (m_state == WheelState::Dragging) {
            m_state = WheelState::Idle;
        }
        return;
    }
    if (const Ref<RandomLevelWheelSpinButton> button
        = GetGameObject()->GetComponentInChildren<RandomLevelWheelSpinButton>(Inactive::Include)) {
        button->DisableButton();
    }
    if (m_dialogueBox && m_dialogueBox->GetGameObject()->ActiveSelf()) {
        const Ref<CanvasGroup> box = m_dialogueBox;
        Tweens::Alpha(box, 0.0f, DialogueFadeSeconds).OnComplete(box, [box] {
            box->GetGameObject()->SetActive(false);
        });
    }
    OnSpinStart.Raise();
    const int prize = RandomLevelWheelRules::PrizeSector(m_seed);
    const float start = Angle();
    const RandomLevelWheelRules::SpinPlan plan = RandomLevelWheelRules::PlanSpin(prize, start, angularVelocity);
    Log::Info("RandomLevelWheel: spinning onto sector {} by {} degrees in {} s", prize, plan.angle, plan.duration);
    const Ref<GameObject> spinner = m_SpinParent;
    Tweens::Value(this, start, start + plan.angle, plan.duration,
        [spinner](float angle) {
            if (spinner) {
                spinner->GetTransform()->SetLocalAngle(angle);
            }
        })
        .SetEase(Ease::OutQuart)
        .OnComplete(this, [this, prize] { OnWheelStop(prize); });
    m_state = WheelState::Engaged;
    StartRoutine(BlinkActiveArrowSectors());
    AudioWrapper::Instance()->PostEvent("UI/VeduRir/WheelSpin");
}

std::vector<int> RandomLevelWheel::GetArrowSectors() const
{
    return ArrowSectorsAt(Angle(), m_activeArrows);
}

std::vector<WheelRewardItem> RandomLevelWheel::GetStarRewards() const
{
    if (m_shuffledRewards.size() < NumSectors) {
        return {};
    }
    std::vector<WheelRewardItem> rewards;
    // Three stars are assumed whatever the number of active arrows, and the seed is enough to
    // answer, so this also works before the spin.
    for (const int sector : RandomLevelWheelRules::WonSectors(RandomLevelWheelRules::PrizeSector(m_seed), 3)) {
        rewards.push_back(m_shuffledRewards[static_cast<std::size_t>(sector)]);
    }
    return rewards;
}

void RandomLevelWheel::SetSectorSprite(int sectorIndex, const Asset<Sprite>& sprite)
{
    if (sectorIndex >= 0 && sectorIndex < std::ssize(m_fills) && m_fills[static_cast<std::size_t>(sectorIndex)]) {
        m_fills[static_cast<std::size_t>(sectorIndex)]->SetSprite(sprite);
    }
}

void RandomLevelWheel::ResetFills()
{
    for (int i = 0; i < std::ssize(m_fills); ++i) {
        SetSectorSprite(i, i % 2 == 0 ? m_sectorSpriteA : m_sectorSpriteB);
    }
}

void RandomLevelWheel::HighlightArrowSectors(const Asset<Sprite>& sprite)
{
    for (const int sector : GetArrowSectors()) {
        SetSectorSprite(sector, sprite);
    }
}

void RandomLevelWheel::Update()
{
    if (m_state != WheelState::Engaged || m_fills.empty()) {
        return;
    }
    // The sectors under the arrows change as the wheel turns, so the old highlights are cleared
    // every frame before new ones are set.
    ResetFills();
    if (m_arrowsReady) {
        HighlightArrowSectors(m_rewardSpriteA);
    }
}

void RandomLevelWheel::OnWheelStop(int prize)
{
    // This stops Update from repainting the sectors and releases the blink routine that has been
    // waiting since the spin began.
    m_state = WheelState::Done;
    PopArrowsToReward();
    StartRoutine(FireCompleteAfterBlink(prize));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/VevizeVurStop");
}

void RandomLevelWheel::PopArrowsToReward()
{
    for (int k = 0; k < std::min(m_activeArrows, static_cast<int>(m_arrows.size())); ++k) {
        const Ref<GameObject> arrow = ArrowForStar(k);
        if (!arrow) {
            continue;
        }
        if (m_rewardArrowSprite) {
            if (const Ref<Image> image = arrow->GetComponentInChildren<Image>(Inactive::Include)) {
                image->SetSprite(m_rewardArrowSprite);
            }
        }
        const Ref<GameObject> target = arrow;
        Tweens::Scale(arrow, ArrowBounceScale, ArrowBounceUpSeconds)
            .SetEase(Ease::OutQuad)
            .OnComplete(
                target, [target] { Tweens::Scale(target, 1.0f, ArrowBounceDownSeconds).SetEase(Ease::InQuad); });
    }
}

Routine RandomLevelWheel::BlinkActiveArrowSectors()
{
    while (m_state != WheelState::Done) {
        co_await NextFrame();
    }
    // Starting with sprite A continues the look Update last used, so the first visible change
    // comes after one interval.
    bool first = true;
    while (m_state == WheelState::Done) {
        ResetFills();
        HighlightArrowSectors(first ? m_rewardSpriteA : m_rewardSpriteB);
        first = !first;
        co_await Seconds(RewardBlinkInterval);
    }
}

Routine RandomLevelWheel::FireCompleteAfterBlink(int prize)
{
    co_await Seconds(RewardBlinkDuration);
    std::vector<WheelRewardItem> winnings;
    // Winnings follow from the prize number and arrow count rather than from the final angle, so
    // rounding in the spin cannot change them.
    for (const int sector : RandomLevelWheelRules::WonSectors(prize, m_activeArrows)) {
        if (sector < std::ssize(m_shuffledRewards)) {
            winnings.push_back(m_shuffledRewards[static_cast<std::size_t>(sector)]);
        }
    }
    OnSpinComplete.Raise(winnings);
}

void RandomLevelWheel::OnBeginDrag(const PointerEventData& event)
{
    if (m_state != WheelState::Idle) {
        return;
    }
    // Measured anew for each drag, because the wheel may have moved or been resized on screen
    // since Start. Without a size there is no drag.
    ComputeMetrics();
    if (m_wheelCircum <= 0.0f) {
        return;
    }
    m_previousPosition = event.position;
    m_previousAngle = Angle();
    m_previousTime = Time::UnscaledTime();
    m_spinSpeed = 0.0f;
    m_state = WheelState::Dragging;
}

void RandomLevelWheel::OnDrag(const PointerEventData& event)
{
    if (m_state != WheelState::Dragging) {
        return;
    }
    const float delta
        = ComputeAngleDelta(TangentialDistance(event.position, m_previousPosition, m_wheelCenter), m_wheelCircum);
    // The distance is positive for clockwise movement with y pointing up, while the angle falls in
    // that direction, hence the subtraction.
    const float angle = m_previousAngle - delta;
    SetAngle(angle);
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/VevizeVurTouch");
    const float elapsed = Time::UnscaledTime() - m_previousTime;
    // Two events can share one frame time; the earlier speed is then kept instead of dividing by
    // zero.
    if (elapsed > 0.0f) {
        m_spinSpeed = delta / elapsed;
    }
    m_previousPosition = event.position;
    m_previousAngle = angle;
    m_previousTime = Time::UnscaledTime();
}

void RandomLevelWheel::OnEndDrag(const PointerEventData& event)
{
    if (m_state != WheelState::Dragging) {
        return;
    }
    const float delta
        = ComputeAngleDelta(TangentialDistance(event.position, m_previousPosition, m_wheelCenter), m_wheelCircum);
    const float elapsed = Time::UnscaledTime() - m_previousTime;
    if (elapsed > 0.0f) {
        m_spinSpeed = delta / elapsed;
    }
    // Even a resting finger starts a spin, since the speed is raised to the minimum with its sign
    // kept. For a minimum M, -M/2 becomes -M and Spin receives M; 0 becomes M and Spin receives
    // -M.
    const float sign = m_spinSpeed < 0.0f ? -1.0f : 1.0f;
    m_spinSpeed = sign * std::max(std::abs(m_spinSpeed), MinimumSpinSpeed);
    Spin(-m_spinSpeed);
}

void RandomLevelWheelSpinButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_wheel", m_wheel);
}

void RandomLevelWheelSpinButton::OnClick()
{
    ButtonBase::OnClick();
    if (m_wheel && m_wheel->IsIdle()) {
        m_wheel->Spin(RandomLevelWheel::MaximumSpinSpeed);
    }
}

// Nothing here turns the button back on, so it serves one spin. The wheel calls this only once the
// input lock is granted, which keeps the button usable after a refused try.
void RandomLevelWheelSpinButton::DisableButton()
{
    SetButtonInteractableOverride(false);
    if (const Ref<Button> button = GetButton()) {
        button->SetEnabled(false);
    }
    SetEnabled(false);
}

} // namespace tarnwick
