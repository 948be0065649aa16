/*
 * Converts system-clock times to UTC text and to Unix milliseconds and back, using std::chrono's
 * calendar, so neither time zone nor locale matters.
 */
#include "devserver/backend/TimeText.h"

#include <cstdio>

namespace devserver {

std::string IsoUtc(WallClock::time_point time) {
    using namespace std::chrono;
    // Floor, unlike a cast, rounds times before 1970 to the earlier second; flooring to days then
    // keeps the time of day non-negative.
    auto seconds = floor<std::chrono::seconds>(time);
    auto day = floor<days>(seconds);
    year_month_day date(day);
    hh_mm_ss clock(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::int64_t UnixMillis(WallClock::time_point time) {
    using namespace std::chrono;
    // Half a millisecond before 1970 gives -1; a cast would give 0.
    return floor<milliseconds>(time).time_since_epoch().count();
}

WallClock::time_point FromUnixMillis(std::int64_t millis) {
    return WallClock::time_point(
        std::chrono::duration_cast<WallClock::duration>(std::chrono::milliseconds(millis)));
}

}  // namespace devserver
