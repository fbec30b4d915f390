#pragma once

namespace tarnwick {

// `Any` is for the entries of a face part's table, where it matches every value.

enum class PigState { Any, Normal, Frozen, Inflated, Mutated, Blinged };
enum class PigHealth { Any, Undamaged, Damage1, Damage2 };
enum class PigEmote { Any, Idle, Laugh, Scared1, Scared2, Scared3, Relieved, Taunt, Defeated };
enum class EyeState { Any, Open, Blink };
enum class MouthState { Any, Closed, Open };

/// Everything that shows in a pig's face.
struct AnimationState {
    PigState State = PigState::Any;
    PigHealth Health = PigHealth::Any;
    PigEmote Emote = PigEmote::Any;
    EyeState Eyes = EyeState::Any;
    MouthState Mouth = MouthState::Any;
};

struct AnimationFrame : AnimationState {
    /// Of an emote that plays frame by frame.
    int Frame = 0;

    static AnimationFrame Default()
    {
        return {{PigState::Normal, PigHealth::Undamaged, PigEmote::Idle, EyeState::Open, MouthState::Closed}};
    }
};

} // namespace tarnwick
