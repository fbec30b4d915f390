/*
 * Moves the carnival's camera between booths and selects the game mode of those that have one.
 * TransitionTo sets mode and episode first, then zooms in on the first visit and glides to the
 * booth's place. CalculateValues fits the view and works out the corner that the places are
 * measured by; LateUpdate repeats it when the aspect changes, and m_view tells it where the camera
 * belongs.
 */
#include "menus/transitions/CarnivalBackgroundTransition.h"

#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/SpaceHogController.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(CarnivalBackgroundTransition);

namespace {

// Shop, Wheel and None leave the mode and the episode as they are.
void PrepareMode(CarnivalTransitionView view)
{
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    if (view == CarnivalTransitionView::BirdToss) {
        // A day without a challenge selects no episode, so that the list says there is none.
        if (const EpisodeItemDataPtr day = DailyChallengeController::Instance()->GetEpisodeItemData()) {
            island->SetCustomEpisodeData(day);
        } else {
            island->ClearEpisodeSelection();
        }
        GameController::Instance()->SetGameMode(GameMode::DailyChallenge);
    } else if (view == CarnivalTransitionView::SpaceHog) {
        if (const EpisodeItemDataPtr week = SpaceHogController::Instance()->GetEpisodeItemData()) {
            island->SetCustomEpisodeData(week);
        } else {
            island->ClearEpisodeSelection();
        }
        GameController::Instance()->SetGameMode(GameMode::SpaceHog);
    } else if (view == CarnivalTransitionView::VudiriRidoz) {
        // Checked first, so that an episode missing from the list is not selected.
        if (EpisodeController::Instance()->EpisodeInfoList.Find(Constants::EpisodeIds::ABRA_CA_BACON) != nullptr) {
            island->SetEpisodeByIndex(Constants::EpisodeIds::ABRA_CA_BACON);
        } else {
            island->ClearEpisodeSelection();
        }
        GameController::Instance()->SetGameMode(GameMode::VudiriRidoz);
    }
}

} // namespace

void CarnivalBackgroundTransition::Describe(Fields& fields)
{
    fields.Add("m_camera", m_camera);
    fields.Add("m_spriteRenderer", m_spriteRenderer);
    fields.Add("m_movementTime", m_movementTime);
    fields.Add("m_defaultTargetOrthographicSize", m_defaultTargetOrthographicSize);
    fields.Add("m_wideTargetOrthographicSize", m_wideTargetOrthographicSize);
}

void CarnivalBackgroundTransition::CalculateValues()
{
    const float aspect = m_camera->Aspect();
    // Only the first call may read the size: later the camera holds a fitted or zoomed one, and
    // fitting that again would compound the change.
    if (m_fittedAspect == 0.0f) {
        m_unzoomedSize = m_camera->OrthographicSize();
    }
    m_fittedAspect = aspect;
    // The orthographic size is half the view's height. A background of 80 by 50 units at size 20
    // and aspect 1.6 gives (40, 25) - (32, 20) = (8, 5).
    m_corner = m_spriteRenderer->GetSprite()->Size() / 2.0f - ZoomedSize() * Vec2(aspect, 1.0f);
    if (!m_zoomedIn) {
        // Keeps the visible width: a size of 10 becomes 8 at aspect 2, and the half width stays
        // 16.
        m_camera->SetOrthographicSize(m_unzoomedSize * ViewPixelWidth / ViewPixelHeight / aspect);
        return;
    }
    m_camera->SetOrthographicSize(ZoomedSize());
    m_camera->GetTransform()->SetPosition(TargetOf(m_view));
}

void CarnivalBackgroundTransition::LateUpdate()
{
    // A change during a glide waits: if the aspects still differ afterwards, the next update fits
    // the view.
    if (m_fittedAspect != 0.0f && !InTransition && m_camera && m_camera->Aspect() != m_fittedAspect) {
        CalculateValues();
    }
}

float CarnivalBackgroundTransition::ZoomedSize() const
{
    return m_camera->Aspect() > Constants::TabAspect ? m_wideTargetOrthographicSize : m_defaultTargetOrthographicSize;
}

Vec2 CarnivalBackgroundTransition::TargetOf(CarnivalTransitionView view) const
{
    switch (view) {
    case CarnivalTransitionView::BirdToss:
        return -m_corner;
    case CarnivalTransitionView::Shop:
        return {m_corner.x, -m_corner.y};
    case CarnivalTransitionView::Wheel:
        return {0.0f, m_corner.y};
    case CarnivalTransitionView::VudiriRidoz:
        return {-m_corner.x, m_corner.y};
    default:
        // SpaceHog has no corner of its own and is shown from the middle, as is None.
        return Vec2(0.0f);
    }
}

void CarnivalBackgroundTransition::TransitionTo(
    CarnivalTransitionView to, Callback<> onTransitionComplete, bool skipMovement)
{
    if (InTransition) {
        return;
    }
    PrepareMode(to);
    InTransition = true;
    m_view = to;
    const float seconds = skipMovement ? 0.0f : m_movementTime;
    // True from the first transition on, so later ones move without zooming.
    if (!std::exchange(m_zoomedIn, true)) {
        Tweens::Property(m_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, ZoomedSize(), seconds)
            .SetEase(Ease::OutCubic);
    }
    Tweens::Move(m_camera, TargetOf(to), seconds)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this, onTransitionComplete] {
            // Cleared before the callback, which may then start the next transition.
            InTransition = false;
            onTransitionComplete();
        });
}

} // namespace tarnwick
