#pragma once

#include "framework/runtime/Singleton.h"
#include "model/bundles/IBundleManager.h"
#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"

#include <unordered_map>

namespace tarnwick {

class ThemeDefinition;
struct EditorBrandAsset;

/// The templates of a level, by name. A bundle is a folder with everything below it: "Content/core/", which all themes
/// share, or "Content/Brands/<theme>/", where a template of the same name overrides the shared one.
class BundleManager final : public Singleton<BundleManager>, public IBundleManager {
public:
    static constexpr std::string_view CoreBundle = "core";

    void Describe(Fields& fields) override;

    Ref<GameObject> GetAssetFromBundleWithCurrentBrandPriority(
        std::string_view assetName, bool assetMustExist) override;
    Ref<GameObject> GetAssetFromCoreBundle(std::string_view assetName) override;
    /// Logs nothing.
    Ref<GameObject> GetAssetFromSpecificBundle(std::string_view assetName, std::string_view bundleName) const;

    /// The current theme's id.
    const std::string& BrandName() const { return m_brandName; }
    /// Empty when the brand has no "ThemeData".
    Ref<ThemeDefinition> CurrentTheme() const { return m_currentTheme; }
    bool IsValidTheme(std::string_view themeName) const;
    void SetTheme(std::string_view themeName);

    bool BundleManagerLoadingComplete() const { return m_loadingComplete; }
    void SetLoadingComplete() { m_loadingComplete = true; }
    /// Calls back with true once loading is complete.
    Routine ReportBundleLoadedStatus(std::function<void(bool)> callback);
    static void ClearBundleInfoSaves();

private:
    void Awake() override;
    void IndexTemplates();
    Ref<GameObject> FindInBundle(std::string_view assetName, std::string_view bundleName) const;

    std::string m_brandName = "pkv_eaglemountain_2020";
    Ref<ThemeDefinition> m_currentTheme;
    /// Names a brand that stands in for "core", and the other way round.
    Asset<EditorBrandAsset> m_editorBrandData;
    /// Makes every look-up fail.
    bool m_editorForceAssetBundleUsage = false;
    /// From "bundle/name" in lower case to the resource path.
    std::unordered_map<std::string, std::string> m_templatePaths;
    bool m_loadingComplete = false;
};

} // namespace tarnwick
