/*
 * Answers the new shop's switch from a built-in controller that says yes, and keeps the
 * visualization id in the key-value store.
 */
#include "server/FeatureToggles.h"

#include "platform/storage/KeyValueStore.h"

namespace tarnwick {
namespace {

constexpr const char* VisualizationIdKey = "VisualizationConfigId";

class DummyConfigController final : public IConfigController {
public:
    bool NewShop() const override { return true; }
};

} // namespace

const IConfigController& ServiceSdkProvider::AppConfigData()
{
    // Built on the first call and then shared, so the returned reference outlives the call.
    static const DummyConfigController controller;
    return controller;
}

std::string FeatureToggles::VisualizationId()
{
    return KeyValueStore::GetString(VisualizationIdKey);
}

void FeatureToggles::SetVisualizationId(const std::string& id)
{
    KeyValueStore::SetString(VisualizationIdKey, id);
}

} // namespace tarnwick
