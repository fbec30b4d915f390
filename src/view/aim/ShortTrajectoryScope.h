#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class AimScope;
class GameModelTarnwick;
class ISlingshot;
struct GameOptions;

/// The few aim dots that every player gets.
class ShortTrajectoryScope final : public Component {
public:
    static int GetDotsCount(const GameOptions& options);
    static bool UseTapering(const GameOptions& options);

    void Initialize(GameModelTarnwick& model, Ref<ISlingshot> sling, const GameOptions& options);
    void SetScopeActive(bool active);

private:
    /// After the input handlers, so that the dots never lag behind the pouch.
    void LateUpdate() override;

    Ref<AimScope> m_aimscope;
};

} // namespace tarnwick
