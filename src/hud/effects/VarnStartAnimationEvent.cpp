#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/animation/ClipPlayer.h"

namespace tarnwick {

/// Posts sounds at set moments of the looping first animation of the skeleton, or the animator, on its object.
class VarnStartAnimationEvent final : public Component {
public:
    struct AudioTrigger {
        /// Seconds into the loop, above 0.
        float Timestamp = 0.0f;
        std::string EffectName;

        void Describe(Fields& fields)
        {
            fields.Add("Timestamp", Timestamp);
            fields.Add("EffectName", EffectName);
        }
    };

    void Describe(Fields& fields) override { fields.Add("m_triggers", m_triggers); }

private:
    /// The loop's length, once its player has its clips.
    float TotalDuration()
    {
        const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
        if (m_totalDuration <= 0.0f && player && !player->ClipNames().empty()) {
            m_totalDuration = player->ClipLength(player->ClipNames().front());
        }
        return m_totalDuration;
    }

    void Update() override
    {
        if (m_triggers.empty() || TotalDuration() <= 0.0f) {
            return;
        }
        const float next = m_elapsed + Time::DeltaTime();
        const AudioTrigger& trigger = m_triggers[m_triggerIndex];
        if (trigger.Timestamp > m_elapsed && trigger.Timestamp <= next) {
            AudioWrapper::Instance()->PostEvent(trigger.EffectName);
            m_triggerIndex = (m_triggerIndex + 1) % m_triggers.size();
        }
        m_elapsed = Repeat(next, m_totalDuration);
    }

    void OnDisable() override
    {
        for (const AudioTrigger& trigger : m_triggers) {
            AudioWrapper::Instance()->StopEvent(trigger.EffectName);
        }
    }

    /// In the order of their times.
    std::vector<AudioTrigger> m_triggers;
    std::size_t m_triggerIndex = 0;
    float m_totalDuration = 0.0f;
    float m_elapsed = 0.0f;
};

REGISTER_COMPONENT(VarnStartAnimationEvent);

} // namespace tarnwick
