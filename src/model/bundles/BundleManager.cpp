/*
 * Finds templates by name, in a brand's bundle or in the core bundle. Awake builds an index from
 * bundle and asset name to resource path, and every lookup ends in FindInBundle, which reads that
 * index, so nothing is found before Awake has run. SetTheme picks the brand that the priority
 * lookup tries before the core bundle, and takes the current theme through that same lookup.
 */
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

/// A brand's templates lie in its own folder, the third of their path.
std::string_view BundleOf(std::string_view path)
{
    if (!path.starts_with(BrandsFolder)) {
        return BundleManager::CoreBundle;
    }
    std::size_t start = 0;
    // Skips two slashes: in "Content/Brands/winter/Crate" the name starts after the second and
    // ends before the third, giving "winter". With no third slash the rest of the path is taken.
    for (int slash = 0; slash < 2; ++slash) {
        start = path.find('/', start);
        if (start == std::string_view::npos) {
            throw std::out_of_range(fmt::format("{} lies in no brand's folder", path));
        }
        ++start;
    }
    return path.substr(start, path.find('/', start) - start);
}

/// "bundle/name" in lower case. Every template's key is made as the game starts, so without a formatter.
std::string KeyOf(std::string_view bundleName, std::string_view assetName)
{
    std::string key;
    key.reserve(bundleName.size() + 1 + assetName.size());
    key.append(bundleName).append(1, '/').append(assetName);
    for (char& letter : key) {
        // Only ASCII letters change; other bytes pass through. Since the index and the lookups
        // both use this key, case does not matter in either name.
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return key;
}

/// What was noted about the bundles does not hold on another platform.
void CheckPlatform()
{
    const std::string platform(BuildInfo::GetPlatform());
    if (KeyValueStore::GetString("Platform") != platform) {
        Log::Info("<color=yellow>Platform has changed! Clearing saved bundle info.</color>");
        // The notes are cleared before the new platform is saved, so if the game stops in between,
        // the next start clears them again.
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
    // Without this a second run would report every template as a duplicate of itself.
    m_templatePaths.clear();
    for (const std::string_view folder : {CoreFolder, BrandsFolder}) {
        std::vector<std::string> paths = Resources::List(folder);
        m_templatePaths.reserve(m_templatePaths.size() + paths.size());
        for (std::string& path : paths) {
            // The key is a string of its own, so the path can be moved into the index afterwards.
            std::string key = KeyOf(BundleOf(path), std::string_view(path).substr(path.rfind('/') + 1));
            // The first path listed for a key stays. "Content/core/a/Crate" and
            // "Content/core/b/crate" share one key, as subfolders and case do not count.
            if (const auto [entry, isNew] = m_templatePaths.try_emplace(std::move(key)); isNew) {
                entry->second = std::move(path);
            } else {
                Log::Error("Duplicate template found: {}", entry->first);
            }
        }
    }
}

Ref<GameObject> BundleManager::FindInBundle(std::string_view assetName, std::string_view bundleName) const
{
    const auto path = m_templatePaths.find(KeyOf(bundleName, assetName));
    try {
        return path != m_templatePaths.end() ? FindTemplate(path->second) : nullptr;
    } catch (const ContentError& error) {
        // A template with broken content counts as missing, so callers can still fall back to
        // another bundle.
        Log::Error(error.what());
        return {};
    }
}

Ref<GameObject> BundleManager::GetAssetFromSpecificBundle(std::string_view assetName, std::string_view bundleName) const
{
    // With bundle use forced the index is not consulted at all, and every lookup that comes
    // through here gives null.
    if (m_editorForceAssetBundleUsage) {
        return {};
    }
    const Ref<GameObject> asset = FindInBundle(assetName, bundleName);
    if (asset || !m_editorBrandData || m_editorBrandData->brandName.empty()) {
        return asset;
    }
    // The editor's brand and the core bundle stand in for each other. With "winter" as that brand,
    // a miss in "winter" tries core and a miss in core tries "winter", but a miss in "summer"
    // stays null.
    if (bundleName == m_editorBrandData->brandName) {
        return FindInBundle(assetName, CoreBundle);
    }
    return bundleName == CoreBundle ? FindInBundle(assetName, m_editorBrandData->brandName) : nullptr;
}

Ref<GameObject> BundleManager::GetAssetFromBundleWithCurrentBrandPriority(
    std::string_view assetName, bool assetMustExist)
{
    // Without a brand the search goes straight to the core bundle.
    Ref<GameObject> asset = m_brandName.empty() ? nullptr : GetAssetFromSpecificBundle(assetName, m_brandName);
    if (!asset) {
        asset = GetAssetFromSpecificBundle(assetName, CoreBundle);
    }
    // The flag only decides whether a miss is logged; the caller gets null either way.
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
    // The presence of the theme asset is enough; its ThemeDefinition is not checked.
    return static_cast<bool>(GetAssetFromSpecificBundle(ThemeAsset, themeName));
}

void BundleManager::SetTheme(std::string_view themeName)
{
    // The name has to be set first, because the lookup below reads it. It stays set even if no
    // theme is found.
    m_brandName = themeName;
    const Ref<GameObject> theme = GetAssetFromBundleWithCurrentBrandPriority(ThemeAsset, false);
    // A brand without its own theme asset gets the core one. If that is missing too, the theme
    // becomes null and the previous one is not kept.
    m_currentTheme = theme ? theme->GetComponent<ThemeDefinition>() : nullptr;
    if (!theme) {
        Log::Warning("Unable to load ThemeData object for theme {}", m_brandName);
    }
}

Routine BundleManager::ReportBundleLoadedStatus(std::function<void(bool)> callback)
{
    // The wait reads a member through this, so the manager has to outlive the routine. The
    // callback is never given false.
    co_await Until([this] { return m_loadingComplete; });
    callback(true);
}

void BundleManager::ClearBundleInfoSaves()
{
    KeyValueStore::DeleteKey("BundleInfoSaveKey");
}

} // namespace tarnwick
