/*
 * Reads a date and time text into a UTC time point and writes a span of seconds as text.
 * ParseUtcTime takes digits from fixed positions, checks separators, ranges and the calendar date,
 * and leaves the rest to ZoneMinutes; a failure at any step gives none.
 */
#include "lobby/quests/QuestTime.h"

#include <cstdio>

namespace Glimmets::Quest {
namespace {

// Reads count digits at text[at]; none when one is missing.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Testing the length here lets callers ask for any position, even in a text that is too short.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool Is(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

// The zone's offset from UTC in minutes, from text[at] to the end; none when malformed.
std::optional<int> ZoneMinutes(std::string_view text, std::size_t at) {
    if (at == text.size())
        return 0;
    if (text.substr(at) == "Z")
        return 0;
    if (!Is(text, at, '+') && !Is(text, at, '-'))
        return std::nullopt;
    // For "+05:30" the hours start one past the sign, the colon is at three and the minutes at
    // four, giving 330; "-05:30" gives -330. The size test refuses anything after the minutes.
    const auto hours = Digits(text, at + 1, 2);
    const auto minutes = Digits(text, at + 4, 2);
    if (!hours || !minutes || !Is(text, at + 3, ':') || text.size() != at + 6)
        return std::nullopt;
    const int offset = *hours * 60 + *minutes;
    return text[at] == '-' ? -offset : offset;
}

}  // namespace

std::optional<UtcTime> ParseUtcTime(std::string_view text) {
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
               second = Digits(text, 17, 2);
    // Second 60 is let through for leap seconds and rolls over: 23:59:60 becomes 00:00:00 of the
    // next day.
    if (!year || !month || !day || !hour || !minute || !second || !Is(text, 4, '-') ||
        !Is(text, 7, '-') || !(Is(text, 10, 'T') || Is(text, 10, ' ')) || !Is(text, 13, ':') ||
        !Is(text, 16, ':') || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the calendar lacks, such as 30 February.
    if (!date.ok())
        return std::nullopt;
    // The date and time take 19 characters. Digits of a fraction are skipped, so the result is in
    // whole seconds.
    std::size_t at = 19;
    if (Is(text, at, '.'))
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        }
    const auto zone = ZoneMinutes(text, at);
    if (!zone)
        return std::nullopt;
    // The offset is subtracted to get UTC: 12:00:00+05:30 gives 06:30:00.
    return std::chrono::sys_days(date) + std::chrono::hours(*hour) +
           std::chrono::minutes(*minute - *zone) + std::chrono::seconds(*second);
}

std::string FormatRemainingTime(std::chrono::seconds remaining) {
    // For 93784 seconds the parts are 26, 3 and 4, shown as "26h03m04s".
    const long long total = remaining.count() > 0 ? remaining.count() : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lldh%02lldm%02llds", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

}  // namespace Glimmets::Quest
