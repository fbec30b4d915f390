#pragma once

#include "framework/runtime/SingletonBehaviour.h"

namespace tarnwick {

/// Keeps a tree of named clocks over the engine's scaled time, each of which can be paused and scaled.
class TimeManager final : public SingletonBehaviour<TimeManager> {
public:
    class Clock final : public Object {
    public:
        Clock(std::string name, Ref<Clock> parent);

        const std::string& Name() const { return m_name; }
        Ref<Clock> Parent() const { return m_parent; }
        /// This frame's step, in seconds.
        float Dt() const { return m_dt; }
        float Time() const { return m_time; }
        float TimeScale() const { return m_timeScale; }
        void SetTimeScale(float scale) { m_timeScale = scale; }
        bool IsPaused() const { return m_isPaused; }
        void SetPaused(bool paused) { m_isPaused = paused; }

        /// The product of the scales up to the root; 0, with `isPaused` set, when any clock on the way is paused.
        float GetCumulativeTimeScale(bool& isPaused) const;
        void Update(float dt);
        /// Its name, pause flag and scale, for the log.
        std::string Description() const;

    private:
        std::string m_name;
        Ref<Clock> m_parent;
        float m_dt = 0.0f;
        float m_time = 0.0f;
        float m_timeScale = 1.0f;
        bool m_isPaused = false;
    };

    Ref<Clock> DefaultClock() const { return m_defaultClock; }
    const std::vector<std::unique_ptr<Clock>>& Clocks() const { return m_clocks; }
    Ref<Clock> NewClock(std::string name, Ref<Clock> parent = {});
    void PrintState() const;

private:
    void OnAwake() override;
    void OnUpdate() override;

    std::vector<std::unique_ptr<Clock>> m_clocks;
    Ref<Clock> m_defaultClock;
};

} // namespace tarnwick
