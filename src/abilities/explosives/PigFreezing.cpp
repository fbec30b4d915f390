/*
 * Switches a pig between its frozen and normal states, keeping the altered state and the animators
 * in step. Freezing first rules out pigs that cannot take it, while thawing applies the normal
 * state without any checks.
 */
#include "abilities/explosives/PigFreezing.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "platform/Engine.h"

namespace tarnwick::PigFreezing {

namespace {

bool HasFrozenLooks(const BlockObject& pig)
{
    // A CharacterAnimator decides alone when there is one. Otherwise the PigAnimator is asked, and
    // a pig with neither counts as freezable.
    if (const Ref<CharacterAnimator> character = pig.GetComponentInChildren<CharacterAnimator>()) {
        return character->CanFreeze();
    }
    const Ref<PigAnimator> animator = pig.GetComponentInChildren<PigAnimator>();
    return !animator || animator->CanFreeze();
}

void SetFrozen(BlockObject& pig, bool frozen)
{
    // The altered state is stored first because UpdateSprite is given no state of its own.
    pig.SetAlteredState(frozen ? AlteredState::Frozen : AlteredState::Normal);
    if (const Ref<CharacterAnimator> character = pig.GetComponentInChildren<CharacterAnimator>()) {
        character->UpdateSprite();
    }
    if (const Ref<PigAnimator> animator = pig.GetComponentInChildren<PigAnimator>()) {
        animator->SetFreezeState(frozen);
    }
}

} // namespace

bool Freeze(BlockObject& pig)
{
    // An inflated pig loses all its strength, yet the caller is still told that it did not freeze.
    if (pig.IsInflated()) {
        pig.SetStrength(0.0f);
    }
    if (pig.IsInflated() || pig.IsMutated()) {
        return false;
    }
    if (!HasFrozenLooks(pig)) {
        Log::Warning("Trying to freeze a level goal ({}) with no frozen sprites", pig.ObjectName());
        return false;
    }
    Log::Info("Freezing pig {}", pig.ObjectName());
    SetFrozen(pig, true);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/MinionPig/Freeze", pig.GetGameObject());
    return true;
}

void Thaw(BlockObject& pig)
{
    SetFrozen(pig, false);
}

} // namespace tarnwick::PigFreezing
