#pragma once

#include "audio/EpisodeCutsceneAudio.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Camera;
class LocalizedRichTextText;
class Skeleton;
class SkipIndicatorPopup;
class SpriteRenderer;
class VideoPlayer;

/// On the root of a story's template: how it is framed, what it sounds like, and the card that may follow it.
class CutSceneTransformData final : public Component {
public:
    void Describe(Fields& fields) override;

    /// How long the card is shown, in seconds.
    float m_staticDuration = 3.0f;
    Vec3 m_startPosition;
    float m_cameraOrthographicSize = 5.0f;
    Ref<LocalizedRichTextText> m_messageText;
    bool m_showTobeContinued = false;
    Ref<SpriteRenderer> m_tobeContinuedBg;
    std::string m_audioEvent;
};

/// Keeps a wide screen from seeing more of a story's width than 16:9 does.
class CutSceneCameraAspectHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsSquareAspect() const;
    /// Also moves the camera by `offset`. Returns the size that the camera has now.
    float AdjustSize(float orthoSize, Vec3 offset);

private:
    Ref<Camera> m_camera;
    float m_pixelWidth = 1920.0f;
    float m_pixelHeight = 1080.0f;
};

/// Plays the story that `CutSceneData` names, far from whatever else is loaded, and then unloads its own scene.
class CutSceneController final : public Component {
public:
    /// Carries the size of the story's camera.
    static inline Event<float> OnCutSceneLoadedCallback;

    void Describe(Fields& fields) override;
    /// Ends the story, once.
    void OnComplete();

private:
    void Start() override;

    Ref<GameObject> Stage(Ref<GameObject> story);
    Routine Play(Ref<GameObject> story);
    Routine PlayAnimation(Ref<Skeleton> skeleton);
    Routine PlayVideo(Ref<VideoPlayer> video);
    Routine ShowCard();

    Ref<CutSceneCameraAspectHandler> m_aspectHandler;
    Ref<CutSceneTransformData> m_transformData;
    Ref<SkipIndicatorPopup> m_skipIndicator;
    Ref<VideoPlayer> m_activeVideo;
    /// Held for as long as skipping should silence it.
    EpisodeCutsceneAudio m_cutsceneAudio;
    RoutineHandle m_playing;
    bool m_isCompleted = false;
};

} // namespace tarnwick
