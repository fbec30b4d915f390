#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class TextLabel;

enum class FolderType { DiskWithFilter, Resources };

struct DebugLevelDiskLookupParameters {
    /// The browser offers a folder on the disk only when this names one.
    static std::optional<std::string>& Directory();
};

/// A choice of folder in the level browser, as it is stored.
struct FolderItemData {
    tarnwick::FolderType FolderType = tarnwick::FolderType::Resources;
    std::string m_path;

    /// For resources, the folder's name under "Levels/".
    std::string Path() const;
    void Describe(Fields& fields);
};

/// A folder's button in the level browser.
class FolderItem final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetFolder(FolderItemData folder, std::string_view label);
    const FolderItemData& Folder() const { return m_folder; }

private:
    Ref<TextLabel> m_text;
    FolderItemData m_folder;
};

/// Lists the folders under "Levels/".
class LevelFolderManager final : public Component {
public:
    static std::vector<std::string> LevelFolders();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void AddButton(FolderItemData folder, std::string_view label);

    Ref<FolderItem> m_folderButtonTemplate;
    Ref<Transform> m_levelFolderHolder;
};

} // namespace tarnwick
