/*
 * Applies the locks by rewriting purchase states in place, switching unbought entries between
 * locked and buyable.
 */
#include "game/economy/LevelLocks.h"

#include <algorithm>

#include "game/data/GameDataManager.h"

namespace LevelLocks {

void CheckBodyOpen(GameDataState& record) {
    std::vector<int>& s = record.state;
    if (s.empty()) {
        return;
    }
    const auto bought = std::count_if(s.begin(), s.end(), [](int st) { return st > 1; });
    // With 5 entries, fewer than 4 bought keeps the last one locked.
    if (bought < static_cast<long>(s.size()) - 1) {
        s.back() = GameDataManager::BUY_DISENABLE;
    } else if (s.back() == GameDataManager::BUY_DISENABLE) {
        s.back() = GameDataManager::BUY_NOT;
    }
}

void CheckLabOpen(bool isLabBought, int stLv, GameDataState& record) {
    std::vector<int>& s = record.state;
    // A negative start is raised to 0, since the cast would turn it into a huge index.
    for (size_t i = static_cast<size_t>(std::max(stLv, 0)); i < s.size(); ++i) {
        if (!isLabBought && s[i] < GameDataManager::BUY_DISENABLE) {
            s[i] = GameDataManager::BUY_DISENABLE;
        } else if (isLabBought && s[i] == GameDataManager::BUY_DISENABLE) {
            s[i] = GameDataManager::BUY_NOT;
        }
    }
    // Runs after the loop, which may just have opened the last entry too early.
    if (isLabBought) {
        CheckBodyOpen(record);
    }
}

} // namespace LevelLocks
