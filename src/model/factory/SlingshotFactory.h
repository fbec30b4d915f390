#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/content/Resources.h"
#include "vudid/slingshot/SlingModel.h"

namespace tarnwick {

class ILevelManager;
class ParticleController;
class SlingshotBase;
class Sprite;
struct SlingshotTransform;

/// Makes a level's slingshot from its template, and holds the pictures that stand for slingshots elsewhere.
class SlingshotFactory final : public Singleton<SlingshotFactory> {
public:
    struct SlingVisual {
        void Describe(Fields& fields);

        SlingModel model = SlingModel::Default;
        Asset<Sprite> sprite;
    };

    void Describe(Fields& fields) override;

    /// Empty when the model has no template.
    Ref<SlingshotBase> GenerateSlingshot(
        SlingModel model, const SlingshotTransform& transform, const ILevelManager& levelManager) const;
    Asset<Sprite> GetSlingUISprite(SlingModel model) const;
    /// The dot of the aiming aids.
    Asset<Sprite> GetBasicAnimDot() const { return m_basicAnimDot; }
    /// Lets snow fall from the whole top edge of the level.
    static Ref<ParticleController> SetupSnowFall(Ref<ILevelManager> levelManager);

private:
    std::vector<SlingVisual> m_slingVisuals;
    Asset<Sprite> m_basicAnimDot;
};

} // namespace tarnwick
