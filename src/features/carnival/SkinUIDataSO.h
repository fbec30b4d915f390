#pragma once

#include "features/carnival/AvatarUIDataSO.h"
#include "model/blocks/BlockSprites.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "vudid/birds/BirdType.h"

#include <string>
#include <vector>

namespace tarnwick {

class GameObject;

/// A costume's particle effect by key: "featherBuffParticle", "flightParticle" or "specialParticle".
struct AdditionalParticle {
    std::string Key;
    Ref<GameObject> Effect;

    void Describe(Fields& fields);
};

/// An effect that hangs on the bird for as long as it wears the costume.
struct SkinParticlesEntry {
    Vec2 position;
    /// In degrees; 90 leaves the effect upright.
    float angle = 90.0f;
    Ref<GameObject> particle;

    void Describe(Fields& fields);
};

/// What a costume draws instead of its bird's own sprites and effects.
struct SkinSprites {
    std::vector<AdditionalSprite> sprites;
    std::vector<AdditionalParticle> particles;
    std::vector<SkinParticlesEntry> extraEffects;
    Color snotBuffColor = Color::White();

    void Describe(Fields& fields);
};

enum class SkinCategory { RegularBirdSkin, SpaceBirdSkin, OtherSkin, Unknown };

/// One costume of the catalogue.
struct SkinUIData {
    /// Also the name of its inventory item and its shop item.
    std::string skinID;
    BirdType birdID = BirdType::Undefined;
    std::string localizationID;
    SkinCategory category = SkinCategory::RegularBirdSkin;
    AvatarType skinType = AvatarType::Purchasable;
    CarnivalShopTag tag = CarnivalShopTag::None;
    /// In carnival tickets.
    int price = 0;
    Asset<Sprite> shopIcon;
    Asset<Sprite> bgCard;
    Asset<Sprite> silhouette;
    SkinSprites skinSprites;

    void Describe(Fields& fields);
};

/// The catalogue of costumes.
struct SkinUIDataSO {
    std::vector<Asset<SkinUIData>> birdSkins;

    /// Logs an error for each id that is used twice.
    void Validate() const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
