/*
 * Configures an AimScope on its own object from the level's options and drives it from LateUpdate.
 * Space, Eggsteroid and Mirror Worlds levels get a longer, tapering row.
 */
#include "view/aim/ShortTrajectoryScope.h"

#include "model/GameOptions.h"
#include "model/factory/SlingshotFactory.h"
#include "platform/Engine.h"
#include "view/aim/AimScope.h"

namespace tarnwick {

namespace {

constexpr int ScopeDots = 10;
constexpr int SpaceDots = 19;
constexpr float DotTimeStep = 0.07f;

} // namespace

int ShortTrajectoryScope::GetDotsCount(const GameOptions& options)
{
    // At 0.07 seconds a step, 10 dots span 0.63 seconds of the parabola and 19 span 1.26.
    return UseTapering(options) ? SpaceDots : ScopeDots;
}

bool ShortTrajectoryScope::UseTapering(const GameOptions& options)
{
    return options.IsSpaceLevel || options.IsEggsteroidLevel() || options.IsMirrorWorldsLevel();
}

void ShortTrajectoryScope::Initialize(GameModelTarnwick& model, Ref<ISlingshot> sling, const GameOptions& options)
{
    // Here m_aimscope stays empty, which is why LateUpdate checks it first.
    if (options.IsMissileCommander()) {
        return;
    }
    m_aimscope = GetGameObject()->AddComponent<AimScope>();
    m_aimscope->Initialize(model, SlingshotFactory::Instance()->GetBasicAnimDot(), GetGameObject(), sling,
        GetDotsCount(options), DotTimeStep, UseTapering(options));
}

void ShortTrajectoryScope::SetScopeActive(bool active)
{
    GetGameObject()->SetActive(active);
}

void ShortTrajectoryScope::LateUpdate()
{
    if (m_aimscope && m_aimscope->Enabled()) {
        m_aimscope->ManualUpdate();
    }
}

} // namespace tarnwick
