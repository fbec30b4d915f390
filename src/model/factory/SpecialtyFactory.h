#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace tarnwick {

class GameObject;
class ISpecialty;

class ISpecialtyFactory {
public:
    virtual ~ISpecialtyFactory() = default;
    virtual bool AddSpecialty(std::string_view name, Ref<GameObject> target) = 0;
};

/// Gives a bird or a block the ability that its data names. No name is known, so naming one leaves it without:
/// abilities are components of the templates.
class SpecialtyFactory final : public ISpecialtyFactory {
public:
    bool AddSpecialty(std::string_view name, Ref<GameObject> target) override;
    static bool CreateSpecialty(std::string_view name, Ref<GameObject> target);
    static Ref<ISpecialty> GetSpecialty(std::string_view name, Ref<GameObject> target);
};

} // namespace tarnwick
