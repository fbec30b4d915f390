#pragma once

#include "platform/content/Resources.h"

namespace tarnwick {

class Fields;
class Sprite;

/// The splash screen and the backgrounds of the lobbies.
struct VisualizationSetup {
    void Describe(Fields& fields);

    Asset<Sprite> splashScreen;
    std::string splashScreenMessageIconSetId;
    bool showSplashScreenDefaultVudid = false;
    bool showSplashScreenFeathers = false;
    Asset<Sprite> mainLobbyScreenBg;
    Asset<Sprite> areasLobbyScreenBg;
    Asset<Sprite> birdAndPigLobbyScreenBg;
    Asset<Sprite> eagleLobbyScreenBg;
    Asset<Sprite> specialLobbyScreenBg;
    Asset<Sprite> goldenEggsScreenBg;
    Asset<Sprite> shopScreenBg;
    Asset<Sprite> dailyChallengeBg;
    Asset<Sprite> spaceLobbyBg;
    Asset<Sprite> mirrorWorldsLobbyBg;
    Asset<Sprite> eventLobbyBg;
    Asset<Sprite> dadaruRavudeScreenBg;
};

struct CustomVisualizationSetup {
    void Describe(Fields& fields);

    std::string id;
    VisualizationSetup visualization;
};

/// The looks that a stored id chooses among.
struct VisualizationConfig {
    /// The first custom setup with that id, else the default one.
    const VisualizationSetup& Get(std::string_view id) const;
    void Describe(Fields& fields);

    VisualizationSetup m_defaultVisuals;
    std::vector<CustomVisualizationSetup> m_customVisuals;
};

} // namespace tarnwick
