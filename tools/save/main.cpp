// stratovex-save: inspect, convert, check and restore Stratovex save files.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataJson.h"
#include "game/state/GameDataRepair.h"
#include "game/state/SaveFile.h"
#include "platform/core/DateTimeText.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr const char* USAGE = "usage: stratovex-save dump FILE\n"
                              "       stratovex-save load-json JSON OUT\n"
                              "       stratovex-save check FILE\n"
                              "       stratovex-save restore DATA_FOLDER [NUMBER]\n";

// The clock ticks finer than a second, and sys_seconds accepts no implicit narrowing, so the time
// is rounded down explicitly.
std::chrono::sys_seconds Now() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Prints the reason itself when reading fails, so callers only have to return their failure
// status. The output vector is replaced only on success. The size limit for saves applies to JSON
// input too.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    AtomicFile::ReadResult read = AtomicFile::Read(path, SaveFile::MAX_FILE_SIZE);
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        std::cerr << "stratovex-save: " << read.error << "\n";
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}

// Decodes without the repair step, so the JSON shows what the file holds and not what the game
// would make of it. Errors go to standard error, which keeps them out of redirected JSON.
int Dump(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes)) {
        return 1;
    }
    const GameDataCodec::DecodeResult decoded = GameDataCodec::Decode(bytes);
    if (!decoded.ok) {
        std::cerr << "stratovex-save: " << path << ": " << decoded.error << "\n";
        return 1;
    }
    std::cout << GameDataJson::Write(decoded.data);
    return 0;
}

int LoadJson(const std::string& jsonPath, const std::string& outPath) {
    std::vector<uint8_t> bytes;
    if (!ReadWhole(jsonPath, bytes)) {
        return 1;
    }
    const GameDataJson::ParseResult parsed =
        GameDataJson::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.ok) {
        std::cerr << "stratovex-save: " << jsonPath << ": " << parsed.error << "\n";
        return 1;
    }
    // A record of the wrong shape is only warned about: it is still written, and the exit status
    // stays 0 if the write succeeds.
    const std::string fault = GameDataRepair::CheckShape(parsed.data);
    if (!fault.empty()) {
        std::cerr << "stratovex-save: warning: the game will not load this record: " << fault << "\n";
    }
    std::string error;
    if (!AtomicFile::Write(outPath, GameDataCodec::Encode(parsed.data), error)) {
        std::cerr << "stratovex-save: " << error << "\n";
        return 1;
    }
    return 0;
}

// The members whose values the game brings into range on load, as "name: file → game"
// lines of the JSON form.
std::vector<std::string> RepairedMembers(const std::string& path, const GameData& repaired) {
    // The file is read a second time because the caller's record already carries the corrected
    // values, and the original ones are needed for comparison.
    std::vector<uint8_t> bytes;
    std::vector<std::string> lines;
    if (!ReadWhole(path, bytes)) {
        return lines;
    }
    // The decode result is used without looking at its ok flag; Check calls this only after the
    // same file has loaded.
    std::istringstream before(GameDataJson::Write(GameDataCodec::Decode(bytes).data));
    std::istringstream after(GameDataJson::Write(repaired));
    // Both texts come from the same writer, so equal line positions are taken to mean the same
    // member.
    for (std::string a, b; std::getline(before, a) && std::getline(after, b);) {
        if (a != b) {
            // The left side keeps the member's name, and the right side starts two characters past
            // the colon, at the value. A meter of 3e+38 cut to 99999 reads: "m_fKMeter":
            // [0,0,3e+38,0,0],  →  [0,0,99999,0,0], with each side limited to 120 characters.
            lines.push_back(a.substr(0, 120) + "  →  " + b.substr(b.find(':') + 2, 120));
        }
    }
    return lines;
}

// Returns 0 for a file that loads, even when values had to be brought into range, and 1 for the
// other outcomes.
int Check(const std::string& path) {
    const SaveFile::LoadResult result = SaveFile::ReadFile(path);
    switch (result.status) {
    case SaveFile::LoadResult::Status::Loaded: {
        const std::vector<std::string> repaired = RepairedMembers(path, result.data);
        std::cout << path << ": loads";
        if (!repaired.empty()) {
            std::cout << "; the game brings " << repaired.size()
                      << (repaired.size() == 1 ? " member" : " members") << " into range:";
        }
        std::cout << "\n";
        for (const std::string& line : repaired) {
            std::cout << line << "\n";
        }
        return 0;
    }
    case SaveFile::LoadResult::Status::NoFile:
        std::cout << path << ": no such file\n";
        return 1;
    case SaveFile::LoadResult::Status::Damaged:
    case SaveFile::LoadResult::Status::Restored:
        break;
    }
    std::cout << path << ": does not load: " << result.reason << "\n";
    return 1;
}

// A null choice means the number is asked for on standard input; otherwise no prompt appears.
// Either way the list is printed first, and the number counts in the list as it stands in this
// run.
int Restore(const std::string& folder, const char* choice) {
    const SaveFile save(folder);
    const std::vector<SaveFile::Backup> backups = save.Backups();
    if (backups.empty()) {
        std::cout << "no backups in " << folder << "\n";
        return 1;
    }
    for (size_t i = 0; i < backups.size(); ++i) {
        // Each backup is actually read to tell whether it loads. One that does not is still listed
        // and can still be chosen.
        const SaveFile::LoadResult state = SaveFile::ReadFile(backups[i].path);
        std::cout << i + 1 << "  " << DateTimeText::Format(backups[i].time) << " UTC  "
                  << backups[i].path.filename().string() << "  "
                  << (state.status == SaveFile::LoadResult::Status::Loaded ? "loads" : "does not load")
                  << (backups[i].kept ? "  (kept from a damaged save)" : "") << "\n";
    }
    std::string answer;
    if (choice != nullptr) {
        answer = choice;
    } else {
        std::cout << "restore which backup (number, empty to cancel)? " << std::flush;
        // End of input leaves the answer empty, which cancels just as an empty line does.
        std::getline(std::cin, answer);
    }
    if (answer.empty()) {
        std::cout << "nothing restored\n";
        return 0;
    }
    // Rows are numbered from 1, so 0 can stand for an answer that is no number: "abc" makes stoul
    // throw, number stays 0, and the range check below turns it down.
    size_t number = 0;
    try {
        number = std::stoul(answer);
    } catch (const std::exception&) {
    }
    if (number < 1 || number > backups.size()) {
        std::cerr << "stratovex-save: no backup " << answer << "\n";
        return 1;
    }
    std::string error;
    if (!save.Restore(backups[number - 1], Now(), error)) {
        std::cerr << "stratovex-save: " << error << "\n";
        return 1;
    }
    std::cout << "restored " << backups[number - 1].path.filename().string() << "\n";
    return 0;
}

} // namespace

// The argument count includes the program's name, so "check FILE" makes 3. A known command with
// the wrong number of arguments falls through to the usage text and returns 2, while commands that
// fail return 1.
int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3) {
        return Dump(argv[2]);
    }
    if (command == "load-json" && argc == 4) {
        return LoadJson(argv[2], argv[3]);
    }
    if (command == "check" && argc == 3) {
        return Check(argv[2]);
    }
    if (command == "restore" && (argc == 3 || argc == 4)) {
        return Restore(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    std::cerr << USAGE;
    return 2;
}
