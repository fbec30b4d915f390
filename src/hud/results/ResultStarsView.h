#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

/// The stars of a result, which appear one by one. They start hidden.
class ResultStarsView final : public Component {
public:
    struct Star {
        /// 1 to 3.
        int level = 1;
        Ref<GameObject> starObject;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void PlayStarAnimation(int level, std::function<void(int)> onStarAppeared = {});
    void SetStarOn(int level);
    void SetStarsOnUpTo(int level);
    /// Shrinks every star away once they have appeared, and tells where the earned ones were.
    Routine HideStars(std::function<void(Vec3)> onEarnedStarFound);
    OrderedMap<int, Vec3> GetActiveStarWorldPositions() const;

    /// Seconds before each star.
    float StartDelay() const { return m_startDelay; }
    /// Seconds after the last star, for a result of one, two and three.
    const std::vector<float>& StarsBetweenDelay() const { return m_betweenDelays; }
    bool StarsAnimationDone() const { return m_starsAnimationDone; }

private:
    void Awake() override;
    Routine Appear(int level, std::function<void(int)> onStarAppeared);

    std::vector<Star> m_stars;
    float m_startDelay = 1.0f;
    std::vector<float> m_betweenDelays{0.9f, 1.15f, 1.0f};
    bool m_starsAnimationDone = false;
};

} // namespace tarnwick
