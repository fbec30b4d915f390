/*
 * Plays one score label: it rises and grows from its home, waits a moment, sinks back while
 * shrinking, and then deactivates its object. Initialize sets it up and starts the tweens, and
 * from there the end of each scale tween leads on, from StartEffect to EndEffect to OnDelete.
 * Labels know of one another as siblings under one parent, and keep apart by comparing the bounds
 * they have at their peak.
 */
#include "view/effects/PointsTextEffect.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/text/WorldText.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {
namespace {

constexpr float LongAnimateTime = 0.3f;
constexpr float DelayTime = 0.15f;
constexpr int LongAnimationPoints = 1000;
constexpr int LargestPoints = 2000;
constexpr float LargestGrowth = 0.7f;
constexpr Vec3 PutAwayPosition{-1000.0f, -1000.0f, 0.0f};
/// A label that would cover one still showing is lifted clear of it, at most this many times.
constexpr int MostNudges = 4;
/// Between a lifted label and the one below it, in parts of the lifted label's height.
constexpr float NudgeGap = 0.1f;

bool IsPigKind(GradientType type)
{
    using enum GradientType;
    return type == Pig || type == ExplodingPig || type == Werepig || type == Eagle;
}

/// The kind whose colours this one is shown in.
GradientType Colouring(GradientType type)
{
    using enum GradientType;
    // Only the colours are borrowed; the font size and the scale still go by the kind that was
    // passed in.
    switch (type) {
    case Ovena:
        return Block;
    case Grumbald:
        return Varn;
    case Pellix:
        return Trillo;
    case Teleport:
        return Puffina;
    case Quenna:
        return Rosk;
    case Wembo:
    case Gorloth:
    case Bristo:
    case EggHuntPig:
        return Kroo;
    default:
        return type;
    }
}

} // namespace

REGISTER_COMPONENT(PointsTextEffect);

void PointsTextEffect::Colors::Describe(Fields& fields)
{
    fields.Add("top", top);
    fields.Add("bottom", bottom);
    fields.Add("outline", outline);
}

void PointsTextEffect::Describe(Fields& fields)
{
    fields.Add("m_gradients", m_gradients);
    fields.Add("m_birdFontSize", m_birdFontSize);
    fields.Add("m_blockFontSize", m_blockFontSize);
}

float PointsTextEffect::Scale(int points)
{
    // Grows evenly up to LargestPoints and stays there: 500 points give 1.175, and 2000 or more
    // give 1.7.
    return 1.0f + LargestGrowth * static_cast<float>(std::min(points, LargestPoints)) / LargestPoints;
}

void PointsTextEffect::Initialize(Vec2 position, GradientType type, int points, int multiplier)
{
    // The points passed in already contain the multiplier: 3000 at 3 are stored as 1000 and shown
    // after "3x", while the scale goes by the full 3000. The check keeps a multiplier of zero from
    // dividing.
    m_points = multiplier != 0 ? points / multiplier : 0;
    m_scaleFactor = Scale(points) * (IsPigKind(type) ? PigScaleMultiplier : 1.0f);
    ApplyLook(type);
    SetPointsText(multiplier);
    // Has to follow the look, the text and the scale factor, because PeakBounds measures the text
    // with all three.
    m_homePosition = ClearPosition(position);
    GetTransform()->SetLocalScale(1.0f);
    GetTransform()->SetPosition(Vec3(m_homePosition, 0.0f));
    StartEffect();
}

Rect PointsTextEffect::PeakBounds(Vec2 home) const
{
    const Rect local = TextMesh()->LocalBounds();
    // The centre is scaled as well as the size, because the text grows about its transform's
    // origin, which need not be its middle.
    return Rect::FromCenter(
        home + Vec2(0.0f, MoveYAmount) + local.Center() * m_scaleFactor, local.Size() * m_scaleFactor);
}

Vec2 PointsTextEffect::ClearPosition(Vec2 position) const
{
    // Two pigs that burst at one spot would otherwise show one number over the other, which reads as a larger one.
    const Ref<Transform> pool = GetTransform()->Parent();
    if (!pool) {
        return position;
    }
    Vec2 home = position;
    // Each round clears the first label found in the way and then looks at all of them again,
    // since the higher place may cover another. After the last round the place is taken as it is.
    for (int nudge = 0; nudge < MostNudges; ++nudge) {
        const Rect own = PeakBounds(home);
        const PointsTextEffect* below = nullptr;
        for (Transform* sibling : pool->ChildSpan()) {
            const Ref<PointsTextEffect> other = sibling->GetComponent<PointsTextEffect>();
            if (other && other.Get() != this && sibling->GetGameObject()->ActiveSelf()
                && other->PeakBounds(other->m_homePosition).Overlaps(own)) {
                below = other.Get();
                break;
            }
        }
        if (below == nullptr) {
            break;
        }
        // Lifts by the distance from this label's bottom to the other's top, plus the gap. With
        // that top at 10, its own bottom at 8 and a height of 2, the lift is 2.2.
        home.y += below->PeakBounds(below->m_homePosition).YMax() - own.y + NudgeGap * own.height;
    }
    return home;
}

float PointsTextEffect::AnimateTime() const
{
    // This goes by the points before the multiplier, so 2700 at 3 counts as 900 and takes the
    // short time.
    return m_points >= LongAnimationPoints ? LongAnimateTime : LongAnimateTime / 2.0f;
}

void PointsTextEffect::ApplyLook(GradientType type)
{
    const Colors* own = m_gradients.Find(Colouring(type));
    // Kinds without colours of their own are shown in those of Bird, so m_gradients must hold an
    // entry for it.
    const Colors& colors = own != nullptr ? *own : m_gradients.at(GradientType::Bird);
    TextStyle& style = TextMesh()->style;
    style.fontSize = type == GradientType::Block || IsPigKind(type) ? m_blockFontSize : m_birdFontSize;
    style.gradientTop = colors.top;
    style.gradientBottom = colors.bottom;
    style.outlineColor = colors.outline;
}

void PointsTextEffect::SetPointsText(int multiplier)
{
    TextMesh()->SetText(multiplier > 1 ? fmt::format("{}x {}", multiplier, ScoreView::FormatScore(m_points))
                                       : ScoreView::FormatScore(m_points));
}

void PointsTextEffect::StartEffect()
{
    // The pool may hand out a text that was recycled half way.
    Tweens::Cancel(this);
    Tweens::Move(this, m_homePosition + Vec2(0.0f, MoveYAmount), AnimateTime()).SetEase(Ease::OutQuad);
    // Both tweens run equally long, so the end of this one stands for the end of both.
    Tweens::Scale(this, m_scaleFactor, AnimateTime()).SetEase(Ease::OutBack).OnComplete([this] { EndEffect(); });
}

void PointsTextEffect::EndEffect()
{
    Tweens::Move(this, m_homePosition, AnimateTime()).SetEase(Ease::InCubic).SetDelay(DelayTime);
    Tweens::Scale(this, 0.0f, AnimateTime()).SetEase(Ease::InCubic).SetDelay(DelayTime).OnComplete([this] {
        OnDelete();
    });
}

void PointsTextEffect::OnDelete()
{
    GetTransform()->SetPosition(PutAwayPosition);
    GetTransform()->SetLocalScale(1.0f);
    // Once inactive, the label no longer counts as showing when others look for a clear place.
    GetGameObject()->SetActive(false);
}

} // namespace tarnwick
