// GameModelTarnwick: the queue of birds, the slingshot and the launch.

#include "framework/helpers/Logs.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "model/events/OutputEvents.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/SlingshotFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/camera/CameraAnimator.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/SpriteInterpolator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

using Stance = BirdAnimator::State;

// Also the interval at which OnTimerFinished_ReloadBird tries again while a bird is still jumping.
constexpr std::int64_t ReloadDelayMs = 1000;
constexpr std::string_view NoDynamicPosition
    = "[LevelEditor] less than required or No dynamic position found in level, please add!!";

void AppendToName(Bird& bird, int number)
{
    bird.GetGameObject()->SetName(fmt::format("{}_{}", bird.ObjectName(), number));
}

} // namespace

// Relies on the order of the Bird::State enumerators: whatever is declared up to BSling counts as
// not yet launched. A null bird is not waiting.
bool GameModelTarnwick::IsWaiting(const Ref<Bird>& bird)
{
    return bird && bird->BirdState() <= Bird::State::BSling;
}

// An index outside the list gives null, which is how QueuedBird reports that m_queuedBirdNum has
// run past the last bird.
Ref<Bird> GameModelTarnwick::BirdAt(int index) const
{
    return index >= 0 && index < std::ssize(m_vudid) ? m_vudid[index] : nullptr;
}

Ref<Bird> GameModelTarnwick::QueuedBird() const
{
    return BirdAt(m_queuedBirdNum);
}

bool GameModelTarnwick::IsBirdInQueue(BirdType type) const
{
    return std::ranges::any_of(
        m_vudid, [type](const Ref<Bird>& bird) { return bird && bird->GetBirdType() == type && bird->IsInQueue(); });
}

bool GameModelTarnwick::AllVudidFired() const
{
    return std::ranges::none_of(m_vudid, IsWaiting);
}

// Place settles the bird's position and may remove another bird or shift m_queuedBirdNum; the
// index it returns is valid for the list as it stands afterwards, so the insertion has to follow
// directly.
void GameModelTarnwick::AddBird(Ref<Bird> bird, BirdAddMode mode, std::optional<int> targetIndex)
{
    const bool joinsAtEnd = mode == BirdAddMode::Cage || mode == BirdAddMode::Draft;
    // Read before the insertion, since the new bird could itself count as waiting afterwards. A
    // caged or drafted bird takes the powerups at once only when no other bird is left to launch.
    const bool takesPowerups = !joinsAtEnd || AllVudidFired();
    const int index = Place(bird, mode, targetIndex.value_or(m_queuedBirdNum));
    // The clamp turns an index past the end into an append: with 4 birds, index 6 becomes 4.
    m_vudid.insert(m_vudid.begin() + Clamp<std::ptrdiff_t>(index, 0, std::ssize(m_vudid)), bird);

    if (takesPowerups) {
        ApplyPowerupsToBird(bird, mode);
    }
    // Seating comes after the insertion because SeatInSlingshot announces QueuedBird(), which must
    // already be the new bird. A sardine is seated only if it landed at the queued index.
    if (mode == BirdAddMode::Replace || mode == BirdAddMode::Additional
        || (mode == BirdAddMode::Sardine && bird == QueuedBird())) {
        SeatInSlingshot(bird);
    }
}

int GameModelTarnwick::Place(Ref<Bird> bird, BirdAddMode mode, int index)
{
    switch (mode) {
    case BirdAddMode::Replace:
        return PlaceReplacement(*bird, index);
    case BirdAddMode::Additional:
        return PlaceAdditional(*bird);
    case BirdAddMode::Flying:
        return PlaceFlying(bird);
    case BirdAddMode::Switch:
        return PlaceSwitched(bird, index);
    case BirdAddMode::Sardine:
        return PlaceSardine(*bird, index);
    case BirdAddMode::Cage:
    case BirdAddMode::Draft:
        return PlaceAtQueueEnd(*bird, mode == BirdAddMode::Cage);
    }
    // Modes without a case above get no placement; the index is used as given.
    return index;
}

// The bird takes over the place of the second original bird, or of the first if there is just one.
// Removing the queued bird leaves m_queuedBirdNum as it is, so inserting at the same index makes
// the newcomer the queued bird. With no bird at the index, this is a plain insertion.
int GameModelTarnwick::PlaceReplacement(Bird& bird, int index)
{
    const std::vector<OriginalBird>& originals = OriginalVudid();
    if (originals.empty()) {
        bird.SetOriginalPosition(m_placement.SparePosition(m_slingshot));
    } else {
        m_placement.PlaceLike(bird, originals[originals.size() > 1 ? 1 : 0], bird.GetBirdRadius() / 2.0f);
    }
    if (const Ref<Bird> replaced = BirdAt(index)) {
        RemoveBird(replaced, true);
    }
    return index;
}

// Returning the queued index puts the new bird in front of the displaced one, which moves one
// place back and is launched after it. The displaced bird is sent to the ground only if it sits in
// the slingshot or is on its way there.
int GameModelTarnwick::PlaceAdditional(Bird& bird)
{
    bird.SetBirdRotation(m_slingshot->GetOrientation() * Rad2Deg);
    if (const Ref<Bird> displaced = QueuedBird()) {
        const Ref<BirdAnimator> animator = displaced->GetBirdAnimator();
        if (animator->CurrentState() == Stance::JumpToSlingshot || animator->CurrentState() == Stance::IdleSlingshot) {
            animator->TriggerJumpBackToGround();
        }
    }
    return m_queuedBirdNum;
}

// Slips the bird in among those already launched, so that the queued bird stays the same. With
// m_queuedBirdNum at 2, the new bird goes to index 1, the queued one moves from 2 to 3, and the
// number becomes 3.
int GameModelTarnwick::PlaceFlying(Ref<Bird> bird)
{
    const int index = std::max(m_queuedBirdNum - 1, 0);
    ++m_queuedBirdNum;
    DispatchEvent(OutputGenerateBird(bird));
    if (const Ref<SpriteInterpolator> interpolator = bird->Interpolator()) {
        interpolator->Initialize(*this);
    }
    return index;
}

// There must be a bird at the index. Its place, animation state and slingshot seat are copied to
// the new bird first; RemoveBird comes last because it destroys the source of those values.
int GameModelTarnwick::PlaceSwitched(Ref<Bird> bird, int index)
{
    const Ref<Bird> old = BirdAt(index);
    m_placement.PlaceLike(*bird, OriginalBird::Of(*old));
    bird->GetBirdAnimator()->SwitchState(old->GetBirdAnimator()->CurrentState());
    if (m_slingshot && m_slingshot->GetActiveBird() == old) {
        m_slingshot->SetActiveBird(bird);
        bird->SetBirdPosition(m_slingshot->GetPosition());
    } else {
        bird->MoveToOriginalPosition();
    }
    RemoveBird(old, true);
    return index;
}

// Here the index counts from the queued bird: with m_queuedBirdNum at 1, index 2 returns 3, and
// index 0 returns the queued place itself.
int GameModelTarnwick::PlaceSardine(Bird& bird, int index)
{
    const bool takesOriginalPlace = index >= 0 && index < std::ssize(OriginalVudid());
    if (takesOriginalPlace) {
        m_placement.PlaceLike(bird, OriginalVudid()[index]);
    }
    // A dynamic spawn is requested only when no original bird's place matches the index. Index 0
    // is not moved to the ground here, because AddBird then seats that bird in the slingshot.
    if (!takesOriginalPlace && !m_placement.TryPlaceAtDynamicSpawn(bird)) {
        Log::Error("Level has more sardines than spawn positions, using best effort ..");
        m_placement.PlaceBehind(bird, m_vudid, m_slingshot);
    } else if (index != 0) {
        bird.MoveToOriginalPosition();
        bird.GetBirdAnimator()->SwitchState(Stance::IdleGround);
    }
    AppendToName(bird, index);
    return index + m_queuedBirdNum;
}

int GameModelTarnwick::PlaceAtQueueEnd(Bird& bird, bool hidden)
{
    if (!m_placement.TryPlaceAtDynamicSpawn(bird)) {
        Log::Error(NoDynamicPosition);
        bird.SetOriginalPosition(m_placement.SparePosition(m_slingshot));
        bird.SetOriginalRotation(0.0f);
    }
    bird.MoveToOriginalPosition();
    const int number = static_cast<int>(OriginalVudid().size()) + 1;
    AppendToName(bird, number);
    if (hidden) {
        bird.GetCollider2D()->SetEnabled(false);
        bird.GetGameObject()->SetActive(false);
    }
    // Deliberately large, and cut back by the clamp in AddBird: with 4 original birds, 1 of them
    // launched, this gives 1 + 5 = 6, which becomes 4, the end of the list.
    return m_queuedBirdNum + number;
}

void GameModelTarnwick::SeatInSlingshot(Ref<Bird> bird)
{
    m_slingshot->SetActiveBird(bird);
    bird->GetBirdAnimator()->SwitchState(Stance::IdleSlingshot);
    bird->SetBirdPosition(m_slingshot->GetPosition());
    DispatchSlingBirdChanged();
}

Vec2 GameModelTarnwick::GetDynamicPosition()
{
    if (const std::optional<Vec2> position = m_placement.TryReserveDynamicPosition()) {
        return *position;
    }
    Log::Error(NoDynamicPosition);
    return m_placement.SparePosition(m_slingshot);
}

Ref<Bird> GameModelTarnwick::CreateAndReplaceBird(
    const std::string& name, BirdAddMode mode, std::optional<int> targetIndex)
{
    const Ref<Bird> bird = BirdFactory::Instance()->GenerateBird(name);
    if (bird) {
        AddBird(bird, mode, targetIndex);
    }
    return bird;
}

void GameModelTarnwick::DraftBird(const std::string& name)
{
    // The level manager has to grant the pick first; if it refuses, no bird is generated.
    const Ref<Bird> bird = m_levelManager->DraftBird(name) ? BirdFactory::Instance()->GenerateBird(name) : nullptr;
    if (!bird) {
        return;
    }
    bird->GetGameObject()->SetName(fmt::format("Draft_{}_{}", name, m_draftNumber++));
    // Must be read before AddBird. With 3 birds launched, m_queuedBirdNum is 3 and QueuedBird() is
    // null; the drafted bird then lands at index 3 and becomes the queued one, so it has to be
    // loaded here, as no launch will do it.
    const bool slingshotIsFree = !QueuedBird();
    AddBird(bird, BirdAddMode::Draft);
    if (slingshotIsFree) {
        LoadNextBirdFast();
    }
}

// The bird is taken by value: a reference to an element of m_vudid would name another bird after
// the erase.
void GameModelTarnwick::RemoveBird(Ref<Bird> bird, bool destroy, bool eagleDeletion)
{
    const auto index = std::ranges::find(m_vudid, bird) - m_vudid.begin();
    if (index == std::ssize(m_vudid)) {
        Log::Warning("Tried to remove bird {}, but it was not in _vudid!", bird->Name());
        return;
    }
    m_vudid.erase(m_vudid.begin() + index);
    // Keeps the same bird queued when an earlier one goes: removing index 0 while 2 is queued
    // makes the number 1. Removing the queued bird itself leaves the number alone, so the next
    // bird moves up into its place.
    if (index < m_queuedBirdNum) {
        --m_queuedBirdNum;
    }
    if (destroy) {
        bird->OnDelete(eagleDeletion);
        Destroy(bird->GetGameObject());
    }
}

void GameModelTarnwick::RemoveUnusedVudid(bool eagleDeletion)
{
    // Iterates over a copy because RemoveBird erases from m_vudid.
    for (const Ref<Bird>& bird : std::vector(m_vudid)) {
        if (IsWaiting(bird)) {
            RemoveBird(bird, true, eagleDeletion);
        }
    }
}

// Does nothing once the queue has run out. The timer remembers which bird it was started for, so
// that OnTimerFinished_ReloadBird can tell whether the queue has changed in the meantime.
void GameModelTarnwick::LoadNextBird()
{
    if (const Ref<Bird> bird = QueuedBird()) {
        StartTimer(ReloadDelayMs, false, [this, bird] { OnTimerFinished_ReloadBird(bird); });
    }
}

void GameModelTarnwick::OnTimerFinished_ReloadBird(Ref<Bird> bird)
{
    // A bird that has been counted for the end bonus stays on the ground.
    if (!IsWaiting(bird) || bird != QueuedBird() || !m_slingshot) {
        return;
    }
    const Ref<BirdAnimator> animator = bird->GetBirdAnimator();
    // A bird in the middle of a jump, or with its animator disabled, cannot start the jump now, so
    // the timer is started afresh until it can.
    if (!animator->Enabled() || animator->CurrentState() == Stance::JumpBackToGround
        || animator->CurrentState() == Stance::JumpToSlingshot) {
        LoadNextBird();
        return;
    }
    bird->GetRigidbody2D()->SetPosition(m_slingshot->GetPosition(bird));
    m_slingshot->SetActiveBird(bird);
    animator->TriggerJumpToSlingshot();
    DispatchSlingBirdChanged();
}

// Puts the queued bird straight into the slingshot, without the delay and the jump of
// LoadNextBird. Needs a slingshot whenever a bird is queued.
void GameModelTarnwick::LoadNextBirdFast()
{
    const Ref<Bird> bird = QueuedBird();
    if (!bird) {
        return;
    }
    m_slingshot->SetActiveBird(bird);
    bird->SetBirdPosition(m_slingshot->GetPosition());
    bird->GetRigidbody2D()->SetPosition(m_slingshot->GetPosition(bird));
    bird->GetBirdAnimator()->StartFromSlingshot();
    DispatchSlingBirdChanged();
}

// The event carries the queued bird, not the slingshot's active one, so m_vudid and
// m_queuedBirdNum must be up to date before the call.
void GameModelTarnwick::DispatchSlingBirdChanged()
{
    DispatchEvent(OutputSlingBirdChanged(QueuedBird(), m_slingshot));
}

void GameModelTarnwick::HandleLaunchBird(const InputLaunchBird& event)
{
    if (State() != GameState::Running) {
        Logs::LogWarning(
            "Ignoring HandleLaunchBird since model is not running, state: " + EnumName(State()), Logs::Channel::Model);
        return;
    }
    if (IsWonEndPrompted() || IsLostEndPrompted()) {
        Logs::Log(fmt::format("Ignoring HandleLaunchBird since the level is {} and its end is being shown",
                      IsWonEndPrompted() ? "won" : "lost"),
            Logs::Channel::Model);
        return;
    }
    const Ref<Bird> bird = QueuedBird();
    if (!bird || !m_slingshot) {
        return;
    }
    // The specialty and the start position are applied before Launch, and the slingshot gives up
    // the bird only after its model has been recorded on it.
    bird->ApplySlingSpecialty(m_slingshot, *this);
    bird->GetRigidbody2D()->SetPosition(m_slingshot->GetLaunchAnchor() + Vec2(event.offsetX, event.offsetY));
    bird->Launch(*this, {event.forceX, event.forceY}, m_queuedBirdNum);
    bird->SetSlingModelUsed(m_slingshot->GetModel());
    m_slingshot->SetActiveBird(nullptr);

    // With 3 birds and number 2, 2 + 1 >= 3 holds, yet the launch is not the last while bird picks
    // remain. LoadNextBird then finds no queued bird, and DraftBird loads the picked one.
    const bool wasLast = m_queuedBirdNum + 1 >= std::ssize(m_vudid) && m_levelManager->RemainingBirdPicks() == 0;
    DispatchLaunch(bird, wasLast);
    // Follows DispatchLaunch, which reports the number as the launched bird's index, and precedes
    // LoadNextBird, which has to see the next bird.
    ++m_queuedBirdNum;
    Log::Info("GameModel : HandleLaunchBird {} {}", event.forceX, event.forceY);
    if (!wasLast) {
        LoadNextBird();
    }
}

void GameModelTarnwick::DispatchLaunch(Ref<Bird> bird, bool lastBirdLaunched)
{
    OutputLaunchBird event;
    event.bird = bird;
    event.lastBirdLaunched = lastBirdLaunched;
    event.pigs = m_levelManager->Pigs();
    event.launchedBirdIndex = m_queuedBirdNum;
    event.currentScore = CurrentScore();
    // Hands the collected powerups to this event and leaves the member empty for the next launch.
    event.powerupsUsedForPreviousBird = std::exchange(m_powerupsUsedForPreviousBird, {});
    // An extra bird counts as used with its own launch.
    if (IsBirdInQueue(BirdType::Vedoroz)) {
        std::erase(event.powerupsUsedForPreviousBird, PowerupId::Vedoroz);
        m_powerupsUsedForPreviousBird.push_back(PowerupId::Vedoroz);
    }
    DispatchEvent(std::move(event));
}

// The transform is read before the old slingshot is destroyed, so the new one stands in the same
// place. The queued bird and the sling powerups belonged to the old object and have to be applied
// again before the change is announced.
void GameModelTarnwick::SwitchSlingshot(SlingModel model)
{
    CameraManager::Instance()->SwitchState(CameraAnimator::State::ShowSlingshot);
    const SlingshotTransform transform = m_slingshot->GetSlingshotTransform();
    Destroy(m_slingshot->GetGameObject());
    SlingshotInputManager::Instance()->ResetSling();

    m_slingshot = SlingshotFactory::Instance()->GenerateSlingshot(model, transform, *m_levelManager);
    if (const Ref<Bird> bird = QueuedBird()) {
        m_slingshot->SetActiveBird(bird);
    }
    ApplyPowerupsToSling();
    DispatchEvent(OutputSlingshotChanged(m_slingshot));
}

} // namespace tarnwick
