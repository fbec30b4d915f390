/*
 * Moves one dim amount between 0 and 1 on aiming events and draws it through shader properties or
 * by mixing colours. Start picks the renderer and the way of drawing before it subscribes to the
 * events, and that choice then stays. An event starts a new Fade, which replaces the running one
 * and feeds Apply frame by frame. Sprites that are given the dimming material share it, so colour
 * and amount go into each renderer's own properties, not into the material.
 */
#include "world/dimmer/Dimmer.h"

#include "framework/shell/GameEvents.h"
#include "model/ThemeDefinition.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

constexpr std::string_view DimmerColorId = "_DimmerColor";
constexpr std::string_view DimmerAmountId = "_DimmerAmount";
constexpr std::string_view DimmerResponseId = "_DimmerResponse";

struct DimmerMaterialState {
    MaterialRef material;
    bool loadAttempted = false;
};
EngineLocal<DimmerMaterialState> dimmerMaterial;

} // namespace

REGISTER_COMPONENT(Dimmer);

MaterialRef Dimmer::DimmerMaterial()
{
    DimmerMaterialState& state = *dimmerMaterial;
    // Marked before the load, so a failure is remembered too: later calls return the empty
    // material without a second try or log line.
    if (std::exchange(state.loadAttempted, true)) {
        return state.material;
    }
    MaterialRef source;
    try {
        source = Material::Shared(DimmerMaterialPath);
    } catch (const std::exception&) {
        Log::Error("[Dimmer] Material '{}' not found in Resources.", DimmerMaterialPath);
        return nullptr;
    }
    if (!source || !source->shader || source->shader->name.find("InternalError") != std::string::npos) {
        Log::Error("[Dimmer] Material '{}' has no valid shader.", DimmerMaterialPath);
        return nullptr;
    }
    state.material = source->Clone();
    return state.material;
}

Color Dimmer::ThemeDimmingColor()
{
    const Ref<BundleManager> bundles = BundleManager::Find();
    const Ref<ThemeDefinition> theme = bundles ? bundles->CurrentTheme() : nullptr;
    return theme ? theme->ThemeData.dimmingColor : Color::Clear();
}

bool Dimmer::IsDimmerAware(const MaterialRef& material)
{
    return material && material->HasProperty(DimmerResponseId);
}

bool Dimmer::TryUseDimmerMaterial(SpriteRenderer& renderer)
{
    const MaterialRef dimming = DimmerMaterial();
    if (!dimming) {
        return false;
    }
    const MaterialRef& current = renderer.SharedMaterial();
    // A sprite with a shader of its own keeps it and is dimmed by colour; only a missing or
    // shaderless material is replaced.
    if (current && current->shader && current != dimming) {
        Log::Warning("Dimmer on {}: '{}' has no dimmer support, using colour fallback.", GetGameObject()->Name(),
            current->shader->name);
        return false;
    }
    renderer.SetSharedMaterial(dimming);
    return true;
}

void Dimmer::Start()
{
    m_dimmingColor = ThemeDimmingColor();
    m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (m_spriteRenderer) {
        m_originalColor = m_spriteRenderer->GetColor();
        if (IsDimmerAware(m_spriteRenderer->SharedMaterial()) || TryUseDimmerMaterial(*m_spriteRenderer)) {
            m_dimmerRenderer = m_spriteRenderer;
        }
    } else {
        m_meshRenderer = GetComponentInChildren<MeshRenderer>();
        if (!m_meshRenderer) {
            Log::Warning("Dimmer on {}: no SpriteRenderer or MeshRenderer found, dimming will have no effect.",
                GetGameObject()->Name());
        } else if (IsDimmerAware(m_meshRenderer->SharedMaterial())) {
            m_dimmerRenderer = m_meshRenderer;
        }
        // No colour is read from a mesh, so its fallback mixes the tint from white.
        m_originalColor = Color::White();
    }
    Listen(true);
}

// One function both adds and removes, so an event put in a list here is also taken off again in
// OnDestroy.
void Dimmer::Listen(bool listen)
{
    namespace Play = GameEvents::GamePlay;
    for (Event<>* began : {&Play::SlingshotEnteredLaunchRange, &Play::DadaruRavudeBirdAimingBegan}) {
        if (listen) {
            began->Add(this, &Dimmer::Dim);
        } else {
            began->RemoveAll(this);
        }
    }
    for (Event<>* ended :
        {&Play::SlingshotExitedLaunchRange, &Play::SlingshotCancel, &Play::DadaruRavudeBirdAimingEnded}) {
        if (listen) {
            ended->Add(this, &Dimmer::Undim);
        } else {
            ended->RemoveAll(this);
        }
    }
    if (listen) {
        Play::BirdLaunched.Add(this, &Dimmer::OnBirdLaunched);
    } else {
        Play::BirdLaunched.RemoveAll(this);
    }
}

void Dimmer::OnDestroy()
{
    Listen(false);
}

void Dimmer::FadeTo(float target)
{
    m_dimRoutine.Stop();
    m_dimRoutine = StartRoutine(Fade(target));
}

// Starts at the present amount, so an aim broken off midway causes no jump: going from 0.6 to 0,
// the amount is 0.36 after 0.1 of the 0.25 seconds. Unscaled time keeps the fade moving while game
// time is slowed or stopped.
Routine Dimmer::Fade(float target)
{
    // Read anew for each fade, to follow a change of theme.
    m_dimmingColor = ThemeDimmingColor();
    const float start = m_dimAmount;
    for (float elapsed = 0.0f; elapsed < DimFadeTime;) {
        elapsed += Time::UnscaledDeltaTime();
        Apply(start + Clamp01(elapsed / DimFadeTime) * (target - start));
        co_await NextFrame();
    }
    Apply(target);
}

void Dimmer::Apply(float amount)
{
    m_dimAmount = amount;
    if (m_dimmerRenderer) {
        m_dimmerRenderer->Properties().SetColor(DimmerColorId, m_dimmingColor);
        m_dimmerRenderer->Properties().SetFloat(DimmerAmountId, amount);
        return;
    }
    // The dimming colour's alpha limits the mix: alpha 0.5 at amount 0.5 gives t = 0.25, so a red
    // of 1.0 mixed toward 0.2 becomes 0.8. The object's own alpha is kept.
    const float t = m_dimmingColor.a * amount;
    const Color mixed{m_originalColor.r * (1.0f - t) + m_dimmingColor.r * t,
        m_originalColor.g * (1.0f - t) + m_dimmingColor.g * t, m_originalColor.b * (1.0f - t) + m_dimmingColor.b * t,
        m_originalColor.a};
    if (m_spriteRenderer) {
        m_spriteRenderer->SetColor(mixed);
    } else if (m_meshRenderer) {
        m_meshRenderer->Properties().SetColor(MaterialProperties::Tint, mixed);
    }
}

} // namespace tarnwick
