/*
 * Runs the content checks for tables, texts and pictures and words their results. Both functions
 * choose the asset source the same way, pass on the first fault unchanged, and write `report` only
 * when there is none.
 */
#include "app/DataCheck.h"

#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"

std::optional<std::string> CheckGameData(const std::optional<std::string>& assetsFolder,
                                         std::string& report) {
    // An absent folder means the built-in files; a given one replaces them as the source for the
    // whole check.
    const AssetStore assets = assetsFolder ? AssetStore::FromFolder(*assetsFolder) : AssetStore::Embedded();
    if (auto fault = CheckContent(assets)) {
        return fault;
    }
    report = assetsFolder ? "the tables and texts of " + *assetsFolder + " are sound"
                          : "the built-in tables and texts are sound";
    return std::nullopt;
}

std::optional<std::string> CheckGamePictures(const std::optional<std::string>& assetsFolder,
                                             PictureBook::Reader isReadable, std::string& report) {
    const AssetStore assets = assetsFolder ? AssetStore::FromFolder(*assetsFolder) : AssetStore::Embedded();
    // Filled in by the picture check and used only for the wording of the report.
    int count = 0;
    if (auto fault = PictureBook::Check(assets, isReadable, count)) {
        return fault;
    }
    report = "the " + std::to_string(count) + " pictures are sound";
    return std::nullopt;
}
