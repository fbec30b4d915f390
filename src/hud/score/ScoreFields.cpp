/*
 * Drives the in-level panel that counts goals, score or a boss's health, turning over when it
 * passes from one to another. OnAwake resets the decorations, picks an icon, a first counter and a
 * goal type from the level's options, and then subscribes to game events. Score events go through
 * OnScoreChanged, which chooses between the goal count and the score counter; health events move
 * the boss bar and, at zero after the last stage, flip the panel to the score. m_panelState keeps
 * these paths apart: score updates wait until a flip has reached its midpoint.
 */
#include "hud/score/ScoreFields.h"

#include "bosses/classic/BossPortalClamityMechanic.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/score/ScoreFieldsStar.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/effects/SlideTweenAnimator.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/ScoreView.h"
#include "vudid/eagle/SkarraAttack.h"

namespace tarnwick {

namespace {

constexpr float FlipSeconds = 0.5f;
constexpr float EntryFlipDelay = 0.5f;
// At this angle the panel is seen from its edge, so its contents can be swapped unnoticed.
constexpr float EdgeOn = 90.0f;
constexpr float FillSeconds = 0.4f;
constexpr std::string_view DroneIcon = "beakImpactDrone";
constexpr std::string_view WormholeIcon = "wormholeMachine";

// clang-format off
/// The levels that show a boss's health, each with its icon's name where it has one.
constexpr std::pair<std::string_view, std::string_view> BossLevels[] = {
    {"LevelBossTheme1", ""}, {"LevelBossTheme2", ""}, {"LevelBossEggspansionTheory", ""},
    {"LevelBossTheme4", "fatPig"}, {"T7_Boss", "alien"},
    {"level_Miner20", DroneIcon}, {"level_FinalBossPart1", DroneIcon},
    {"level_FinalBossPart2", WormholeIcon}, {"level_FinalBossPart5", "dangerZone5"},
    {"Level_MSM2_30", "midsummer2Mosquito"}, {"Vareradudez_level_30", "vareradudezAlien"},
    {"Quavrix_boss", "vossenPigs"}, {"Zivoredez_level_boss", "vossenPigs"},
    {"FlyingRiroreva_boss", "brasko"}, {"MoonlightMayham_Level_BossP2", "werepig"},
    {"PortalClamity_level_multiphase_01", "portalClamity"}, {"PortalClamity_level_multiphase_09", "portalClamity"},
    {"SilentFlight_Level_Boss", "quarn"}, {"Icefive_level_boss", "brumwald"}, {"Zizarerud_Boss_level", "zizarerud"},
    {"Pipeout_level_45", "drumlet"}, {"TheHeist_level_30", "drumlet"},
    {"T6_Boss", "gorlothCrown"}, {"level_Miner40", "gorlothCrown"}, {"MSM3_level_45", "gorlothCrown"},
    {"Caves_level_45", "golem"}};
// clang-format on

struct BossHealth {
    float value = 1.0f;
};
EngineLocal<BossHealth> bossHealth;

const auto* FindBoss(std::string_view levelName)
{
    // Gives the end of the array for an unknown name, so test with IsProperBossLevel before using
    // the result.
    return std::ranges::find(BossLevels, levelName, &std::pair<std::string_view, std::string_view>::first);
}

void TweenFill(Ref<Image> bar, float fill)
{
    Tweens::Property(bar, &Image::FillAmount, &Image::SetFillAmount, fill, FillSeconds).SetEase(Ease::InOutSine);
}

Tween TurnTo(Ref<GameObject> panel, float degrees)
{
    // Returned so that callers can add a delay or a completion step. A full flip is two of these,
    // one second in all.
    return Tweens::RotateLocal(panel, Vec3(0.0f, degrees, 0.0f), FlipSeconds).SetEase(Ease::InOutSine);
}

} // namespace

REGISTER_COMPONENT(ScoreFields);

void ScoreFields::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_slideTweenAnimator", m_slideTweenAnimator);
    fields.Add("m_scoreView", m_scoreView);
    fields.Add("m_scoreLimitPanel", m_scoreLimitPanel);
    fields.Add("pigletAndScoreCounter", pigletAndScoreCounter);
    fields.Add("pigletCounter", pigletCounter);
    fields.Add("pigletCounterText", pigletCounterText);
    fields.Add("pigletCounterSlider", pigletCounterSlider);
    fields.Add("starCounter", starCounter);
    fields.Add("starCounterSlider", starCounterSlider);
    fields.Add("slider_separator", slider_separator);
    fields.Add("starCounterSlider_Bird", starCounterSlider_Bird);
    fields.Add("starCounterText", starCounterText);
    fields.Add("firstStar", firstStar);
    fields.Add("secondStar", secondStar);
    fields.Add("thirdStar", thirdStar);
    fields.Add("secondStar_visualizer", secondStar_visualizer);
    fields.Add("thirdStar_visualizer", thirdStar_visualizer);
    fields.Add("birdFillSmoothTime", birdFillSmoothTime);
    fields.Add("pigletObj", pigletObj);
    fields.Add("eagleObj", eagleObj);
    fields.Add("asteroidObj", asteroidObj);
    fields.Add("eggObj", eggObj);
    fields.Add("zephrokFeatherObj", zephrokFeatherObj);
    fields.Add("zurirIdidiFeatherObj", zurirIdidiFeatherObj);
    fields.Add("skarraFeatherObj", skarraFeatherObj);
    fields.Add("spaceHogLogoObj", spaceHogLogoObj);
    fields.Add("eggStampObj", eggStampObj);
    fields.Add("healthCounter", healthCounter);
    fields.Add("healthCounterSlider", healthCounterSlider);
    fields.Add("maxHealthIndicator", maxHealthIndicator);
    fields.Add("bossLogoObj", bossLogoObj);
    fields.Add("m_bossIcons", m_bossIcons);
    fields.Add("multiStageIndicator", multiStageIndicator);
    fields.Add("stages", stages);
    fields.Add("multiStageIndicatorPortalClamity", multiStageIndicatorPortalClamity);
    fields.Add("stagesPortalClamity", stagesPortalClamity);
    fields.Add("scaleAmount", scaleAmount);
}

Ref<ScoreFields> ScoreFields::Current()
{
    Ref<ScoreFields> topmost;
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        if (const Ref<ScoreFields> panel = popup.As<ScoreFields>()) {
            // No early exit: the last match wins, which relies on VisiblePopups running from
            // bottom to top.
            topmost = panel;
        }
    }
    return topmost;
}

float ScoreFields::BossHealthValue()
{
    return bossHealth->value;
}

bool ScoreFields::IsEagleLevel(const GameModelTarnwick& model)
{
    // Blocks may be null or lack a JSON definition; both count as no eagle.
    const auto isEagle = [](const Ref<BlockObject>& block) {
        return block && block->JsonDef() && block->JsonDef()->Data().group == "eagles";
    };
    return model.Options()->World == EpisodeWorld::Eagle || std::ranges::any_of(model.Blocks(), isEagle);
}

bool ScoreFields::IsProperBossLevel(std::string_view levelName)
{
    return FindBoss(levelName) != std::end(BossLevels);
}

Ref<GameModelTarnwick> ScoreFields::Model() const
{
    // A panel can outlast its level. Once another model is current this gives null, and the
    // callers that test it stop working on the old one.
    return m_model == CurrentModel() ? m_model : nullptr;
}

bool ScoreFields::IsEagleModeActivated() const
{
    return Model() && Model()->IsEagleModeActivated();
}

bool ScoreFields::IsZephrokModeActivated() const
{
    // IsEagleModeActivated goes first: it is true only with a live model, and OnAwake sets
    // m_options along with the model.
    return IsEagleModeActivated() && !m_options->IsSpaceLevel;
}

bool ScoreFields::IsOneStarLevel() const
{
    return (m_options->IsGoldenEggsLevel() && !m_options->IsEggsteroidLevel()) || GameController::IsDailyChallenge();
}

bool ScoreFields::IsFinalBossFight() const
{
    return m_options->LevelName.starts_with("level_FinalBossPart");
}

void ScoreFields::SetCurrentScore(int score)
{
    m_scoreView->SetCurrentScore(score);
}

void ScoreFields::AddToCurrentScore(int score, bool finalCalculation, bool birdScore)
{
    m_scoreView->AddToCurrentScore(score, finalCalculation, birdScore);
}

void ScoreFields::Show()
{
    // Remembered so that OnAppeared does not hide a panel that was asked for before it had
    // appeared.
    m_showRequested = true;
    m_slideTweenAnimator->Show();
}

void ScoreFields::Hide()
{
    m_showRequested = false;
    m_slideTweenAnimator->Hide();
}

void ScoreFields::SetScoreLimits(int /*silverScore*/, int /*goldScore*/)
{
    SetShown(m_scoreLimitPanel, false);
}

void ScoreFields::OnAppeared()
{
    Popup::OnAppeared();
    SetShown(m_scoreLimitPanel, false);
    if (!m_showRequested) {
        Hide();
    }
}

void ScoreFields::OnAwake()
{
    Popup::OnAwake();
    // Runs before the model check, so a panel without a level is left in its reset state and
    // subscribes to nothing.
    ResetDecorations();
    m_model = CurrentModel();
    if (!m_model) {
        return;
    }
    m_options = m_model->Options();
    SetShown(m_scoreView, !GameController::IsDailyChallenge());
    ShowModeIcon();
    ShowFirstCounter();
    ShowStageMarks();
    // Needed before OnScoreChanged, which may reach the switch on m_levelGoal in
    // UpdateScoreCounter. ShowFirstCounter has to come earlier too, as it can set the panel state.
    m_levelGoal = DecideLevelGoal();
    OnScoreChanged();
    Subscribe();

    // The panel starts edge-on, waits 0.5 s and turns to the front in another 0.5 s.
    pigletAndScoreCounter->GetTransform()->SetLocalEulerAngles({0.0f, -EdgeOn, 0.0f});
    TurnTo(pigletAndScoreCounter, 0.0f).SetDelay(EntryFlipDelay);
    GameEvents::ScoreEvents::ScoreFieldsInitialised.Raise();
}

void ScoreFields::ResetDecorations()
{
    for (const Ref<GameObject>& part : {pigletObj, eagleObj, asteroidObj, eggObj, zephrokFeatherObj,
             zurirIdidiFeatherObj, skarraFeatherObj, spaceHogLogoObj, eggStampObj, bossLogoObj, starCounter,
             pigletCounter, healthCounter, multiStageIndicator, multiStageIndicatorPortalClamity}) {
        SetShown(part, false);
    }
    for (const auto& [name, icon] : m_bossIcons) {
        SetShown(icon, false);
    }
    SetNormalStarsAndVisualizerStarsActive(false);
    SetShown(firstStar, false);
    firstStar->SetActive(true, true);
    secondStar->SetActive(false, true);
    thirdStar->SetActive(false, true);
    for (const Ref<Image>& bar :
        {starCounterSlider, starCounterSlider_Bird, pigletCounterSlider, healthCounterSlider}) {
        bar->SetFillAmount(0.0f);
    }
    // Otherwise BossHealthValue would still report the health left from an earlier boss.
    bossHealth->value = 1.0f;
}

void ScoreFields::ShowModeIcon()
{
    // The first match wins, so eagle mode takes the place of the egg stamp or the space hog logo,
    // and the three stars appear when nothing else applies.
    if (IsEagleModeActivated() || m_options->IsEagleBonusLevel()) {
        ShowFeather(m_options->IsSpaceLevel);
    } else if (m_options->IsEgghunt()) {
        SetShown(eggStampObj, true);
    } else if (GameController::IsSpaceHog()) {
        SetShown(spaceHogLogoObj, true);
    } else {
        for (const Ref<ScoreFieldsStar>& star : {firstStar, secondStar, thirdStar}) {
            SetShown(star, true);
        }
    }
}

void ScoreFields::ShowFeather(bool inSpace)
{
    if (inSpace) {
        SetShown(zurirIdidiFeatherObj, true);
    } else {
        SetShown(m_options->IsRoskLevel ? skarraFeatherObj : zephrokFeatherObj, true);
    }
}

void ScoreFields::ShowFirstCounter()
{
    if (IsProperBossLevel(m_options->LevelName)) {
        SetShown(healthCounter, true);
        healthCounterSlider->SetFillAmount(1.0f);
        ShowBossIcon(BossIconFor(m_options->LevelName, m_options->StageNumber));
        return;
    }
    // In space, eagle mode goes to the star counter only when no goals are left; elsewhere it does
    // so at once. Without eagle mode the goal counter comes first, even if there are no goals.
    if ((IsEagleModeActivated() && m_model->GoalsLeft() == 0) || IsZephrokModeActivated()) {
        SetShown(starCounter, true);
        return;
    }
    // The state from which ActivateScoreCounter flips the panel to the score.
    m_panelState = PanelState::GoalCounter;
    SetShown(pigletCounter, true);
    if (IsEagleLevel(*m_model)) {
        SetShown(eagleObj, true);
    } else if (m_options->IsMissileCommander()) {
        SetShown(asteroidObj, true);
    } else {
        SetShown(m_options->IsEgghunt() ? eggObj : pigletObj, true);
    }
}

std::string_view ScoreFields::BossIconFor(std::string_view levelName, int stage)
{
    if (!IsProperBossLevel(levelName)) {
        return "";
    }
    const std::string_view icon = FindBoss(levelName)->second;
    // The final fight without an icon of its own begins with the drone, and then goes to the machine.
    if (icon == WormholeIcon) {
        return stage == 1 ? DroneIcon : WormholeIcon;
    }
    return icon;
}

void ScoreFields::ShowBossIcon(std::string_view icon)
{
    for (const auto& [name, object] : m_bossIcons) {
        SetShown(object, name == icon);
    }
    // A boss whose icon name has no entry in m_bossIcons gets the general logo.
    SetShown(bossLogoObj, !m_bossIcons.contains(icon));
}

void ScoreFields::ShowStageMarks()
{
    const bool isPortalFight = m_options->LevelName.starts_with("PortalClamity_level_multiphase");
    if (!IsFinalBossFight() && !isPortalFight) {
        return;
    }
    constexpr std::size_t FewestPortalMarks = 5;
    const std::vector<Ref<GameObject>>& marks = isPortalFight ? stagesPortalClamity : stages;
    // From five visited phases on, a mark for each, and one more for the phase still to come unless this is the last.
    std::size_t shown = marks.size();
    if (isPortalFight) {
        // Clamped before the cast, since a negative count would become a huge unsigned one.
        const auto visited = static_cast<std::size_t>(std::max(BossPortalClamityMechanic::GetTotalVisitedLevels(), 0));
        const std::size_t toCome = m_options->HasNextStage() ? 1 : 0;
        // Six visited phases with one to come give 7 marks; two visited give max(5, 3) = 5. The
        // list's length is the upper bound.
        shown = std::min(std::max(FewestPortalMarks, visited + toCome), marks.size());
    }
    SetShown(isPortalFight ? multiStageIndicatorPortalClamity : multiStageIndicator, true);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SetShown(marks[i], i < shown);
        // Stage numbers start at one and indices at zero, so stage 3 enlarges marks[2].
        if (std::cmp_equal(i + 1, m_options->StageNumber)) {
            marks[i]->GetTransform()->SetLocalScale(scaleAmount);
        }
    }
}

int ScoreFields::RaisedStageMark() const
{
    for (const std::vector<Ref<GameObject>>* marks : {&stages, &stagesPortalClamity}) {
        for (std::size_t i = 0; i < marks->size(); ++i) {
            const Ref<GameObject>& mark = (*marks)[i];
            // Recognises the mark by the scale ShowStageMarks gave it, so scaleAmount.x must be
            // above 1 for this to find one. The result counts from one, and zero means none.
            if (mark && mark->ActiveSelf() && mark->GetTransform()->LocalScale().x > 1.0f) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

ScoreFields::LevelGoalType ScoreFields::DecideLevelGoal() const
{
    // Comes first, but eagle mode turns a boss level into total destruction through the next test.
    // The goal is decided once, in OnAwake.
    if (IsProperBossLevel(m_options->LevelName) && !IsEagleModeActivated()) {
        return LevelGoalType::BossFight;
    }
    if (GameController::IsSpaceHog() || IsEagleModeActivated() || m_options->IsEagleBonusLevel()) {
        return LevelGoalType::TotalDestruction;
    }
    if (m_options->IsEgghunt()) {
        return LevelGoalType::EggStamp;
    }
    return IsOneStarLevel() ? LevelGoalType::OneStar : LevelGoalType::ThreeStar;
}

void ScoreFields::Subscribe()
{
    using namespace GameEvents;
    ScoreEvents::OnScoreChanged.Add(this, &ScoreFields::OnScoreChanged);
    ScoreEvents::OnBossHealthChanged.Add(this, &ScoreFields::OnBossHealthChanged);
    ScoreEvents::OnBossMaxHealthChanged.Add(this, &ScoreFields::OnBossMaxHealthChanged);
    // Missile levels report their count here directly, since OnScoreChanged ignores them.
    ScoreEvents::OnMissileCommandScoreChanged.Add(this, &ScoreFields::ShowGoalCount);
    for (Event<>* end : {&GamePlay::LevelEnded, &GamePlay::LevelFailed, &MenuEvents::LevelRestartSelected}) {
        end->Add(this, &ScoreFields::StopSkarraAnimationRoutine);
    }
    SkarraAttack::OnSkarraAttackCompleted.Add(this, &ScoreFields::SkarraAttackCompleted);
}

void ScoreFields::OnScoreChanged()
{
    if (!Model() || m_options->IsMissileCommander() || m_options->IsPortalClamityMiddleBoss()) {
        return;
    }
    // In eagle mode a boss level drops score events until m_bossDefeated is set, which leaves the
    // health bar in place.
    if (IsProperBossLevel(m_options->LevelName) && IsEagleModeActivated()) {
        if (m_bossDefeated) {
            UpdateScoreCounter();
        }
        return;
    }
    // Goals left keep the goal counter up, except in Zephrok mode, where the score counts from the
    // start. A level with a following stage also stays on goals, as does a daily challenge.
    const bool huntsPigs = m_model->GoalsLeft() > 0 && !IsZephrokModeActivated();
    const bool stageFollows = m_options->HasNextStage() && m_options->LevelName != "MoonlightMayham_Level_BossP1";
    if (huntsPigs || stageFollows || GameController::IsDailyChallenge()) {
        UpdatePigletCounter();
        return;
    }
    if (m_panelState == PanelState::GoalCounter) {
        // The last pig is counted while the panel turns away.
        UpdatePigletCounter();
    }
    UpdateScoreCounter();
}

void ScoreFields::UpdatePigletCounter()
{
    int total = m_model->OriginalGoalCount();
    if (m_options->LevelName == "level_FinalBossPart4") {
        total = 5;
    } else if (m_options->LevelName == "level_FinalBossPart3") {
        total = 1;
    }
    ShowGoalCount(total, m_model->OriginalGoalCount() - m_model->GoalsLeft());
}

void ScoreFields::ShowGoalCount(int total, int done)
{
    const std::string text = fmt::format("{}/{}", done, total);
    // The text serves as the change check: an unchanged count does not restart the bar's tween.
    // With 2 of 4 done the bar goes to 0.5, and a total of zero fills it instead of dividing by
    // zero.
    if (text != pigletCounterText->Text()) {
        pigletCounterText->SetText(text);
        TweenFill(pigletCounterSlider, total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f);
    }
}

void ScoreFields::ActivateScoreCounter()
{
    // Flip leaves this state at once, so repeated calls during the turn do not start another.
    if (m_panelState == PanelState::GoalCounter) {
        AnimateScoreCounterAppearance(pigletCounter);
    }
}

void ScoreFields::UpdateScoreCounter()
{
    ActivateScoreCounter();
    // While the panel is turning, updates are dropped here; the midpoint set up by
    // AnimateScoreCounterAppearance calls this method again to catch up.
    if (m_panelState != PanelState::ScoreCounter || !Model()) {
        return;
    }
    switch (m_levelGoal) {
    case LevelGoalType::TotalDestruction:
    case LevelGoalType::EggStamp:
        return UpdateDestructionCounter();
    case LevelGoalType::OneStar:
        return UpdateOneStarCounter();
    case LevelGoalType::ThreeStar:
        return UpdateThreeStarCounter();
    case LevelGoalType::BossFight:
        // The stored goal is not decided again, so a boss level that has since gone into eagle
        // mode is told apart here.
        return IsEagleModeActivated() ? UpdateDestructionCounter() : UpdateThreeStarCounter();
    }
}

void ScoreFields::UpdateOneStarCounter()
{
    SetNormalStarsAndVisualizerStarsActive(false);
    SetShown(firstStar, false);
    SetShown(starCounterText, false);
    starCounterSlider->SetFillAmount(1.0f);
    // The third star stands in for the single one, and a daily challenge hides it too.
    SetShown(thirdStar, !GameController::IsDailyChallenge());
    thirdStar->SetActive(true, false);
}

void ScoreFields::Flip(std::function<void()> atMidpoint)
{
    m_panelState = PanelState::Animating;
    // Stops a turn still under way, such as the entry turn, which would otherwise pull the panel
    // back to the front.
    Tweens::Cancel(pigletAndScoreCounter);
    TurnTo(pigletAndScoreCounter, EdgeOn).OnComplete(this, [this, atMidpoint = std::move(atMidpoint)] {
        // Set before atMidpoint runs, because UpdateScoreCounter returns early in any other state.
        m_panelState = PanelState::ScoreCounter;
        TurnTo(pigletAndScoreCounter, 0.0f);
        atMidpoint();
    });
}

void ScoreFields::AnimateScoreCounterAppearance(Ref<GameObject> previousCounter)
{
    // previousCounter is held by value, as the swap runs half a second after this call returns.
    Flip([this, previousCounter] {
        SetShown(starCounter, true);
        SetShown(previousCounter, false);
        UpdateScoreCounter();
    });
}

void ScoreFields::ChangeScoreToBossHealth(float health)
{
    Flip([this, health] {
        SetShown(starCounter, false);
        SetShown(pigletCounter, false);
        SetShown(healthCounter, true);
        healthCounterSlider->SetFillAmount(health);
        if (IsFinalBossFight()) {
            ShowBossIcon(WormholeIcon);
        } else if (BossIconFor(m_options->LevelName, m_options->StageNumber) == DroneIcon) {
            ShowBossIcon("");
        }
    });
}

void ScoreFields::OnBossHealthChanged(float health)
{
    TweenFill(healthCounterSlider, health);
    bossHealth->value = health;
    // A stage that follows keeps the health bar, so the score appears after the last one.
    // m_options is unset if OnAwake found no model.
    if (health != 0.0f || !m_options || m_options->HasNextStage()) {
        return;
    }
    m_bossDefeated = true;
    if (IsEagleModeActivated()) {
        ShowFeather(m_options->World == EpisodeWorld::SpaceArea);
    }
    // Called directly, since ActivateScoreCounter acts on a goal counter and here the health bar
    // is the one to replace.
    AnimateScoreCounterAppearance(healthCounter);
}

void ScoreFields::OnBossMaxHealthChanged(float ratio)
{
    SetShown(maxHealthIndicator, ratio < 1.0f);
    if (maxHealthIndicator && ratio < 1.0f) {
        const Ref<RectTransform> bar = healthCounterSlider->GetRectTransform();
        // Finds the point at that share of the bar's width, whatever the pivot. With x = 0, width
        // 200, pivot 0.5 and ratio 0.75 it is 200 * 0.25 = 50.
        const float x = bar->AnchoredPosition().x + bar->Size().x * (ratio - bar->Pivot().x);
        maxHealthIndicator->SetAnchoredPosition({x, maxHealthIndicator->AnchoredPosition().y});
    }
}

} // namespace tarnwick
