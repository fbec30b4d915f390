/*
 * Draws one pin of a level map, animates its appearance and departure, and starts its level when
 * clicked. SetLevelButtonInfo must fill the pin before a click, since OnClick builds the game
 * setup from the stored number, seed text and resource. Awake picks the random shape of the swing
 * once; spawn and despawn then run that same curve forwards and backwards through
 * StartAnimationTween. A click passes an input lock and the setup check before the level is marked
 * as opened and the game scene loads.
 */
#include "features/carnival/random/RandomLevelButtonView.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/random/RandomLevelController.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(RandomLevelButtonView);

namespace {

constexpr float ClickLockSeconds = 0.2f;

/// Every pin swings a little differently; nothing of the play depends on it.
EngineLocal<RandomSource> looks;

// Eases with zero slope at both ends, so the two phases of the pop join without a jerk: 0.25 gives
// 0.1875 - 0.03125 = 0.156, and 0.5 gives 0.5. The clamp holds times outside a phase at its end
// pose.
float Smooth(float u)
{
    u = std::clamp(u, 0.0f, 1.0f);
    return 3.0f * u * u - 2.0f * u * u * u;
}

} // namespace

RandomLevelButtonView::Pose RandomLevelButtonView::AnimationAt(
    float t, float peakTime, float endTime, float peakScale, float peakRotation)
{
    if (t <= peakTime) {
        // The first phase swings from +peakRotation to -peakRotation. With peakTime 0.25,
        // peakScale 1.2 and peakRotation 10, t = 0.125 gives s = 0.5, so scale 0.5 + 0.7 * 0.5 =
        // 0.85 and rotation 0. A peakTime of zero skips the division and yields the peak pose.
        const float s = Smooth(peakTime <= 0.0f ? 1.0f : t / peakTime);
        return {m_startScale + (peakScale - m_startScale) * s, peakRotation - 2.0f * peakRotation * s};
    }
    const float s = Smooth(endTime - peakTime <= 0.0f ? 1.0f : (t - peakTime) / (endTime - peakTime));
    return {peakScale + (1.0f - peakScale) * s, -peakRotation + peakRotation * s};
}

void RandomLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_unplayedSprite", m_unplayedSprite);
    fields.Add("m_playedSprite", m_playedSprite);
    fields.Add("m_debugLabel", m_debugLabel);
    fields.Add("m_image", m_image);
}

void RandomLevelButtonView::Awake()
{
    ButtonBase::Awake();
    m_peakScale = looks->Range(m_minPeakScale, m_maxPeakScale);
    m_peakTime = looks->Range(m_minPeakTime, m_maxPeakTime);
    // Settling takes a fifth as long as the rise: a peak at 0.25 s ends at 0.30 s.
    m_endTime = m_peakTime * 1.2f;
    m_peakRotation = looks->Range(m_minPeakRotation, m_maxPeakRotation);
    if (!m_image) {
        m_image = GetComponentInChildren<Image>();
    }
}

void RandomLevelButtonView::Start()
{
    ButtonBase::Start();
    if (m_debugLabel) {
        m_debugLabel->SetActive(false);
    }
}

void RandomLevelButtonView::SetLevelButtonInfo(int number, const std::string& levelName, int levelSeed,
    EpisodeWorld levelWorld, const LevelResource& levelResource, bool played)
{
    m_levelNumber = number;
    m_levelName = levelName;
    m_levelSeed = levelSeed;
    m_levelWorld = levelWorld;
    m_levelResource = levelResource;
    m_played = played;
    if (m_image) {
        m_image->SetSprite(played ? m_playedSprite : m_unplayedSprite);
    }
}

void RandomLevelButtonView::SetInteractable(bool interactable)
{
    if (const Ref<Button> button = GetButton()) {
        button->SetInteractable(interactable);
    }
}

void RandomLevelButtonView::ApplyAnimationAtTime(float t)
{
    const Pose pose = AnimationAt(t, m_peakTime, m_endTime, m_peakScale, m_peakRotation);
    GetTransform()->SetLocalScale(Vec3(pose.scale, pose.scale, 1.0f));
    GetTransform()->SetLocalEulerAngles(Vec3(0.0f, 0.0f, pose.rotation));
}

void RandomLevelButtonView::StartAnimationTween(bool reversed)
{
    // Two running tweens would write the same transform, so the old one ends first. The tweened
    // value is a time on the pose curve, from 0 to m_endTime or back.
    m_tween.Cancel();
    const float from = reversed ? m_endTime : 0.0f;
    const float to = reversed ? 0.0f : m_endTime;
    ApplyAnimationAtTime(from);
    m_tween = Tweens::Value(this, from, to, m_endTime, [this](float t) { ApplyAnimationAtTime(t); })
                  .Unscaled()
                  .OnComplete([this] { m_tween = {}; });
}

void RandomLevelButtonView::PlaySpawnAnimation()
{
    StartAnimationTween(false);
    if (const Ref<IAudioWrapper> audio = AudioWrapper::Instance()) {
        audio->PostEvent("UI/VeduRir/PinAppear");
    }
}

void RandomLevelButtonView::PlayDespawnAnimation()
{
    StartAnimationTween(true);
}

void RandomLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    if (!EventSystemManager::TryLockInputForRealtimeDelay(ClickLockSeconds)) {
        return;
    }
    GameController::SetLastPlayedLevelNumber(m_levelNumber);
    Log::Info("OnSelectLevel #{}: {}", m_levelNumber, m_levelName);
    LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), m_levelName, m_levelResource.LevelTheme(),
        m_levelWorld, m_levelNumber - 1};
    setup.levelSeed = m_levelSeed;
    const std::optional<std::string>& text = m_levelResource.LevelJSON();
    // A missing JSON text short-circuits before it is dereferenced. Marking comes after this
    // check, so a level that fails to set up gets no opened mark.
    if (!text || !GameController::Instance()->SetupOptions(setup, *text)) {
        BirdIslandController::ShowLevelUnavailable();
        return;
    }
    RandomLevelController::Instance()->MarkRandomLevelOpened(m_levelName);
    SceneChanger::LoadSceneByTag(SceneTag::Game);
}

} // namespace tarnwick
