/*
 * Shows the levels of one folder as a grid of buttons, a page at a time. The start measures how
 * many buttons fit, lists the stored folder's levels and builds the first page; a change of folder
 * or page clears the buttons and builds them again. The page number, the page size and the sorted
 * paths together decide which levels a page holds, so they have to be current before the buttons
 * are made.
 */
#include "debug/levels/DebugLevelButtonSpawner.h"

#include "debug/levels/DebugLevelButtonView.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugLevelButtonSpawner);

namespace {

constexpr auto LevelSetKey = "Debug_LevelSet";
constexpr auto DefaultFolder = "Depot";
/// Its levels belong to no episode, and are played in space.
constexpr auto SpaceFolder = "DepotSpace";

FolderItemData StoredFolder()
{
    // A stored choice that does not parse or convert throws, and the browser then opens on the
    // default folder.
    try {
        return FromJson<FolderItemData>(Json::Parse(KeyValueStore::GetString(LevelSetKey)));
    } catch (const std::exception&) {
        return {FolderType::Resources, DefaultFolder};
    }
}

/// So that "Level9" comes before "Level10".
bool ComesBefore(const std::string& left, const std::string& right)
{
    const auto key = [](std::string_view name) {
        // Compares the text before the first digit, then the length, then the whole name: "Level9"
        // and "Level10" share "Level", and 6 characters come before 7.
        return std::tuple(name.substr(0, name.find_first_of("0123456789")), name.size(), name);
    };
    return key(left) < key(right);
}

} // namespace

void DebugLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_levelButton", m_levelButton);
    fields.Add("m_levelFolderNameText", m_levelFolderNameText);
    fields.Add("m_nextPageButton", m_nextPageButton);
    fields.Add("m_prevPageButton", m_prevPageButton);
    fields.Method("NextPage", this, &DebugLevelButtonSpawner::NextPage);
    fields.Method("PrevPage", this, &DebugLevelButtonSpawner::PrevPage);
}

void DebugLevelButtonSpawner::Awake()
{
    SetSingletonName();
    GameController::Instance()->SetGameMode(GameMode::Core);
    EpisodeController::Instance()->SetCurrentEpisode(1);
}

void DebugLevelButtonSpawner::Start()
{
    FitGrid();
    GetLevels(StoredFolder());
    CreateButtons();
}

/// The cells count as squares of the button's width.
void DebugLevelButtonSpawner::FitGrid()
{
    // At least 1, as the panel's size is divided by it.
    const float cell = std::max(RectTransform::Of(m_levelButton)->SizeDelta().x, 1.0f);
    // Fractions are cut off: a panel of 1000 by 450 and a button 200 wide give 5 columns and 2
    // rows, so 10 levels a page.
    const Vec2i counts = glm::max(Vec2i(RectTransform::Of(this)->Size() / cell), Vec2i(1));
    GetComponent<GridLayoutGroup>()->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, counts.x);
    m_maxLevelsToFitOnPanel = counts.x * counts.y;
}

void DebugLevelButtonSpawner::SwitchLevelSet(const FolderItemData& folderItem)
{
    KeyValueStore::SetString(LevelSetKey, ToJson(folderItem).Dump());
    GetLevels(folderItem);
    // The old page number may lie past the end of the new folder.
    ShowPage(0);
}

void DebugLevelButtonSpawner::GetLevels(const FolderItemData& folderItem)
{
    m_folderItem = folderItem;
    m_levelFolderNameText->SetText(folderItem.Path());
    m_levelAssets = Resources::List("Levels/" + folderItem.Path());
    std::ranges::sort(m_levelAssets, ComesBefore);
}

void DebugLevelButtonSpawner::ShowPage(int pageNumber)
{
    m_pageNumber = pageNumber;
    ClearButtons();
    CreateButtons();
}

std::vector<std::string> DebugLevelButtonSpawner::LoadAndConvertLuaLevels(int startIndex, int endIndex) const
{
    std::vector<std::string> texts;
    for (int i = startIndex; i < endIndex; ++i) {
        // A level that cannot be read gives an empty text instead of being left out, so that texts
        // and paths stay in step.
        texts.push_back(Resources::LoadText(m_levelAssets.at(static_cast<std::size_t>(i))).value_or(""));
    }
    return texts;
}

void DebugLevelButtonSpawner::CreateButtons()
{
    const int count = static_cast<int>(m_levelAssets.size());
    // With 24 to a page and 50 levels, page 2 runs from 48 up to 50: two buttons, and no next
    // page.
    const int start = m_pageNumber * m_maxLevelsToFitOnPanel;
    const int end = std::min(start + m_maxLevelsToFitOnPanel, count);
    for (int index = start; std::string & text : LoadAndConvertLuaLevels(start, end)) {
        // Raised here, so that the number passed on counts from 1 through the whole folder: page 1
        // of 24 begins with 25.
        const std::string& path = m_levelAssets[static_cast<std::size_t>(index++)];
        const Ref<LevelButtonView> button = Instantiate(m_levelButton, GetTransform());
        button->SetLevelButtonInfo(index, path.substr(path.rfind('/') + 1), std::move(text));
        button->GetGameObject()->SetName(button->LevelName);
        if (m_folderItem.Path() == SpaceFolder) {
            // Has to follow SetLevelButtonInfo, where DebugLevelButtonView sets the world and
            // theme itself.
            button->SetSpaceWorld();
        }
    }
    m_prevPageButton->SetActive(start > 0);
    m_nextPageButton->SetActive(end < count);
}

void DebugLevelButtonSpawner::ClearButtons()
{
    for (const Ref<LevelButtonView>& button : GetComponentsInChildren<LevelButtonView>()) {
        // Hidden first, so that an old button is out of the way even if its destruction comes
        // later.
        button->GetGameObject()->SetActive(false);
        Destroy(button->GetGameObject());
    }
}

} // namespace tarnwick
