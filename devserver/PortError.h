#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace devserver {

// A listening port that could not be bound, named by the option that sets it:
// "--http-port 28080 is in use".
class PortError : public std::runtime_error {
public:
    PortError(const std::string& option, std::uint16_t port, bool inUse, const std::string& reason)
        : std::runtime_error(option + " " + std::to_string(port) +
                             (inUse ? " is in use" : " cannot be bound: " + reason)) {}
};

}  // namespace devserver
