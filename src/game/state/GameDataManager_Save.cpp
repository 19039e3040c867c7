#include <chrono>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/state/SaveFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

std::chrono::sys_seconds Now(const platform::Clock* clock) {
    const auto now = clock ? clock->UtcNow() : std::chrono::system_clock::now();
    return std::chrono::floor<std::chrono::seconds>(now);
}

void Report(platform::Log* log, const std::string& line) {
    if (log) {
        log->Write(line);
    }
}

} // namespace

void GameDataManager::Load() {
    SaveFile::LoadResult result = SaveFile(dataFolder).Load(Now(saveClock));
    isSaveDamaged = result.isDamaged();
    if (result.status == SaveFile::LoadResult::Status::Loaded) {
        gameData = std::move(result.data);
    } else if (isSaveDamaged) {
        Report(saveLog, "save file put aside: " + result.reason);
    }
}

void GameDataManager::Save() {
    std::string error;
    if (!SaveFile(dataFolder).Save(gameData, Now(saveClock), error)) {
        Report(saveLog, "save failed: " + error);
    }
}
