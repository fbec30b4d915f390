#pragma once

namespace tarnwick {

class Fields;

/// The numbers that the kinds of one material share.
struct MaterialData {
    /// The material of launched objects.
    bool controllable = false;
    float strength = 0.0f;
    /// Subtracted from the damage of every collision.
    float defence = 0.0f;
    float armor = 0.0f;
    float density = 0.0f;
    /// 0 stands for `density`.
    float densityInWater = 0.0f;
    float pigPufferDensityInWater = 0.5f;
    /// A constant force per unit of mass, with y down as in a level file.
    float forceX = 0.0f;
    float forceY = 0.0f;
    float floatability = 1.0f;
    float bounceAmplitudeMultiplier = 4.0f;
    float bounceFrequencyMultiplier = 1.0f;
    float distance = 4.0f;

    void Describe(Fields& fields);
};

} // namespace tarnwick
