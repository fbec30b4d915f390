/*
 * Runs the card popups in three ways: a sequence at level start, a single card before a power-up
 * is used, and the browser in the pause menu. A sequence lives in m_tutorialTypesList, and each
 * popup's close handler calls IterateTutorialTypesList again until the list is empty. PreparePopup
 * gives each card popup the shared render texture, which is released when a sequence, a power-up
 * card or the browser closes.
 */
#include "hud/tutorials/TutorialsController.h"

#include "features/shop/GoldenEggPopups.h"

#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/tutorials/ControllerTutorialPopup.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/hud/ZephrokIntroductionPopup.h"

namespace tarnwick {

REGISTER_COMPONENT(TutorialsController);

namespace {

namespace Tutorials = GameEvents::TutorialPopupEvents;

constexpr int SmallTextureSize = 512;
constexpr int LargeTextureSize = 1024;
constexpr int LargeScreenWidth = 1920;

template <class... Popups>
bool IsAnyOpen()
{
    // The fold stops at the first popup type that is open.
    return (PopupHost::Get<Popups>() || ...);
}

} // namespace

bool TutorialsController::IsAnyTutorialOpen()
{
    return IsAnyOpen<TutorialsPopup, ControllerTutorialPopup, HowToPlayTutorialPopup, ZephrokIntroductionPopup,
        SpecialAbilitiesTutorialPopup, DangerZoneBossTutorialPopup, EggHuntHowToPlayTutorialPopup,
        RandomLevelHowToPlayTutorialPopup, RandomLevelSpinWheelTutorialPopup, RandomLevelMapTutorialPopup,
        GoldenEggsTutorialPopup>();
}

void TutorialsController::ShowTutorials(Cards cards)
{
    m_tutorialTypesList = std::move(cards);
    m_stopIteration = false;
    // Marking comes before the list is consumed: the Zephrok card is erased below and the others
    // are taken off one by one.
    std::ranges::for_each(m_tutorialTypesList, &SetTutorialShown);
    if (m_tutorialTypesList.empty()) {
        Tutorials::TutorialPopupsClosed.Raise();
    } else {
        m_onLastClose = [] {
            Tutorials::TutorialPopupsClosed.Raise();
            Tutorials::TutorialPopupsSeen.Raise();
        };
    }
    // Zephrok has a popup of its own, which comes first wherever the card stood in the list. When
    // it closes, the remaining cards follow, or the final events if there are none.
    if (std::erase(m_tutorialTypesList, TutorialType::Zephrok) > 0) {
        PopupHost::Show<ZephrokIntroductionPopup>()->onClose.push_back(
            Guarded(this, [this] { IterateTutorialTypesList(); }));
    } else {
        IterateTutorialTypesList();
    }
}

void TutorialsController::IterateTutorialTypesList()
{
    // Emptying the list leads into the final branch below, so a sequence that was cut short still
    // releases the texture and raises its closing events.
    if (m_stopIteration) {
        m_tutorialTypesList.clear();
    }
    if (!m_tutorialTypesList.empty()) {
        const TutorialType card = m_tutorialTypesList.front();
        m_tutorialTypesList.erase(m_tutorialTypesList.begin());
        const Ref<TutorialsPopup> popup = PreparePopup();
        // The card is already off the list, so the size is what still follows: three cards pass 2,
        // 1 and 0.
        popup->ShowTutorial(card, static_cast<int>(m_tutorialTypesList.size()));
        popup->onClose.push_back(Guarded(this, [this] { IterateTutorialTypesList(); }));
        // Taking the action out of the member before it is called makes it run once per sequence.
        Tutorials::TutorialPopupsOpened.Raise();
    } else if (const Action onLastClose = std::exchange(m_onLastClose, {})) {
        ReleaseTutorialRenderTexture();
        onLastClose();
    }
}

void TutorialsController::ShowUnseenPowerupTutorial(PowerupId powerup, Action onConfirm, Action onCancel)
{
    const std::optional<TutorialType> card = PowerupTutorialType(powerup);
    if (!card || IsTutorialShown(*card)) {
        if (onConfirm) {
            onConfirm();
        }
        return;
    }
    const Ref<TutorialsPopup> popup = PreparePopup();
    popup->ShowCancel(true);
    popup->ShowTutorial(*card, 0);
    Tutorials::TutorialPopupsOpened.Raise();

    // Shared by all three handlers, so only the first answer counts. Confirming runs onConfirm and
    // sets the flag; the close that follows then finds it set and does not call onCancel. A close
    // without either button counts as cancelling.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto answer = [isAnswered](const Action& action) {
        if (!std::exchange(*isAnswered, true) && action) {
            action();
        }
    };
    popup->OnConfirm.Add(this, [=] {
        answer(onConfirm);
        SetTutorialShown(*card);
    });
    popup->OnCancel.Add(this, [=] { answer(onCancel); });
    popup->onClose.push_back(Guarded(this, [this, answer, onCancel] {
        answer(onCancel);
        Tutorials::TutorialPopupsSeen.Raise();
        ReleaseTutorialRenderTexture();
    }));
}

void TutorialsController::ShowPauseTutorials(const GameOptions& options, Ref<TutorialsPopup> popup)
{
    // Stored in the member first, because FocusRelevantTutorial searches that list.
    m_tutorialTypesList = GetSeenTutorials(options);
    popup = PreparePopup(popup);
    popup->ShowPauseTutorials(m_tutorialTypesList, FocusRelevantTutorial());
    popup->onClose.push_back(Guarded(this, [this] { ReleaseTutorialRenderTexture(); }));
}

int TutorialsController::FocusRelevantTutorial() const
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    Ref<Bird> bird = model ? model->QueuedBird() : nullptr;
    // With no queued bird, the last one in the model's list is used.
    if (!bird && model && !model->Vudid().empty()) {
        bird = model->Vudid().back();
    }
    // Without a bird or a card the search value is empty, which equals no entry, so the result is
    // -1.
    const auto card
        = std::ranges::find(m_tutorialTypesList, bird ? BirdTutorialType(bird->GetBirdType()) : std::nullopt);
    return card == m_tutorialTypesList.end() ? -1 : static_cast<int>(card - m_tutorialTypesList.begin());
}

Ref<TutorialsPopup> TutorialsController::PreparePopup(Ref<TutorialsPopup> popup)
{
    CreateTutorialRenderTexture();
    // Prefers the popup passed in, then one that is open and not closing, and creates a new one
    // last.
    popup = popup ? popup : TutorialsPopup::Current();
    popup = popup ? popup : PopupHost::Show<TutorialsPopup>();
    popup->SetRenderTexture(m_tutorialRenderTexture);
    return popup;
}

void TutorialsController::CreateTutorialRenderTexture()
{
    if (!m_tutorialRenderTexture) {
        // A width of 1920 gives 1024 pixels a side, 1919 gives 512. The choice holds until the
        // texture is released.
        const int size = Screen::Width() >= LargeScreenWidth ? LargeTextureSize : SmallTextureSize;
        m_tutorialRenderTexture = RenderTexture::Create(size, size);
    }
}

} // namespace tarnwick
