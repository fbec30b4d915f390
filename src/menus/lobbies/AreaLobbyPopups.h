#pragma once

#include "framework/components/VisualizationConfig.h"
#include "framework/shell/SceneTag.h"
#include "menus/episodes/EpisodeWorld.h"
#include "menus/lobbies/LobbyMenuPopup.h"

namespace tarnwick {

class MirrorWorldsCircularScroller;
class TextLabel;

/// The map, or a lobby with one picture behind it and one way back.
class AreaLobbyPopup : public LobbyMenuPopup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;

protected:
    struct Setting {
        Asset<Sprite> VisualizationSetup::*background;
        Vec2 pivot;
        SceneTag backScene;
    };

    explicit AreaLobbyPopup(Setting setting);
    virtual void ShowBackButton(SmallRoundButtonsPopup& buttons);

private:
    Setting m_setting;
};

class AreasMenuPopup final : public AreaLobbyPopup {
public:
    AreasMenuPopup();
};

/// Its picture slides across its spare width as the row scrolls.
class BirdLobbyMenuPopup final : public AreaLobbyPopup {
public:
    BirdLobbyMenuPopup();
    /// From the calendar's first day on, also its entry button.
    void Init(Ref<PopupHost> host, std::any content) override;
    void SetShade(Ref<RectTransform> shade) override;
    /// Ignores what is not between 0 and 1.
    void ScrollBackGround(float value);

private:
    Ref<RectTransform> m_background;
};

class EagleLobbyMenuPopup final : public AreaLobbyPopup {
public:
    EagleLobbyMenuPopup();

private:
    void ShowBackButton(SmallRoundButtonsPopup& buttons) override;
};

class SpecialLobbyMenuPopup final : public AreaLobbyPopup {
public:
    SpecialLobbyMenuPopup();

private:
    void ShowBackButton(SmallRoundButtonsPopup& buttons) override;
};

/// A lobby with a ring, and the totals of its world.
class RingLobbyPopup : public AreaLobbyPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void UpdateStarsCounter();

protected:
    RingLobbyPopup(Setting setting, EpisodeWorld world);

private:
    EpisodeWorld m_world;
    Ref<GameObject> mirrorWorldAreaStat;
    Ref<TextLabel> starsTxt;
    Ref<TextLabel> feathersTxt;
};

class SpaceAreaLobbyMenuPopup final : public RingLobbyPopup {
public:
    SpaceAreaLobbyMenuPopup();
};

class MirrorWorldsLobbyMenuPopup final : public RingLobbyPopup {
public:
    MirrorWorldsLobbyMenuPopup();
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    /// Links the small buttons, of which the template may leave any out, to the ring's front tile.
    void SetPopupNavigation(Ref<Button> currentEpisodeButton);

private:
    void ShowBackButton(SmallRoundButtonsPopup& buttons) override;

    Ref<MirrorWorldsCircularScroller> scroller;
    Ref<Button> tutorialBtn;
    Ref<Button> cutsceneBtn;
    Ref<Button> effectBtn;
};

} // namespace tarnwick
