/*
 * Buttons that load a scene when clicked. SceneChangerButton takes its scene and its transition
 * flag from its described fields, while the other three have a fixed scene and load it with the
 * same call as SceneChangerButton's transition case. Each runs the base class's click handling
 * before it asks SceneChanger for the scene.
 */
#include "ui/buttons/SceneButtons.h"

#include "framework/shell/SceneChanger.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SceneChangerButton);
REGISTER_COMPONENT(BackToMainLobbyButton);
REGISTER_COMPONENT(BacktoMainMenuLobbyButton);
REGISTER_COMPONENT(OpenEagleIslandButton);

void SceneChangerButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_sceneToJump", m_sceneToJump);
    fields.Add("m_showTransition", m_showTransition);
}

void SceneChangerButton::OnClick()
{
    ButtonBase::OnClick();
    Log::Info("OnClick SceneChangerButton {}", EnumName(m_sceneToJump));
    // The flag is true unless the described data or a default says otherwise, so a plain button
    // shows the transition.
    if (m_showTransition) {
        SceneChanger::LoadSceneByTag(m_sceneToJump);
    } else {
        SceneChanger::LoadSceneByTagWithoutTransition(m_sceneToJump);
    }
}

void BackToMainLobbyButton::OnClick()
{
    ButtonBase::OnClick();
    SceneChanger::LoadSceneByTag(SceneTag::AreasMenu);
}

void BacktoMainMenuLobbyButton::OnClick()
{
    ButtonBase::OnClick();
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
}

void OpenEagleIslandButton::OnClick()
{
    ButtonBase::OnClick();
    SceneChanger::LoadSceneByTag(SceneTag::EagleIslandLobby);
}

} // namespace tarnwick
