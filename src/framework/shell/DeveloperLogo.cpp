/*
 * Takes over when the first logo ends, starts the fade-in, and loads the next scene when the fade
 * reports its end, or at once on a skip.
 */
#include "framework/shell/DeveloperLogo.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/Graphics.h"

namespace tarnwick {

REGISTER_COMPONENT(DeveloperLogo);

void DeveloperLogo::Describe(Fields& fields)
{
    fields.Add("nextScene", m_nextScene);
    fields.Add("transition", m_transition);
    fields.Add("loadingCanvas", m_loadingCanvas);
    fields.Add("artOfNextScreens", m_artOfNextScreens);
    // The unskipped path reaches `LoadNextScene` through this name only, so renaming it here would
    // leave the logo without a way on.
    fields.Method("OnFadeAnimationComplete", this, &DeveloperLogo::LoadNextScene);
}

void DeveloperLogo::OnVistralAnimationComplete(bool skip)
{
    // Once loading has begun, a late call must not switch the logo back on.
    if (m_isLoading) {
        return;
    }
    // Again, in case logos shown for long have outlasted what was prepared.
    PrepareNextScreens();
    GetGameObject()->SetActive(true);
    m_transition->SetTrigger("StartToFadeIn");
    if (skip) {
        LoadNextScene();
    }
}

void DeveloperLogo::PrepareNextScreens() const
{
    for (const std::string& art : m_artOfNextScreens) {
        if (const Ref<GameObject> screen = FindTemplate(art)) {
            Graphics::PrepareArtOf(*screen);
        } else {
            Log::Warning("There is no template {} whose art to prepare", art);
        }
    }
}

void DeveloperLogo::LoadNextScene()
{
    m_isLoading = true;
    GetGameObject()->SetActive(false);
    // Shown before the load starts, as the logo has just been hidden and the screen would
    // otherwise be bare.
    m_loadingCanvas->SetActive(true);
    SceneManager::LoadScene(m_nextScene);
}

} // namespace tarnwick
