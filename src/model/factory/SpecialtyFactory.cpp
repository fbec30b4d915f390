/*
 * Hands the result of an ability lookup to the bird or block on the target, and reports whether
 * there was one. The lookup comes back empty for every name, so the target's ability is set to
 * empty and the answer is false.
 */
#include "model/factory/SpecialtyFactory.h"

#include "abilities/ISpecialty.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

bool SpecialtyFactory::AddSpecialty(std::string_view name, Ref<GameObject> target)
{
    return CreateSpecialty(name, target);
}

bool SpecialtyFactory::CreateSpecialty(std::string_view name, Ref<GameObject> target)
{
    const Ref<ISpecialty> specialty = GetSpecialty(name, target);
    // The bird is tried first, so an object with both components has only its bird changed.
    if (const Ref<Bird> bird = target->GetComponent<Bird>()) {
        bird->SetSpecialty(specialty);
    } else if (const Ref<BlockObject> block = target->GetComponent<BlockObject>()) {
        block->SetSpecialty(specialty);
    } else {
        Log::Warning("{} cannot get the ability {}: it is neither a bird nor a block", target->Name(), name);
    }
    return static_cast<bool>(specialty);
}

Ref<ISpecialty> SpecialtyFactory::GetSpecialty(std::string_view, Ref<GameObject>)
{
    return {};
}

} // namespace tarnwick
