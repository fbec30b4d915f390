/*
 * Drives a pig's face from its own motion, from birds nearby and from timers. The face is held in
 * m_Current, which Apply passes to the face parts and the Animator; the Transition methods change
 * one aspect of it and then apply it. Update first finds out what frightens the pig and where it
 * looks, then places the pupils, and lets the running emote advance last. Emotes that should
 * follow the present one wait in m_Queue. The time of the last oink is shared between pigs.
 */
#include "model/characters/PigAnimator.h"

#include "audio/CharacterAnimationAudio.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimatable.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingGroup.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(PigAnimator);

namespace {

constexpr int UnhurtAbovePercent = 90;
constexpr int BruisedAbovePercent = 50;
/// Seconds between the oinks of any two pigs.
constexpr float OinkCooldown = 2.0f;
/// This many degrees a second frighten as much as one unit a second.
constexpr float SpinPerSpeed = 60.0f;
/// A tumbling pig looks at where it would be after this many seconds.
constexpr float LookAhead = 100.0f;
/// The block itself doubles in size, and so does the clip of a swollen pig.
constexpr float SwollenScale = 0.5f;

/// Seconds; a reset skips this far, so that no change of state is seen.
constexpr float LongestTransition = 0.5f;

EngineLocal<float> lastOinkTime;

float Draw(Vec2 range)
{
    return Random::Cosmetic().Range(range.x, range.y);
}

// Null while there is no controller, so callers test the result.
Ref<GameModelTarnwick> RunningModel()
{
    const Ref<GameController> controller = GameController::Find();
    return controller ? controller->GameModel() : nullptr;
}

std::span<const Ref<BlockObject>> PigsOfLevel()
{
    const Ref<GameModelTarnwick> model = RunningModel();
    if (!model || !model->GetLevelManager()) {
        return {};
    }
    return model->LevelManager().Pigs();
}

bool IsFright(PigEmote emote)
{
    return emote == PigEmote::Scared1 || emote == PigEmote::Scared2 || emote == PigEmote::Scared3;
}

} // namespace

void PigAnimator::Describe(Fields& fields)
{
    fields.Add("m_OwnBody", m_OwnBody);
    fields.Add("m_Animator", m_Animator);
    fields.Add("m_PupilLeft", m_PupilLeft.object);
    fields.Add("m_PupilRight", m_PupilRight.object);
    fields.Add("m_PupilMiddle", m_PupilMiddle.object);
    fields.Add("m_PupilRangeLeft", m_PupilLeft.range);
    fields.Add("m_PupilRangeRight", m_PupilRight.range);
    fields.Add("m_PupilRangeMiddle", m_PupilMiddle.range);
    fields.Add("m_BlinkDuration", m_BlinkDuration);
    fields.Add("m_OinkDuration", m_OinkDuration);
    fields.Add("m_ReliefDuration", m_ReliefDuration);
    fields.Add("m_LaughDuration", m_LaughDuration);
    fields.Add("m_TauntDuration", m_TauntDuration);
    fields.Add("m_DurationVariance", m_DurationVariance);
    fields.Add("m_LaughFrame", m_LaughFrame);
    fields.Add("m_TauntFrame", m_TauntFrame);
    fields.Add("m_BlinkVariance", m_BlinkVariance);
    fields.Add("m_OinkVariance", m_OinkVariance);
    fields.Add("m_LookVariance", m_LookVariance);
    fields.Add("m_DetectionRange", m_DetectionRange);
    fields.Add("m_ScaredThreshold2", m_ScaredThreshold2);
    fields.Add("m_ScaredThreshold3", m_ScaredThreshold3);
    fields.Add("m_VelocityThreshold", m_VelocityThreshold);
    fields.Add("m_RotationThreshold", m_RotationThreshold);
    fields.Add("m_SpeedScareThreshold1", m_SpeedScareThreshold1);
    fields.Add("m_SpeedScareThreshold2", m_SpeedScareThreshold2);
    fields.Add("m_ScareThresholdFuzz", m_ScareThresholdFuzz);
    fields.Add("m_LaughChance", m_LaughChance);
    fields.Add("m_TauntChance", m_TauntChance);
    fields.Add("m_LookAtOtherPigs", m_LookAtOtherPigs);
    fields.Add("m_FleeSortOrder", m_FleeSortOrder);
    fields.Add("m_FleeScaleSpeed", m_FleeScaleSpeed);
    fields.Add("m_FleeScaleMaximum", m_FleeScaleMaximum);
}

void PigAnimator::Awake()
{
    // Parts that are inactive now are collected as well, so that they follow the pig's state when
    // they are switched on later.
    m_Animatable = GetComponentsInChildren<CharacterAnimatable>(Inactive::Include);
    for (Pupil* pupil : {&m_PupilLeft, &m_PupilRight, &m_PupilMiddle}) {
        if (pupil->object) {
            pupil->restPosition = pupil->object->GetTransform()->LocalPosition();
        }
    }
    // DoReset scales from this value and restores the sorting below, so these must be read before
    // the first reset.
    m_InitialScale = GetTransform()->LocalScale();
    m_SortingGroup = GetComponent<SortingGroup>();
    if (m_SortingGroup) {
        m_InitialSortingOrder = m_SortingGroup->SortingOrder();
        m_InitialSortingLayer = m_SortingGroup->SortingLayerName();
    }
}

void PigAnimator::OnEnable()
{
    // Nothing is applied yet: SetDamage below does that with the right health, and a face part
    // shows the same default frame when it is enabled.
    DoReset(false);
    const Ref<BlockObject> block = m_OwnBody->GetComponent<BlockObject>();
    if (block && block->MaxStrength() > 0.0f) {
        SetDamage(block->HealthPercentage());
    }
    GameEvents::GamePlay::OnTntUnbirded.Add(this, &PigAnimator::OnTntUnbirded);
    GameEvents::GamePlay::LevelEnded.Add(this, &PigAnimator::DisableAudio);
    GameEvents::GamePlay::LevelFailed.Add(this, &PigAnimator::DisableAudio);
}

// Undoes the subscriptions of OnEnable, so that a pig enabled again is not called twice for one
// event.
void PigAnimator::OnDisable()
{
    GameEvents::GamePlay::OnTntUnbirded.RemoveAll(this);
    GameEvents::GamePlay::LevelEnded.RemoveAll(this);
    GameEvents::GamePlay::LevelFailed.RemoveAll(this);
}

void PigAnimator::OnTntUnbirded(Ref<Bird> tnt, Ref<BlockObject>)
{
    // DistanceToNearestThreat treats it like a flying bird for as long as it is active.
    m_NearbyTnt = tnt;
}

void PigAnimator::DoReset(bool propagate)
{
    // Assigned directly, because TransitionEmote refuses to leave Defeated or to change a frozen
    // pig.
    m_Current = AnimationFrame::Default();
    m_BlinkDelay = Draw(m_BlinkVariance);
    m_OinkDelay = DrawOinkDelay();
    m_DetectionRadius = Draw(m_DetectionRange);
    if (propagate) {
        // The flags must reach the animator before it is advanced, otherwise it would skip ahead
        // in the old state.
        Apply();
        if (m_Animator) {
            m_Animator->Advance(LongestTransition);
        }
    }
    m_LevelEnd = false;
    m_TimeInEmote = 0.0f;
    m_PigOfInterest = nullptr;
    m_NextLook = Draw(m_LookVariance);
    m_MovementScareEnabled = true;
    m_DisableAudio = false;
    Rescale(1.0f);
    if (m_SortingGroup) {
        m_SortingGroup->SetSortingLayerName(m_InitialSortingLayer);
        m_SortingGroup->SetSortingOrder(m_InitialSortingOrder);
    }
}

void PigAnimator::SetDamage(int healthPercentage)
{
    // 91 and above is undamaged, 51 to 90 is Damage1, and 50 or less is Damage2.
    if (healthPercentage > UnhurtAbovePercent) {
        SetDamage(PigHealth::Undamaged);
    } else {
        SetDamage(healthPercentage > BruisedAbovePercent ? PigHealth::Damage1 : PigHealth::Damage2);
    }
}

void PigAnimator::SetDamage(PigHealth health)
{
    m_Current.Health = health;
    Apply();
}

void PigAnimator::SetSmileState(bool on)
{
    // Keeps UpdateEmote from ending the laugh. A pig that is already laughing does not start over,
    // but now goes on until this is switched off.
    m_LevelEnd = on;
    TransitionEmote(on ? PigEmote::Laugh : PigEmote::Idle, true);
}

void PigAnimator::SetFleeState()
{
    // TransitionEmote lets nothing follow Defeated; it takes a reset or freezing to end it.
    TransitionEmote(PigEmote::Defeated, true);
    if (m_SortingGroup) {
        m_SortingGroup->SetSortingLayerName("QueueVudid");
        m_SortingGroup->SetSortingOrder(m_FleeSortOrder);
    }
}

void PigAnimator::SetFreezeState(bool freeze)
{
    if (freeze) {
        // Written straight into the frame, so that the single Apply in TransitionState shows the
        // calm face and the ice together. After that, emote, eyes and mouth refuse to change until
        // the pig thaws.
        m_Current.Emote = PigEmote::Idle;
        m_Current.Eyes = EyeState::Open;
        m_Current.Mouth = MouthState::Closed;
        m_ScaredOf = ScareSource::None;
    }
    TransitionState(freeze ? PigState::Frozen : PigState::Normal);
}

void PigAnimator::SetPuffState(bool inflated)
{
    TransitionState(inflated ? PigState::Inflated : PigState::Normal);
    Rescale(inflated ? SwollenScale : 1.0f);
}

void PigAnimator::SetMutatedState(bool mutated)
{
    TransitionState(mutated ? PigState::Mutated : PigState::Normal);
    Rescale(mutated ? SwollenScale : 1.0f);
}

void PigAnimator::SetBlingedState(bool blinged)
{
    TransitionState(blinged ? PigState::Blinged : PigState::Normal);
    Rescale(1.0f);
}

void PigAnimator::SetMovementScareEnabled(bool on)
{
    m_MovementScareEnabled = on;
    // Drops a scare left from earlier. A pig that is still moving gets it back in the next
    // UpdateScare.
    if (on && m_ScaredOf == ScareSource::Movement) {
        m_ScaredOf = ScareSource::None;
    }
}

void PigAnimator::Rescale(float scale)
{
    m_ScaleModifier = scale;
    // Starts from the initial scale each time, so repeated calls do not add up: 0.5 set twice is
    // still 0.5.
    GetTransform()->SetLocalScale(m_InitialScale * scale);
}

bool PigAnimator::HasState(PigState state) const
{
    // The first face part answers for the whole pig; a state found only in the table of another
    // part does not count.
    return !m_Animatable.empty() && m_Animatable.front()->HasState(state);
}

bool PigAnimator::IsScared() const
{
    return IsFright(m_Current.Emote);
}

bool PigAnimator::IsMoving() const
{
    // Either speed is enough to count as moving, whereas HasStoppedMoving wants both to be low.
    // With a threshold of 2 and a fuzz of 0.5, fright starts at speed 2 and ends at 1, so a pig
    // near the threshold does not flicker between the two.
    return Length(m_OwnBody->LinearVelocity()) >= m_VelocityThreshold
        || std::abs(m_OwnBody->AngularVelocity()) >= m_RotationThreshold;
}

bool PigAnimator::HasStoppedMoving() const
{
    return Length(m_OwnBody->LinearVelocity()) <= m_VelocityThreshold * m_ScareThresholdFuzz
        && std::abs(m_OwnBody->AngularVelocity()) <= m_RotationThreshold * m_ScareThresholdFuzz;
}

std::string PigAnimator::SoundId() const
{
    const Ref<BlockObject> block = m_OwnBody->GetComponent<BlockObject>();
    return block ? block->SoundId() : std::string();
}

void PigAnimator::Update()
{
    const float deltaTime = Time::DeltaTime();
    // Found anew in each frame. If nothing below sets it, the pupils return to their rest
    // position.
    m_LookTarget.reset();
    m_TimeInEmote += deltaTime;
    UpdateBlink(deltaTime);
    UpdateOink(deltaTime);
    UpdateScare();
    // Threats come first: other pigs are of interest only to an idle pig that has nothing else to
    // look at.
    if (!m_LookTarget && m_LookAtOtherPigs && m_Current.Emote == PigEmote::Idle) {
        LookAtOtherPigs();
    }
    for (const Pupil* pupil : {&m_PupilLeft, &m_PupilRight, &m_PupilMiddle}) {
        if (pupil->object) {
            PlacePupil(*pupil);
        }
    }
    // Comes after the scare logic, so an emote that has just been replaced by a fright is not
    // advanced or ended any more.
    UpdateEmote();
}

void PigAnimator::UpdateBlink(float deltaTime)
{
    // One timer serves both directions, as it restarts whenever the eyes are due to open or close.
    m_BlinkTimer += deltaTime;
    if (m_Current.Eyes == EyeState::Blink && m_BlinkTimer >= m_BlinkDuration) {
        TransitionEyes(EyeState::Open);
        m_BlinkTimer = 0.0f;
    } else if (m_Current.Eyes == EyeState::Open && m_BlinkTimer >= m_BlinkDelay) {
        TransitionEyes(EyeState::Blink);
        m_BlinkDelay = Draw(m_BlinkVariance);
        m_BlinkTimer = 0.0f;
    }
}

void PigAnimator::UpdateOink(float deltaTime)
{
    m_OinkTimer += deltaTime;
    // If some pig oinked at second 10, the next may do so from second 12. A pig whose own delay
    // runs out before that keeps waiting and takes the first frame that is free.
    const bool othersAreQuiet = Time::Now() >= *lastOinkTime + OinkCooldown;
    if (m_Current.Mouth == MouthState::Open && m_OinkTimer >= m_OinkDuration) {
        TransitionMouth(MouthState::Closed);
        m_OinkDelay = DrawOinkDelay();
        m_OinkTimer = 0.0f;
    } else if (m_Current.Mouth == MouthState::Closed && m_OinkTimer >= m_OinkDelay && othersAreQuiet) {
        TransitionMouth(MouthState::Open);
        *lastOinkTime = Time::Now();
        m_OinkTimer = 0.0f;
    }
}

float PigAnimator::LastOinkTime()
{
    return *lastOinkTime;
}

// A time ahead of the clock silences the pigs until the clock has passed it by the cooldown.
void PigAnimator::SetLastOinkTime(float time)
{
    *lastOinkTime = time;
}

void PigAnimator::ForgetLastOink()
{
    *lastOinkTime = 0.0f;
}

float PigAnimator::DrawOinkDelay() const
{
    const std::size_t pigs = std::max<std::size_t>(PigsOfLevel().size(), 1);
    // Nine pigs wait three times as long as one, so together they oink about three times as often,
    // not nine times. Counting at least one pig keeps the delay from becoming zero when no level
    // is running.
    return std::sqrt(static_cast<float>(pigs)) * Draw(m_OinkVariance);
}

// Movement takes precedence over birds. A pig that has slowed down but not yet stopped matches
// none of the branches: it keeps its fright and goes on looking ahead.
void PigAnimator::UpdateScare()
{
    if (m_MovementScareEnabled && IsMoving()) {
        ScareByMovement();
    } else if (!IsScaredOf(ScareSource::Movement)) {
        ScareByBirds();
        return;
    } else if (HasStoppedMoving()) {
        // Leaving the fright also clears its source, so that birds are considered again from the
        // next Update.
        TransitionEmote(PigEmote::Idle, true);
        return;
    }
    m_LookTarget = m_OwnBody->Position() + m_OwnBody->LinearVelocity() * LookAhead;
}

void PigAnimator::ScareByMovement()
{
    // A speed of 3 with a spin of 120 degrees a second counts as 5.
    const float speed = Length(m_OwnBody->LinearVelocity()) + std::abs(m_OwnBody->AngularVelocity()) / SpinPerSpeed;
    PigEmote emote = PigEmote::Scared1;
    if (speed >= m_SpeedScareThreshold2) {
        emote = PigEmote::Scared3;
    } else if (speed >= m_SpeedScareThreshold1) {
        emote = PigEmote::Scared2;
    }
    TransitionEmote(emote, true);
    m_ScaredOf = ScareSource::Movement;
}

void PigAnimator::ScareByBirds()
{
    const std::optional<float> distance = DistanceToNearestThreat();
    if (!distance) {
        if (IsScaredOf(ScareSource::Bird)) {
            FeelRelieved();
        }
        return;
    }
    // The distances must fall from detection radius to threshold 2 to threshold 3. With 8, 5 and
    // 3, a bird at 10 leaves the pig idle, at 6 gives Scared1, at 4 Scared2 and at 2 Scared3.
    PigEmote emote = PigEmote::Scared3;
    if (*distance > m_DetectionRadius) {
        emote = PigEmote::Idle;
    } else if (*distance > m_ScaredThreshold2) {
        emote = PigEmote::Scared1;
    } else if (*distance > m_ScaredThreshold3) {
        emote = PigEmote::Scared2;
    }
    TransitionEmote(emote, true);
    // Must follow the transition, which clears the source when it goes to Idle. A bird beyond the
    // detection radius is thus recorded too.
    m_ScaredOf = ScareSource::Bird;
}

void PigAnimator::FeelRelieved()
{
    // Has to come before the queue is filled, since it empties it. The two draws are independent,
    // so a pig may laugh and then taunt, do one of them, or neither.
    TransitionEmote(PigEmote::Relieved, true);
    if (Random::Cosmetic().Value() <= m_LaughChance) {
        m_Queue.push_back(PigEmote::Laugh);
    }
    if (Random::Cosmetic().Value() <= m_TauntChance) {
        m_Queue.push_back(PigEmote::Taunt);
    }
}

// Also points m_LookTarget at the nearest threat, so calling it has an effect beyond the result.
// Without a threat the target is left alone and the result is empty.
std::optional<float> PigAnimator::DistanceToNearestThreat()
{
    std::optional<float> nearest;
    const auto consider = [&](const Bird& bird) {
        const float distance = glm::distance(GetTransform()->Position(), bird.GetTransform()->Position());
        if (!nearest || distance < *nearest) {
            nearest = distance;
            m_LookTarget = bird.GetTransform()->Position2D();
        }
    };
    if (const Ref<GameModelTarnwick> model = RunningModel()) {
        for (const Ref<Bird>& bird : model->Vudid()) {
            if (bird && (bird->BirdState() == Bird::State::CFlying || bird->BirdState() == Bird::State::DCollided)) {
                consider(*bird);
                // A bird in flight makes the pig forget the TNT, until OnTntUnbirded reports one
                // again.
                m_NearbyTnt = nullptr;
            }
        }
    }
    if (m_NearbyTnt && m_NearbyTnt->GetGameObject()->ActiveInHierarchy()) {
        consider(*m_NearbyTnt);
    }
    return nearest;
}

void PigAnimator::LookAtOtherPigs()
{
    if (m_TimeInEmote >= m_NextLook) {
        const auto pigs = PigsOfLevel();
        m_PigOfInterest = pigs.empty() ? nullptr : Random::PickCosmetic(pigs);
        // A pig that draws itself looks at nobody until the next draw.
        if (m_PigOfInterest && m_PigOfInterest->Body() == m_OwnBody) {
            m_PigOfInterest = nullptr;
        }
        m_NextLook = m_TimeInEmote + Draw(m_LookVariance);
    }
    if (m_PigOfInterest && m_PigOfInterest->IsAlive()) {
        m_LookTarget = m_PigOfInterest->Position();
    }
}

void PigAnimator::PlacePupil(const Pupil& pupil) const
{
    const Ref<Transform> transform = pupil.object->GetTransform();
    if (!m_LookTarget) {
        transform->SetLocalPosition(pupil.restPosition);
        return;
    }
    // The pupil is placed in local space, so the pig's own rotation is taken off: a target at 90
    // degrees, seen by a pig turned by 30, gives 60.
    const float angle = AngleOf(*m_LookTarget - transform->Parent()->Position2D()) - GetTransform()->Angle();
    const Vec3 scale = GetTransform()->LossyScale();
    // A mirrored pig has a negative scale, which would send the pupil the wrong way; the sign
    // turns it back.
    const Vec2 mirror(Sign(scale.x), Sign(scale.y));
    // The pupil goes out to its full range however near the target is.
    transform->SetLocalPosition(Vec3(Direction(angle) * pupil.range * mirror, 0.0f));
}

void PigAnimator::UpdateEmote()
{
    switch (m_Current.Emote) {
    case PigEmote::Laugh:
        ShowEmoteFrame(m_LaughFrame);
        // At the end of a level the laugh has no time limit.
        if (!m_LevelEnd) {
            EndEmoteAfter(m_LaughDuration);
        }
        break;
    case PigEmote::Taunt:
        ShowEmoteFrame(m_TauntFrame);
        EndEmoteAfter(m_TauntDuration);
        break;
    case PigEmote::Relieved:
        EndEmoteAfter(m_ReliefDuration);
        break;
    case PigEmote::Defeated: {
        // With a speed of 0.5 and a maximum of 2, the pig is 1.5 times as large after one second
        // and stays at 2 from the second on. The scale modifier is kept, so an inflated pig does
        // not jump in size.
        const float growth = std::min(1.0f + m_TimeInEmote * m_FleeScaleSpeed, m_FleeScaleMaximum);
        GetTransform()->SetLocalScale(m_InitialScale * m_ScaleModifier * growth);
        break;
    }
    default:
        break;
    }
}

void PigAnimator::ShowEmoteFrame(float frameTime)
{
    // The number keeps growing, and the face part wraps it around its sprites. At 0.25 seconds
    // with 0.1 a frame, this is frame 2.
    m_Current.Frame = FloorToInt(m_TimeInEmote / frameTime);
    Apply();
}

void PigAnimator::EndEmoteAfter(float duration)
{
    // The variation was drawn when the emote began. Drawing it here would move the end in each
    // frame.
    if (m_TimeInEmote < duration + m_Variation) {
        return;
    }
    PigEmote next = PigEmote::Idle;
    if (!m_Queue.empty()) {
        next = m_Queue.front();
        m_Queue.pop_front();
    }
    // Keeps the rest of the queue, so that Relieved can lead to Laugh, then Taunt, then Idle.
    TransitionEmote(next, false);
}

bool PigAnimator::TransitionEmote(PigEmote emote, bool clearQueue)
{
    if (clearQueue) {
        // Happens even if the change is refused below, so a caller can cancel what was to follow
        // without restarting the emote.
        m_Queue.clear();
    }
    // The scare logic asks for the same emote frame after frame; refusing it lets the emote's time
    // run on and its sound play once.
    if (emote == m_Current.Emote || m_Current.State == PigState::Frozen || m_Current.Emote == PigEmote::Defeated) {
        return false;
    }
    if (!IsFright(emote)) {
        m_ScaredOf = ScareSource::None;
    }
    m_Current.Emote = emote;
    m_Current.Frame = 0;
    m_TimeInEmote = 0.0f;
    m_Variation = Draw(m_DurationVariance);
    Apply();
    // Fear is voiced on entering the mildest fright; a step from there to Scared2 or Scared3 is
    // silent.
    if (emote == PigEmote::Scared1) {
        Say("Fear");
    } else if (emote == PigEmote::Laugh) {
        Say("Laugh");
    }
    return true;
}

bool PigAnimator::TransitionEyes(EyeState eyes)
{
    if (eyes == m_Current.Eyes || m_Current.State == PigState::Frozen) {
        return false;
    }
    m_Current.Eyes = eyes;
    Apply();
    if (eyes == EyeState::Blink) {
        Say("Blink");
    }
    return true;
}

bool PigAnimator::TransitionMouth(MouthState mouth)
{
    if (mouth == m_Current.Mouth || m_Current.State == PigState::Frozen) {
        return false;
    }
    m_Current.Mouth = mouth;
    Apply();
    if (mouth == MouthState::Open) {
        Say("Oink");
    }
    return true;
}

bool PigAnimator::TransitionState(PigState state)
{
    // There is no test for Frozen here as in the other transitions, because this is the way a pig
    // thaws. Waiting emotes are dropped even when the state stays the same.
    m_Queue.clear();
    if (state == m_Current.State) {
        return false;
    }
    m_Current.State = state;
    Apply();
    return true;
}

void PigAnimator::Apply()
{
    for (const Ref<CharacterAnimatable>& part : m_Animatable) {
        part->Apply(m_Current);
    }
    if (m_Animator) {
        for (const PigState state : {PigState::Frozen, PigState::Inflated, PigState::Mutated}) {
            // The animator's parameters have to be named like the enum values. Normal and Blinged
            // set all three to false.
            m_Animator->SetBool(EnumName(state), m_Current.State == state);
        }
    }
}

void PigAnimator::Say(std::string_view word)
{
    // DoReset clears the flag, so the pig is heard again after a reset.
    if (m_DisableAudio) {
        return;
    }
    CharacterAnimationAudio::AnimationStarted(word, GetGameObject(), SoundId());
}

} // namespace tarnwick
