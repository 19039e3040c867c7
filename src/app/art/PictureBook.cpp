/*
 * Builds one table of sprite ids and picture files and uses it in two ways: Register loads the
 * files into the sprite registry, and Check tests that they can be drawn. MakeEntries expands the
 * staged parts level by level, then adds the single pictures, the planet layers and the shell's
 * pages and workers. Entries keeps the result until the program ends, so both users work from the
 * same list. Several ids may share a file, so both take care to read a file once per call.
 */
#include "app/art/PictureBook.h"

#include <map>
#include <memory>
#include <set>

#include "app/ShellSprites.h"
#include "app/art/SpriteIds.h"
#include "game/data/AssetStore.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

// A part's build stages: the first level of each, in order; stage k shows "<name>-<k+1>",
// and a part of one stage shows "<name>" at every level.
struct Stages {
    // The struct does not own its two strings; they must live as long as the static list that
    // holds it.
    const char* base;
    const char* name;
    int maxLevel;
    // Must start with 0 and ascend: MakeEntries only moves forward through it, so an entry out of
    // order would hold back the stages after it.
    std::vector<int> firstLevels;
};

const std::vector<Stages>& StagedParts() {
    static const std::vector<Stages> PARTS = {
        {SpriteIds::FACTORY, "factory", SpriteIds::FC_LEVELS, {0, 4, 10, 18, 27}},
        {SpriteIds::CARGO, "cargo", SpriteIds::FC_LEVELS, {0, 4, 10, 18, 27}},
        {SpriteIds::ENGINE, "engine", SpriteIds::LINE_LEVELS, {0, 3, 7, 12, 17}},
        {SpriteIds::POWER, "power", SpriteIds::LINE_LEVELS, {0, 3, 7, 12, 17}},
        // The shaft only takes the colour of the line's level.
        {SpriteIds::PIPE, "pipe", SpriteIds::LINE_LEVELS, {0}},
    };
    return PARTS;
}

// Pictures shown under one id each.
const std::vector<std::pair<std::string, const char*>>& SinglePictures() {
    static const std::vector<std::pair<std::string, const char*>> PICTURES = {
        {SpriteIds::STATION, "station"}, {SpriteIds::UFO, "ufo"},     {SpriteIds::UFO_WRECK, "ufo-wreck"},
        {SpriteIds::HERO, "hero"},       {SpriteIds::CUBE, "cube"},   {SpriteIds::REPAIR, "repair"},
        {SpriteIds::CANNON, "cannon"},   {SpriteIds::SHELL, "shell"},
    };
    return PICTURES;
}

std::string FileOf(const std::string& name) {
    return "art/" + name + ".svg";
}

// The opening story's pages and the factory workers' looks, one picture each.
void AddShellPictures(std::vector<PictureBook::Entry>& entries) {
    for (int page = 0; page < ShellSprites::OP_PAGES; ++page) {
        // Ids count from 0 but file names from 1, so page 0 shows "art/opening-1.svg"; the workers
        // and planet layers follow the same rule.
        entries.push_back({ShellSprites::OpPage(page), FileOf("opening-" + std::to_string(page + 1))});
    }
    for (int look = 0; look < ShellSprites::WORKER_LOOKS; ++look) {
        entries.push_back({ShellSprites::WorkerLook(look), FileOf("worker-" + std::to_string(look + 1))});
    }
}

// The backdrop layers, one picture each per planet.
void AddPlanetLayers(std::vector<PictureBook::Entry>& entries) {
    for (int planet = 0; planet < SpriteIds::PLANET_CNT; ++planet) {
        entries.push_back({SpriteIds::Deep(planet), FileOf("deep-" + std::to_string(planet + 1))});
        entries.push_back({SpriteIds::Rocks(planet), FileOf("rocks-" + std::to_string(planet + 1))});
    }
}

std::vector<PictureBook::Entry> MakeEntries() {
    std::vector<PictureBook::Entry> entries;
    for (const Stages& part : StagedParts()) {
        std::size_t stage = 0;
        for (int level = 0; level <= part.maxLevel; ++level) {
            // The stage carries over from one level to the next. For the factory, level 9 is still
            // at stage 1 and takes "factory-2", while level 10 moves to stage 2 and takes
            // "factory-3". The size test keeps the last stage for the levels that remain.
            while (stage + 1 < part.firstLevels.size() && level >= part.firstLevels[stage + 1]) {
                ++stage;
            }
            const std::string file = part.firstLevels.size() == 1
                                         ? FileOf(part.name)
                                         : FileOf(std::string(part.name) + "-" + std::to_string(stage + 1));
            entries.push_back({SpriteIds::Level(part.base, level), file});
            if (level == 0) {
                // The bare id shows the first stage, for an animator that has not chosen a layer.
                entries.push_back({part.base, file});
            }
        }
    }
    for (const auto& [id, name] : SinglePictures()) {
        entries.push_back({id, FileOf(name)});
    }
    AddPlanetLayers(entries);
    AddShellPictures(entries);
    return entries;
}

} // namespace

const std::vector<PictureBook::Entry>& PictureBook::Entries() {
    // Built on the first call, and the returned reference stays valid after it.
    static const std::vector<Entry> ENTRIES = MakeEntries();
    return ENTRIES;
}

void PictureBook::Register(platform::SpriteRegistry& sprites, const AssetStore& assets) {
    // Each file is read once and shared by the ids that show it.
    std::map<std::string, std::shared_ptr<const std::string>> sources;
    for (const Entry& entry : Entries()) {
        auto it = sources.find(entry.file);
        if (it == sources.end()) {
            auto bytes = assets.Read(entry.file);
            std::shared_ptr<const std::string> source;
            if (bytes) {
                source = std::make_shared<const std::string>(std::move(*bytes));
            }
            // A failed read is stored as null too, so other ids of the same file do not try it
            // again. The factory's first picture serves five ids, the bare one and levels 0 to 3,
            // from one read.
            it = sources.emplace(entry.file, std::move(source)).first;
        }
        // The bytes are shared, not copied: entries with the same file hand over the same pointer.
        if (it->second) {
            sprites.RegisterPicture(entry.id, {entry.file, it->second});
        }
    }
}

std::optional<std::string> PictureBook::Check(const AssetStore& assets, Reader isReadable, int& count) {
    // The set drops repeats and sorts, so each file is tested once and the first bad picture is
    // the first by file name, not by table order.
    std::set<std::string> files;
    for (const Entry& entry : Entries()) {
        files.insert(entry.file);
    }
    count = 0;
    for (const std::string& file : files) {
        // Asked before reading, so that an oversized file is reported as such and not as missing.
        if (assets.IsTooLarge(file)) {
            return assets.Describe(file) + ": the file is too large to read";
        }
        const auto bytes = assets.Read(file);
        if (!bytes) {
            return assets.Describe(file) + ": the picture is missing or cannot be read";
        }
        std::string why;
        if (!isReadable(*bytes, why)) {
            return assets.Describe(file) + ": " + why;
        }
        // Reached only by files that passed, so after a failure the count holds the good files
        // before it.
        ++count;
    }
    return std::nullopt;
}
