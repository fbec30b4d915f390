#pragma once

#include "framework/shell/SceneTag.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Leads to the scene that its template names.
class SceneChangerButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    SceneTag SceneToJump() const { return m_sceneToJump; }
    void SetSceneToJump(SceneTag scene) { m_sceneToJump = scene; }
    void OnClick() override;

private:
    SceneTag m_sceneToJump{};
    bool m_showTransition = true;
};

/// Leads to the map of the areas.
class BackToMainLobbyButton final : public ButtonBase {
public:
    void OnClick() override;
};

class BacktoMainMenuLobbyButton final : public ButtonBase {
public:
    void OnClick() override;
};

class OpenEagleIslandButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
