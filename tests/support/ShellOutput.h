#pragma once

#include <string>

// Runs a fixed command line of the test (ImageMagick, xdotool) and returns its standard output.
std::string ShellOutput(const std::string& command);
