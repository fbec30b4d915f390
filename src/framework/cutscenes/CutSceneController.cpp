/*
 * Plays one requested story from Start to OnComplete. Start looks up the template named in
 * CutSceneData, Stage puts the camera and a copy of the template at a distant spot, and Play runs
 * its animation or else its video, then perhaps the card. A finished story, a missing one and a
 * skipped one all end in OnComplete, which unloads the scene and calls the request's OnFinish. The
 * request must therefore be filled in before this scene starts.
 */
#include "framework/cutscenes/CutSceneController.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/shell/SceneChanger.h"
#include "hud/hold/SkipIndicatorPopup.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(CutSceneTransformData);
REGISTER_COMPONENT(CutSceneCameraAspectHandler);
REGISTER_COMPONENT(CutSceneController);

namespace {

constexpr float WidestSquareAspect = 1.55f;
constexpr float StageX = 500.0f;
constexpr float DepthBelowGround = 100.0f;
constexpr float StageYWithoutGround = -50.0f;
constexpr Vec2i VideoSize{1280, 720};
constexpr float CardFadeSeconds = 0.25f;
constexpr float CardTextGrowth = 1.2f;

// With the ground's picture at y = -3 the stage lies at (500, -103, 0); without a ground it lies
// at (500, -50, 0).
Vec3 StageOrigin()
{
    const Ref<GameObject> ground = GameObject::Find("Ground/Visual");
    return {StageX, ground ? ground->GetTransform()->Position().y - DepthBelowGround : StageYWithoutGround, 0.0f};
}

} // namespace

void CutSceneTransformData::Describe(Fields& fields)
{
    fields.Add("m_staticDuration", m_staticDuration);
    fields.Add("m_startPosition", m_startPosition);
    fields.Add("m_cameraOrthographicSize", m_cameraOrthographicSize);
    fields.Add("m_messageText", m_messageText);
    fields.Add("m_showTobeContinued", m_showTobeContinued);
    fields.Add("m_tobeContinuedBg", m_tobeContinuedBg);
    fields.Add("m_audioEvent", m_audioEvent);
}

void CutSceneCameraAspectHandler::Describe(Fields& fields)
{
    fields.Add("m_camera", m_camera);
    fields.Add("m_pixelWidth", m_pixelWidth);
    fields.Add("m_pixelHeight", m_pixelHeight);
}

bool CutSceneCameraAspectHandler::IsSquareAspect() const
{
    return m_camera->Aspect() <= WidestSquareAspect;
}

// The offset is added to where the camera already is, so a second call moves it further. Above an
// aspect of 1.55 the size is chosen to keep the 16:9 width: size 5 at aspect 2 becomes 5 * 1.778 /
// 2 = 4.44, which makes half the width 8.89, as at 16:9. At 4:3 the size stays 5.
float CutSceneCameraAspectHandler::AdjustSize(float orthoSize, Vec3 offset)
{
    const Ref<Transform> place = m_camera->GetTransform();
    place->SetPosition(place->Position() + offset);
    m_camera->SetOrthographicSize(
        IsSquareAspect() ? orthoSize : orthoSize * (m_pixelWidth / m_pixelHeight) / m_camera->Aspect());
    return m_camera->OrthographicSize();
}

void CutSceneController::Describe(Fields& fields)
{
    fields.Add("m_aspectHandler", m_aspectHandler);
}

void CutSceneController::Start()
{
    const Ref<GameObject> story = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority(
        CutSceneData::Current().CutSceneName, false);
    // A missing story still completes, so that the one who asked gets the callback and the scene
    // does not stay loaded.
    if (!story) {
        OnComplete();
        return;
    }
    const std::function<void()> skip = Guarded(this, [this] { OnComplete(); });
    m_skipIndicator = PopupHost::Show<SkipIndicatorPopup>(skip);
    m_playing = StartRoutine(Play(Stage(story)));
}

// The template's root must carry a CutSceneTransformData. Camera and story are both shifted by the
// same origin, so the framing does not depend on where the stage lies.
Ref<GameObject> CutSceneController::Stage(Ref<GameObject> story)
{
    const Ref<CutSceneTransformData> framing = story->GetComponent<CutSceneTransformData>();
    const Vec3 origin = StageOrigin();
    OnCutSceneLoadedCallback.Raise(m_aspectHandler->AdjustSize(framing->m_cameraOrthographicSize, origin));
    // As a child it goes when this scene is unloaded.
    m_transformData = Instantiate(framing, Pose(origin + framing->m_startPosition), GetTransform());
    return m_transformData->GetGameObject();
}

Routine CutSceneController::Play(Ref<GameObject> story)
{
    const Ref<Skeleton> skeleton = story->GetComponent<Skeleton>();
    const Ref<VideoPlayer> video = story->GetComponentInChildren<VideoPlayer>();
    if (skeleton) {
        co_await PlayAnimation(skeleton);
    } else if (video) {
        co_await PlayVideo(video);
    }
    // A template with neither skeleton nor video has only its card to show, so the card appears
    // whatever the flag says.
    if (m_transformData->m_showTobeContinued || (!skeleton && !video)) {
        co_await ShowCard();
    }
    // OnComplete stops m_playing, which would be this very routine, so the handle is emptied
    // first.
    m_playing = {};
    if (m_skipIndicator) {
        m_skipIndicator->Close();
    }
    OnComplete();
}

Routine CutSceneController::PlayAnimation(Ref<Skeleton> skeleton)
{
    m_cutsceneAudio = EpisodeCutsceneAudio::PlayCutsceneAudioEvent(m_transformData->m_audioEvent);
    // With nothing on track 0 the entry is empty and the routine ends at once.
    const Skeleton::Entry track = skeleton->Current(0);
    while (track && !track->IsComplete()) {
        co_await NextFrame();
    }
}

Routine CutSceneController::PlayVideo(Ref<VideoPlayer> video)
{
    EpisodeCutsceneAudio::PlayCutscene();
    const RenderTextureRef picture = RenderTexture::Create(VideoSize.x, VideoSize.y);
    const Ref<RawImage> screen = m_transformData->GetComponentInChildren<RawImage>();
    // The image stays hidden until the video is prepared, because the new texture holds no frame
    // yet.
    screen->SetEnabled(false);
    screen->SetTexture(picture);
    // This reference is also the condition of the wait below, so it is set before the video
    // starts. OnComplete uses it to find a video that is still running.
    m_activeVideo = video;
    video->SetTargetTexture(picture);
    // A file that cannot be played ends the story, instead of leaving the player in the dark.
    video->ErrorReceived.Add(this, [this](const std::string&) { m_activeVideo = {}; });
    video->LoopPointReached.Add(this, [this] { m_activeVideo = {}; });
    video->PrepareCompleted.Add(screen, [screen] { screen->SetEnabled(true); });
    video->Play();
    co_await While([this] { return static_cast<bool>(m_activeVideo); });
    screen->SetEnabled(false);
    picture->Release();
}

Routine CutSceneController::ShowCard()
{
    const Ref<RectTransform> text = RectTransform::Of(m_transformData->m_messageText);
    text->SetParent(m_skipIndicator ? m_skipIndicator->GetTransform() : Ref<Transform>(), Keep::LocalPose);
    text->SetAnchoredPosition({});
    text->SetLocalScale(1.0f);
    text->SetSiblingIndex(0);
    text->GetGameObject()->SetActive(true);
    m_transformData->m_tobeContinuedBg->GetGameObject()->SetActive(true);
    Tweens::Alpha(m_transformData->m_tobeContinuedBg, 1.0f, CardFadeSeconds).Unscaled().OwnedBy(this);
    Tweens::Scale(text, CardTextGrowth, m_transformData->m_staticDuration).Unscaled().OwnedBy(this);
    // The wait lasts as long as the text's growth: by default the background has faded in after
    // 0.25 seconds and the text reaches 1.2 times its size at 3 seconds.
    co_await RealSeconds(m_transformData->m_staticDuration);
}

void CutSceneController::OnComplete()
{
    // A skip and the natural end can both arrive here; the second one returns, so the scene is
    // unloaded and OnFinish called only once.
    if (std::exchange(m_isCompleted, true)) {
        return;
    }
    m_playing.Stop();
    if (m_activeVideo) {
        m_activeVideo->Stop();
    }
    m_cutsceneAudio.StopAudioEvent();
    SceneManager::UnloadScene(SceneChanger::GetSceneByTag(SceneTag::CutScene));
    // The callback is taken out of the shared request before it runs. One that asks for another
    // story can then fill in the request without having it cleared afterwards.
    if (const std::function<void()> onFinish = std::exchange(CutSceneData::Current().OnFinish, {})) {
        onFinish();
    }
}

} // namespace tarnwick
