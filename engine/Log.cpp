/*
 * Sends text lines to one spdlog logger and copies them to the captures registered at that moment.
 * Info, Warning and Error funnel into Write, which works on a single process-wide LogState built
 * on first use. Its mutex guards the sink list and the capture list, while each capture guards its
 * own entries with a second mutex. Write takes them in that order, so code holding a capture's
 * mutex must not log.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    // Kept apart from the logger's sink list so that this one sink can be silenced without
    // touching a file sink.
    std::shared_ptr<spdlog::sinks::sink> console;
    std::vector<LogCapture*> captures;

    LogState() {
        console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
        logger = std::make_shared<spdlog::logger>("glimmets", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        // Info is the lowest level ToSpd yields, so each line is flushed as it is written.
        logger->flush_on(spdlog::level::info);
    }
};

LogState& SharedLogState() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    // The text goes in as an argument, not as the format string, so braces inside it are printed
    // literally.
    state.logger->log(ToSpd(level), "{}", text);
    for (auto* capture : state.captures)
        capture->Append(level, text);
}

bool Log::AddFile(const std::string& path) {
    auto& state = SharedLogState();
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path);
        std::lock_guard lock(state.mutex);
        // The logger's own pattern reached only the sinks present at construction, so a sink added
        // later needs its own; this one includes the date.
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        state.logger->sinks().push_back(sink);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    // The level is set on the sink, not the logger, so files and captures are unaffected.
    state.console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() {
    auto& state = SharedLogState();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& state = SharedLogState();
    // Waits for a Write in progress, so no Append can reach this capture once its pointer is
    // removed.
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<LogEntry> LogCapture::Take() {
    std::lock_guard lock(mutex_);
    // Reads and empties under one lock; Entries followed by Clear could lose a line appended
    // between them.
    return std::exchange(entries_, {});
}

void LogCapture::Append(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

}  // namespace engine
