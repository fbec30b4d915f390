/*
 * Keeps the tabs of a lobby in step with the view on show and lets a gamepad move between them.
 * SetWheelButtonState first puts each tab in its resting look, then brings out the one that
 * matches the transition. SetExplicitNavigation links the tabs into a vertical chain, and
 * RestoreDefaultNavigation undoes that. Tabs() supplies the list for the steps that treat all tabs
 * alike, and a tab that isn't set is passed over throughout.
 */
#include "menus/lobbies/DailyChallengeLobbyPopup.h"

#include "features/carnival/VudiriRidozSpeechBubble.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace tarnwick {

REGISTER_COMPONENT(DailyChallengeLobbyPopup);

namespace {

// Gives null both for a missing object and for one without a Selectable below it, so callers test
// only the result.
Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponentInChildren<Selectable>() : nullptr;
}

} // namespace

void DailyChallengeLobbyPopup::Describe(Fields& fields)
{
    LobbyMenuPopup::Describe(fields);
    fields.Add("m_birdTossButton", m_birdTossButton);
    fields.Add("m_shopButton", m_shopButton);
    fields.Add("m_wheelButton", m_wheelButton);
    fields.Add("m_vudiriRidozButton", m_vudiriRidozButton);
    fields.Add("m_spaceHogButton", m_spaceHogButton);
    fields.Add("m_deactiveButtonColor", m_deactiveButtonColor);
}

void DailyChallengeLobbyPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    GameController::Instance()->SetLastPlayedLevelNumber(-1);
}

// An open speech bubble takes the press first, and only the next one leaves for the main menu. The
// result is true either way, since both branches act on the press.
bool DailyChallengeLobbyPopup::OnBackButtonPressed()
{
    const Ref<VudiriRidozSpeechBubble> bubble = GameObject::FindObjectOfType<VudiriRidozSpeechBubble>();
    if (bubble && bubble->IsVisible()) {
        bubble->OnHideButtonClicked();
    } else {
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    }
    return true;
}

std::vector<Ref<GameObject>> DailyChallengeLobbyPopup::Tabs() const
{
    return {m_birdTossButton, m_shopButton, m_wheelButton, m_vudiriRidozButton, m_spaceHogButton};
}

void DailyChallengeLobbyPopup::SetTabLook(const Ref<GameObject>& tab, bool active)
{
    if (!tab) {
        return;
    }
    if (const Ref<Image> image = tab->GetComponentInChildren<Image>()) {
        image->SetColor(active ? Color::White() : m_deactiveButtonColor);
    }
    const Ref<RectTransform> rect = RectTransform::Of(tab);
    if (active) {
        // Later siblings are drawn over earlier ones, so the active tab overlaps its neighbours.
        rect->SetAsLastSibling();
    }
    rect->SetLocalScale(Vec3(1.0f));
    // Only x moves, to 50 for the active tab and 110 for the others; y keeps the tab's place in
    // the column.
    rect->SetAnchoredPosition({active ? ActiveTabX : InactiveTabX, rect->AnchoredPosition().y});
}

void DailyChallengeLobbyPopup::SetWheelButtonState(CarnivalTransitionView transition)
{
    for (const Ref<GameObject>& tab : Tabs()) {
        SetTabLook(tab, false);
    }
    switch (transition) {
    case CarnivalTransitionView::BirdToss:
        SetTabLook(m_birdTossButton, true);
        break;
    case CarnivalTransitionView::Shop:
        SetTabLook(m_shopButton, true);
        break;
    case CarnivalTransitionView::Wheel:
        SetTabLook(m_wheelButton, true);
        break;
    case CarnivalTransitionView::VudiriRidoz:
        SetTabLook(m_vudiriRidozButton, true);
        break;
    case CarnivalTransitionView::SpaceHog:
        SetTabLook(m_spaceHogButton, true);
        break;
    default:
        // By now all tabs are already back in their resting look, so an unknown value leaves none
        // marked.
        throw std::out_of_range("transition");
    }
}

void DailyChallengeLobbyPopup::SetExplicitNavigation(Ref<GameObject> selectOnLeftButton)
{
    const Ref<Selectable> left = SelectableOf(selectOnLeftButton);
    const Ref<Selectable> wheel = SelectableOf(m_wheelButton);
    const Ref<Selectable> sets = SelectableOf(m_vudiriRidozButton);
    const Ref<Selectable> spaceHog = SelectableOf(m_spaceHogButton);
    const Ref<Selectable> birdToss = SelectableOf(m_birdTossButton);
    const Ref<Selectable> shop = SelectableOf(m_shopButton);
    // A null neighbour ends the chain on that side. Nothing lies to the right, and left is the
    // same target for the whole column, or null if the given object has no Selectable.
    const auto chain = [&](const Ref<Selectable>& tab, Ref<Selectable> up, Ref<Selectable> down) {
        if (tab) {
            tab->SetNavigation({NavigationMode::Explicit, up, down, left, nullptr});
        }
    };
    chain(wheel, nullptr, sets);
    chain(sets, wheel, spaceHog);
    chain(spaceHog, sets, birdToss);
    chain(birdToss, spaceHog, shop);
    chain(shop, birdToss, nullptr);
}

void DailyChallengeLobbyPopup::RestoreDefaultNavigation()
{
    for (const Ref<GameObject>& tab : Tabs()) {
        if (const Ref<Selectable> selectable = SelectableOf(tab)) {
            // An empty value replaces the explicit links, including the one to the left target,
            // which may not outlast its own view.
            selectable->SetNavigation({});
        }
    }
}

} // namespace tarnwick
