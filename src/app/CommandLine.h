// Reads the borderfall command line into LaunchOptions. Every flag and value is checked here, so
// a bad one stops the program before anything runs.
#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

struct CommandLineResult {
    LaunchOptions options;
    std::string error;  // empty when the command line is sound
    bool Ok() const { return error.empty(); }
};

class CommandLine {
public:
    // `args` without the program name.
    static CommandLineResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
