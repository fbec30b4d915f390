/*
 * Ties the sprite records of a block to their names in content. The strings are the keys that
 * content uses, so a member can be renamed freely while its string has to stay, or existing
 * content no longer matches.
 */
#include "model/blocks/BlockSprites.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void AdditionalSprite::Describe(Fields& fields)
{
    fields.Add("key", key);
    fields.Add("sprite", sprite);
}

void DamageSprite::Describe(Fields& fields)
{
    fields.Add("sprite", sprite);
    fields.Add("frozenSprite", frozenSprite);
    fields.Add("blinkSprite", blinkSprite);
    fields.Add("smileSprite", smileSprite);
    fields.Add("frozenSmileSprite", frozenSmileSprite);
    fields.Add("fearSprite", fearSprite);
    fields.Add("min", min);
    fields.Add("max", max);
}

void SpriteAnimation::Describe(Fields& fields)
{
    fields.Add("key", key);
    fields.Add("frameTime", frameTime);
    fields.Add("frameVariance", frameVariance);
    fields.Add("loop", loop);
    fields.Add("sprites", sprites);
}

} // namespace tarnwick
