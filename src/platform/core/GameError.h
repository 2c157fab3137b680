// The error a game operation raises to stop itself; the engine logs it and the frame goes on.
#pragma once

#include <stdexcept>
#include <string>

class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};
