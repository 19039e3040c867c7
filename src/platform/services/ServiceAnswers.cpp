/*
 * Holds posted callbacks in a queue, each stamped with the round it is due in; a delivery advances
 * the round, then runs what is due.
 */
#include "platform/services/ServiceAnswers.h"

#include <algorithm>

namespace platform {

void ServiceAnswers::Post(std::function<void()> answer, int frames) {
    m_pending.push_back({m_iRound + std::max(frames, 1), std::move(answer)});
}

void ServiceAnswers::Deliver() {
    ++m_iRound;
    std::vector<Pending> due;
    const auto firstLater = std::stable_partition(m_pending.begin(), m_pending.end(),
                                                  [this](const Pending& p) { return p.due <= m_iRound; });
    // Due answers leave the queue before the first one runs, since a Post from inside an answer
    // changes m_pending.
    due.assign(std::make_move_iterator(m_pending.begin()), std::make_move_iterator(firstLater));
    m_pending.erase(m_pending.begin(), firstLater);
    // An answer may post more; those wait for a later round.
    for (Pending& p : due) {
        p.answer();
    }
}

} // namespace platform
