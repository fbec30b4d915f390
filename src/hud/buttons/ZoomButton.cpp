#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/buttons/ButtonBase.h"
#include "view/camera/CameraManager.h"

namespace tarnwick {

/// Shows the whole level, or goes back to the closer view. Its picture says which comes next.
class ZoomButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override
    {
        ButtonBase::Describe(fields);
        fields.Add("image", image);
        fields.Add("plusSprite", plusSprite);
        fields.Add("minusSprite", minusSprite);
    }

    void OnClick() override
    {
        ButtonBase::OnClick();
        if (const Ref<CameraManager> camera = ReadyCamera()) {
            camera->ZoomButton();
            GameEvents::GamePlay::LevelZoomChanged.Raise();
        }
    }

private:
    static Ref<CameraManager> ReadyCamera()
    {
        const Ref<CameraManager> camera = CameraManager::Find();
        return camera && camera->Initialized() ? camera : nullptr;
    }

    void Update() override
    {
        if (const Ref<CameraManager> camera = ReadyCamera()) {
            image->SetSprite(camera->IsCloserToZoomIn() ? plusSprite : minusSprite);
        }
    }

    Ref<Image> image;
    Asset<Sprite> plusSprite;
    Asset<Sprite> minusSprite;
};

REGISTER_COMPONENT(ZoomButton);

} // namespace tarnwick
