#pragma once

#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;
class Sprite;

/// An extra named sprite of a kind, such as one of a bird's poses.
struct AdditionalSprite {
    /// Every member is a value and described.
    static constexpr bool CopiesAsValue = true;

    std::string key;
    Asset<Sprite> sprite;

    void Describe(Fields& fields);
};

/// The sprites that a block shows while its health percentage lies in `min`..`max`.
struct DamageSprite {
    /// Every member is a value and described.
    static constexpr bool CopiesAsValue = true;

    Asset<Sprite> sprite;
    Asset<Sprite> frozenSprite;
    Asset<Sprite> blinkSprite;
    Asset<Sprite> smileSprite;
    Asset<Sprite> frozenSmileSprite;
    Asset<Sprite> fearSprite;
    int min = 0;
    int max = 0;

    void Describe(Fields& fields);
};

/// A frame animation of a kind. Each frame stays for `frameTime` and up to `frameVariance` more seconds.
struct SpriteAnimation {
    std::string key;
    float frameTime = 0.0f;
    float frameVariance = 0.0f;
    bool loop = false;
    std::vector<Asset<Sprite>> sprites;

    void Describe(Fields& fields);
};

} // namespace tarnwick
