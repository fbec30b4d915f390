/*
 * Offers the level folders as buttons and passes the chosen one to the level browser's grid. The
 * manager makes a button for the disk, if a directory is set, and one for each resource folder; a
 * click gives the button's folder data to the spawner, which stores it and shows its levels. The
 * disk directory is shared state, read again whenever a path is asked for.
 */
#include "debug/levels/LevelFolders.h"

#include "debug/levels/DebugLevelButtonSpawner.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(FolderItem);
REGISTER_COMPONENT(LevelFolderManager);

namespace {

EngineLocal<std::optional<std::string>> diskDirectory;

} // namespace

std::optional<std::string>& DebugLevelDiskLookupParameters::Directory()
{
    return *diskDirectory;
}

std::string FolderItemData::Path() const
{
    // A disk folder ignores its own path and follows the directory set at the moment, or is empty
    // when none is set.
    return FolderType == FolderType::Resources ? m_path : DebugLevelDiskLookupParameters::Directory().value_or("");
}

void FolderItemData::Describe(Fields& fields)
{
    fields.Add("Path", m_path);
    fields.Add("FolderType", FolderType);
}

void FolderItem::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("text", m_text);
}

void FolderItem::SetFolder(FolderItemData folder, std::string_view label)
{
    m_folder = std::move(folder);
    m_text->SetText(label);
    GetGameObject()->SetName(label);
}

void FolderItem::OnClick()
{
    ButtonBase::OnClick();
    DebugLevelButtonSpawner::Instance()->SwitchLevelSet(m_folder);
}

std::vector<std::string> LevelFolderManager::LevelFolders()
{
    std::vector<std::string> folders;
    for (const std::string& path : Resources::List("Levels")) {
        const std::vector<std::string> names = Strings::Split(path, '/');
        // "Levels/Depot/Level1" splits into three names and gives "Depot"; a file directly under
        // "Levels" has two and is skipped. Only neighbouring repeats are dropped, so this relies
        // on the list keeping a folder's paths together.
        if (names.size() > 2 && (folders.empty() || folders.back() != names[1])) {
            folders.push_back(names[1]);
        }
    }
    return folders;
}

void LevelFolderManager::Describe(Fields& fields)
{
    fields.Add("m_folderButtonTemplate", m_folderButtonTemplate);
    fields.Add("m_levelFolderHolder", m_levelFolderHolder);
}

void LevelFolderManager::Start()
{
    if (DebugLevelDiskLookupParameters::Directory()) {
        // The path stays empty because Path() answers with the shared directory for this type.
        AddButton({FolderType::DiskWithFilter, ""}, "Disk");
    }
    for (const std::string& folder : LevelFolders()) {
        AddButton({FolderType::Resources, folder}, folder);
    }
    // Somewhere for a keyboard or a controller to start from.
    if (const Ref<FolderItem> first = m_levelFolderHolder->GetComponentInChildren<FolderItem>()) {
        EventSystemManager::SetButtonActiveForGamePad(first->GetGameObject());
    }
}

void LevelFolderManager::AddButton(FolderItemData folder, std::string_view label)
{
    Instantiate(m_folderButtonTemplate, m_levelFolderHolder)->SetFolder(std::move(folder), label);
}

} // namespace tarnwick
