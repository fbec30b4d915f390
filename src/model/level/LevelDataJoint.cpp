/*
 * Compares, hashes and copies joints, treating end1, end2 and name as identity and everything else
 * as configuration. Copies start from a whole joint and then reset or restore those three, so a
 * new configuration field is carried along without a change here.
 */
#include "model/level/LevelDataJoint.h"

#include "model/level/LevelKeys.h"

namespace tarnwick {

LevelDataJoint LevelDataJoint::CopyAsPreset() const
{
    LevelDataJoint preset = *this;
    preset.end1.clear();
    preset.end2.clear();
    preset.name.clear();
    return preset;
}

std::size_t LevelDataJoint::GetHashCode() const
{
    std::size_t hash = 0;
    // Runs over the key list of the level file, so a member without a key there does not count.
    // XOR ignores order: swapping end1 and end2 leaves the hash as it was, and equality has to
    // tell such joints apart.
    LevelKeys::VisitKeys(*this, [&]<class T>(std::string_view, T LevelDataJoint::*member, bool = false) {
        hash ^= std::hash<T>()(this->*member);
    });
    return hash;
}

bool LevelDataJoint::EqualsByConfigFields(const LevelDataJoint& other) const
{
    return CopyAsPreset() == other.CopyAsPreset();
}

void LevelDataJoint::CopyConfigValuesFrom(const LevelDataJoint& other)
{
    // Building the result aside keeps this joint's own names readable until they have been put
    // into it, and makes copying a joint onto itself harmless.
    LevelDataJoint merged = other;
    merged.end1 = end1;
    merged.end2 = end2;
    merged.name = name;
    *this = std::move(merged);
}

std::vector<std::string> LevelDataJoint::GetFieldsToDraw() const
{
    switch (type) {
    case JointType::Weld:
        return {"type", "breakable", "destroyChild", "breakForce"};
    case JointType::Revolute:
        return {"type", "breakable", "breakForce", "backAndForth", "motorSpeed", "maxTorque", "lowerLimit",
            "upperLimit", "x1", "y1", "x2", "y2"};
    case JointType::Prismatic:
        return {"type", "backAndForth", "motorSpeed", "maxTorque", "lowerLimit", "upperLimit", "axisX", "axisY"};
    case JointType::Destroy:
        return {"type", "oneWayDestroy", "annihilationTime", "distanceToDestroyChild"};
    default:
        // Distance and Rope joints land here, as does a joint whose type has not been set.
        return {"type"};
    }
}

} // namespace tarnwick
