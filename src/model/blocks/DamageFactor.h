#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

class Fields;

/// The damage tables of a kind, keyed by the material of the object that it hits.
struct DamageFactor {
    struct NamedListEntry {
        std::string key;
    };

    struct SimpleMultiplier : NamedListEntry {
        float value = 0.0f;

        void Describe(Fields& fields);
    };

    struct SimpleMultiplierList : NamedListEntry {
        std::vector<SimpleMultiplier> values;

        void Describe(Fields& fields);
    };

    struct MultiplierContainer {
        /// The block that the table is for.
        std::string key = "AUTOMATIC";
        OrderedMap<std::string, float> entries;

        void Describe(Fields& fields);
        /// The entry of that name, else the one named "default".
        std::optional<float> GetMultiplier(std::string_view name) const;
    };

    struct MultiplierContainerWithDefault : MultiplierContainer {
        /// "default" in content.
        float defaultValue = 1.0f;

        void Describe(Fields& fields);
        float GetMultiplier(std::string_view name) const;
    };

    struct DamageMultiplier : MultiplierContainerWithDefault {
        float GetMaterialDamageMultiplier(std::string_view material) const { return GetMultiplier(material); }
    };

    struct VelocityMultiplier : MultiplierContainerWithDefault {
        float GetMaterialVelocityMultiplier(std::string_view material) const { return GetMultiplier(material); }
    };

    struct DamageFactorLimits : MultiplierContainer {
        std::optional<float> GetMaterialDamageLimit(std::string_view material) const { return GetMultiplier(material); }
    };

    /// On the damage dealt. "damageMultiplier" in content.
    DamageMultiplier Multipliers;
    /// The highest damage factor that a bird may apply. "damageFactorLimits" in content.
    DamageFactorLimits Limits;
    /// On the share of its speed that a bird keeps when it breaks through. "velocityMultiplier" in content.
    VelocityMultiplier Velocities;

    void Describe(Fields& fields);
};

} // namespace tarnwick
