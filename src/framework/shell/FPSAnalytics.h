#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Records the frame times of a level. Its readings are frames a second, and never above 60.
class FPSAnalytics final : public Component {
public:
    void StartAnalyze();
    void PauseAnalyze();
    void ResumeAnalyze();

    float AverageFps() const;
    float MedianFps() const;
    float MinFps() const;
    float MaxFps() const;
    /// From the mean of the longest hundredth of the frames.
    float OnePercentLow() const;

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }

    bool m_isRunning = false;
    bool m_wasRunning = false;
    double m_lastUpdateTime = 0.0;
    std::vector<float> m_frameTimes;
};

} // namespace tarnwick
