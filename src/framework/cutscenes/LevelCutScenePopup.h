#pragma once

#include "framework/shell/Constants.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

/// The request that the cut-scene scene finds when it starts.
struct CutSceneData {
    static CutSceneData& Current();

    std::string CutSceneName;
    std::function<void()> OnFinish;
};

/// Asks for a story, and is on screen until the scene that plays it has loaded.
class LevelCutScenePopup final : public Popup {
public:
    using Action = std::function<void()>;

    /// Whether the current theme or the shared content has a story of that name.
    static bool Exists(std::string_view cutSceneName);
    /// The name of the story that comes before a level, counted from 1.
    static std::string NameForLevel(int levelNumber);
    static std::string MirrorWorldsName() { return NameForLevel(Constants::EpisodeIds::MIRRORWORLDS_PIGBANG); }
    /// Plays the story if there is one, and runs `next` after it or at once. False when there was none.
    static bool PlayThen(const std::string& cutSceneName, Action next);

    void ShowEpisodeStartScene(Action callback);
    void ShowEpisodeEndScene(Action callback);
    void ShowEpisodeCutScene(std::string cutSceneName, Action callback);

private:
    void OnStart() override;
};

} // namespace tarnwick
