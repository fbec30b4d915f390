#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

class Image;
class ParticleSystem;
class Sprite;

/// A star on the HUD's bar. It pops the first time that it lights.
class ScoreFieldsStar final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool active, bool quickSnap);
    /// Gives a star that has not lit yet the look of one that the spare birds may still earn.
    void ChangeToBirdScore(bool flag);
    bool StarActivated() const { return m_activated; }
    Ref<Image> StarImage() const { return m_image; }

private:
    Routine PlayEffect(float delay);

    Ref<GameObject> activeContent;
    Ref<GameObject> inactiveContent;
    Ref<Image> m_image;
    Asset<Sprite> m_defaultSprite;
    Asset<Sprite> m_birdScoreStarSprite;
    Ref<ParticleSystem> particles;
    bool m_activated = false;
};

} // namespace tarnwick
