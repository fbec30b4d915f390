/*
 * Drives the egg buttons of the golden eggs' pages and the extra button that takes a controller on
 * to the last page. The level data handed in and the incoming scores both end in UpdateState,
 * which turns them into one of three states and, except on a mooncake button, into the visible
 * parts. A click checks that state, or the mooncake count instead, before it tries to start the
 * level. SetLevelButtonInfo has to come first, because scores are looked up by the level name it
 * stores.
 */
#include "menus/goldeneggs/GoldenEggsLevelButton.h"

#include "features/shop/GoldenEggsController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggsLevelButton);
REGISTER_COMPONENT(GoldenEggsDummyButton);

namespace {

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

std::string ShortLevelName(std::string name)
{
    // Each pass shortens the name by five characters and searches again from the start, so the
    // loop ends and no occurrence is left: "Level12" becomes "12". A name without the word comes
    // back unchanged.
    for (std::size_t at = name.find("Level"); at != std::string::npos; at = name.find("Level")) {
        name.erase(at, std::string_view("Level").size());
    }
    return name;
}

} // namespace

void GoldenEggsLevelButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_mooncakeText", m_mooncakeText);
    fields.Add("m_locked", m_locked);
    fields.Add("m_unlocked", m_unlocked);
    fields.Add("m_star", m_star);
    fields.Add("m_rays", m_rays);
    fields.Add("m_mooncake", m_mooncake);
    fields.Add("m_mooncakeOverlay", m_mooncakeOverlay);
}

void GoldenEggsLevelButton::SetLevelButtonInfo(
    bool acquired, int number, std::string levelName, tarnwick::LevelResource levelResource)
{
    LevelNumber = number;
    Acquired = acquired;
    LevelWorld = EpisodeWorld::GoldenEgg;
    LevelName = std::move(levelName);
    LevelResource = std::move(levelResource);
    if (m_levelNumberText) {
        m_levelNumberText->SetText(std::to_string(number));
        // On a mooncake button this decides the label, because UpdateState then leaves the visible
        // parts alone. On the others SetVisualState sets it again, so an egg with a score shows
        // its number even if it is not acquired.
        m_levelNumberText->SetEnabled(acquired
            || (GoldenEggsController::IsHolidayCalendarLevel(number) && GoldenEggsButtonSpawner::LastPageUnlocked()));
    }
    if (number == GoldenEggsController::MooncakeEggNumber) {
        const int found = GoldenEggsController::UnlockedMooncakeLevelsCount();
        const int total = GoldenEggsController::TotalMooncakeLevels();
        m_mooncakeUnlocked = found == total;
        if (m_mooncakeText) {
            m_mooncakeText->SetText(fmt::format("{0} / {1}", found, total));
            m_mooncakeText->GetGameObject()->SetActive(!m_mooncakeUnlocked);
        }
        if (m_mooncakeOverlay) {
            m_mooncakeOverlay->SetFillAmount(MooncakeOverlayFill());
        }
    }
    // Setting up a button drops its earlier subscribers, so a listener has to be added after this
    // call.
    LevelFocused.RemoveAllListeners();
    UpdateState();
}

// The part that is still covered: with 3 of 12 levels found, 1 - 3 / 12 gives 0.75. The casts keep
// the fraction that an integer division would drop.
float GoldenEggsLevelButton::MooncakeOverlayFill() const
{
    const int total = GoldenEggsController::TotalMooncakeLevels();
    return 1.0f - static_cast<float>(GoldenEggsController::UnlockedMooncakeLevelsCount()) / static_cast<float>(total);
}

void GoldenEggsLevelButton::OnScoreChanged(const TournamentScores* scores)
{
    if (!scores) {
        return;
    }
    // A score that is missing now does not take back a state already shown.
    if (const PlayerLevelScore* score = scores->Find(ShortLevelName(LevelName))) {
        m_playerLevelScore = *score;
        UpdateState();
    }
}

void GoldenEggsLevelButton::UpdateState()
{
    GoldenEggsButtonState state = GoldenEggsButtonState::Locked;
    // A score outranks the rest: a completed egg stays completed whatever Acquired says. Holiday
    // calendar levels open together with the last page, without being acquired.
    if (m_playerLevelScore) {
        state = GoldenEggsButtonState::Completed;
    } else if (Acquired
        || (GoldenEggsController::IsHolidayCalendarLevel(LevelNumber) && GoldenEggsButtonSpawner::LastPageUnlocked())) {
        state = GoldenEggsButtonState::Unlocked;
    }
    if (m_mooncake) {
        m_currentState = state;
    } else {
        SetVisualState(state);
    }
}

void GoldenEggsLevelButton::SetVisualState(GoldenEggsButtonState state)
{
    m_currentState = state;
    const bool open = state != GoldenEggsButtonState::Locked;
    SetShown(m_rays, state == GoldenEggsButtonState::Unlocked);
    SetShown(m_star, state == GoldenEggsButtonState::Completed);
    SetShown(m_unlocked, open);
    SetShown(m_locked, !open);
    if (m_levelNumberText) {
        m_levelNumberText->SetEnabled(open);
    }
    if (open) {
        SetUnlockButtonAlpha(1.0f);
    }
}

void GoldenEggsLevelButton::SetUnlockButtonAlpha(float alpha)
{
    if (const Ref<Image> image = m_unlocked ? m_unlocked->GetComponent<Image>() : nullptr) {
        Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void GoldenEggsLevelButton::RefreshButton()
{
    if (m_playerLevelScore) {
        UpdateState();
    }
}

void GoldenEggsLevelButton::OnClick()
{
    ButtonBase::OnClick();
    // The state is not enough for a mooncake button: it opens once all mooncake levels are found,
    // whether or not its own egg is acquired.
    const bool playable = m_mooncake ? m_mooncakeUnlocked : !Locked();
    if (playable) {
        StartLevel();
    }
}

void GoldenEggsLevelButton::StartLevel()
{
    GameController::SetLastPlayedLevelNumber(LevelNumber);
    Log::Info("OnSelectLevel : {}", LevelName);
    if (!LevelResource.LevelJSON()) {
        BirdIslandController::ShowLevelUnavailable();
        return;
    }
    // Points into this button's own optional, so it is valid only while the button exists; a level
    // without a score passes null.
    const PlayerLevelScore* score = m_playerLevelScore ? &*m_playerLevelScore : nullptr;
    const LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), LevelName, LevelResource.LevelTheme(),
        LevelWorld, LevelNumber - 1, score};
    if (!GameController::Instance()->SetupOptions(setup, *LevelResource.LevelJSON())) {
        BirdIslandController::ShowLevelUnavailable();
        return;
    }
    // Reached only after the setup has succeeded, so a level that could not be opened neither
    // counts as played nor changes the remembered page.
    GoldenEggsController::Instance()->SetGoldenEggPlayedOnce(LevelName);
    GoldenEggsController::SetLastActiveLevelsPage(PageNumber);
    SceneChanger::LoadSceneByTag(SceneTag::Game);
}

void GoldenEggsLevelButton::OnSelect()
{
    LevelFocused.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void GoldenEggsLevelButton::OnDestroy()
{
    ButtonBase::OnDestroy();
    LevelFocused.RemoveAllListeners();
}

void GoldenEggsDummyButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_goldenEggSpawner", m_goldenEggSpawner);
}

void GoldenEggsDummyButton::OnSelect()
{
    const Ref<InputManager> input = InputManager::Find();
    // Without a controller, gaining the focus must not change the page or bring up a popup, so
    // even the base class is not told.
    if (!input || input->InputMode() != InputMode::Controller) {
        return;
    }
    ButtonBase::OnSelect();
    if (!GoldenEggsButtonSpawner::LastPageUnlocked() || GoldenEggsButtonSpawner::PlayLastPageAnimation()) {
        PopupHost::GetOrShow<GoldenEggsPage3UnlockPopup>();
        return;
    }
    if (const Ref<GoldenEggsButtonSpawner> spawner = m_goldenEggSpawner) {
        spawner->GotoPage(GoldenEggsButtonSpawner::HolidayCalendarPage);
        // The focus moves a frame after the page change. The lambda holds its own copy of the
        // reference and does not touch this button when it runs.
        RoutineRunner::DoNextFrame(
            spawner, [spawner] { EventSystemManager::SetButtonActiveForGamePad(spawner->PostHolidayHighlightable()); });
    }
}

} // namespace tarnwick
