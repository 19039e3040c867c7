#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "platform/storage/AtomicFile.h"

// The save file "savedGames.gd" in a data folder, its rotating backups and what becomes
// of a file that cannot be read. Times used in file names come in as parameters.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "savedGames.gd";
    static constexpr int BACKUP_CNT = 3;
    static constexpr std::chrono::seconds BACKUP_INTERVAL{60};
    // A full record takes some 30 KB; a file far larger is not one.
    static constexpr size_t MAX_FILE_SIZE = size_t(4) << 20;

    struct Backup {
        std::filesystem::path path;
        std::chrono::sys_seconds time;
        // Kept from the progress of a save that was found damaged: never rotated out.
        bool kept = false;
    };

    struct LoadResult {
        // Restored: the save was damaged and the newest backup that loads took its place.
        enum class Status { NoFile, Loaded, Damaged, Restored };
        Status status = Status::NoFile;
        // Loaded or Restored: the record the file holds, its values brought into range,
        // before the game's own repairs. Otherwise a new game.
        GameData data;
        // Damaged or Restored: why, and where the save was put aside (empty if even that
        // failed: the damaged file is then still in place).
        std::string reason;
        std::filesystem::path damagedPath;
        // Restored: the backup the record came from.
        Backup restoredFrom;

        bool isDamaged() const { return status == Status::Damaged || status == Status::Restored; }
        bool isUsable() const { return status == Status::Loaded || status == Status::Restored; }
    };

    explicit SaveFile(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return m_sPath; }

    // Reads the save, first removing what killed runs left of their writes. A file that
    // exists but cannot be used is moved aside as "savedGames.gd.damaged-<UTC time>", every
    // backup is kept for good, and the newest backup that loads is returned, or else a new
    // game.
    LoadResult Load(std::chrono::sys_seconds now) const;
    // Moves a damaged save aside; false with `error` set when it stays in place.
    bool MoveAside(std::chrono::sys_seconds now, std::filesystem::path& aside, std::string& error) const;
    // Reads the save without touching any file, as the title scene and the inspector do.
    LoadResult Peek() const { return ReadFile(m_sPath); }
    // Replaces the save atomically; first keeps the current file as a backup when the
    // newest backup is a minute old or more (one from a later time counts as new). False
    // with `error` and `fault` set when nothing was written.
    bool Save(const GameData& data, std::chrono::sys_seconds now, std::string& error,
              AtomicFile::Fault* fault = nullptr) const;

    // The backups, kept and rotating, newest first.
    std::vector<Backup> Backups() const;
    // Puts a backup back as the save; the save it replaces is kept as
    // "savedGames.gd.replaced-<UTC time>".
    bool Restore(const Backup& backup, std::chrono::sys_seconds now, std::string& error) const;

    // Reads and checks any file of the save format; Damaged carries the reason.
    static LoadResult ReadFile(const std::filesystem::path& path);

private:
    std::filesystem::path m_sFolder;
    std::filesystem::path m_sPath;

    void RotateBackups(std::chrono::sys_seconds now) const;
    // Renames the rotating backups to kept ones; returns the list as it now is.
    std::vector<Backup> KeepBackups() const;
    std::filesystem::path Sibling(const char* suffix, std::chrono::sys_seconds now) const;
};
