/*
 * Looks up a whole set of screen pictures by id, with one set to fall back on. The config hands
 * Fields its default set and its list of custom entries, an entry hands over its id and its set,
 * and a set hands over its own members.
 */
#include "framework/components/VisualizationConfig.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void VisualizationSetup::Describe(Fields& fields)
{
    fields.Add("splashScreen", splashScreen);
    fields.Add("splashScreenMessageIconSetId", splashScreenMessageIconSetId);
    fields.Add("showSplashScreenDefaultVudid", showSplashScreenDefaultVudid);
    fields.Add("showSplashScreenFeathers", showSplashScreenFeathers);
    fields.Add("mainLobbyScreenBg", mainLobbyScreenBg);
    fields.Add("areasLobbyScreenBg", areasLobbyScreenBg);
    fields.Add("birdAndPigLobbyScreenBg", birdAndPigLobbyScreenBg);
    fields.Add("eagleLobbyScreenBg", eagleLobbyScreenBg);
    fields.Add("specialLobbyScreenBg", specialLobbyScreenBg);
    fields.Add("goldenEggsScreenBg", goldenEggsScreenBg);
    fields.Add("shopScreenBg", shopScreenBg);
    fields.Add("dailyChallengeBg", dailyChallengeBg);
    fields.Add("spaceLobbyBg", spaceLobbyBg);
    fields.Add("mirrorWorldsLobbyBg", mirrorWorldsLobbyBg);
    fields.Add("eventLobbyBg", eventLobbyBg);
    fields.Add("dadaruRavudeScreenBg", dadaruRavudeScreenBg);
}

void CustomVisualizationSetup::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("visualization", visualization);
}

void VisualizationConfig::Describe(Fields& fields)
{
    fields.Add("m_defaultVisuals", m_defaultVisuals);
    fields.Add("m_customVisuals", m_customVisuals);
}

// A custom setup replaces the default as a whole: a picture left unset in it is not filled in from
// the default. The reference points into this config, so it must not be kept beyond the config's
// life or a change to m_customVisuals.
const VisualizationSetup& VisualizationConfig::Get(std::string_view id) const
{
    const auto custom = std::ranges::find(m_customVisuals, id, &CustomVisualizationSetup::id);
    return custom == m_customVisuals.end() ? m_defaultVisuals : custom->visualization;
}

} // namespace tarnwick
