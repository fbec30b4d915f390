/*
 * Dresses the caged bird once at the start, then moves it up and down in an endless routine with
 * random pauses. Start must save the template's sprite before a skin is applied, since
 * ApplyDefaultSkin can only restore what was saved there. The hop changes nothing but the local
 * height.
 */
#include "world/cages/BirdCageAnimation.h"

#include "features/carnival/SkinsController.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/cages/CageMechanic.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdCageAnimation);

void BirdCageAnimation::Describe(Fields& fields)
{
    fields.Add("m_upCurve", m_upCurve);
    fields.Add("m_downCurve", m_downCurve);
    fields.Add("START_DELAY", START_DELAY);
}

void BirdCageAnimation::Start()
{
    m_blockObj = GetComponentInParent<BlockObject>();
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (renderer) {
        m_defaultSkin = renderer->GetSprite();
    }
    if (renderer && m_blockObj) {
        const Ref<SkinsController> skins = SkinsController::Find();
        const BirdType caged = CageMechanic::GetBirdType(m_blockObj->BlockId());
        if (!skins || !skins->ApplyCageBirdSkin(*renderer, caged)) {
            ApplyDefaultSkin();
        }
    }
    m_jumpRoutine.Stop();
    m_jumpRoutine = StartRoutine(Hop());
}

void BirdCageAnimation::ApplyDefaultSkin()
{
    if (!m_defaultSkin) {
        return;
    }
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(m_defaultSkin);
    }
}

Routine BirdCageAnimation::Hop()
{
    co_await Seconds(START_DELAY);
    // Read once before the first hop, so that each hop aims at the same two heights and no error
    // adds up from hop to hop.
    const float rest = GetTransform()->LocalPosition().y;
    const float top = rest + HopHeight;
    while (true) {
        co_await MoveTo(rest, top, &m_upCurve);
        co_await MoveTo(top, rest, &m_downCurve);
        co_await Seconds(Random::Range(ShortestRest, LongestRest));
    }
}

Routine BirdCageAnimation::MoveTo(float from, float to, const AnimationCurve* curve)
{
    for (float elapsed = 0.0f; elapsed < HopSeconds; elapsed += Time::DeltaTime()) {
        // Clamped twice: the curve is not asked past its end, and a curve that overshoots is cut
        // at `from` and `to`. From 0 to 0.5, an eased value of 0.4 gives a height of 0.2.
        const float eased = Clamp01(curve->Evaluate(Clamp01(elapsed / HopSeconds)));
        Vec3 position = GetTransform()->LocalPosition();
        position.y = from + (to - from) * eased;
        GetTransform()->SetLocalPosition(position);
        co_await NextFrame();
    }
}

} // namespace tarnwick
