#include "ui/popups/CurrencyPopups.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/effects/PopupImpactAnimation.h"

namespace tarnwick {

REGISTER_COMPONENT(CoinsPopup);
REGISTER_COMPONENT(CarnivalTicketsPopup);
REGISTER_COMPONENT(InGameCurrencyPopup);

namespace {

constexpr Vec2 TopRight{1.0f, 1.0f};
constexpr Vec2 TopLeft{0.0f, 1.0f};

// The inside of the coin counter on the screen of a won random level, the coin at its right end: the amount keeps
// to the slip's left of the coin, shrinking there if it must.
constexpr Vec2 AmountPosition{98.0f, -1.06f};
constexpr float AmountWidth = 136.0f;
constexpr Vec2 CoinIconPosition{223.185f, 0.0f};

void MoveToTopRight(RectTransform& rect, Vec2 position)
{
    rect.SetAnchors(TopRight, TopRight);
    rect.SetAnchoredPosition(position);
}

} // namespace

void CurrencyPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_impactAnim", m_impactAnim);
}

void CurrencyPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    ToggleActive(true);
    CaptureRestState();
}

void CurrencyPopup::ToggleActive(bool value)
{
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->SetInteractable(value);
    }
}

void CurrencyPopup::PlayImpactAnim()
{
    if (m_impactAnim) {
        m_impactAnim->Play();
    }
}

void CurrencyPopup::CaptureRestState()
{
    if (m_impactAnim) {
        m_impactAnim->CaptureRestState();
    }
}

void CoinsPopup::Describe(Fields& fields)
{
    CurrencyPopup::Describe(fields);
    fields.Add("coinsPanel", m_coinsPanel);
    fields.Add("spaceHogPosition", m_spaceHogPosition);
    fields.Add("randomLevelWinScreenPosition", m_randomLevelWinScreenPosition);
}

void CoinsPopup::SetRandomLevelPosition()
{
    if (!m_coinsPanel) {
        return;
    }
    MoveToTopRight(*m_coinsPanel, m_randomLevelWinScreenPosition);
    const auto find = [this](std::string_view path) { return RectTransform::Of(m_coinsPanel->Find(path)); };
    if (const Ref<RectTransform> background = find("Coins/Text_BG")) {
        MoveToTopRight(*background, {});
        background->SetPivot(TopRight);
    }
    if (const Ref<RectTransform> amount = find("Coins/Text_BG/Coins_Amount_Text")) {
        amount->SetAnchoredPosition(AmountPosition);
        amount->SetSize(Axis::Horizontal, AmountWidth);
    }
    if (const Ref<RectTransform> icon = find("Coins/Coin_Icon")) {
        icon->SetAnchoredPosition(CoinIconPosition);
    }
    CaptureRestState();
}

void CoinsPopup::SetSpaceHogPosition()
{
    if (m_coinsPanel) {
        // From the left edge, so that a wide screen keeps it clear of the booth's card.
        m_coinsPanel->SetAnchors(TopLeft, TopLeft);
        m_coinsPanel->SetAnchoredPosition(m_spaceHogPosition);
        CaptureRestState();
    }
}

void CarnivalTicketsPopup::Describe(Fields& fields)
{
    CurrencyPopup::Describe(fields);
    fields.Add("m_ticketsPanel", m_ticketsPanel);
    fields.Add("m_randomLevelWinScreenPosition", m_randomLevelWinScreenPosition);
}

void CarnivalTicketsPopup::Init(Ref<PopupHost> host, std::any content)
{
    // Over the results of the carnival's levels the counter is simply there.
    if (GameController::IsDailyChallenge() || GameController::IsRandomLevel()) {
        animateTransitions = false;
    }
    CurrencyPopup::Init(host, std::move(content));
}

void CarnivalTicketsPopup::SetRandomLevelPosition()
{
    if (m_ticketsPanel) {
        MoveToTopRight(*m_ticketsPanel, m_randomLevelWinScreenPosition);
        CaptureRestState();
    }
}

} // namespace tarnwick
