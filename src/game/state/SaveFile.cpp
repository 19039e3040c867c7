/*
 * Loads, saves and restores the record, using time-stamped copies beside the save as a fallback. A
 * load goes through ReadFile, which decodes, checks the shape and brings values into range; a
 * damaged save is moved aside and the same check picks the newest usable backup. A save first
 * rotates the backups, while the old file is still in place, and then writes the new bytes. The
 * list of backups is read afresh from the file names in the folder, so Stamp and ParseStamp must
 * agree on the format.
 */
#include "game/state/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataRepair.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Both go between FILE_NAME and the stamp; rotation deletes only files of the first kind.
// BACKUP_SUFFIX is handed on through data(), so it must stay a null-terminated literal.
constexpr std::string_view BACKUP_SUFFIX = ".backup-";
constexpr std::string_view KEPT_SUFFIX = ".kept-";

// "20261223T061229Z": sorts by time and is safe in any file system.
std::string Stamp(sys_seconds time) {
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    return text;
}

// Takes only the 16 characters Stamp writes for a four-digit year. Seven values read with Z as the
// last means that no field is missing.
std::optional<sys_seconds> ParseStamp(std::string_view text) {
    int y = 0;
    unsigned mo = 0, d = 0;
    int h = 0, mi = 0, s = 0;
    char end = 0;
    if (text.size() != 16 ||
        std::sscanf(std::string(text).c_str(), "%4d%2u%2uT%2d%2d%2d%c", &y, &mo, &d, &h, &mi, &s, &end) !=
            7 ||
        end != 'Z') {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(mo), day(d)};
    // ok() turns down dates such as 20260230. The tests below zero are needed because %2d also
    // reads a sign, as in "-1".
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        return std::nullopt;
    }
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

// A second name for the file, or a copy where the file system has no hard links. The
// save is later replaced by a rename, so the second name keeps the old contents.
bool KeepCopy(const fs::path& from, const fs::path& to) {
    // Neither the link nor the copy overwrites, so an existing `to` makes both fail and stays as
    // it was.
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) {
        error.clear();
        fs::copy_file(from, to, error);
    }
    return !error;
}

} // namespace

// m_sFolder is declared before m_sPath and so is built first; m_sPath has to use it, since
// `folder` has been moved from by then.
SaveFile::SaveFile(fs::path folder) : m_sFolder(std::move(folder)), m_sPath(m_sFolder / FILE_NAME) {}

SaveFile::LoadResult SaveFile::ReadFile(const fs::path& path) {
    LoadResult result;
    const AtomicFile::ReadResult read = AtomicFile::Read(path, MAX_FILE_SIZE);
    if (read.status == AtomicFile::ReadResult::Status::Missing) {
        return result;
    }
    // Set ahead of the checks, so that each early return below reports Damaged with its reason.
    result.status = LoadResult::Status::Damaged;
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        result.reason = read.error;
        return result;
    }
    GameDataCodec::DecodeResult decoded = GameDataCodec::Decode(read.bytes);
    if (!decoded.ok) {
        result.reason = decoded.error;
        return result;
    }
    result.reason = GameDataRepair::CheckShape(decoded.data);
    if (!result.reason.empty()) {
        return result;
    }
    GameDataRepair::RepairRanges(decoded.data);
    result.status = LoadResult::Status::Loaded;
    result.data = std::move(decoded.data);
    return result;
}

// Tries the plain name, then adds -1, -2 and so on: a second backup within one second becomes
// "savedGames.gd.backup-20261223T061229Z-1". symlink_status does not follow links, so a dangling
// link also counts as a taken name.
fs::path SaveFile::Sibling(const char* suffix, sys_seconds now) const {
    const std::string base = m_sPath.string() + suffix + Stamp(now);
    fs::path path = base;
    std::error_code error;
    for (int i = 1; fs::exists(fs::symlink_status(path, error)); ++i) {
        path = base + "-" + std::to_string(i);
    }
    return path;
}

bool SaveFile::MoveAside(sys_seconds now, fs::path& aside, std::string& error) const {
    aside = Sibling(".damaged-", now);
    std::error_code fsError;
    fs::rename(m_sPath, aside, fsError);
    if (fsError) {
        error = "it could not be moved aside: " + fsError.message();
        aside.clear();
        return false;
    }
    return true;
}

SaveFile::LoadResult SaveFile::Load(sys_seconds now) const {
    AtomicFile::RemoveLeftovers(m_sPath);
    LoadResult result = ReadFile(m_sPath);
    if (!result.isDamaged()) {
        return result;
    }
    std::string error;
    if (!MoveAside(now, result.damagedPath, error)) {
        result.reason += "; " + error;
    }
    // The backups hold the progress the damaged file had; the saves of the game that
    // follows must not rotate them out.
    for (const Backup& backup : KeepBackups()) {
        // A backup that does not load is passed over for the next older one. When none loads, the
        // status stays Damaged and the data stays the default record.
        LoadResult read = ReadFile(backup.path);
        if (read.status == LoadResult::Status::Loaded) {
            result.status = LoadResult::Status::Restored;
            result.data = std::move(read.data);
            result.restoredFrom = backup;
            break;
        }
    }
    return result;
}

bool SaveFile::Save(const GameData& data, sys_seconds now, std::string& error,
                    AtomicFile::Fault* fault) const {
    std::error_code why;
    if (!DataFolder::Ensure(m_sFolder, &why)) {
        error = "cannot create the data folder " + m_sFolder.string() + ": " + why.message();
        if (fault) {
            *fault =
                why.value() == ENAMETOOLONG ? AtomicFile::Fault::PathTooLong : AtomicFile::Fault::NotWritable;
        }
        return false;
    }
    // This must come before the write, which replaces the contents the backup is to hold. It
    // reports nothing back, so a backup that could not be made does not stop the save.
    RotateBackups(now);
    const std::vector<uint8_t> bytes = GameDataCodec::Encode(data);
    return AtomicFile::Write(m_sPath, bytes, error, fault);
}

void SaveFile::RotateBackups(sys_seconds now) const {
    std::error_code error;
    if (!fs::exists(m_sPath, error)) {
        return;
    }
    std::vector<Backup> backups = Backups();
    // Kept backups neither delay the next rotating one nor count towards BACKUP_CNT.
    std::erase_if(backups, [](const Backup& backup) { return backup.kept; });
    // A backup from a later time than now means the clock went back: it still counts as
    // new, so that a wrong clock does not make every save a backup.
    if (!backups.empty() && now - backups.front().time < BACKUP_INTERVAL) {
        return;
    }
    // Only a good save is worth keeping; a bad one would push a good backup out.
    if (ReadFile(m_sPath).status != LoadResult::Status::Loaded) {
        return;
    }
    const fs::path backup = Sibling(BACKUP_SUFFIX.data(), now);
    if (!KeepCopy(AtomicFile::Target(m_sPath), backup)) {
        return;
    }
    // The new backup is at least BACKUP_INTERVAL later than the others, so putting it in front
    // keeps the list newest first. With three already there it makes four, and the loop removes
    // index 3, the oldest. Old ones go only after the new one exists.
    backups.insert(backups.begin(), Backup{backup, now});
    for (size_t i = BACKUP_CNT; i < backups.size(); ++i) {
        fs::remove(backups[i].path, error);
    }
}

// Swaps the prefix and leaves the rest of the name, so "savedGames.gd.backup-20261223T061229Z"
// becomes "savedGames.gd.kept-20261223T061229Z" and still sorts by the same time. An entry that
// cannot be renamed stays in the list as a rotating one, so Load can still read it.
std::vector<SaveFile::Backup> SaveFile::KeepBackups() const {
    std::vector<Backup> backups = Backups();
    const std::string rotating = std::string(FILE_NAME) + std::string(BACKUP_SUFFIX);
    for (Backup& backup : backups) {
        if (backup.kept) {
            continue;
        }
        const std::string name = backup.path.filename().string();
        const fs::path kept =
            m_sFolder / (std::string(FILE_NAME) + std::string(KEPT_SUFFIX) + name.substr(rotating.size()));
        std::error_code error;
        // A rename can replace an existing file, so a kept backup that already has this name is
        // left alone.
        if (!fs::exists(fs::symlink_status(kept, error))) {
            fs::rename(backup.path, kept, error);
            if (!error) {
                backup = {kept, backup.time, true};
            }
        }
    }
    return backups;
}

std::vector<SaveFile::Backup> SaveFile::Backups() const {
    std::vector<Backup> backups;
    std::error_code error;
    const std::string rotating = std::string(FILE_NAME) + std::string(BACKUP_SUFFIX);
    const std::string kept = std::string(FILE_NAME) + std::string(KEPT_SUFFIX);
    // A folder that cannot be opened gives an end iterator and so an empty list. Damaged and
    // replaced saves match neither prefix and are left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_sFolder, error)) {
        const std::string name = entry.path().filename().string();
        const bool isKept = name.starts_with(kept);
        if (!isKept && !name.starts_with(rotating)) {
            continue;
        }
        // Only the 16 stamp characters are parsed, so a trailing "-1" from Sibling does not
        // matter.
        std::string_view stamp = std::string_view(name).substr((isKept ? kept : rotating).size(), 16);
        if (const auto time = ParseStamp(stamp)) {
            backups.push_back({entry.path(), *time, isKept});
        }
    }
    // Equal times fall back to the path, which puts a name ending in "-1" ahead of the plain one
    // made before it.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return backups;
}

// The backup is checked before anything is touched, and the current save gets its second name
// before the write, so a failure up to there leaves the save as it was.
bool SaveFile::Restore(const Backup& backup, sys_seconds now, std::string& error) const {
    const LoadResult chosen = ReadFile(backup.path);
    if (chosen.status != LoadResult::Status::Loaded) {
        error = backup.path.string() + " does not load: " +
                (chosen.status == LoadResult::Status::NoFile ? std::string("no such file") : chosen.reason);
        return false;
    }
    std::error_code fsError;
    if (fs::exists(m_sPath, fsError) && !KeepCopy(m_sPath, Sibling(".replaced-", now))) {
        error = "cannot keep the current save beside it";
        return false;
    }
    // LoadResult holds only the decoded record, so the file is read again and its bytes are
    // written unchanged, without the range repairs made in ReadFile.
    const AtomicFile::ReadResult read = AtomicFile::Read(backup.path, MAX_FILE_SIZE);
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        error = read.error;
        return false;
    }
    return AtomicFile::Write(m_sPath, read.bytes, error);
}
