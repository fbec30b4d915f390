/*
 * Measures how long a button is held and shows it as a filling image. Begin empties the ring,
 * Advance expects one call per frame of holding, and Release drops the held time at once while the
 * picture runs empty gradually.
 */
#include "hud/hold/HoldRing.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

namespace {

/// A ring that holds less just vanishes.
constexpr float LeastFillToEmpty = 0.1f;

} // namespace

void HoldRing::Describe(Fields& fields)
{
    fields.Add("m_fill", m_fill);
    fields.Add("m_holder", m_holder);
    fields.Add("m_holdSeconds", m_holdSeconds);
    fields.Add("m_emptySeconds", m_emptySeconds);
}

void HoldRing::Begin()
{
    Reset();
    m_holder->SetActive(true);
}

bool HoldRing::Advance()
{
    // An emptying still under way would pull the fill back down and hide the holder at its end.
    m_emptying.Cancel();
    m_heldSeconds += Time::UnscaledDeltaTime();
    m_holder->SetActive(true);
    m_fill->SetFillAmount(Percentage());
    return Percentage() >= 1.0f;
}

void HoldRing::Release()
{
    m_heldSeconds = 0.0f;
    PlayReverseAnimation();
}

void HoldRing::PlayReverseAnimation()
{
    // Lets a running animation go on instead of starting it over.
    if (m_emptying.IsRunning()) {
        return;
    }
    if (m_fill->FillAmount() < LeastFillToEmpty) {
        Reset();
        return;
    }
    m_emptying = Tweens::Property(m_fill, &Image::FillAmount, &Image::SetFillAmount, 0.0f, m_emptySeconds)
                     .Unscaled()
                     .OnComplete([holder = m_holder] { holder->SetActive(false); });
}

void HoldRing::Reset()
{
    m_emptying.Cancel();
    m_heldSeconds = 0.0f;
    m_fill->SetFillAmount(0.0f);
    m_holder->SetActive(false);
}

} // namespace tarnwick
