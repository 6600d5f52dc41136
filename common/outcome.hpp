#pragma once

#include <string>
#include <utility>

namespace sortiecraft {

// The result of an operation that can fail in a way the user must hear about. The message is
// written for the user; only the shell decides how to show it.
struct Outcome {
    bool ok = true;
    std::string message;

    static Outcome Success() { return {}; }
    static Outcome Failure(std::string message) { return {false, std::move(message)}; }
};

} // namespace sortiecraft
