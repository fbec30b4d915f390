#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

/// The flickering splash of a bird that streaks from the middle of the screen towards its right, once a second.
class VedorozSplashAnimation final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("tail1", tail1);
        fields.Add("tail2", tail2);
        fields.Add("bg1", bg1);
        fields.Add("bg2", bg2);
        fields.Add("birdie", birdie);
    }

private:
    static constexpr float AnimationLength = 1.0f;
    static constexpr float FlickersPerSecond = 20.0f;
    /// As a share of the screen's width.
    static constexpr float Travel = 0.25f;

    void Update() override
    {
        m_powerupDelay -= Time::DeltaTime();
        const bool showsFirst = static_cast<int>(std::floor(m_powerupDelay * FlickersPerSecond)) % 2 == 0;
        tail1->SetEnabled(showsFirst);
        bg1->SetActive(showsFirst);
        tail2->SetEnabled(!showsFirst);
        bg2->SetActive(!showsFirst);
        if (m_powerupDelay <= 0.0f) {
            m_powerupDelay = AnimationLength;
        }
        const float width = RectTransform::Of(this)->Size().x;
        birdie->SetAnchoredPosition(
            {width * Travel * (AnimationLength - m_powerupDelay), birdie->AnchoredPosition().y});
    }

    Ref<Image> tail1;
    Ref<Image> tail2;
    Ref<GameObject> bg1;
    Ref<GameObject> bg2;
    /// Anchored to the middle of this object, which fills the screen.
    Ref<RectTransform> birdie;
    float m_powerupDelay = AnimationLength;
};

REGISTER_COMPONENT(VedorozSplashAnimation);

} // namespace tarnwick
