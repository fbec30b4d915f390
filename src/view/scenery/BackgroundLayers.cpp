/*
 * Turns a theme's layer data into scene objects under a stage's root. Drawn layers, scattered
 * decorations and particle layers follow one pattern: a group is made whose mover shifts it with
 * the camera, and the visible pieces hang below it in the group's own coordinates. Layers are
 * walked from last to first, because sorting orders count downwards and the decorations share a
 * single stream of random numbers. A piece must have its position and scale before it is drawn,
 * since the scrolling variant builds on both.
 */
#include "view/scenery/BackgroundLayers.h"

#include "framework/shell/Constants.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "view/scenery/BackgroundMover.h"
#include "view/scenery/DecoRotation.h"
#include "view/scenery/LayerScroller.h"
#include "view/scenery/ThemeLayerHelper.h"
#include "view/scenery/ThemeSpriteScroller.h"

namespace tarnwick {

namespace {

/// A looping layer is at least this much wider than the camera's rectangle.
constexpr float LoopMargin = 50.0f;
const Vec3 Mirrored(-1.0f, 1.0f, 1.0f);

// Works on whatever offers the two setters, so one value serves both a sprite renderer and a
// sorting group.
struct Sorting {
    std::string_view layer;
    int order = 0;

    void ApplyTo(auto& drawable) const
    {
        drawable.SetSortingLayerName(layer);
        drawable.SetSortingOrder(order);
    }
};

Ref<GameObject> CreatePiece(std::string_view name, Ref<Transform> parent)
{
    const Ref<GameObject> piece = GameObject::Create(name, parent);
    piece->SetLayer(Layers::NameToLayer("LevelBackground"));
    return piece;
}

// The mover sits on the group rather than on the pieces, so that what hangs below it shares one
// parallax and one turn and keeps its spacing.
Ref<Transform> CreateGroup(const SceneryStage& stage, std::string_view name, float parallax, float turn = 0.0f)
{
    const Ref<GameObject> group = CreatePiece(name, stage.root);
    group->AddComponent<BackgroundMover>()->Init(stage.level, parallax, turn);
    return group->GetTransform();
}

Ref<SpriteRenderer> AddSprite(
    const SceneryStage& stage, GameObject& piece, const Asset<Sprite>& sprite, Sorting sorting)
{
    const Ref<SpriteRenderer> renderer = piece.AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSharedMaterial(stage.palette);
    sorting.ApplyTo(*renderer);
    return renderer;
}

// Draws the sprite's texture on a mesh. The sprite's size is multiplied into the scale the caller
// has set, so a mirrored 20 by 10 sprite ends up with a scale of (-20, 10).
void AddScrollingQuad(const SceneryStage& stage, GameObject& piece, const BackgroundLayer& layer, Sorting sorting)
{
    Transform& transform = *piece.GetTransform();
    transform.SetLocalScale(Vec2(transform.LocalScale()) * layer.sprite->Size());
    // The x place among the copies is kept, while the height comes from the centre of the sprite's
    // bounds, as the mesh knows nothing of the sprite's pivot.
    transform.SetLocalPosition(Vec2(transform.LocalPosition().x, layer.sprite->Bounds().Center().y));

    const Ref<MeshRenderer> renderer = piece.AddComponent<MeshRenderer>();
    renderer->SetMesh(stage.quad);
    renderer->SetSharedMaterial(stage.palette ? stage.palette : stage.scrollMaterial);
    // The texture goes on the renderer's own material, because the one set above is shared with
    // other quads that show other sprites.
    renderer->OwnMaterial().SetMainTexture(layer.sprite->AsTexture());
    sorting.ApplyTo(*piece.AddComponent<SortingGroup>());
    piece.AddComponent<LayerScroller>()->ScrollInPlace(-layer.velocity);
}

// Finds the smallest reach for which 2 * reach + 1 tiles span the camera's width plus the margin,
// but at least 1. A width of 100 with tiles of 40 gives (150 / 40 - 1) / 2 = 1.375, so 2 on each
// side and five copies. A tile without width would divide by zero and gets no extra copies.
int CopiesOnEachSide(const BackgroundLayer& layer, const LevelRect& level)
{
    const float tileWidth = layer.sprite->Size().x * layer.scale;
    if (!layer.looping || tileWidth <= 0.0f) {
        return 0;
    }
    return std::max(1, CeilToInt(((level.Camera.width + LoopMargin) / tileWidth - 1.0f) / 2.0f));
}

void DrawLayer(const SceneryStage& stage, const BackgroundLayer& layer, Sorting sorting, float y)
{
    const std::string name = std::string(sorting.layer) + layer.sprite->Name();
    const Ref<Transform> group = CreateGroup(stage, name, layer.parallax, layer.angularVelocity);
    group->SetLocalScale(layer.scale);
    group->SetLocalPosition(Vec2(stage.level.Camera.Center().x, y));

    const Ref<ThemeLayerHelper> helper = group->GetGameObject()->AddComponent<ThemeLayerHelper>();
    // Read back once the group is placed and scaled, so that the helper starts from the final
    // values.
    helper->BasePosition = group->LocalPosition();
    helper->BaseScale = group->LocalScale();
    helper->Layer = sorting.layer;

    const int reach = CopiesOnEachSide(layer, stage.level);
    for (int place = -reach; place <= reach; ++place) {
        const Ref<GameObject> copy
            = CreatePiece(layer.looping ? fmt::format("{}-{}", name, place + reach + 1) : name, group);
        // The spacing is the unscaled sprite width, because the group's scale stretches it too: a
        // 20 wide sprite at scale 2 stands 40 apart, which is the tile width that CopiesOnEachSide
        // reckons with.
        copy->GetTransform()->SetLocalPosition(Vec2(layer.sprite->Size().x * static_cast<float>(place), 0.0f));
        copy->GetTransform()->SetLocalScale(layer.mirroring ? Mirrored : Vec3(layer.childScale, 0.0f));
        if (layer.velocity == Vec2(0.0f)) {
            AddSprite(stage, *copy, layer.sprite, sorting);
        } else {
            AddScrollingQuad(stage, *copy, layer, sorting);
        }
    }
}

// Takes one random number for the scale, two for the place and a fourth if the angle is random.
// Changing the number or order of these draws rearranges whatever is placed afterwards.
void PlaceAtRandom(Transform& decoration, const DecoLayerData& layer, const Rect& area, SeededRandom& random)
{
    const auto next = [&random] { return static_cast<float>(random.NextDouble()); };
    // Spreads evenly round the base scale: with scale 1 and variance 0.2, a draw of 0 gives 1.2,
    // 0.5 gives 1 and a draw near 1 approaches 0.8.
    const float scale = layer.scale + layer.scaleVariance * (0.5f - next()) * 2.0f;
    decoration.SetLocalScale(scale);
    // The braces matter: they make x be drawn before y, whereas the order of arguments in
    // parentheses is left to the compiler.
    decoration.SetPosition(area.Min() + Vec2{next(), next()} * area.Size());
    if (layer.randomizeAngle) {
        decoration.SetLocalAngle(next() * 360.0f - 180.0f);
    }
}

// A steady spin takes precedence over the swing, so a decoration gets at most one DecoRotation.
// Its settings are made right after it is added, before its start reads them.
void SetInMotion(GameObject& decoration, const DecoLayerData& layer, const Rect& area)
{
    const Ref<ThemeSpriteScroller> scroller = decoration.AddComponent<ThemeSpriteScroller>();
    scroller->Roam(layer.velocity, layer.variation);
    scroller->Initialize(area);

    if (layer.rotation != 0.0f) {
        decoration.AddComponent<DecoRotation>()->Spin(layer.rotation);
    } else if (const BackAndForthRotation& swing = layer.backAndForthRotation; swing.use) {
        decoration.AddComponent<DecoRotation>()->Swing(swing.rotationSpeed, swing.maxAndMinAngle, swing.flipDirection);
    }
}

void ScatterLayer(const SceneryStage& stage, const DecoLayerData& layer, SeededRandom& random)
{
    const Rect& area = stage.level.Camera;
    const Ref<Transform> group = CreateGroup(stage, "Decoration" + layer.sprites.front()->Name(), layer.parallax);
    // Fixed positions are measured from the middle of the camera's rectangle, so the group has to
    // stand there. Random places are set in world coordinates and don't depend on it.
    group->SetLocalPosition(Vec2(layer.fixedTransforms.empty() ? 0.0f : area.Center().x, 0.0f));
    group->SetLocalScale(layer.mirroring ? Mirrored : Vec3(1.0f));

    // Only the first sprite is random and the rest follow in turn: with three sprites and a start
    // of 2, the order is 2, 0, 1, 2.
    const auto start = static_cast<std::size_t>(random.Next(static_cast<int>(layer.sprites.size())));
    for (std::size_t i = 0; i < static_cast<std::size_t>(layer.amount); ++i) {
        const Asset<Sprite>& sprite = layer.sprites[(start + i) % layer.sprites.size()];
        const Ref<GameObject> decoration = CreatePiece(sprite->Name(), group);
        // Runs for fixed decorations as well: they need its random scale, and its draws keep the
        // later decorations where they would be without the fixed ones.
        PlaceAtRandom(*decoration->GetTransform(), layer, area, random);
        if (i < layer.fixedTransforms.size()) {
            decoration->GetTransform()->SetLocalPosition(layer.fixedTransforms[i].position);
            decoration->GetTransform()->SetLocalAngle(layer.fixedTransforms[i].rotation);
        }
        AddSprite(stage, *decoration, sprite, {Constants::SortingLayers::Background, layer.sorting})
            ->SetColor(layer.tintColor);
        SetInMotion(*decoration, layer, area);
    }
}

} // namespace

// An empty filter lets a layer into any level. The order of the layers is kept, as DrawLayers
// derives depth from it.
std::vector<BackgroundLayer> BackgroundLayers::LoadLayers(
    std::string_view levelName, const std::vector<LayerData>& layers)
{
    std::vector<BackgroundLayer> loaded;
    std::ranges::copy_if(layers, std::back_inserter(loaded), [levelName](const LayerData& layer) {
        return layer.levelFilter.empty() || std::ranges::find(layer.levelFilter, levelName) != layer.levelFilter.end();
    });
    return loaded;
}

void BackgroundLayers::DrawLayers(const SceneryStage& stage, std::span<const BackgroundLayer> layers,
    std::string_view sortingLayer, int firstOrder, float y)
{
    int order = firstOrder;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // A layer without a sprite uses up no order: with three layers, a first order of 10 and no
        // sprite in the middle one, the last gets 10 and the first 9.
        if (layer->sprite) {
            DrawLayer(stage, *layer, {sortingLayer, order--}, y);
        }
    }
}

void BackgroundLayers::ScatterDecorations(
    const SceneryStage& stage, const std::vector<DecoLayerData>& layers, std::string_view levelName)
{
    // One generator serves the whole list, so changing the amount of a layer also moves the
    // decorations of those before it in the list.
    SeededRandom random(StableStringHash(levelName));
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // ScatterLayer relies on this check: it reads the first sprite, takes a remainder by their
        // number and casts the amount to an unsigned type.
        if (layer->amount > 0 && !layer->sprites.empty()) {
            ScatterLayer(stage, *layer, random);
        }
    }
}

// Makes one system for each sprite and divides the emission among them. The layer must have at
// least one sprite, for the group's name and for the division.
Ref<Transform> BackgroundLayers::AddParticleLayer(
    const SceneryStage& stage, const ParticleLayerData& layer, float scale)
{
    const Ref<Transform> group = CreateGroup(stage, "Particle" + layer.sprites.front()->Name(), layer.parallax);
    group->SetLocalScale(scale * (layer.mirroring ? Mirrored : Vec3(1.0f)));
    group->SetLocalPosition(stage.level.Camera.Center());

    const float share = 1.0f / static_cast<float>(layer.sprites.size());
    for (const Asset<Sprite>& sprite : layer.sprites) {
        const Ref<ParticleSystem> system = Instantiate(layer.effect, group);
        system->GetTransform()->SetLocalPosition(Vec3(0.0f));
        system->GetTransform()->SetLocalScale(1.0f);
        system->sheet.sprites = {sprite};
        system->emission.rateOverTime = system->emission.rateOverTime.Constant() * share;
        for (ParticleBurst& burst : system->emission.bursts) {
            // Bursts are shared out by chance, not by size: with four sprites a certain burst
            // becomes a 0.25 chance in each system, which keeps the average number of particles.
            burst.probability *= share;
        }
        system->SetSortingOrder(layer.sorting);
    }
    return group;
}

} // namespace tarnwick
