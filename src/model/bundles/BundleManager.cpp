#include "model/bundles/BundleManager.h"

#include "framework/components/BuildInfo.h"
#include "framework/components/EditorBrandAsset.h"
#include "model/ThemeDefinition.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

REGISTER_COMPONENT(BundleManager);

namespace {

constexpr std::string_view CoreFolder = "Content/core";
constexpr std::string_view BrandsFolder = "Content/Brands";
constexpr std::string_view ThemeAsset = "ThemeData";

std::string BundleOf(const std::string& path)
{
    return path.starts_with(BrandsFolder) ? Strings::Split(path, '/').at(2) : std::string(BundleManager::CoreBundle);
}

std::string KeyOf(std::string_view bundleName, std::string_view assetName)
{
    return Strings::ToLower(fmt::format("{}/{}", bundleName, assetName));
}

/// What was noted about the bundles does not hold on another platform.
void CheckPlatform()
{
    const std::string platform(BuildInfo::GetPlatform());
    if (KeyValueStore::GetString("Platform") != platform) {
        Log::Info("<color=yellow>Platform has changed! Clearing saved bundle info.</color>");
        BundleManager::ClearBundleInfoSaves();
        KeyValueStore::SetString("Platform", platform);
    }
    Log::Info("<color=yellow>Platform : </color>{}", platform);
}

} // namespace

void BundleManager::Describe(Fields& fields)
{
    fields.Add("BrandName", m_brandName);
    fields.Add("m_editorBrandData", m_editorBrandData);
    fields.Add("m_editorForceAssetBundleUsage", m_editorForceAssetBundleUsage);
}

void BundleManager::Awake()
{
    SetSingletonName();
    CheckPlatform();
    IndexTemplates();
}

void BundleManager::IndexTemplates()
{
    m_templatePaths.clear();
    for (const std::string_view folder : {CoreFolder, BrandsFolder}) {
        for (const std::string& path : Resources::List(folder)) {
            const std::string key = KeyOf(BundleOf(path), path.substr(path.rfind('/') + 1));
            if (m_templatePaths.contains(key)) {
                Log::Error("Duplicate template found: {}", key);
            } else {
                m_templatePaths[key] = path;
            }
        }
    }
}

Ref<GameObject> BundleManager::FindInBundle(std::string_view assetName, std::string_view bundleName) const
{
    const std::string* path = m_templatePaths.Find(KeyOf(bundleName, assetName));
    try {
        return path != nullptr ? FindTemplate(*path) : nullptr;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return {};
    }
}

Ref<GameObject> BundleManager::GetAssetFromSpecificBundle(std::string_view assetName, std::string_view bundleName) const
{
    if (m_editorForceAssetBundleUsage) {
        return {};
    }
    const Ref<GameObject> asset = FindInBundle(assetName, bundleName);
    if (asset || !m_editorBrandData || m_editorBrandData->brandName.empty()) {
        return asset;
    }
    if (bundleName == m_editorBrandData->brandName) {
        return FindInBundle(assetName, CoreBundle);
    }
    return bundleName == CoreBundle ? FindInBundle(assetName, m_editorBrandData->brandName) : nullptr;
}

Ref<GameObject> BundleManager::GetAssetFromBundleWithCurrentBrandPriority(
    std::string_view assetName, bool assetMustExist)
{
    Ref<GameObject> asset = m_brandName.empty() ? nullptr : GetAssetFromSpecificBundle(assetName, m_brandName);
    if (!asset) {
        asset = GetAssetFromSpecificBundle(assetName, CoreBundle);
    }
    if (!asset && assetMustExist) {
        Log::Error("GetAssetFromBundleWithCurrentBrandPriority failed for {}", assetName);
    }
    return asset;
}

Ref<GameObject> BundleManager::GetAssetFromCoreBundle(std::string_view assetName)
{
    try {
        if (const Ref<GameObject> asset = GetAssetFromSpecificBundle(assetName, CoreBundle)) {
            return asset;
        }
        Log::Error("<color=red>GetAssetFromCoreBundle : Could not find asset {} of type GameObject</color>", assetName);
    } catch (const std::exception& error) {
        Log::Error("<color=red>Ex GetAssetFromCoreBundle {} : {}</color>", assetName, error.what());
    }
    return {};
}

bool BundleManager::IsValidTheme(std::string_view themeName) const
{
    return static_cast<bool>(GetAssetFromSpecificBundle(ThemeAsset, themeName));
}

void BundleManager::SetTheme(std::string_view themeName)
{
    m_brandName = themeName;
    const Ref<GameObject> theme = GetAssetFromBundleWithCurrentBrandPriority(ThemeAsset, false);
    m_currentTheme = theme ? theme->GetComponent<ThemeDefinition>() : nullptr;
    if (!theme) {
        Log::Warning("Unable to load ThemeData object for theme {}", m_brandName);
    }
}

Routine BundleManager::ReportBundleLoadedStatus(std::function<void(bool)> callback)
{
    co_await Until([this] { return m_loadingComplete; });
    callback(true);
}

void BundleManager::ClearBundleInfoSaves()
{
    KeyValueStore::DeleteKey("BundleInfoSaveKey");
}

} // namespace tarnwick
