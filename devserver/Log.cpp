/*
 * Builds the server's logger, with standard error as a fixed sink and a file as an optional second
 * one.
 */
#include "devserver/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace devserver {

std::shared_ptr<spdlog::logger> MakeLogger(const std::string& logFile) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    if (!logFile.empty())
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile));
    auto logger = std::make_shared<spdlog::logger>("devserver", sinks.begin(), sinks.end());
    // Info and more severe lines are flushed at once, so they survive an abrupt end.
    logger->flush_on(spdlog::level::info);
    return logger;
}

}  // namespace devserver
