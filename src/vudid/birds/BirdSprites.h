#pragma once

namespace tarnwick {

/// The poses of a bird. A template names them with a small first letter: "spriteFlying".
enum class BirdSprites {
    Sprite,
    SpriteFlying,
    SpriteCollision,
    SpriteAction,
    SpriteBlink,
    SpriteYell,
    SpriteSpecial,
    SpriteSpecial1,
    SpriteSpecial2,
    SpriteSpecial3,
    SpriteFlyingSpecial,
    SpriteFlyingSpecial2,
    SpriteSpit,
    SpriteSmile1,
    SpriteSmile2,
    SpriteSmile3,
    SpriteUp,
    SpriteDown,
};

} // namespace tarnwick
