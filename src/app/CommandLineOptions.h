#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The options of the stratovex program.
class CommandLineOptions {
public:
    bool isHelp = false;
    bool isVersion = false;
    bool isHeadless = false;
    // Start straight in the main scene rather than at the title.
    bool isSkipTitle = false;
    bool isCheckData = false;
    // Stop after this many frames (saving as at quit); none runs until the player quits.
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;
    // The UTC clock starts here and advances with the frames' time.
    std::optional<std::string> clock;
    std::optional<std::string> dataFolder;
    std::optional<std::string> assets;
    // "en" or "ko".
    std::optional<std::string> lang;
    std::optional<std::string> inputScript;
    std::optional<std::string> screenshot;
    std::optional<std::int64_t> screenshotFrame;
    std::optional<std::string> dumpScene;
    // A scripted advertising outcome: finish, skip, fail, unavailable or no-reward.
    std::optional<std::string> ads;
    // A scripted game-services platform: ok, fail, signed-out or sign-in-fails.
    std::optional<std::string> gameServices;

    // Reads argv[1..]; on a fault returns nothing and describes it in `error`.
    static std::optional<CommandLineOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
