/*
 * Plays the frames of one state at a time on the main renderer and keeps the overlay renderers in
 * step with them. SetAnimationState stops the running routine and starts another, whose frame loop
 * hands the frame index to UpdateOverlay, so the overlays need no clock of their own. Frames are
 * looked up by state first and by damage level second, in lists filled through Describe.
 */
#include "bosses/classic/ZizarerudBossAnimation.h"

#include "bosses/SpriteFrames.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(ZizarerudBossAnimation);

void ZizarerudBossAnimation::ZizarerudBossAnimationSet::Describe(Fields& fields)
{
    fields.Add("m_sprites", m_sprites);
}

void ZizarerudBossAnimation::ZizarerudBossAnimationState::Describe(Fields& fields)
{
    fields.Add("m_state", m_state);
    fields.Add("m_timePerFrame", m_timePerFrame);
    fields.Add("m_animationSet", m_animationSet);
}

void ZizarerudBossAnimation::OverlaySprite::Describe(Fields& fields)
{
    fields.Add("position", position);
    fields.Add("sprite", sprite);
}

void ZizarerudBossAnimation::OverlayAnimationSet::Describe(Fields& fields)
{
    fields.Add("m_sprites", m_sprites);
}

void ZizarerudBossAnimation::OverlayState::Describe(Fields& fields)
{
    fields.Add("m_state", m_state);
    fields.Add("m_animationSet", m_animationSet);
}

void ZizarerudBossAnimation::OverlaySlot::Describe(Fields& fields)
{
    fields.Add("m_renderer", m_renderer);
    fields.Add("m_states", m_states);
}

void ZizarerudBossAnimation::Describe(Fields& fields)
{
    fields.Add("m_spriteRenderer", m_spriteRenderer);
    fields.Add("m_animationStates", m_animationStates);
    fields.Add("m_overlays", m_overlays);
}

void ZizarerudBossAnimation::InitAnimation()
{
    // The handle is cleared here because SetAnimationState returns early on an inactive object;
    // m_current and m_currentDamage then keep their old values.
    m_animationRoutineReference.Stop();
    m_animationRoutineReference = {};
    SetAnimationState(ZizarerudBossAnimState::Idle, 0);
}

const ZizarerudBossAnimation::ZizarerudBossAnimationState* ZizarerudBossAnimation::GetState(
    ZizarerudBossAnimState state) const
{
    // The first record with this state wins. The pointer leads into m_animationStates and holds
    // only while that vector is unchanged.
    const auto found = std::ranges::find(m_animationStates, state, &ZizarerudBossAnimationState::m_state);
    return found == m_animationStates.end() ? nullptr : &*found;
}

void ZizarerudBossAnimation::SetAnimationState(ZizarerudBossAnimState state, int damageState)
{
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    m_current = state;
    m_currentDamage = damageState;
    // The old loop must end first, or two loops would write to the same renderers. A state without
    // a record leaves no routine running, although m_current already names it.
    m_animationRoutineReference.Stop();
    if (const ZizarerudBossAnimationState* record = GetState(state)) {
        m_animationRoutineReference = StartRoutine(Animate(*record, damageState));
    }
}

void ZizarerudBossAnimation::UpdateOverlay(ZizarerudBossAnimState state, int damageState, std::size_t frame)
{
    // A negative level turns into a huge index here, fails the size test below and so clears the
    // overlay.
    const auto level = static_cast<std::size_t>(damageState);
    for (const OverlaySlot& slot : m_overlays) {
        if (!slot.m_renderer) {
            continue;
        }
        const auto entry = std::ranges::find(slot.m_states, state, &OverlayState::m_state);
        const bool shown = entry != slot.m_states.end() && level < entry->m_animationSet.size()
            && frame < entry->m_animationSet[level].m_sprites.size();
        const Ref<Transform> transform = slot.m_renderer->GetTransform();
        // An overlay with nothing for this frame is emptied, not left on the frame before: with 3
        // overlay sprites, frame 3 fails 3 < 3.
        if (!shown) {
            slot.m_renderer->SetSprite(Asset<Sprite>());
            transform->SetLocalPosition(Vec3(0.0f));
            continue;
        }
        const OverlaySprite& sprite = entry->m_animationSet[level].m_sprites[frame];
        slot.m_renderer->SetSprite(sprite.sprite);
        transform->SetLocalPosition(Vec3(sprite.position, 0.0f));
    }
}

Routine ZizarerudBossAnimation::Animate(const ZizarerudBossAnimationState& state, int damageState)
{
    // The callback outlives this call, so it captures the state by value and not the record.
    const ZizarerudBossAnimState shown = state.m_state;
    return Bosses::LoopFrames(Bosses::FramesAt(state.m_animationSet, damageState), state.m_timePerFrame,
        m_spriteRenderer, [this, shown, damageState](std::size_t frame) { UpdateOverlay(shown, damageState, frame); });
}

} // namespace tarnwick
