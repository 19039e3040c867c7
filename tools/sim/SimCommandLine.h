#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Simulation.h"

// stratovex-sim --profile active|casual|idle --hours H --seed S --out DIR [--assets DIR] [--trace] [--dump-at
// SECONDS]
class SimCommandLine {
public:
    // Reads argv[1..]; on a fault returns nothing and describes it in `error`.
    static std::optional<Simulation::Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
