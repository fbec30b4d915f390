#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class BlockObject;

/// What the explosive abilities share. One sits on a bird, where it still works after a collision, or on a block,
/// where it goes off when the block is destroyed.
class Explosive : public SpecialtyBase {
public:
    /// Seconds from a bird's first collision until it goes off by itself.
    static constexpr float CollisionTriggerDuration = 2.0f;

    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return true; }

protected:
    Vec2 Position() const;
    /// Empty on a block.
    Ref<Bird> OwnBird() const;
    /// Whether `OwnBird` is there, kept until components come or go: a crate asks in every step.
    bool HasOwnBird() const;
    /// Empty on a bird.
    Ref<BlockObject> OwnBlock() const;
    /// A bird's effects are as large as its picture.
    std::optional<Vec2> EffectScale() const;

    /// Plays the definition's effects: the one of that name on a bird, then the burst that the bird data or
    /// `burstKeyword` names.
    void ShowEffects(std::string_view birdEffect, std::string_view burstKeyword) const;
    void DestroyOwnBlock() const;
    /// Takes the bird out of play, unless it has another ability.
    void RemoveOwnBird(GameModelTarnwick& model) const;

private:
    mutable std::pair<std::uint64_t, std::size_t> m_birdRevision{~std::uint64_t{0}, 0};
    mutable bool m_hasBird = false;
};

} // namespace tarnwick
