#pragma once

#include "debug/levels/LevelFolders.h"
#include "framework/runtime/Singleton.h"

namespace tarnwick {

class LevelButtonView;

/// The level browser's grid: the levels of one folder, a page at a time.
class DebugLevelButtonSpawner final : public Singleton<DebugLevelButtonSpawner> {
public:
    void Describe(Fields& fields) override;

    /// Shows that folder's first page, now and whenever the browser is opened again.
    void SwitchLevelSet(const FolderItemData& folderItem);
    void GetLevels(const FolderItemData& folderItem);
    void CreateButtons();
    void ClearButtons();
    void NextPage() { ShowPage(m_pageNumber + 1); }
    void PrevPage() { ShowPage(std::max(m_pageNumber - 1, 0)); }
    /// The texts of the levels from `startIndex` up to, but not including, `endIndex`.
    std::vector<std::string> LoadAndConvertLuaLevels(int startIndex, int endIndex) const;

private:
    void Awake() override;
    void Start() override;
    void FitGrid();
    void ShowPage(int pageNumber);

    Ref<LevelButtonView> m_levelButton;
    Ref<TextLabel> m_levelFolderNameText;
    Ref<GameObject> m_nextPageButton;
    Ref<GameObject> m_prevPageButton;

    FolderItemData m_folderItem;
    /// Resource paths.
    std::vector<std::string> m_levelAssets;
    int m_maxLevelsToFitOnPanel = 24;
    int m_pageNumber = 0;
};

} // namespace tarnwick
