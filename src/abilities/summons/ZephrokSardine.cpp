/*
 * Counts down on physics steps while the bird is in its collided state, posts two sounds on the
 * way, and then sends the attack in from left of the view. Activate is empty, so a tap does
 * nothing. SpawnAttack is public and can run ahead of the countdown; a flag keeps the two routes
 * from spawning twice.
 */
#include "abilities/summons/ZephrokSardine.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/EagleTools.h"
#include "vudid/eagle/ZephrokAttack.h"

namespace tarnwick {
namespace {

constexpr std::string_view ZephrokFlySfx = "Run/Zephrok/Fly";
constexpr std::string_view ZephrokActivateSfx = "Run/Zephrok/Activate";
/// The shape of screen that stands for all, where a level wants the same dive everywhere.
constexpr float FixedAspect = 20.0f / 9.0f;
/// From the top left corner of the widest view.
const Vec2 SpawnOffset(-20.0f, -10.0f);

} // namespace

REGISTER_COMPONENT(ZephrokSardine);

void ZephrokSardine::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("zephrokAttack", m_zephrokAttack);
    fields.Add("zephrokDelay", m_zephrokDelay);
    fields.Add("playCallSoundAdvance", m_playCallSoundAdvance);
    fields.Add("playFlySoundAdvance", m_playFlySoundAdvance);
}

void ZephrokSardine::Start()
{
    m_timer = m_zephrokDelay;
    EagleTools::TieToLevel(this, ZephrokFlySfx);
    EagleTools::TieToLevel(this, ZephrokActivateSfx);
}

void ZephrokSardine::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (GetComponent<Bird>()->BirdState() != Bird::State::DCollided || m_timer < 0.0f) {
        return;
    }
    // A sound plays in the one step whose span crosses its advance: with steps of 0.02 and an
    // advance of 1.1, the step from 1.10 to 1.08 posts it. An advance longer than the whole delay
    // is never crossed, so that sound stays silent.
    const float before = std::exchange(m_timer, m_timer - step);
    for (const auto& [advance, sound] :
        {std::pair(m_playCallSoundAdvance, ZephrokActivateSfx), std::pair(m_playFlySoundAdvance, ZephrokFlySfx)}) {
        if (m_timer < advance && advance <= before) {
            AudioWrapper::Instance()->PostEvent(sound);
        }
    }
    if (m_timer < 0.0f) {
        SpawnAttack(model);
    }
}

void ZephrokSardine::SpawnAttack(GameModelTarnwick& model)
{
    if (std::exchange(m_activated, true)) {
        return;
    }
    const GameOptions& options = *model.Options();
    const Rect view = options.ConsistentZephrok() ? CameraManager::CalculateMaxBounds(options, FixedAspect)
                                                  : CameraManager::Instance()->MaxZoomBounds();
    // With a view whose left edge is -30 and top is 25, the attack starts at (-50, 15), left of
    // the chosen view.
    const Vec2 start = Vec2(view.x, view.YMax()) + SpawnOffset;
    const Ref<ZephrokAttack> attack = Instantiate(m_zephrokAttack, Pose(start))->GetComponent<ZephrokAttack>();
    attack->Init(GetTransform()->Position2D());
    model.SetZephrokAttack(attack);
}

} // namespace tarnwick
