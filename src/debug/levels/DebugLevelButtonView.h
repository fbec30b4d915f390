#pragma once

#include "menus/episodes/EpisodeWorld.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class TextLabel;

/// Starts a level in testing mode, past all episodes and locks.
class LevelButtonView : public ButtonBase {
public:
    /// Counted from 1.
    int LevelNumber = 1;
    std::string LevelName;
    std::string LevelJsonString;
    std::string LevelTheme;
    EpisodeWorld LevelWorld{};

    void Describe(Fields& fields) override;
    void OnClick() override;
    virtual void SetLevelButtonInfo(int number, std::string levelName, std::string levelJsonString);
    void SetSpaceWorld();

protected:
    Ref<TextLabel> m_levelNameText;

private:
    Ref<TextLabel> m_levelNumberText;
    Ref<GameObject> m_background;
};

/// Starts a level with the episode, place and theme that it has in the game.
class DebugLevelButtonView final : public LevelButtonView {
public:
    struct LevelInfo {
        int EpisodeId = 1;
        /// Counted from 1.
        int Index = 1;
        std::string Theme = "pkv_eaglemountain_2020";
        EpisodeWorld World = EpisodeWorld::Bird;
    };

    LevelInfo ExtraInfo;

    /// A level that nothing lists gets the defaults, with a warning.
    static LevelInfo ResolveProperties(const std::string& levelName);

    void OnClick() override;
    void SetLevelButtonInfo(int number, std::string levelName, std::string levelJsonString) override;
};

} // namespace tarnwick
