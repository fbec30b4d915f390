/*
 * Reveals a result's stars in turn, each with its sound, and later shrinks them away.
 * PlayStarAnimation clears m_starsAnimationDone and starts Appear, which sets it again after the
 * last star and its closing delay. HideStars waits for that flag, which starts out false, so it
 * does not get past its first step unless PlayStarAnimation has been called.
 */
#include "hud/results/ResultStarsView.h"

#include "audio/AudioWrapper.h"
#include "hud/HudTools.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"

namespace tarnwick {

namespace {

constexpr float ShrinkSeconds = 0.3f;

using StarSounds = std::array<std::string_view, 3>;
constexpr StarSounds Sounds{"UI/Stars/1", "UI/Stars/2", "UI/Stars/3"};
constexpr StarSounds SpaceSounds{"UI/Stars/Space/1", "UI/Stars/Space/2", "UI/Stars/Space/3"};
constexpr StarSounds RoskSounds{"UI/Stars/Rosk/1", "UI/Stars/Rosk/2", "UI/Stars/Rosk/3"};

const StarSounds& SoundsOfLevel()
{
    // Space is tested first and so wins over Rosk; without options the plain sounds are used. The
    // arrays are constants, so the returned reference stays valid while Appear is suspended.
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    if (options && options->IsSpaceLevel) {
        return SpaceSounds;
    }
    return options && options->IsRoskLevel ? RoskSounds : Sounds;
}

} // namespace

REGISTER_COMPONENT(ResultStarsView);

void ResultStarsView::Star::Describe(Fields& fields)
{
    fields.Add("level", level);
    fields.Add("starObject", starObject);
}

void ResultStarsView::Describe(Fields& fields)
{
    fields.Add("m_stars", m_stars);
    fields.Add("m_startDelay", m_startDelay);
    fields.Add("m_betweenDelays", m_betweenDelays);
}

void ResultStarsView::Awake()
{
    for (const Star& star : m_stars) {
        star.starObject->SetActive(false);
    }
}

void ResultStarsView::PlayStarAnimation(int level, std::function<void(int)> onStarAppeared)
{
    m_starsAnimationDone = false;
    StartRoutine(Appear(level, std::move(onStarAppeared)));
}

Routine ResultStarsView::Appear(int level, std::function<void(int)> onStarAppeared)
{
    const StarSounds& sounds = SoundsOfLevel();
    for (int star = 1; star <= level; ++star) {
        co_await Seconds(m_startDelay);
        SetStarOn(star);
        AudioWrapper::Instance()->PostEvent(sounds.at(static_cast<std::size_t>(star - 1)));
        if (onStarAppeared) {
            onStarAppeared(star);
        }
    }
    // With the default delays a result of two stars shows them at 1 s and 2 s, then waits
    // m_betweenDelays[1], 1.15 s, and is done at 3.15 s. A result of zero skips both waits.
    if (level >= 1 && level <= std::ssize(m_betweenDelays)) {
        co_await Seconds(m_betweenDelays[static_cast<std::size_t>(level - 1)]);
    }
    m_starsAnimationDone = true;
}

void ResultStarsView::SetStarOn(int level)
{
    if (const auto star = std::ranges::find(m_stars, level, &Star::level); star != m_stars.end()) {
        star->starObject->SetActive(true);
    }
}

void ResultStarsView::SetStarsOnUpTo(int level)
{
    for (const Star& star : m_stars) {
        star.starObject->SetActive(star.level <= level);
    }
}

Routine ResultStarsView::HideStars(std::function<void(Vec3)> onEarnedStarFound)
{
    co_await Until([this] { return m_starsAnimationDone; });
    co_await RealSeconds(ShrinkSeconds);
    for (const auto& [level, position] : GetActiveStarWorldPositions()) {
        onEarnedStarFound(position);
    }
    for (const Ref<Transform>& star : GetTransform()->Children()) {
        if (const Ref<Animator> animator = star->GetComponent<Animator>()) {
            // An enabled animator could keep writing the scale and undo the tween.
            animator->SetEnabled(false);
        }
        Tweens::Scale(star, 0.0f, ShrinkSeconds).SetEase(Ease::InBack);
    }
    co_await RealSeconds(ShrinkSeconds);
}

OrderedMap<int, Vec3> ResultStarsView::GetActiveStarWorldPositions() const
{
    OrderedMap<int, Vec3> positions;
    for (const Star& star : m_stars) {
        // SetStarOn and SetStarsOnUpTo leave the earned stars active, so the active flag tells
        // which ones were earned.
        if (star.starObject->ActiveSelf()) {
            positions[star.level] = star.starObject->GetTransform()->Position();
        }
    }
    return positions;
}

} // namespace tarnwick
