#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine log: info, warning and error lines, to standard output and optionally a file.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Also writes every line to the given file (appending). Returns false when it cannot be opened.
    static bool AddFile(const std::string& path);
    // Silences standard output (tests keep their output quiet; captures still see every line).
    static void SetConsoleEnabled(bool enabled);
};

// Records every log line while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();
    // The lines recorded so far, removed from the capture.
    std::vector<LogEntry> Take();

    void Append(LogLevel level, std::string_view text);

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
