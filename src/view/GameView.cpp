/*
 * Turns the output events of the model into changes on screen: HandleEvent picks the handler by
 * event type, and the handlers drive popups, cameras, bird input, trails and effects.
 * InitializeLevel has to come first, since it stores the level options that later handlers read
 * without a check. Most HUD popups are looked up at the moment of use and skipped when absent, so
 * a level can run without its HUD. Trails move between two lists, from the birds in play to those
 * waiting to be cleared. Score texts all pass through ShowScore, while the running total goes
 * through AddToScoreView.
 */
#include "view/GameView.h"

#include "audio/AudioWrapper.h"
#include "bosses/waves/IEgg.h"
#include "debug/menu/DebugPopups.h"
#include "debug/random/DebugRandomLevel.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "framework/shell/BuildConfig.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudPopups.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/effects/PowerupEffectDisplayer.h"
#include "hud/hold/RestartIndicatorPopup.h"
#include "hud/menu/MenuStateController.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/score/ScoreFields.h"
#include "hud/tutorials/StartTutorials.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"
#include "view/LevelArt.h"
#include "view/camera/CameraManager.h"
#include "view/input/BirdInputManager.h"
#include "view/input/CameraInputManager.h"
#include "view/input/SlingshotInputManager.h"
#include "view/particles/TrailParticles.h"
#include "view/scenery/BackgroundThemeManager.h"
#include "view/scenery/EnvironmentManager.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/IBird.h"
#include "vudid/eagle/hud/ZephrokScoreFields.h"
#include "vudid/preview/BirdGravitySimulation.h"
#include "vudid/slingshot/ISlingshot.h"

namespace tarnwick {
namespace {

// clang-format off
constexpr std::pair<BirdType, GradientType> BirdGradients[] = {
    {BirdType::Varn, GradientType::Varn}, {BirdType::SpaceVarn, GradientType::Varn},
    {BirdType::Trillo, GradientType::Trillo}, {BirdType::SpaceTrillo, GradientType::Trillo},
    {BirdType::IceBird, GradientType::Trillo},
    {BirdType::Zesk, GradientType::Zesk}, {BirdType::SpaceZesk, GradientType::LaserBird},
    {BirdType::Dorrow, GradientType::Dorrow}, {BirdType::SpaceDorrow, GradientType::Dorrow},
    {BirdType::Grumbald, GradientType::Grumbald}, {BirdType::SpaceGrumbald, GradientType::Kroo},
    {BirdType::Kroo, GradientType::Kroo}, {BirdType::SpaceKroo, GradientType::SpaceKroo},
    {BirdType::Puffina, GradientType::Puffina}, {BirdType::SpacePuffina, GradientType::Puffina},
    {BirdType::Rosk, GradientType::Rosk}, {BirdType::Rosk2, GradientType::Rosk},
    {BirdType::SpaceRosk, GradientType::SpaceRosk},
    {BirdType::Quenna, GradientType::Quenna}, {BirdType::SpaceQuenna, GradientType::SpaceQuenna},
    {BirdType::Ovena, GradientType::Ovena}, {BirdType::Wembo, GradientType::Wembo},
    {BirdType::Gorloth, GradientType::Gorloth}, {BirdType::Bristo, GradientType::Bristo},
    {BirdType::IronBird, GradientType::IronBird}, {BirdType::Pellix, GradientType::Pellix},
    {BirdType::Tazzle, GradientType::Tazzle}, {BirdType::Mivo, GradientType::Mivo},
    {BirdType::Fennick, GradientType::Fennick}, {BirdType::Orlise, GradientType::Orlise},
    {BirdType::BoomPiglet, GradientType::EggHuntPig}, {BirdType::BelchPiglet, GradientType::EggHuntPig},
    {BirdType::JetpackPiglet, GradientType::EggHuntPig}};
// clang-format on

void SetPigsSmile(const std::vector<Ref<BlockObject>>& pigs, bool state)
{
    for (const Ref<BlockObject>& pig : pigs) {
        // The list can hold empty entries. A pig may carry either animator, both or none, so the
        // two lookups are independent.
        if (!pig) {
            continue;
        }
        if (const auto character = pig->GetComponentInChildren<CharacterAnimator>()) {
            character->SetSmileState(state);
        }
        if (const auto face = pig->GetComponentInChildren<PigAnimator>()) {
            face->SetSmileState(state);
        }
    }
}

void ShowScenery(const GameOptions& options)
{
    const BackgroundThemeManager theme(options);
    // The camera and the weather are optional here, but the audio event is posted in any case.
    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        camera->SetBackgroundColor(theme.GetBackgroundColor());
    }
    if (const Ref<EnvironmentManager> weather = EnvironmentManager::Find()) {
        weather->Init(*options.LevelData);
    }
    AudioWrapper::Instance()->PostEventArgs(ThemeAudioEventArgs(theme.GetAudioTheme()));
}

Ref<TrailParticles> TrailOf(const Ref<IBird>& bird)
{
    // An empty bird gives an empty trail, while a bird that exists must have an animator.
    return bird ? bird->GetBirdAnimator()->GetTrailParticles() : nullptr;
}

bool Holds(const std::vector<Ref<TrailParticles>>& trails, const Ref<TrailParticles>& trail)
{
    // Compares references, so an empty trail matches another empty one and counts as held.
    return std::ranges::find(trails, trail) != trails.end();
}

template <class T>
void CloseIfOpen()
{
    if (PopupHost::IsOpen<T>()) {
        PopupHost::Get<T>()->Close();
    }
}

} // namespace

REGISTER_COMPONENT(GameView);

Ref<BirdInputManager> GameView::BirdInputManager() const
{
    // Components come after those already there, so the first one stays first while it lasts.
    if (!m_birdInputManager) {
        // Inside this class the plain name means the method itself, so the component type needs
        // its namespace in front.
        m_birdInputManager = GetComponent<tarnwick::BirdInputManager>();
    }
    return m_birdInputManager;
}

Ref<CameraInputManager> GameView::CameraInputManager() const
{
    // Looked up on the camera's object at each call and not kept, unlike the bird input above.
    return CameraManager::Instance()->GetComponent<tarnwick::CameraInputManager>();
}

void GameView::HandleEvent(const OutputEvent& event)
{
    using Type = OutputEventType;
    // The switch has no default: a value that matches no case falls out of it and reaches the
    // throw below. A new event type therefore needs its own case here.
    switch (event.Type()) {
    case Type::Undefined:
        return;
    case Type::InitializeLevel:
        return InitializeLevel(event.As<OutputInitializeLevel>());
    case Type::UpdateScore:
        return UpdateScore(event.As<OutputUpdateScore>());
    case Type::GameEndPrompt:
        return ShowGameEndPrompt(event.As<OutputGameEndPrompt>());
    case Type::GameFinalScoring:
        return HandleFinalScoring(event.As<OutputFinalScoring>());
    case Type::GameFinished:
        return GameFinished(event.As<OutputGameFinished>());
    case Type::GenerateBird:
        Log::Info("HandleEvent OutputEvent : GenerateBird");
        return GenerateBird(event.As<OutputGenerateBird>());
    case Type::LaunchBird:
        Log::Info("HandleEvent OutputEvent : LaunchBird");
        return LaunchBird(event.As<OutputLaunchBird>());
    case Type::SlingBirdChanged:
        Log::Info("HandleEvent OutputEvent : ReloadBird");
        return SlingBirdChanged();
    case Type::ScoreBird:
        return ScoreBird(event.As<OutputScoreBird>().bird, event.As<OutputScoreBird>().score);
    case Type::ClearTrails:
        return HandleClearTrails();
    case Type::SlingshotChanged:
        Log::Info("HandleEvent OutputEvent : SlingshotChanged");
        return SlingshotChanged(event.As<OutputSlingshotChanged>());
    case Type::ActivatePowerup:
        return ActivatePowerup(event.As<OutputActivatePowerup>());
    case Type::PowerupEffect:
        return ActivatePowerupEffect(event.As<OutputPowerupEffect>());
    case Type::PowerupFinished:
        return PowerupFinished(event.As<OutputPowerupFinished>());
    case Type::ActivateZephrok:
        return HandleZephrokActivated(event.As<OutputActivateZephrok>());
    }
    throw std::out_of_range(fmt::format("There is no output event of type {}", static_cast<int>(event.Type())));
}

void GameView::InitializeLevel(const OutputInitializeLevel& output)
{
    Log::Info("The level view is being set up");
    // Set before anything else, because ShowHudPopups, the scenery and the simulation below
    // already read it.
    m_options = output.model->Options();
    // FinalScoreRoutine sets this to true and nothing but this line sets it back, so
    // FinalScoringStarted would otherwise stay true in a further level on the same view.
    m_finalScoring = false;
    GameEvents::GamePlay::LevelStarted.Raise();

    // The popups must be open before the power-up buttons and the score limits are filled in
    // below. Without the HUD those lookups may find nothing and are skipped.
    if (output.showHUD) {
        ShowHudPopups(*output.model);
    }
    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        camera->CameraAnimator()->SetSlingshot(output.sling);
    }
    ShowScenery(*m_options);
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->InitButtons(output.freePowerups);
    }
    if (const Ref<ScoreFields> score = ScoreFields::Current()) {
        score->SetCurrentScore(output.model->CurrentScore());
        score->SetScoreLimits(m_options->LevelData->ScoreSilver(), m_options->LevelData->ScoreGold());
    }

    m_autoActivatedPowerup = m_options->AutoActivatePowerup;
    // Clearing this view's old subscription first keeps a second setup from activating the
    // power-up twice, and drops it when the new level has none.
    GameEvents::TutorialPopupEvents::TutorialPopupsClosed.RemoveAll(this);
    if (m_autoActivatedPowerup != PowerupId::Undefined) {
        // Subscribed before ShowLevelStartTutorials runs, so that a closing raised from then on is
        // not missed.
        GameEvents::TutorialPopupEvents::TutorialPopupsClosed.Add(this, &GameView::AutoActivatePowerup);
    }
    if (BirdGravitySimulation::UseSimulation(*m_options)) {
        m_birdGravitySimulation
            = GameObject::Create("BirdGravitySimulation")->AddComponent<tarnwick::BirdGravitySimulation>();
        m_birdGravitySimulation->Initialize(*m_options);
    }
    ShowLevelStartTutorials(output.tutorialBirdTypes);
    // Comes after the HUD is up, since HandleZephrokActivated closes parts of it and puts the
    // eagle's score in their place.
    if (m_options->IsEagleBonusLevel()) {
        output.model->DispatchActivateZephrok();
    }

    // GameFinished and FinalScoreRoutine leave the input paused, so a new level has to release it,
    // and does so once the rest is set up.
    InputManager::Instance()->SetPaused(false);
    MenuStateController::Instance()->Initialize();
    LevelArt::PrepareFirstShots(*output.model);
    Log::Info("The level view is set up");
}

void GameView::ShowHudPopups(const GameModelTarnwick& model)
{
    PopupHost::Show<PowerupButtons>();
    PopupHost::Show<ScoreFields>();
    PopupHost::Show<ZoomButtonPopup>();
    PopupHost::Show<PauseButtonPopup>();
    PopupHost::Show<RestartIndicatorPopup>();
    // The level manager can be missing, so it is tested before it is asked about the bird pool.
    if (model.GetLevelManager() && model.LevelManager().UseBirdPool()) {
        PopupHost::Show<BirdDraftPopup>();
    }
    if (m_options->IsSpaceHogs) {
        PopupHost::Show<NoGravityPopup>();
    }
    if (m_options->AvailableEagle != EagleType::None) {
        PopupHost::Show<ZephrokButtonPopup>();
    }
    if (BuildConfig::AreCheatsEnabled()) {
        PopupHost::Show<IngameDebugPopup>(m_options);
    }
}

void GameView::ShowHudDebugInfo()
{
    PopupHost::Show<DebugIngameInfoPopup>();
}

void GameView::TryShowRandomLevelDebugInfo()
{
    if (GameController::Instance()->GameMode() == GameMode::Random) {
        PopupHost::Show<DebugRandomLevelInfoPopup>();
    }
}

void GameView::AutoActivatePowerup()
{
    // Unsubscribing first makes this a one-time reaction: tutorials that close later in the level
    // do not activate the power-up again.
    GameEvents::TutorialPopupEvents::TutorialPopupsClosed.RemoveAll(this);
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        // The second argument is true on a first attempt and false after a restart of the level.
        powerups->AutoactivatePowerup(m_autoActivatedPowerup, !m_options->LevelRestart);
    }
}

void GameView::UpdateScore(const OutputUpdateScore& output)
{
    // The HUD total changes just when ScoreFields is open, whereas the event below is raised
    // regardless, so other listeners still hear of the points.
    AddToScoreView(output.scoreDiff, false, false);
    GameEvents::ScoreEvents::OnScoreChanged.Raise(output.scoreDiff);
}

void GameView::GenerateBird(const OutputGenerateBird& output)
{
    // A bird without a trail adds an empty entry, which HandleClearTrails later skips.
    m_activeTrailParticles.push_back(TrailOf(output.bird));
    BirdInputManager()->AddBird(output.bird);
}

void GameView::LaunchBird(const OutputLaunchBird& output)
{
    Log::Info("GameView -> LaunchBird");
    const Ref<TrailParticles> trail = TrailOf(output.bird);
    if (trail) {
        trail->StartEmitting();
    }
    // Both input managers are told even if the bird is empty, while the camera below starts to
    // follow only a real one.
    BirdInputManager()->SetBird(output.bird);
    CameraInputManager()->SetBird(output.bird);

    // The exchange empties the active list before the loop, so the loop can refill it while it
    // walks the old entries. A trail not yet waiting to be cleared moves to that list, and one
    // already waiting stays active. With A and B active and nothing waiting, launching A leaves A
    // and B waiting and, after the step below, A active. If C is then generated and B launched, A
    // stays active, C joins the waiting ones and B is added to the active list.
    for (const Ref<TrailParticles>& earlier : std::exchange(m_activeTrailParticles, {})) {
        (Holds(m_clearOutTrailParticles, earlier) ? m_activeTrailParticles : m_clearOutTrailParticles)
            .push_back(earlier);
    }
    // The loop may have put this trail back already, and a second entry would be handled twice at
    // the next launch.
    if (!Holds(m_activeTrailParticles, trail)) {
        m_activeTrailParticles.push_back(trail);
    }

    if (output.bird) {
        CameraManager::Instance()->SetTarget(output.bird);
        CameraManager::Instance()->SwitchState(CameraAnimator::State::FollowBird);
    }
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->BirdLaunched(output.powerupsUsedForPreviousBird, output.lastBirdLaunched);
    }
    GameEvents::GamePlay::BirdLaunched.Raise(output.bird);
    // The pigs smile once the last bird is gone. ActivatePowerup takes the smile away, and
    // PowerupFinished brings it back if the last bird had been launched.
    if (output.lastBirdLaunched) {
        SetPigsSmile(output.pigs, true);
    }
}

void GameView::SlingBirdChanged()
{
    Log::Info("GameView -> Bird Changed");
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->NewBirdSet();
    }
    if (const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>()) {
        draft->NewBirdSet();
    }
}

void GameView::HandleClearTrails()
{
    // The list is emptied as it is read, so a trail is not cleared again by the next event unless
    // a launch lists it anew. The active list is left alone, even where it holds the same trail.
    for (const Ref<TrailParticles>& trail : std::exchange(m_clearOutTrailParticles, {})) {
        if (trail) {
            trail->Clear();
        }
    }
}

void GameView::SlingshotChanged(const OutputSlingshotChanged& output)
{
    Log::Info("GameView -> SlingshotChanged");
    // An empty slingshot changes nothing: the input and the camera keep the one they had.
    if (output.sling) {
        output.sling->DisplaySpawnEffect();
        SlingshotInputManager::Instance()->Initialize(output.sling);
        CameraManager::Instance()->CameraAnimator()->SetSlingshot(output.sling);
    }
}

void GameView::ActivatePowerup(const OutputActivatePowerup& output)
{
    SetPigsSmile(output.pigs, false);
}

void GameView::ActivatePowerupEffect(const OutputPowerupEffect& output)
{
    // The picture has to be set before the effect begins. The callback from the model goes along
    // with the start, for the displayer to use at the finish.
    PowerupEffectDisplayer::Instance()->SetCenterpieceImage(output.centerPieceSprite);
    PowerupEffectDisplayer::Instance()->BeginPowerupEffect(output.onFinish);
}

void GameView::PowerupFinished(const OutputPowerupFinished& output)
{
    if (output.lastBirdLaunched) {
        SetPigsSmile(output.pigs, true);
    }
}

void GameView::HandleZephrokActivated(const OutputActivateZephrok& output)
{
    CloseIfOpen<ZephrokButtonPopup>();
    // With ScoreFields closed, AddToScoreView no longer writes to it, and the eagle's own score
    // display opened below takes its place.
    CloseIfOpen<ScoreFields>();
    // A Skarra run keeps its power-up buttons, and the other eagles lose them.
    if (output.AvailableEagle != EagleType::Skarra) {
        CloseIfOpen<PowerupButtons>();
    }
    const Ref<ZephrokScoreFields> score = PopupHost::GetOrShow<ZephrokScoreFields>();
    // The limit is set before the two scores, and Show comes last, once the values are in.
    // GetOrShow reuses a display that is already open.
    score->Initialize(output.EagleScoreLimit);
    score->SetHighScore(output.Highscore);
    score->SetCurrentScore(output.CurrentScore);
    score->Show();
}

void GameView::ScoreBird(Ref<IBird> bird, int score)
{
    // An empty bird shows no text and plays no sound. The points are counted elsewhere, so the
    // total does not depend on this.
    if (bird) {
        ShowScore(bird->GetPosition(), ToGradientType(bird->GetBirdType()), score);
    }
}

void GameView::ScoreEgg(Ref<IEgg> egg, int score)
{
    if (egg) {
        ShowScore(egg->GetPosition(), GradientType::Ovena, score);
    }
}

void GameView::ScoreDraft(Vec2 position, int score)
{
    ShowScore(position, GradientType::Bird, score);
}

void GameView::ShowScore(Vec2 position, GradientType gradient, int score)
{
    // Birds, eggs and drafts all end up here, so each score text plays this sound once.
    AudioWrapper::Instance()->PostEvent("UI/LevelScores/Points/Collect");
    EffectFactory::Instance()->GenerateScoreEffect(EffectTag::ShowPointsEffect, gradient, position, score, 1);
}

void GameView::AddToScoreView(int increment, bool finalCalculation, bool birdScore)
{
    // The test is whether the popup is open, and not just whether it can be found. During an eagle
    // run ScoreFields has been closed and the points are dropped here.
    if (const Ref<ScoreFields> score = PopupHost::Get<ScoreFields>(); PopupHost::IsOpen<ScoreFields>()) {
        score->AddToCurrentScore(increment, finalCalculation, birdScore);
    }
}

GradientType GameView::ToGradientType(BirdType type)
{
    // The space variant of a bird need not share the colours of the plain one: SpaceZesk gives
    // LaserBird and SpaceGrumbald gives Kroo. A type without a row in the table gets the general
    // Bird gradient, so a missing entry shows up as a plain colour and not as an error.
    const auto* entry = std::ranges::find(BirdGradients, type, &std::pair<BirdType, GradientType>::first);
    return entry != std::end(BirdGradients) ? entry->second : GradientType::Bird;
}

} // namespace tarnwick
