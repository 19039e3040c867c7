#pragma once

#include <functional>
#include <memory>

namespace platform {

class FrameTime;

// Deferred work stepped once per frame on the main thread, after the per-frame steps.
class Routine {
public:
    virtual ~Routine() = default;
    // Runs one step; returns false once the routine has finished.
    virtual bool Step(const FrameTime& time) = 0;
};

// Calls the action once `seconds` of scaled game time have passed since the routine was
// started (it never runs in the frame that started it unless the wait is 0).
class WaitRoutine : public Routine {
public:
    WaitRoutine(float seconds, std::function<void()> action)
        : m_fSeconds(seconds), m_action(std::move(action)) {}
    bool Step(const FrameTime& time) override;

private:
    float m_fSeconds;
    std::function<void()> m_action;
    double m_dStart = -1.0;
};

// A routine written as a function: called every frame until it returns false.
class FunctionRoutine : public Routine {
public:
    explicit FunctionRoutine(std::function<bool(const FrameTime&)> step) : m_step(std::move(step)) {}
    bool Step(const FrameTime& time) override { return m_step(time); }

private:
    std::function<bool(const FrameTime&)> m_step;
};

} // namespace platform
