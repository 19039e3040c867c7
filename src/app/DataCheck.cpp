#include "app/DataCheck.h"

std::optional<std::string> CheckGameData(const std::optional<std::string>& /*assetsFolder*/,
                                         std::string& report) {
    // The tables and texts arrive with the content; until they are part of the program
    // there is nothing to check, and saying so is not a pass.
    report = "no data tables yet";
    return std::string("no data tables yet: nothing was checked");
}
