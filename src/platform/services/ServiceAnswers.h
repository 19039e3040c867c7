#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Answers of the outside services (advert and game-service callbacks). They are delivered on
// the main thread once per frame, never inside the call that asked for them: an answer
// posted during a frame, or during a delivery, runs at a later frame's delivery.
class ServiceAnswers {
public:
    // Runs `answer` at the delivery `frames` frames from now (1 is the next frame's).
    void Post(std::function<void()> answer, int frames = 1);
    // Once per frame: runs the answers that are due, in the order they were posted.
    void Deliver();
    bool IsEmpty() const { return m_pending.empty(); }

private:
    struct Pending {
        std::int64_t due;
        std::function<void()> answer;
    };
    std::int64_t m_iRound = 0;
    std::vector<Pending> m_pending;
};

} // namespace platform
