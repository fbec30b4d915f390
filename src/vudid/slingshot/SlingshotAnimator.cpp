/*
 * Measures how far the seated bird is from the anchor's rest position and bends each bone by the
 * matching share, with a small noise angle added to one of them. Awake checks the settings, picks
 * the shivering bone and sorts the bones. The rest pose can be recorded on enabling, at the start
 * and in the first LateUpdate, and the latest recording replaces the earlier ones. LateUpdate
 * measures from that pose.
 */
#include "vudid/slingshot/SlingshotAnimator.h"

#include "platform/Engine.h"
#include "platform/animation/Noise.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/ISlingshot.h"

namespace tarnwick {

namespace {

// Spreads the seeds over many rows of noise, so that two slingshots rarely shiver alike.
constexpr float SeedRange = 1000.0f;
constexpr float LeastJitterFrequency = 0.01f;
/// The shiver mixes two rows of noise that are out of step.
constexpr float SecondNoiseOffset = 17.31f;
constexpr float SecondNoiseShare = 0.3f;

// Counts the ancestors up to the top of the scene: a root has depth 0, its child 1.
int DepthOf(const BoneLimit& limit)
{
    int depth = 0;
    for (Ref<Transform> ancestor = limit.bone->Parent(); ancestor; ancestor = ancestor->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

REGISTER_COMPONENT(SlingshotAnimator);

void SlingshotAnimator::Describe(Fields& fields)
{
    fields.Add("_anchor", _anchor);
    fields.Add("_bones", _bones);
    fields.Add("_rotationStartDistance", _rotationStartDistance);
    fields.Add("_maxDisplacement", _maxDisplacement);
    fields.Add("_enableBoneJitter", _enableBoneJitter);
    fields.Add("_jitterBone", _jitterBone);
    fields.Add("_jitterStartDistanceFromMax", _jitterStartDistanceFromMax);
    fields.Add("_jitterAngleDegrees", _jitterAngleDegrees);
    fields.Add("_jitterFrequency", _jitterFrequency);
    fields.Add("_cacheRestOnStart", _cacheRestOnStart);
    fields.Add("_cacheRestOnFirstLateUpdate", _cacheRestOnFirstLateUpdate);
    fields.Add("_cacheRestOnEnable", _cacheRestOnEnable);
}

bool SlingshotAnimator::HasCompleteSettings() const
{
    if (!_anchor) {
        Log::Error("SlingshotAnimation: Assign _anchor.");
        return false;
    }
    if (_bones.empty()) {
        Log::Error("SlingshotAnimation: Add at least 1 bone to _bones.");
        return false;
    }
    return BoneLimit::AreAllAssigned(_bones);
}

void SlingshotAnimator::Awake()
{
    if (!HasCompleteSettings()) {
        SetEnabled(false);
        return;
    }
    // Chosen before the sort, so the default is the first bone as configured, even if a shallower
    // one later takes its place.
    if (!_jitterBone) {
        _jitterBone = _bones.front().bone;
    }
    // A bone measures its aim in its parent's space, so the parent must have its new angle first.
    // Being stable, the sort keeps the configured order among bones of equal depth.
    std::ranges::stable_sort(_bones, {}, DepthOf);
    m_jitterSeedA = Random::Cosmetic().Value() * SeedRange;
    m_jitterSeedB = Random::Cosmetic().Value() * SeedRange;
}

void SlingshotAnimator::OnEnable()
{
    // Lets a slingshot that is enabled again take its rest pose afresh in the next LateUpdate.
    m_didFirstLateUpdate = false;
    if (_cacheRestOnEnable) {
        RecordRestPose();
    }
}

void SlingshotAnimator::Start()
{
    m_slingshot = GetComponent<ISlingshot>();
    if (_cacheRestOnStart) {
        RecordRestPose();
    }
}

void SlingshotAnimator::RecordRestPose()
{
    m_anchorRestPosition = _anchor->Position2D();
    for (BoneLimit& bone : _bones) {
        bone.RecordRest(m_anchorRestPosition);
    }
}

Vec2 SlingshotAnimator::AimPoint() const
{
    const Ref<Bird> bird = m_slingshot ? m_slingshot->GetActiveBird() : nullptr;
    // A bird that is still jumping to the sling does not bend it; the aim then stays at rest,
    // which makes the pull 0.
    const bool isSeated = bird && bird->GetBirdAnimator()->CurrentState() == BirdAnimator::State::IdleSlingshot;
    return isSeated ? bird->GetPosition() : m_anchorRestPosition;
}

void SlingshotAnimator::LateUpdate()
{
    // By now the other components have had their Start and Update, so this catches a pose that was
    // set after this component's own Start.
    if (_cacheRestOnFirstLateUpdate && !m_didFirstLateUpdate) {
        RecordRestPose();
    }
    m_didFirstLateUpdate = true;

    const Vec2 aim = AimPoint();
    const float pull = Distance(m_anchorRestPosition, aim);
    const float share = BoneLimit::BendShare(pull, _rotationStartDistance, _maxDisplacement);
    const float jitter = _enableBoneJitter ? GetJitterAngleDegrees(GetMaxPullJitterT(pull)) : 0.0f;
    for (const BoneLimit& limit : _bones) {
        // A share of 0 sets the bone back to its rest angle and ignores the jitter, so the shiver
        // needs a pull beyond _rotationStartDistance as well.
        limit.BendTowards(aim, share, limit.bone == _jitterBone ? jitter : 0.0f);
    }
}

float SlingshotAnimator::GetMaxPullJitterT(float pull) const
{
    const float start = std::max(_maxDisplacement - std::max(_jitterStartDistanceFromMax, 0.0f), 0.0f);
    if (start >= _maxDisplacement) {
        return 0.0f;
    }
    // With a maximum of 10 and a start distance of 0.05 the shiver begins at 9.95. A pull of 9.975
    // is halfway, and the fourth power turns that 0.5 into 0.0625, so most of the strength comes
    // at the very end.
    const float share = InverseLerp(start, _maxDisplacement, pull);
    return share * share * share * share;
}

float SlingshotAnimator::GetJitterAngleDegrees(float strength) const
{
    if (strength <= 0.0f) {
        return 0.0f;
    }
    const float time = Time::Now() * std::max(_jitterFrequency, LeastJitterFrequency);
    const float noise = Lerp(
        PerlinNoise(m_jitterSeedA, time), PerlinNoise(m_jitterSeedB, time + SecondNoiseOffset), SecondNoiseShare);
    // Maps noise from 0..1 to -1..1: at full strength and 2 degrees, a noise of 0.75 turns the
    // bone by 1 degree. The clamp is there because Perlin noise can stray slightly outside its
    // range.
    return _jitterAngleDegrees * strength * Clamp(2.0f * noise - 1.0f, -1.0f, 1.0f);
}

} // namespace tarnwick
