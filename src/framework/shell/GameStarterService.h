/*
 * Declares the way into a level for callers that know only the interface. Either start method
 * raises GameLoadStarted with the options before it asks for the scene. GameStarted follows only
 * when someone calls ReportGameAsStarted, as the service does not watch the load itself.
 */
#pragma once

#include "framework/shell/SceneChanger.h"

namespace tarnwick {

// Declared only, which is enough for a `shared_ptr` to it in the signatures.
struct GameOptions;

class IGameStarterService {
public:
    using Options = std::shared_ptr<GameOptions>;

    Event<Options> GameLoadStarted;
    Event<> GameStarted;

    virtual ~IGameStarterService() = default;
    virtual void StartGame(Options options, const SceneParameters& parameters = {}) = 0;
    virtual void StartGameWithoutTransition(Options options, const SceneParameters& parameters = {}) = 0;
    virtual void ReportGameAsStarted() = 0;
};

/// Starts a level from ready-made options. `ProjectContext` has the instance.
class GameStarterService final : public Object, public IGameStarterService {
public:
    explicit GameStarterService(Ref<ISceneChanger> sceneChanger);

    void StartGame(Options options, const SceneParameters& parameters = {}) override;
    void StartGameWithoutTransition(Options options, const SceneParameters& parameters = {}) override;
    void ReportGameAsStarted() override { GameStarted.Raise(); }

private:
    void HandOver(const Options& options);

    Ref<ISceneChanger> m_sceneChanger;
};

} // namespace tarnwick
