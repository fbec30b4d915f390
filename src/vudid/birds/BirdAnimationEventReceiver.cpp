#include "platform/Engine.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

/// Lets an idle clip change the bird's pose. It sits beside the `BirdAnimator`.
class BirdAnimationEventReceiver final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Method("OnChangeBirdSpriteEvent", this, &BirdAnimationEventReceiver::OnChangeBirdSpriteEvent);
    }

    void OnChangeBirdSpriteEvent(BirdSprites key)
    {
        if (const auto animator = GetComponent<BirdAnimator>()) {
            animator->ChangeSprite(key);
        }
    }
};

REGISTER_COMPONENT(BirdAnimationEventReceiver);

} // namespace tarnwick
