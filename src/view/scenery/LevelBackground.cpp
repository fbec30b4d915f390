/*
 * Builds a level's scenery from its theme and keeps it in step with the camera, the ground and the
 * player's aim. Initialize works out the bounds and anchor, draws layers, decorations and
 * particles as children of this object, and then adds an overlay that darkens them during aiming.
 * The object outlives scene changes, so Cleanup has to remove the children before Initialize will
 * build again. Layers keep an unshifted base position and scale, from which the theme's offsets
 * can be applied anew.
 */
#include "view/scenery/LevelBackground.h"

#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "model/GameOptions.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "view/scenery/MoonBackgroundMover.h"
#include "view/scenery/ThemeLayerHelper.h"

namespace tarnwick {

namespace {

using Constants::SortingLayers::Background;
using Constants::SortingLayers::Foreground;

constexpr int DimmingSortingOrder = -10;
/// The overlay is this much larger than the widest view, so that a shake shows no edge.
constexpr float DimmingMargin = 10.0f;
constexpr std::string_view GroundTexture = "_BGTex";

// The defaults leave a layer as it is, which is also the answer for a name that no rule matches.
struct LayerOffset {
    Vec2 move;
    float scale = 1.0f;
};

LayerOffset OffsetFor(std::string_view name, const ThemeOffsets& offsets)
{
    const auto endsWith = [name](auto... suffixes) { return (name.ends_with(suffixes) || ...); };
    const LayerOffset firstMiddle{{0.0f, offsets.mg1y}, offsets.mg1s};
    // The first match wins, so the order counts: a name with WATERFALL in it that ends in MG_2
    // takes the offsets of MG_2, and the waterfall rule catches only names without a known ending.
    const std::pair<bool, LayerOffset> rules[] = {
        {endsWith("FG_1", "FG1"), {{0.0f, offsets.fg1y}}},
        {endsWith("FG_2", "FG2"), {{0.0f, offsets.fg2y}}},
        {endsWith("MG_1", "MG1"), firstMiddle},
        {endsWith("MG_2", "MG2"), {{offsets.mg2x, offsets.mg2y}, offsets.mg2s}},
        {endsWith("MG_3", "MG3"), {{0.0f, offsets.mg3y}, offsets.mg3s}},
        {endsWith("BG_1", "BG1", "BG_1-2", "BG1-2"), {{0.0f, offsets.bg1y}, offsets.bg1s}},
        {endsWith("BG_2", "BG2"), {{offsets.bg2x, offsets.bg2y}, offsets.bg2s}},
        {Strings::Contains(name, "WATERFALL"), firstMiddle},
    };
    const auto rule = std::ranges::find(rules, true, &std::pair<bool, LayerOffset>::first);
    return rule != std::end(rules) ? rule->second : LayerOffset();
}

void SetGroundTexture(const MaterialRef& material, const Asset<Sprite>& pattern, const ThemeData& theme)
{
    if (material && pattern) {
        material->SetTexture(GroundTexture, pattern->AsTexture());
        material->SetTextureScale(GroundTexture, Vec2(theme.texTiling));
        material->SetTextureOffset(GroundTexture, theme.texOffset);
    }
}

bool IsTheme(std::string_view id)
{
    // Without a bundle manager no theme matches, and the special cases for themes are skipped.
    const Ref<BundleManager> bundles = BundleManager::Find();
    return bundles && bundles->BrandName() == id;
}

} // namespace

REGISTER_COMPONENT(LevelBackground);

void LevelBackground::Describe(Fields& fields)
{
    fields.Add("m_scrollMaterial", m_scrollMaterial);
    fields.Add("m_quad", m_quad);
    fields.Add("m_waterfallMaterial", m_waterfallMaterial);
    fields.Add("m_railMaterial", m_railMaterial);
    fields.Add("m_backgroundMaterial", m_backgroundMaterial);
    fields.Add("m_backgroundMaterial2", m_backgroundMaterial2);
}

void LevelBackground::Awake()
{
    SetSingletonName();
    // The scenery would otherwise end with its scene; OnSceneChanged now decides when it goes.
    DontDestroyOnLoad(this);
    if (const Ref<SceneChangerEventManager> scenes = SceneChangerEventManager::Find()) {
        scenes->RegisterSceneChangeHandler(this, &LevelBackground::OnSceneChanged);
    }
}

void LevelBackground::Initialize(const GameOptions& options, const ThemeData& theme)
{
    // Building twice would leave two sets of layers under this object, so a second call is ignored
    // until Cleanup has run.
    if (m_areLayersInitialized) {
        Log::Warning("Level backgrounds already initialized!");
        return;
    }
    const Ref<CameraManager> camera = CameraManager::Find();
    // The layers and the overlay both take their size from these bounds, so they are set before
    // anything is drawn.
    m_levelBounds = camera ? LevelRect(options, camera->MaxZoomBounds()) : LevelRect(options);
    m_levelName = options.LevelName;
    m_offsets = options.LevelData->themeOffsets;
    m_groundLevel = options.LevelData->GetGroundLevel();
    // A space level without ground has nothing to stand its layers on, so they are tied to the
    // bottom of the level's border instead.
    m_anchor = options.IsSpaceLevel && !options.LevelData->HasGround() ? GroundAnchor::Camera : GroundAnchor::Default;

    InitLayers(options, theme);
    SetGroundTexture(m_backgroundMaterial2, theme.backgroundTexture, theme);
    SetGroundTexture(m_backgroundMaterial, theme.texture, theme);
    if (IsTheme(Constants::LevelTheme::MoonlightMayham)) {
        GetComponent<MoonBackgroundMover>()->Initialize();
    }
    if (IsTheme(Constants::LevelTheme::TheHeist) && m_waterfallMaterial) {
        // The search goes through the children, so it has to follow InitLayers, which creates
        // them.
        for (const Ref<SpriteRenderer>& waterfall : Waterfalls()) {
            waterfall->SetSharedMaterial(m_waterfallMaterial);
        }
    }
    // The overlay must exist before ListenToAiming, which registers its listeners under it.
    InitDimmingOverlay(theme.dimmingColor);
    ListenToAiming();
    m_areLayersInitialized = true;
    // The material is not rebuilt with the scenery and may still be faded from aiming in an
    // earlier level.
    SetRailMaterialAlpha(1.0f);
}

bool LevelBackground::Shows(const GameOptions& options) const
{
    return m_areLayersInitialized && m_levelName == options.LevelName;
}

void LevelBackground::InitLayers(const GameOptions& options, const ThemeData& theme)
{
    using namespace BackgroundLayers;
    const std::vector<BackgroundLayer> near = LoadLayers(options.LevelName, theme.foregroundLayers);
    const std::vector<BackgroundLayer> far = LoadLayers(options.LevelName, theme.backgroundLayers);
    // The first background layer serves as the sky and gets its own sorting order. Taking one
    // element of an empty span is undefined, hence the test.
    const std::span sky = std::span(far).first(far.empty() ? 0 : 1);

    // The foreground keeps its painted colours, which are those of the terrain.
    SceneryStage stage{GetTransform(), m_levelBounds, nullptr, m_scrollMaterial, m_quad};
    DrawLayers(stage, near, Foreground, ForegroundLayerSortingOrder, GetGroundLevel(Foreground));
    stage.palette = theme.palette;
    DrawLayers(stage, sky, Background, SkyLayerSortingOrder, GetGroundLevel(Background));
    DrawLayers(
        stage, std::span(far).subspan(sky.size()), Background, BackgroundLayerSortingOrder, GetGroundLevel(Background));
    // Runs before decorations and particles are added, so this pass shifts only the layers just
    // drawn.
    AdjustOffsets(m_offsets);

    ScatterDecorations(stage, theme.decorationLayers, options.LevelName);
    // Particle layers follow the scale of the sky, or 1 if the theme has none.
    InitParticleLayers(stage, theme, sky.empty() ? 1.0f : sky.front().scale);
    // The new children start visible or hidden as last requested, even if that request came before
    // they existed.
    SetBackgroundVisibility(m_isVisible);
}

void LevelBackground::InitParticleLayers(const SceneryStage& stage, const ThemeData& theme, float scale)
{
    for (const ParticleLayerData& layer : theme.particleLayers) {
        // A layer without sprites is dropped here, which also makes the call to front() below
        // valid.
        if (!layer.effect || layer.sprites.empty()) {
            continue;
        }
        const Ref<Transform> group = BackgroundLayers::AddParticleLayer(stage, layer, scale);
        if (IsTheme(Constants::LevelTheme::TheHeist) && Strings::Contains(layer.sprites.front()->Name(), "Waterfall")) {
            SetWaterfallParticleLayer(*group);
        }
    }
}

std::vector<Ref<SpriteRenderer>> LevelBackground::Waterfalls() const
{
    // Hidden scenery counts as well, so the result does not depend on the current visibility.
    std::vector<Ref<SpriteRenderer>> sprites = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    std::erase_if(
        sprites, [](const auto& sprite) { return !Strings::Contains(sprite->ObjectName(), "THEHEIST_WATERFALL"); });
    return sprites;
}

void LevelBackground::SetWaterfallParticleLayer(Transform& particles) const
{
    const std::vector<Ref<SpriteRenderer>> waterfalls = Waterfalls();
    // Compares the y of the bounds: of two waterfalls at -3 and 2, the one at -3 is chosen. With
    // no waterfall the result is the end, and the particles stay where they are.
    const auto lowest = std::ranges::min_element(waterfalls, {}, [](const auto& sprite) { return sprite->Bounds().y; });
    if (lowest != waterfalls.end()) {
        const Rect bounds = (*lowest)->Bounds();
        particles.SetPosition(Vec2(bounds.Center().x, bounds.y));
        // The same scale that OffsetFor gives to a layer matched as a waterfall, so the spray fits
        // the water.
        particles.SetLocalScale(m_offsets ? m_offsets->mg1s : 1.0f);
    }
}

void LevelBackground::InitDimmingOverlay(Color color)
{
    m_dimmingRenderer = GameObject::Create("DimmingOverlay", GetTransform())->AddComponent<SpriteRenderer>();
    m_dimmingRenderer->SetSprite(Sprite::White());
    // Starts clear. The theme's alpha is kept apart in m_dimmingAlpha as the level to fade to
    // while aiming.
    m_dimmingRenderer->SetColor(color.WithAlpha(0.0f));
    m_dimmingRenderer->SetSortingLayerName(Background);
    m_dimmingRenderer->SetSortingOrder(DimmingSortingOrder);
    m_dimmingAlpha = color.a;
    CoverWithOverlay(m_levelBounds.Camera);
}

void LevelBackground::CoverWithOverlay(const Rect& area)
{
    m_dimmingRenderer->GetTransform()->SetLocalPosition(area.Center());
    // The margin is added to both sides of the size: a view of 40 by 20 gives a scale of 50 by 30.
    m_dimmingRenderer->GetTransform()->SetLocalScale(area.Size() + DimmingMargin);
}

void LevelBackground::ListenToAiming()
{
    // The overlay owns the listeners, so they end with the scenery.
    namespace Play = GameEvents::GamePlay;
    GameEvents::CameraEvents::CameraBoundsChanged.Add(m_dimmingRenderer, [this] { OnCameraChanged(); });
    for (Event<>* began : {&Play::SlingshotEnteredLaunchRange, &Play::DadaruRavudeBirdAimingBegan}) {
        began->Add(m_dimmingRenderer, [this] { OnSlingshotAiming(); });
    }
    for (Event<>* ended :
        {&Play::SlingshotExitedLaunchRange, &Play::SlingshotCancel, &Play::DadaruRavudeBirdAimingEnded}) {
        ended->Add(m_dimmingRenderer, [this] { OnSlingshotCancel(); });
    }
    // A launch ends the aim too, so it lifts the dimming just as a cancelled shot does.
    Play::BirdLaunched.Add(m_dimmingRenderer, [this](Ref<IBird>) { OnSlingshotCancel(); });
}

void LevelBackground::Cleanup()
{
    // Clearing the flag in the same step makes a repeated call harmless and lets Initialize run
    // again.
    if (!std::exchange(m_areLayersInitialized, false)) {
        return;
    }
    // At once: the next stage of a level builds its scenery in the same frame, and must not find these pieces.
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        DestroyImmediate(child->GetGameObject());
    }
}

void LevelBackground::CleanupIfPresent()
{
    if (const Ref<LevelBackground> background = Find()) {
        background->Cleanup();
    }
}

void LevelBackground::OnSceneChanged(SceneTag scene)
{
    // Scenery survives only a change from Game to Game. Shows can then tell whether it belongs to
    // the level being started.
    if (scene != SceneTag::Game || m_previousScene != SceneTag::Game) {
        Cleanup();
    }
    m_previousScene = scene;
}

void LevelBackground::OnCameraChanged()
{
    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        // Uses the widest view rather than the current one, so zooming within it uncovers no edge.
        CoverWithOverlay(camera->MaxZoomBounds());
    }
}

void LevelBackground::OnSlingshotAiming()
{
    SetDimming(m_dimmingAlpha, DimFadeTime);
}

void LevelBackground::OnSlingshotCancel()
{
    SetDimming(0.0f, DimFadeTime);
}

float LevelBackground::GetGroundLevel(std::string_view layerName) const
{
    // With the camera anchor, foreground and background share one level. Otherwise only the
    // foreground follows the ground, and the background rests at 0.
    if (m_anchor == GroundAnchor::Camera) {
        return m_levelBounds.Border.y;
    }
    return layerName == Foreground ? m_groundLevel : 0.0f;
}

void LevelBackground::SetGroundLevel(float groundLevel)
{
    if (m_anchor != GroundAnchor::Default) {
        return;
    }
    for (const Ref<ThemeLayerHelper>& layer : GetComponentsInChildren<ThemeLayerHelper>(Inactive::Include)) {
        if (layer->Layer == Foreground) {
            Transform& transform = *layer->GetTransform();
            // The new base is stored without the offset, so that a later AdjustOffsets starts from
            // the right height; the offset is then added on top.
            layer->BasePosition = Vec3(transform.LocalPosition().x, groundLevel, transform.LocalPosition().z);
            transform.SetLocalPosition(layer->BasePosition);
            AdjustOffset(transform, m_offsets);
        }
    }
}

void LevelBackground::AdjustOffset(Transform& layer, const std::optional<ThemeOffsets>& offsets)
{
    if (offsets) {
        const LayerOffset offset = OffsetFor(layer.ObjectName(), *offsets);
        // Both steps build on the layer's present state, which is why AdjustOffsets restores the
        // bases first: a scale of 1.2 applied twice would come to 1.44.
        layer.Translate(offset.move);
        layer.SetLocalScale(layer.LocalScale() * offset.scale);
    }
}

void LevelBackground::AdjustOffsets(const std::optional<ThemeOffsets>& offsets)
{
    // Kept for SetGroundLevel and the waterfall particles. An empty value puts each layer back on
    // its base.
    m_offsets = offsets;
    for (const Ref<ThemeLayerHelper>& layer : GetComponentsInChildren<ThemeLayerHelper>(Inactive::Include)) {
        layer->GetTransform()->SetLocalPosition(layer->BasePosition);
        layer->GetTransform()->SetLocalScale(layer->BaseScale);
        AdjustOffset(*layer->GetTransform(), m_offsets);
    }
}

void LevelBackground::SetBackgroundVisibility(bool visible)
{
    m_isVisible = visible;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        // A child named Ground stays as it is, whether the rest is shown or hidden.
        if (child->ObjectName() != "Ground") {
            child->GetGameObject()->SetActive(visible);
        }
    }
}

void LevelBackground::SetDimming(float targetAlpha, float duration)
{
    if (m_dimmingRenderer) {
        // An earlier fade may still be running, and two at once would both write the overlay's
        // alpha.
        m_dimming.Cancel();
        // Runs on unscaled time, so slowing or pausing the game does not hold up the fade.
        m_dimming = Tweens::Alpha(m_dimmingRenderer, targetAlpha, duration).Unscaled();
        // The rails change at once while the overlay fades: a target of 0.4 sets them to 0.6
        // straight away.
        SetRailMaterialAlpha(1.0f - targetAlpha);
    }
}

void LevelBackground::SetDimmingInstant(float alpha)
{
    if (m_dimmingRenderer) {
        // A fade still in progress would overwrite the alpha set below.
        m_dimming.Cancel();
        m_dimmingRenderer->SetAlpha(alpha);
    }
}

void LevelBackground::SetRailMaterialAlpha(float alpha)
{
    if (m_railMaterial) {
        // Only the alpha of the tint changes. The clamp keeps it from going below 0 when a dimming
        // target exceeds 1.
        m_railMaterial->SetColor(Material::Tint, m_railMaterial->GetColor(Material::Tint).WithAlpha(Clamp01(alpha)));
    }
}

} // namespace tarnwick
