/*
 * Runs the strength of a full-screen filter up and down as scenes change, and feeds it to the
 * filter's material. A scene change reaches OnSceneChangeStart, FadeTowards picks the kind of
 * fade, and Animate starts it through Slide. The tween writes m_slider, which FilterMaterial reads
 * whenever the material is asked for. Whether the component is enabled doubles as the record of
 * whether the effect is showing, and the stored choice of the player can veto any fade.
 */
#include "view/scenery/MirrorWorldEffect.h"

#include "cloud/VuzController.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

namespace {

// Builds one key per player, such as "Ann_MirrorWorldsVFX" for the name "Ann". Without a
// controller, a profile or a name, the choice is stored under "editor".
std::string SettingKey()
{
    const Ref<VuzController> cloud = VuzController::Find();
    const bool hasPlayer = cloud && cloud->SelectedProfile() && !cloud->SelectedProfile()->OriginalName.empty();
    return (hasPlayer ? cloud->SelectedProfile()->OriginalName : "editor") + "_MirrorWorldsVFX";
}

// Relies on being asked before the current scene tag changes. A restart does not count as going
// between levels.
bool IsBetweenMirrorLevels(SceneTag nextScene)
{
    if (nextScene != SceneTag::Game || SceneChanger::GetCurrentSceneTag() != SceneTag::Game) {
        return false;
    }
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    return options && options->World == EpisodeWorld::MirrorWorldArea && !options->LevelRestart;
}

} // namespace

REGISTER_COMPONENT(MirrorWorldEffect);

void MirrorWorldEffect::ColorScan::Describe(Fields& fields)
{
    fields.Add("greenChannelMultiplier", greenChannelMultiplier);
    fields.Add("redBlueChannelMultiplier", redBlueChannelMultiplier);
}

void MirrorWorldEffect::Describe(Fields& fields)
{
    fields.Add("_vignetteFalloff", m_vignetteFalloff);
    fields.Add("_grey", m_grey);
    fields.Add("_colorScan", m_colorScan);
    fields.Add("_color", m_color);
    fields.Add("_thickness", m_thickness);
    fields.Add("_displacementSpeed", m_displacementSpeed);
    fields.Add("_shader", m_shader);
    fields.Add("_fadeTime", m_fadeTime);
    fields.Add("_slider", m_slider);
}

bool MirrorWorldEffect::EffectDesired()
{
    // The default of 1 leaves the effect on for a player who has never chosen.
    return KeyValueStore::GetInt(SettingKey(), 1) == 1;
}

void MirrorWorldEffect::SetEffectDesired(bool desired)
{
    KeyValueStore::SetInt(SettingKey(), desired ? 1 : 0);
}

void MirrorWorldEffect::Awake()
{
    // Only the instance on the UI camera follows scene changes; others wait for a direct call.
    if (GetGameObject()->Tag() == "UICamera") {
        SceneChangeTransition::OnSceneChangeStart.Add(this, &MirrorWorldEffect::OnSceneChangeStart);
    }
}

void MirrorWorldEffect::FollowChoice()
{
    // Animate returns early when the effect is not desired, so this line is what takes it away.
    SetEnabled(false);
    Animate(FadeType::In);
}

void MirrorWorldEffect::OnSceneChangeStart(SceneTag nextScene)
{
    if (!EffectDesired()) {
        SetEnabled(false); // No fade would ever take it away.
    }
    Animate(FadeTowards(nextScene));
}

MirrorWorldEffect::FadeType MirrorWorldEffect::FadeTowards(SceneTag nextScene) const
{
    if (IsBetweenMirrorLevels(nextScene)) {
        return FadeType::InOut;
    }
    // An effect that is already showing is not faded in again, which would make it drop to 0
    // first.
    const FadeType fadeIn = Enabled() ? FadeType::None : FadeType::In;
    if (nextScene == SceneTag::BirdIsland) {
        return EpisodeController::Instance()->GetCurrentWorld() == EpisodeWorld::MirrorWorldArea ? fadeIn
                                                                                                 : FadeType::None;
    }
    if (nextScene == SceneTag::MirrorWorldsLobby) {
        return fadeIn;
    }
    return Enabled() ? FadeType::Out : FadeType::None;
}

void MirrorWorldEffect::Animate(FadeType fade)
{
    if (fade == FadeType::None || !EffectDesired()) {
        return;
    }
    SetEnabled(true);
    const auto disable = [this] { SetEnabled(false); };
    if (fade == FadeType::In) {
        Slide(0.0f, 1.0f, m_fadeTime).SetEase(Ease::OutQuad);
    } else if (fade == FadeType::Out) {
        Slide(1.0f, 0.0f, m_fadeTime).SetEase(Ease::InQuad).OnComplete(disable);
    } else {
        // Each way takes half the time, so with 1.25 s the effect rises for 0.625 s and falls for
        // as long.
        Slide(0.0f, 1.0f, m_fadeTime / 2.0f).SetEase(Ease::InOutQuad).SetPingPong(1).OnComplete(disable);
    }
}

Tween MirrorWorldEffect::Slide(float from, float to, float seconds)
{
    // An earlier fade has to go first, or two tweens would write m_slider in turn.
    m_fade.Cancel();
    m_slider = from;
    // Unscaled, so the fade keeps its pace when game time is slowed or stopped.
    m_fade = Tweens::Value(this, from, to, seconds, [this](float strength) { m_slider = strength; }).Unscaled();
    return m_fade;
}

MaterialRef MirrorWorldEffect::FilterMaterial()
{
    if (!m_material) {
        m_material = Material::Create();
        m_material->shader = m_shader;
    }
    m_material->SetVector("_Aspect", {GetComponent<Camera>()->Aspect(), 1.0f, 0.0f, 0.0f});
    m_material->SetFloat("_VignetteFalloff", m_vignetteFalloff * m_slider);
    m_material->SetFloat("_Desaturation", m_grey * m_slider);
    m_material->SetFloat("_GreenChannelMultiplier", m_colorScan.greenChannelMultiplier * m_slider);
    m_material->SetFloat("_RedChannelMultiplier", m_colorScan.redBlueChannelMultiplier * m_slider);
    m_material->SetColor("_Wash", m_color);
    // Truncation makes this all or nothing: 0 at a strength of 0.99, the full thickness only at 1.
    // The other scaled values grow gradually.
    m_material->SetFloat("_Thickness", static_cast<float>(m_thickness) * std::trunc(m_slider));
    m_material->SetFloat("_Speed", m_displacementSpeed * m_slider);
    return m_material;
}

} // namespace tarnwick
