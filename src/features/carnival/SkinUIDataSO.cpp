/*
 * Names the fields under which costumes and their sprites and effects are read as content, and
 * checks the catalogue for ids used twice.
 */
#include "features/carnival/SkinUIDataSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace tarnwick {

void AdditionalParticle::Describe(Fields& fields)
{
    fields.Add("Key", Key);
    fields.Add("Effect", Effect);
}

void SkinParticlesEntry::Describe(Fields& fields)
{
    fields.Add("position", position);
    fields.Add("angle", angle);
    fields.Add("particle", particle);
}

void SkinSprites::Describe(Fields& fields)
{
    fields.Add("sprites", sprites);
    fields.Add("particles", particles);
    fields.Add("extraEffects", extraEffects);
    fields.Add("snotBuffColor", snotBuffColor);
}

void SkinUIData::Describe(Fields& fields)
{
    fields.Add("skinID", skinID);
    fields.Add("birdID", birdID);
    fields.Add("localizationID", localizationID);
    fields.Add("category", category);
    fields.Add("skinType", skinType);
    fields.Add("tag", tag);
    fields.Add("price", price);
    fields.Add("shopIcon", shopIcon);
    fields.Add("bgCard", bgCard);
    fields.Add("silhouette", silhouette);
    fields.Add("skinSprites", skinSprites);
}

void SkinUIDataSO::Describe(Fields& fields)
{
    fields.Add("birdSkins", birdSkins);
}

void SkinUIDataSO::Validate() const
{
    for (auto skin = birdSkins.begin(); skin != birdSkins.end(); ++skin) {
        // Finds the first costume with this id, which is the costume itself unless an earlier one
        // has it. For ids A, B, A the third search stops at the first entry, so one error names
        // element #1, counted from 1. Each entry must be set, since its id is read without a test.
        const auto first = std::ranges::find_if(
            birdSkins, [&](const Asset<SkinUIData>& other) { return other->skinID == (*skin)->skinID; });
        if (first != skin) {
            Log::Error(
                "Duplicate skinID {}! Already used for element #{}", (*skin)->skinID, first - birdSkins.begin() + 1);
        }
    }
}

} // namespace tarnwick
