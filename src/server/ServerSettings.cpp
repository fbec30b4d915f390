/*
 * Pairs each setting with a text name for the Fields visitor, and hands out the settings loaded
 * from the asset.
 */
#include "server/ServerSettings.h"

#include "platform/Engine.h"

namespace tarnwick {

void ServerSettings::Describe(Fields& fields)
{
    // Renaming a member leaves its text name here unchanged.
    fields.Add("timeServer", TimeServer);
    fields.Add("storePageUrl", StorePageUrl);
    fields.Add("analyticsEndpoint", AnalyticsEndpoint);
    fields.Add("analyticsAuthorization", AnalyticsAuthorization);
    fields.Add("requestSigningSecret", RequestSigningSecret);
}

const ServerSettings& ServerSettings::Get()
{
    return *LoadAsset<ServerSettings>("Config/ServerSettings");
}

} // namespace tarnwick
