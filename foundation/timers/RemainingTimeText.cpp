/*
 * Registers a label with the countdown registry and asks for its removal when the object is
 * destroyed. SetEndTime stores the id and seconds, then GetEndTime hands them over with the label
 * and a callback. After that the registry keeps the running time; _timeRemaining here holds the
 * starting value until the callback zeroes it.
 */
#include "foundation/timers/RemainingTimeText.h"

#include <cstdio>

#include "engine/Log.h"
#include "foundation/timers/GlimmetsPvPTime.h"

namespace Glimmets::PvP::TimeSystem {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years start in March, which puts the leap day last; January and February count to the year
    // before.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0 and 1 January gives 1532 / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

}  // namespace

void RemainingTimeText::Awake() {
    _text = GetComponent<engine::TextLabel>();
}

void RemainingTimeText::OnDestroy() {
    // The registry must not write into a destroyed label.
    if (GlimmetsPvPTime* registry = GlimmetsPvPTime::Instance(); registry && registered_)
        registry->RemoveTimer(_timerId);
}

void RemainingTimeText::SetEndTime(const std::string& timerId, float seconds) {
    if (_text)
        _text->SetText(std::to_string(static_cast<long>(seconds)));
    _timerId = timerId;
    _timeRemaining = seconds;
    GetEndTime();
}

std::optional<std::chrono::system_clock::time_point> RemainingTimeText::ParseDate(
    const std::string& text) {
    int day = 0, month = 0, year = 0;
    char tail = 0;
    // The tail catches leftover text: "1/2/2024xx" has ten characters but converts four items, so
    // it is refused.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &day, &month, &year, &tail) != 3)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return std::chrono::system_clock::time_point(std::chrono::hours(24) * days);
}

void RemainingTimeText::GetEndTime() {
    if (!_text)
        _text = GetComponent<engine::TextLabel>();
    GlimmetsPvPTime* registry = GlimmetsPvPTime::Instance();
    if (!registry) {
        engine::Log::Error("No countdown registry for timer " + _timerId);
        return;
    }
    // Refreshes NowDateTime, which the subtraction below reads.
    registry->GetUniversalTime(nullptr);
    if (_timeRemaining == 0 && !_endTime.empty()) {
        auto end = ParseDate(_endTime);
        if (!end)
            engine::Log::Error("Not a dd/MM/yyyy date: " + _endTime);
        else
            _timeRemaining = static_cast<float>(
                std::chrono::duration_cast<std::chrono::seconds>(*end - registry->NowDateTime)
                    .count());
    }
    // The timer can outlive this object, since removal waits for the registry's next clearing, so
    // the callback checks self first.
    engine::Ref<RemainingTimeText> self(this);
    // A duplicate id leaves registered_ false, so OnDestroy does not remove another owner's timer.
    registered_ = registry->AddTimer({_timerId, _timeRemaining, _text, [self] {
                                          if (self)
                                              self->_timeRemaining = 0;
                                      }});
}

}  // namespace Glimmets::PvP::TimeSystem
