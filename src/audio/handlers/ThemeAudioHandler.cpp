/*
 * Decides what is heard as scenes change. A scene change reaches SetAudioSceneState, which
 * switches the music there and then, while a level's own sound waits for the ThemeAudioEventArgs
 * action: OnLevelEnter then plays fight music or starts the theme's ambience. m_playingEvents and
 * m_currentTheme record what runs, and StopAmbience resets them, so a new theme is recorded only
 * after passing through it. One-shot ambience lives in RepeatOneShot routines, which loop until
 * StopAmbience ends them.
 */
#include "audio/handlers/ThemeAudioHandler.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "audio/RunningLevel.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/ProjectContext.h"
#include "framework/shell/SceneChanger.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick {

namespace {

constexpr auto EventMusicThemeEvent = "Music/Meta/EgghuntMenu/Enter";
constexpr auto DefaultTheme = "Audio/Themes/theme_audio_default";

std::string_view MusicOfLobby(SceneTag lobby)
{
    switch (lobby) {
    case SceneTag::SpaceAreaLobby:
        return "Music/Meta/SpaceEpisode";
    case SceneTag::MirrorWorldsLobby:
        return "Music/Meta/MirrorWorlds";
    case SceneTag::DadaruRavudeLobby:
        return "Music/Meta/DadaruRavude";
    default:
        return ThemeAudioHandler::DefaultMusicThemeEvent;
    }
}

SceneTag LobbyOfCurrentEpisode()
{
    // Without an initialised island there is no episode to ask for, and MainMenu then falls to the
    // default case of MusicOfLobby, the main theme.
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    return island && island->IsInitialized() ? SceneChanger::GetLobbyTag(island->EpisodeWorld()) : SceneTag::MainMenu;
}

std::string_view LevelStartEvent()
{
    const auto options = RunningLevelOptions();
    if (options && options->IsRoskBlingLevel) {
        return "UI/Level/Rosk/StartBling";
    }
    return options && options->IsRoskLevel ? "UI/Level/Rosk/Start" : "SFX/Gameplay/LevelStart";
}

/// Empty for an ordinary level.
std::string_view FightMusicOf(const GameOptions& options)
{
    // The first match decides, so an egg hunt on a boss level plays the egg hunt's music.
    if (options.IsEgghunt()) {
        return "Music/Core/Egghunt";
    }
    if (options.IsMirrorWorldsBossLevel()) {
        return "Music/Core/MirrorWorldsBossFight";
    }
    if (options.IsMoonLightMayhamBossLevel()) {
        return "Music/Core/MoonlightMayhamBossFight";
    }
    return options.IsPortalClamityMultiStageBoss() ? "Music/Core/PortalClamityBossFight" : "";
}

Ref<GameModelTarnwick> RunningModel()
{
    const Ref<GameController> game = GameController::Find();
    // A model without options counts as no model, which is why the callers below use Options()
    // without testing it.
    const Ref<GameModelTarnwick> model = game ? game->GameModel() : nullptr;
    return model && model->Options() ? model : nullptr;
}

} // namespace

void ThemeAudioHandler::SetAudioSceneState(SceneTag tag)
{
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    switch (tag) {
    case SceneTag::Game:
        AudioMixerWrapper::Instance()->TransitionToSnapshot("Game", SnapshotSeconds);
        audio->StopMusic();
        audio->PostEvent(LevelStartEvent());
        break;
    // What the last scene played carries on while the next one loads.
    case SceneTag::Loading:
        break;
    case SceneTag::CutScene:
        StopAmbience();
        break;
    case SceneTag::EventAreaLobby:
        audio->StopMusic();
        audio->PlayMusic(EventMusicThemeEvent);
        break;
    default:
        EnterMenu(MusicOfLobby(tag == SceneTag::BirdIsland ? LobbyOfCurrentEpisode() : tag));
    }
}

void ThemeAudioHandler::StopAmbience()
{
    if (m_playingEvents.empty()) {
        return;
    }
    // The routines end first, since one that outlived the loop below could post its one-shot
    // again.
    StopAllRoutines();
    for (const std::string& eventName : std::exchange(m_playingEvents, {})) {
        AudioWrapper::Instance()->StopEvent(eventName);
    }
    // Forgetting the name lets the same theme start afresh on the next level; otherwise
    // OnLevelEnter would take it for still playing.
    m_currentTheme.clear();
}

void ThemeAudioHandler::MapActions()
{
    // The bound call keeps a bare pointer to this handler, so the mapping must not outlive it.
    MapAction<ThemeAudioEventArgs>(std::bind_front(&ThemeAudioHandler::OnLevelEnter, this));
}

void ThemeAudioHandler::Start()
{
    ProjectContext::Resolve<SceneChangerEventManager>()->RegisterSceneChangeHandler(
        this, &ThemeAudioHandler::SetAudioSceneState);
    // Applies the scene that is already showing instead of waiting for the next change.
    SetAudioSceneState(SceneChanger::GetCurrentSceneTag());
    GameEvents::Levels::NoAmbienceAudioLevel.Add(this, &ThemeAudioHandler::StopAmbience);
    GameEvents::ScoreEvents::OnScoreChanged.Add(this, &ThemeAudioHandler::OnScoreChanged);
}

void ThemeAudioHandler::OnScoreChanged()
{
    const Ref<GameModelTarnwick> model = RunningModel();
    if (model && model->Options()->IsMirrorWorldsBossLevel() && model->GoalsLeft() < 1) {
        AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
    }
}

void ThemeAudioHandler::OnLevelEnter(const ThemeAudioEventArgs& record)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    if (!model || !island || !island->IsInitialized()) {
        return;
    }
    if (const std::string_view music = FightMusicOf(*model->Options()); !music.empty()) {
        AudioWrapper::Instance()->PlayMusic(music);
        return;
    }
    Asset<AudioThemeDefinition> theme = record.ThemeDefinition;
    if (!theme) {
        Log::Warning("Audio theme definition not defined. Playing default.");
        theme = LoadAsset<AudioThemeDefinition>(DefaultTheme);
    }
    // Going from one level to another of the same theme leaves its ambience running without a
    // break.
    if (theme->ThemeName == m_currentTheme) {
        return;
    }
    StopAmbience();
    for (const AmbienceDefinition& definition : theme->AmbienceDefinitions) {
        // One-shots are listed too, although their routines post them: with a theme of one-shots
        // alone the list would stay empty, and StopAmbience would return before it ended the
        // routines.
        m_playingEvents.push_back(definition.AmbienceEventName);
        if (definition.IsOneShot) {
            StartRoutine(RepeatOneShot(definition));
        } else {
            AudioWrapper::Instance()->PostEvent(definition.AmbienceEventName);
        }
    }
    // Set last, because StopAmbience above clears it.
    m_currentTheme = theme->ThemeName;
}

void ThemeAudioHandler::EnterMenu(std::string_view music)
{
    StopAmbience();
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", SnapshotSeconds);
    AudioWrapper::Instance()->PlayMusic(music);
}

// The definition is taken by value, as the routine runs on long after the loop that started it has
// let go of its reference.
Routine ThemeAudioHandler::RepeatOneShot(AmbienceDefinition definition)
{
    SoundSystem& sound = SoundSystem::Get();
    const auto randomPan = [&] { return sound.Random().Range(definition.MinPanValue, definition.MaxPanValue); };
    // A sweep goes from the minimum to the maximum pan. A moving pan with a random direction draws
    // both ends, and a still one stays at its random start because progress is held at 0.
    const bool sweepsRange = definition.MovingPan && !definition.RandomPanDirection;
    while (true) {
        // The delay comes before the first play as well, and later ones count from the end of the
        // last sound, because the loop below waits until it is no longer active.
        co_await Seconds(sound.Random().Range(definition.RandomDelayMin, definition.RandomDelayMax));
        sound.Post(definition.AmbienceEventName, SoundCommand::Play);
        const float startPan = sweepsRange ? definition.MinPanValue : randomPan();
        const float endPan = sweepsRange ? definition.MaxPanValue : randomPan();
        for (float elapsed = 0.0f; sound.IsActive(definition.AmbienceEventName); elapsed += Time::DeltaTime()) {
            // With a duration of 2 seconds, 0.5 seconds in gives a progress of 0.25, so a sweep
            // from -1 to 1 stands at -0.5.
            const float progress
                = definition.MovingPan ? InverseLerp(0.0f, definition.MovingPanDuration, elapsed) : 0.0f;
            sound.SetParameter(
                definition.AmbienceEventName, SoundSystem::PanParameter, Lerp(startPan, endPan, progress));
            co_await NextFrame();
        }
    }
}

} // namespace tarnwick
