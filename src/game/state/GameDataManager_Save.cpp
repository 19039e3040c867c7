/*
 * Loads and saves the record and decides what the player hears about it. Load only notes a damaged
 * file, and TellLoadNotice shows that notice later. Save writes the record, first moving a damaged
 * file aside if Load could not. Alarms about saving follow changes of isSaveFailing, so repeated
 * failures stay quiet.
 */
#include <chrono>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/state/SaveFile.h"
#include "game/world/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/Log.h"

namespace {

// Texts of the save alarms, and the reasons a save may fail, by fault.
constexpr int TEXT_NEW_GAME = 12;
constexpr int TEXT_RESTORED = 1650;
constexpr int TEXT_HELD = 1651;
constexpr int TEXT_SAVE_FAILED = 1652;
constexpr int TEXT_SAVED_AGAIN = 1657;

int ReasonText(AtomicFile::Fault fault) {
    switch (fault) {
    case AtomicFile::Fault::NotWritable:
        return 1653;
    case AtomicFile::Fault::DiskFull:
        return 1654;
    case AtomicFile::Fault::PathTooLong:
        return 1655;
    default:
        return 1656;
    }
}

// Falls back to the system clock when no clock is set; whole seconds either way.
std::chrono::sys_seconds Now(const platform::Clock* clock) {
    return clock ? std::chrono::floor<std::chrono::seconds>(clock->UtcNow())
                 : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void Report(platform::Log* log, const std::string& line) {
    if (log) {
        log->Write(line);
    }
}

} // namespace

void GameDataManager::Load() {
    SaveFile::LoadResult result = SaveFile(dataFolder).Load(Now(saveClock));
    // An unusable result leaves gameData as it was before the call.
    if (result.isUsable()) {
        gameData = std::move(result.data);
    }
    if (!result.isDamaged()) {
        return;
    }
    Report(saveLog, "save file damaged: " + result.reason);
    loadNotice =
        result.status == SaveFile::LoadResult::Status::Restored ? LoadNotice::Restored : LoadNotice::NewGame;
    restoredBackupTime = result.restoredFrom.time;
    if (result.damagedPath.empty()) {
        // Saving over the damaged file would lose it for good; the saves wait, and the
        // player has already been told why.
        isSaveHeld = true;
        // Also makes the first save that succeeds announce that saving works again.
        isSaveFailing = true;
        loadNotice = LoadNotice::Held;
    }
}

void GameDataManager::TellLoadNotice() {
    GameManager* gm = GameManager::instance;
    const LoadNotice notice = loadNotice;
    // Cleared before the check for a GameManager, so a notice is shown at most once and a call
    // made without a GameManager uses it up.
    loadNotice = LoadNotice::None;
    if (gm == nullptr) {
        return;
    }
    switch (notice) {
    case LoadNotice::None:
        break;
    case LoadNotice::NewGame:
        gm->ShowAlarm(TEXT_NEW_GAME);
        break;
    case LoadNotice::Restored: {
        // Local time minus UTC is the zone offset: at nine hours ahead, a backup from 03:00 UTC
        // shows as 12:00. Without a clock the time is shown in UTC.
        const auto offset = saveClock ? saveClock->LocalNow() - saveClock->UtcNow() : std::chrono::seconds(0);
        gm->ShowAlarmText(
            TEXT_RESTORED,
            DateTimeText::Format(restoredBackupTime + std::chrono::floor<std::chrono::seconds>(offset)));
        break;
    }
    case LoadNotice::Held:
        gm->ShowAlarmText(TEXT_HELD, dataFolder.string());
        break;
    }
}

void GameDataManager::Save() {
    const SaveFile file(dataFolder);
    const std::chrono::sys_seconds now = Now(saveClock);
    std::string error;
    AtomicFile::Fault fault = AtomicFile::Fault::Other;
    if (isSaveHeld) {
        std::filesystem::path aside;
        // Nothing is written until the damaged file has been moved. If the move fails, the hold
        // stays on and the next Save tries again.
        if (!file.MoveAside(now, aside, error)) {
            lastSaveError = "the damaged save is still in place: " + error;
            return;
        }
        isSaveHeld = false;
        Report(saveLog, "damaged save put aside as " + aside.string());
    }
    // The fault keeps its initial value Other unless Save sets a more precise one, and ReasonText
    // then gives the general reason.
    if (file.Save(gameData, now, error, &fault)) {
        lastSaveError.clear();
        if (isSaveFailing) {
            isSaveFailing = false;
            if (GameManager::instance) {
                GameManager::instance->ShowAlarm(TEXT_SAVED_AGAIN);
            }
        }
        return;
    }
    lastSaveError = error;
    Report(saveLog, "save failed: " + error);
    if (isSaveFailing) {
        return; // told once; every save point tries again
    }
    isSaveFailing = true;
    if (GameManager::instance && TextManager::instance) {
        const std::filesystem::path folder = AtomicFile::Target(file.Path()).parent_path();
        GameManager::instance->ShowAlarmText(
            TEXT_SAVE_FAILED, TextManager::instance->GetTextValue(ReasonText(fault)), folder.string());
    }
}
