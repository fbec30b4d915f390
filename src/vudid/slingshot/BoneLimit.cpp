/*
 * Turns a bone by the signed angle between its rest direction and the direction to an aim point,
 * both taken in the parent's space. RecordRest has to come before BendTowards, since each bend is
 * added to the recorded angle and not to the present one, and so does not pile up over frames.
 */
#include "vudid/slingshot/BoneLimit.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

constexpr float NoDirectionSquared = 0.000001f;

} // namespace

bool BoneLimit::AreAllAssigned(const std::vector<BoneLimit>& bones)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].bone) {
            Log::Error("SlingshotAnimation: Bone entry {} is missing a Transform.", i);
            return false;
        }
    }
    return true;
}

float BoneLimit::BendShare(float pull, float start, float full)
{
    start = std::max(start, 0.0f);
    if (pull <= start) {
        return 0.0f;
    }
    // With start 2.5 and full 10, a pull of 6.25 gives 0.5. Where start is not below full there is
    // no range to interpolate over, so the whole bend applies at once.
    return start < full ? InverseLerp(start, full, pull) : 1.0f;
}

void BoneLimit::Describe(Fields& fields)
{
    fields.Add("bone", bone);
    fields.Add("maxAngle", maxAngle);
}

void BoneLimit::RecordRest(Vec2 restPoint)
{
    m_restAngle = bone->LocalAngle();
    const Vec2 direction = DirectionTo(restPoint);
    m_restDirection = SqrLength(direction) < NoDirectionSquared ? Vec2(1.0f, 0.0f) : direction;
}

void BoneLimit::BendTowards(Vec2 aim, float share, float extraDegrees) const
{
    if (share <= 0.0f) {
        bone->SetLocalAngle(m_restAngle);
        return;
    }
    const Vec2 direction = DirectionTo(aim);
    if (SqrLength(direction) < NoDirectionSquared) {
        return;
    }
    const float limit = std::abs(maxAngle);
    const float bend = Clamp(SignedAngle(m_restDirection, direction), -limit, limit) * share;
    // Clamped a second time, because the extra degrees could carry a full bend past the limit.
    bone->SetLocalAngle(m_restAngle + Clamp(bend + extraDegrees, -limit, limit));
}

Vec2 BoneLimit::DirectionTo(Vec2 point) const
{
    const Ref<Transform> parent = bone->Parent();
    return (parent ? parent->InverseTransformPoint(point) : point) - Vec2(bone->LocalPosition());
}

} // namespace tarnwick
