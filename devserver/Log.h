#pragma once

#include <memory>
#include <string>

#include <spdlog/logger.h>

namespace devserver {

// A logger writing to standard error and, when a path is given, appending to that file.
std::shared_ptr<spdlog::logger> MakeLogger(const std::string& logFile = {});

}  // namespace devserver
