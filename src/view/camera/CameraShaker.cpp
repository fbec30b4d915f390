/*
 * Each source has at most one shake in the queue, and the strongest sets the radius of a random
 * offset written every frame. The offset replaces the object's local position, so that position
 * belongs to the shake and goes back to zero once the queue is empty.
 */
#include "view/camera/CameraShaker.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(CameraShaker);

void CameraShaker::SetShake(Ref<GameObject> source, bool shake, float amount, std::optional<float> time, bool fade)
{
    std::erase_if(m_shakeQueue, [&source](const ShakeData& entry) { return entry.source == source.Id(); });
    if (shake) {
        // A fade needs a time, and an empty time compares as not above zero. An amount of 0.6 over
        // 0.15 s loses 4 a second.
        const bool fades = fade && time > 0.0f;
        m_shakeQueue.push_back({source.Id(), amount, time, fades ? amount / *time : 0.0f});
    }
}

float CameraShaker::ShakeAmount() const
{
    return Shake() ? std::ranges::max(m_shakeQueue, {}, &ShakeData::amount).amount : 0.0f;
}

void CameraShaker::Update()
{
    if (!Shake()) {
        GetTransform()->SetLocalPosition(Vec2());
        return;
    }
    if (Time::TimeScale() == 0.0f) {
        return;
    }
    GetTransform()->SetLocalPosition(m_random.InsideUnitCircle() * ShakeAmount());

    for (ShakeData& entry : m_shakeQueue) {
        if (entry.time) {
            *entry.time -= Time::DeltaTime();
            entry.amount -= Time::DeltaTime() * entry.fade;
        }
    }
    std::erase_if(m_shakeQueue, [](const ShakeData& entry) { return entry.time && *entry.time <= 0.0f; });
}

} // namespace tarnwick
