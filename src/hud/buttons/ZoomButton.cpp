/*
 * Turns a click into a zoom of the level's camera and keeps the button's picture in step with it.
 * The camera may get ready later than the button, so both Start and Update look for it, and the
 * visual is chosen once it is there. Until then the active visual is null and clicks do not zoom.
 */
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
    /// One look of the button.
    struct ZoomButtonVisual {
        Ref<GameObject> container;
        Ref<Image> image;
        Asset<Sprite> plusSprite;
        Asset<Sprite> minusSprite;

        void Describe(Fields& fields)
        {
            fields.Add("container", container);
            fields.Add("image", image);
            fields.Add("plusSprite", plusSprite);
            fields.Add("minusSprite", minusSprite);
        }
    };

    void Describe(Fields& fields) override
    {
        ButtonBase::Describe(fields);
        fields.Add("m_defaultLevelButton", m_defaultLevelButton);
    }

    void OnClick() override
    {
        ButtonBase::OnClick();
        if (const Ref<CameraManager> camera = ReadyCamera()) {
            camera->ZoomButton();
            // Chosen before the event is raised, so that listeners find ActiveVisual set, even if
            // the click comes before the first Update with a ready camera.
            UseDefaultVisual();
            GameEvents::GamePlay::LevelZoomChanged.Raise();
        }
    }

    /// Empty until the level's camera is ready.
    const ZoomButtonVisual* ActiveVisual() const { return m_activeVisual; }

private:
    static Ref<CameraManager> ReadyCamera()
    {
        const Ref<CameraManager> camera = CameraManager::Find();
        return camera && camera->Initialized() ? camera : nullptr;
    }

    void UseDefaultVisual()
    {
        // Points into this object, so it stays valid as long as the button does. Calling this
        // again changes nothing.
        m_activeVisual = &m_defaultLevelButton;
        m_activeVisual->container->SetActive(true);
    }

    void Start() override
    {
        ButtonBase::Start();
        if (ReadyCamera()) {
            UseDefaultVisual();
        }
    }

    void Update() override
    {
        const Ref<CameraManager> camera = ReadyCamera();
        // A camera that gets ready after the button has started.
        if (!m_activeVisual && camera) {
            UseDefaultVisual();
        }
        if (camera) {
            // The visual cannot be null here: a ready camera has just made the block above set it,
            // and nothing clears it later. The sprite is set anew on each update, so it also
            // follows zooms that this button did not start.
            m_activeVisual->image->SetSprite(
                camera->IsCloserToZoomIn() ? m_activeVisual->plusSprite : m_activeVisual->minusSprite);
        }
    }

    ZoomButtonVisual m_defaultLevelButton;
    const ZoomButtonVisual* m_activeVisual = nullptr;
};

REGISTER_COMPONENT(ZoomButton);

} // namespace tarnwick
