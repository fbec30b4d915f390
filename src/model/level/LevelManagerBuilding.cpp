/*
 * Turns the data of one level into scene objects: physics settings, ground, water, slingshot
 * place, scenery, blocks and walls. Initialize() runs these steps in order, and a failed ground,
 * picture or block turns its result false while the later steps still run. The ground and the
 * blocks go through AddBlock() into the level's list of blocks, whereas scenery, water and walls
 * stay outside it. OptimizeStaticBackgroundBlocks() is a later pass over that list; it needs the
 * joints to exist, since it decides by them which bodies must stay.
 */
#include "abilities/explosives/Transmutation.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "view/scenery/LevelWater.h"
#include "view/scenery/ThemeSpriteScroller.h"

namespace tarnwick {

namespace {

/// The entry of this name only tells the ground's level and scale.
constexpr std::string_view GroundEntryName = "ground";
constexpr float GroundWidth = 2000.0f;
/// How far the ground's picture reaches below its collider.
constexpr float GroundSkirt = 50.0f;
constexpr float WaterDepth = 51.0f;
constexpr float SpaceMaxTranslation = 1.0f;
constexpr float ContactOffset = 0.05f;
constexpr float RoskContactOffset = 0.01f;
constexpr float WallThickness = 2.0f;
/// In seconds of real time.
constexpr float WallDelay = 0.1f;

// The picture is taller than the collider by the skirt and lowered by half of it, so both share
// their top edge: half of (height + 50), less 25, is half the height.
void AddGroundVisual(Ref<Transform> ground)
{
    const Ref<GameObject> visual = GameObject::Create("Visual", ground);
    visual->GetTransform()->SetLocalScale(Vec2(GroundWidth, LevelData::groundHeight + GroundSkirt));
    visual->GetTransform()->SetLocalPosition(Vec2(0.0f, -GroundSkirt / 2.0f));
    visual->AddComponent<SpriteRenderer>()->SetSprite(Sprite::White());
}

void CreateWall(std::string_view name, const Rect& area, const Asset<PhysicsMaterial2D>& material)
{
    const Ref<GameObject> wall = GameObject::Create(name);
    wall->GetTransform()->SetPosition(area.Center());
    const Ref<BoxCollider2D> collider = wall->AddComponent<BoxCollider2D>();
    collider->SetSize(area.Size());
    collider->SetSharedMaterial(material);
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, Ref<T> item)
{
    return std::ranges::find(list, item) != list.end();
}

// Lists the bodies at both ends of each joint, whether the joint is a component of the block or
// kept in its JointBreaks(). A body may appear more than once, which does no harm, as the list is
// only searched.
std::vector<Ref<Rigidbody2D>> JointedBodies(const std::vector<Ref<BlockObject>>& blocks)
{
    std::vector<Ref<Rigidbody2D>> bodies;
    for (const Ref<BlockObject>& block : blocks) {
        std::vector<Ref<Joint2D>> joints = block->GetComponents<Joint2D>();
        for (const BlockObject::JointBreak& breakable : block->JointBreaks()) {
            joints.push_back(breakable.joint);
        }
        for (const Ref<Joint2D>& joint : joints) {
            if (joint) {
                bodies.insert(bodies.end(), {block->Body(), joint->ConnectedBody()});
            }
        }
    }
    return bodies;
}

std::vector<Ref<BlockObject>> DestroyLinkedBlocks(const std::vector<Ref<BlockObject>>& blocks)
{
    std::vector<Ref<BlockObject>> linked;
    for (const Ref<BlockObject>& block : blocks) {
        for (const Ref<BlockObject>& child : block->DestroyableChildren()) {
            linked.insert(linked.end(), {block, child});
        }
    }
    return linked;
}

} // namespace

// The level data is read through m_options, as the parameter is empty after the move. This relies
// on m_options being declared before m_levelData.
LevelManager::LevelManager(std::shared_ptr<GameOptions> options, const LevelRect& levelRect)
    : m_options(std::move(options))
    , m_levelData(m_options->LevelData)
    , m_levelRect(levelRect)
    , m_blockContainer(GameObject::Create("Container_Blocks"))
{
}

// The options are copied here, not moved: the order in which the two arguments are evaluated is
// not fixed, and the second one still reads them.
LevelManager::LevelManager(std::shared_ptr<GameOptions> options, const CameraManager& cameraManager)
    : LevelManager(options, LevelRect(*options, cameraManager.MaxZoomBounds()))
{
}

bool LevelManager::Initialize()
{
    const double startTime = Time::RealtimeSinceStartup();
    Log::Info("LevelManager.Initialize()");
    ApplyPhysicsSettings();

    // Comes before CreateBlocks(), so that the ground is the first block in the list.
    bool succeeded = InitializeElements();
    succeeded &= CreateThemeSprites();
    for (const auto& [key, joint] : m_levelData->joints) {
        m_levelJoints.push_back(joint);
    }
    succeeded &= CreateBlocks(m_levelData->world, nullptr, nullptr);
    Transmutation::LoadVariants(m_levelBlocks);
    m_dynamicSpawns = m_levelData->dynamicBirdSpawnPositions;
    succeeded &= FillSpawnSlots();

    if (GetBorderType() != BorderType::Kill) {
        RoutineRunner::DoAfterRealtimeDelay(m_blockContainer, WallDelay, Guarded(this, [this] { AddWalls(); }));
    }
    Log::Info("LevelManager.Initialize() took {} milliseconds", (Time::RealtimeSinceStartup() - startTime) * 1000.0);
    return succeeded;
}

void LevelManager::ApplyPhysicsSettings() const
{
    // These settings are global and outlive the level, so the ordinary values are written too;
    // otherwise a space level's limit would carry over to the next level. Only the y part of
    // gravity is replaced: a worldGravity of 9.8 gives y = -9.8.
    Physics2D::SetGravity({Physics2D::Gravity().x, -m_levelData->worldGravity});
    Physics2D::SetMaxTranslation(m_options->IsSpaceLevel ? SpaceMaxTranslation : Physics2D::DefaultMaxTranslation);
    Physics2D::SetDefaultContactOffset(m_options->IsRoskLevel ? RoskContactOffset : ContactOffset);
}

bool LevelManager::InitializeElements()
{
    const bool succeeded = InitializeGround();
    if (m_levelData->water) {
        SetWaterLevel(m_levelData->water->waterLevel);
    }
    InitializeSlingshot();
    return succeeded;
}

// Space hogs override the level's own border: even where the data says Kill the result is Bouncy,
// so Initialize() schedules walls and AddWalls() asks for the bouncy material.
BorderType LevelManager::GetBorderType() const
{
    return m_options->IsSpaceHogs ? BorderType::Bouncy : m_levelData->borderType;
}

bool LevelManager::InitializeGround()
{
    if (m_options->IsSpaceLevel && !m_levelData->HasGround()) {
        // Having no ground is no failure here. m_ground stays empty, and SetGroundLevel() and
        // SetGroundColor() then do nothing.
        return true;
    }
    const Ref<GameObject> ground = GameObject::Create("Ground");
    ground->GetTransform()->SetLocalScale(m_levelData->GetGroundScale());
    // The scale must be set by now, because PlaceGround() works out the height from it.
    PlaceGround(*ground->GetTransform(), m_levelData->GetGroundLevel());
    ground->AddComponent<BoxCollider2D>()->SetSize({GroundWidth, LevelData::groundHeight});
    if (!BlockFactory::Instance()->CreateStaticGround(ground)) {
        Log::Error("<color=red>LevelManager.CreateStaticGround() failed</color>");
        return false;
    }
    m_ground = ground->GetComponent<BlockObject>();
    m_ground->SetBody(ground->GetComponent<Rigidbody2D>());
    AddBlock(m_ground);
    AddGroundVisual(ground->GetTransform());
    return true;
}

// Centres the ground between the borders and puts its top edge, not its middle, at the level: with
// a y scale of 2 and a level of 3, the centre lies at 3 minus groundHeight.
void LevelManager::PlaceGround(Transform& ground, float groundLevel) const
{
    const float x = Lerp(m_levelData->BorderLeft(), m_levelData->BorderRight(), 0.5f);
    ground.SetPosition(Vec2(x, groundLevel - ground.LocalScale().y * LevelData::groundHeight / 2.0f));
}

void LevelManager::SetGroundLevel(float groundLevel)
{
    if (m_ground) {
        PlaceGround(*m_ground->GetTransform(), groundLevel);
    }
}

void LevelManager::SetGroundColor(Color color)
{
    if (m_ground) {
        m_ground->GetSpriteRenderer()->SetColor(color);
    }
}

void LevelManager::CreateWater()
{
    m_waterRoot = BlockFactory::Instance()->CreateLevelWater();
    m_water = m_waterRoot ? m_waterRoot->GetComponentInChildren<LevelWater>() : nullptr;
    if (m_water) {
        m_water->SetMaterial(*m_options);
    }
}

// Creates the water on first use and only moves it afterwards; if creation failed, the next call
// tries again. The root goes half a depth below the surface: a level of 10 puts it at 10 - 25.5 =
// -15.5.
void LevelManager::SetWaterLevel(float waterLevel)
{
    if (!m_waterRoot) {
        CreateWater();
    }
    if (m_waterRoot) {
        m_waterRoot->GetTransform()->SetPosition(Vec2(m_levelRect.Camera.Center().x, waterLevel - WaterDepth / 2.0f));
    }
}

void LevelManager::RemoveWater()
{
    Destroy(std::exchange(m_waterRoot, nullptr));
    m_water = nullptr;
}

void LevelManager::InitializeSlingshot()
{
    const LevelData& level = *m_levelData;
    m_slingshot = {};
    if (level.ExplicitSlingshotPlacement()) {
        m_slingshot
            = {{level.SlingshotX(), level.SlingshotY()}, level.SlingshotAngle(), level.SlingshotMirrored(), true};
    }
}

bool LevelManager::CreateThemeSprites()
{
    bool succeeded = true;
    for (const auto& [key, entry] : m_levelData->themeSprites) {
        const Ref<BlockObject> block = BlockFactory::Instance()->GenerateBlock(entry);
        if (!block) {
            Log::Error("<color=red>LevelManager.CreateThemeSprites(): GenerateBlock({}) failed </color>", entry.name);
            succeeded = false;
            continue;
        }
        block->GetGameObject()->SetName(block->Name());
        if (const auto scroller = block->GetComponent<ThemeSpriteScroller>()) {
            scroller->Initialize(m_levelRect.Camera);
        }
        // Scenery is only a picture, whatever the shape of the block it borrows.
        for (const Ref<Collider2D>& collider : block->GetComponentsInChildren<Collider2D>(Inactive::Include)) {
            DestroyImmediate(collider);
        }
        DestroyImmediate(block->Body());
    }
    return succeeded;
}

bool LevelManager::CreateBlocks(const OrderedMap<std::string, WorldBlock>& worldBlocks,
    std::vector<Ref<BlockObject>>* created, const SpawnSlot* slot)
{
    bool succeeded = true;
    for (const auto& [key, entry] : worldBlocks) {
        const bool isGround = key == GroundEntryName || entry.name == GroundEntryName;
        if (isGround) {
            continue;
        }
        if (BlockFactory::IsExcludedBlock(entry, m_options->LevelName)) {
            // Leaving a block out does not count as a failure. The name is kept so that
            // IsLeftOut() can tell such a block from one that could not be built.
            m_leftOutBlocks.insert(entry.name);
            continue;
        }
        const Ref<BlockObject> block = CreateBlock(entry, slot);
        if (!block) {
            succeeded = false;
        } else if (created != nullptr) {
            created->push_back(block);
        }
    }
    return succeeded;
}

Ref<BlockObject> LevelManager::CreateBlock(WorldBlock worldBlock, const SpawnSlot* slot)
{
    // The entry was passed by value, so it can be moved from the slot's coordinates to the
    // world's: an entry at (2, 1) in a slot at (10, 5) is built at (12, 6). The prefixed name is
    // also the one its scene object gets below.
    if (slot != nullptr) {
        worldBlock.name = slot->Prefix(worldBlock.name);
        worldBlock.x += slot->x;
        worldBlock.y += slot->y;
    }
    const Ref<BlockObject> block = BlockFactory::Instance()->GenerateBlock(worldBlock);
    if (!block) {
        Log::Error("<color=red>LevelManager.GenerateBlock({}) failed</color>", worldBlock.name);
        return {};
    }
    if (block->IsLevelGoal()) {
        m_pigs.push_back(block);
    }
    block->GetGameObject()->SetName(worldBlock.name);
    block->EventTriggerAndNameMap().clear();
    AddBlock(block);
    return block;
}

void LevelManager::AddWalls() const
{
    const Rect& border = m_levelRect.Border;
    const auto& material = BlockFactory::Instance()->WallMaterial(GetBorderType() == BorderType::Bouncy);
    CreateWall("LeftWall", {border.x - WallThickness, border.y, WallThickness, border.height}, material);
    CreateWall("RightWall", {border.XMax(), border.y, WallThickness, border.height}, material);
    // Top and bottom are named as a level file sees them, with y down.
    CreateWall("TopWall", {border.x, border.y - WallThickness, border.width, WallThickness}, material);
    CreateWall("BottomWall", {border.x, border.YMax(), border.width, WallThickness}, material);
}

void LevelManager::OptimizeStaticBackgroundBlocks()
{
    // Both lists are taken before the loop, which destroys the bodies and components that they are
    // drawn from. The loop itself runs over a copy, since it erases from m_levelBlocks.
    const std::vector<Ref<Rigidbody2D>> jointed = JointedBodies(m_levelBlocks);
    const std::vector<Ref<BlockObject>> destroyLinked = DestroyLinkedBlocks(m_levelBlocks);
    for (const Ref<BlockObject>& block : std::vector(m_levelBlocks)) {
        if (!block->ObjectName().starts_with(BlockFactory::StaticBackgroundBlockIdentifier)) {
            continue;
        }
        Destroy(block->GetComponent<BoxCollider2D>());
        // A joint needs the bodies at both its ends, so a jointed block keeps its body even when
        // its BlockObject goes.
        if (!Contains(jointed, block->Body())) {
            Destroy(block->Body());
        }
        const bool isLinked = Contains(destroyLinked, block);
        if (!isLinked) {
            Destroy(block);
        }
        // Three cases: a block that is not linked loses both its BlockObject and its place in the
        // list; a linked one without a destroy timer keeps the BlockObject but leaves the list; a
        // linked one with a timer keeps both.
        if (!isLinked || !block->HasDestroyTimer()) {
            std::erase(m_levelBlocks, block);
            // The passes over the blocks remember some of them by place in the list, and an
            // erasure shifts those places. The new revision shows that what an earlier pass
            // recorded no longer holds.
            ++m_blocksRevision;
        }
    }
}

void LevelManager::Clear()
{
    if (m_blockContainer) {
        for (const Ref<Transform>& child : GetBlockContainer()->Children()) {
            Destroy(child->GetGameObject());
        }
    }
}

} // namespace tarnwick
