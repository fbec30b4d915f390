#pragma once

#include "framework/helpers/TimeUtil.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class LocalizedRichTextText;

/// The base of a label that is refreshed once a second until an end time. It writes nothing itself.
class Timer : public Component {
public:
    void Describe(Fields& fields) override;
    void SetEndTime(std::int64_t unixMilliseconds) { m_endTimeUnixMs = unixMilliseconds; }

protected:
    void Start() override { StartRoutine(RefreshEverySecond()); }
    virtual void RefreshText() {}

    Ref<LocalizedRichTextText> m_localizedText;
    TimeUtil::TimeFormatType m_timeFormat = TimeUtil::TimeFormatType::None;
    std::int64_t m_endTimeUnixMs = 0;

private:
    Routine RefreshEverySecond();
};

} // namespace tarnwick
