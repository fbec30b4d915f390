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

bool IsPigKind(GradientType type)
{
    using enum GradientType;
    return type == Pig || type == ExplodingPig || type == Werepig || type == Eagle;
}

/// The kind whose colours this one is shown in.
GradientType Colouring(GradientType type)
{
    using enum GradientType;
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
    return 1.0f + LargestGrowth * static_cast<float>(std::min(points, LargestPoints)) / LargestPoints;
}

void PointsTextEffect::Initialize(Vec2 position, GradientType type, int points, int multiplier)
{
    m_points = multiplier != 0 ? points / multiplier : 0;
    m_scaleFactor = Scale(points) * (IsPigKind(type) ? PigScaleMultiplier : 1.0f);
    m_homePosition = position;
    GetTransform()->SetLocalScale(1.0f);
    GetTransform()->SetPosition(Vec3(position, 0.0f));
    ApplyLook(type);
    SetPointsText(multiplier);
    StartEffect();
}

float PointsTextEffect::AnimateTime() const
{
    return m_points >= LongAnimationPoints ? LongAnimateTime : LongAnimateTime / 2.0f;
}

void PointsTextEffect::ApplyLook(GradientType type)
{
    const Colors* own = m_gradients.Find(Colouring(type));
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
    GetGameObject()->SetActive(false);
}

} // namespace tarnwick
