#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

/// Makes the image on its object pulse between transparent and opaque, once in 2 / speed seconds.
class UIImageFadeInOut final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("m_speed", m_speed); }

private:
    void Start() override { m_image = GetComponent<Image>(); }
    void Update() override { m_image->SetColor(m_image->GetColor().WithAlpha(PingPong(Time::Now() * m_speed, 1.0f))); }

    float m_speed = 2.0f;
    Ref<Image> m_image;
};

REGISTER_COMPONENT(UIImageFadeInOut);

} // namespace tarnwick
