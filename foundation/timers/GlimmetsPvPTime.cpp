/*
 * Runs a set of countdowns on one coroutine, which Awake starts. Each pass of Tick writes a
 * timer's time through DisplayTime and FormatTime, then takes a second off. Ended timers are
 * queued by id, and ClearTimers erases them together at the end of the pass. RemoveTimer uses the
 * same queue, so a removed timer can still be found, and its id stays taken, until then.
 */
#include "foundation/timers/GlimmetsPvPTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/routine/FrameWait.h"
#include "foundation/utilities/StringExtensions.h"

namespace Glimmets::PvP::TimeSystem {
namespace {

// Pads to at least two digits: 7 gives "07", while 100 stays "100".
std::string TwoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%02ld", value);
    return buffer;
}

// The shortest text of a whole or fractional number of seconds ("7", "2.5").
std::string ShortNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.7g", value);
    return buffer;
}

// A text such as "j_jour" gives "j". Without an underscore find returns npos, so substr returns
// the whole text.
std::string UnitBeforeUnderscore(const std::string& text, const std::string& defaultLocalised,
                                 const std::string& defaultUnit) {
    if (text == defaultLocalised)
        return defaultUnit;
    return text.substr(0, text.find('_'));
}

}  // namespace

void GlimmetsPvPTime::Awake() {
    instance_ = this;
    StartRoutine(Tick());
}

void GlimmetsPvPTime::OnDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

RemainingTimeData* GlimmetsPvPTime::Find(const std::string& id) {
    auto it = std::find_if(_remainingTimeDataCluster.begin(), _remainingTimeDataCluster.end(),
                           [&id](const RemainingTimeData& timer) { return timer.Id == id; });
    return it == _remainingTimeDataCluster.end() ? nullptr : &*it;
}

const RemainingTimeData* GlimmetsPvPTime::Find(const std::string& id) const {
    return const_cast<GlimmetsPvPTime*>(this)->Find(id);
}

bool GlimmetsPvPTime::AddTimer(RemainingTimeData data) {
    if (Find(data.Id)) {
        engine::Log::Error("An item with the same key has already been added. Key: " + data.Id);
        return false;
    }
    _remainingTimeDataCluster.push_back(std::move(data));
    return true;
}

void GlimmetsPvPTime::RemoveTimer(const std::string& id) {
    _endedTimerIdList.push_back(id);
}

void GlimmetsPvPTime::ClearTimers() {
    std::erase_if(_remainingTimeDataCluster, [this](const RemainingTimeData& timer) {
        return std::find(_endedTimerIdList.begin(), _endedTimerIdList.end(), timer.Id) !=
               _endedTimerIdList.end();
    });
    _endedTimerIdList.clear();
}

void GlimmetsPvPTime::GetUniversalTime(const std::function<void()>& onComplete) {
    IsResultComplete = false;
    // The clock is read within the call, so onComplete runs before this method returns.
    NowDateTime = engine::CurrentClock().UtcNow();
    IsResultComplete = true;
    if (onComplete)
        onComplete();
}

std::chrono::duration<double> GlimmetsPvPTime::GetRemainingTime(const std::string& id) const {
    const RemainingTimeData* timer = Find(id);
    if (!timer) {
        engine::Log::Warning("Not Valid TimerId!");
        return std::chrono::duration<double>(0);
    }
    return std::chrono::duration<double>(timer->TimeRemaining);
}

engine::Routine GlimmetsPvPTime::Tick() {
    while (true) {
        // The ids are copied because a callback may change the vector during the pass, which would
        // break iteration over it; each timer is looked up afresh.
        std::vector<std::string> ids;
        for (const auto& timer : _remainingTimeDataCluster)
            ids.push_back(timer.Id);
        for (const auto& id : ids) {
            RemainingTimeData* timer = Find(id);
            if (!timer)
                continue;
            engine::TextLabel* label = timer->TimeText.Get();
            // A timer whose label is gone or inactive is not counted down in this pass, so its
            // time pauses.
            if (label && label->gameObject().activeInHierarchy()) {
                DisplayTime(timer->TimeRemaining, *label);
                timer->TimeRemaining -= 1;
            }
            // The test is below zero so that 0 is still shown: starting from 2, the passes show 2,
            // 1 and 0, and the last one lowers the time to -1 and ends the timer.
            if (timer->TimeRemaining < 0) {
                // A copy: the callback may register timers, which moves the stored ones.
                std::function<void()> onEnded = timer->OnTimeEnded;
                if (onEnded)
                    onEnded();
                // Uses the copied id, as the callback may have left the timer pointer dangling.
                _endedTimerIdList.push_back(id);
            }
        }
        ClearTimers();
        co_await engine::WaitSeconds(1.0f);
    }
}

void GlimmetsPvPTime::CheckDayHourStrings() {
    std::string hour = OnHourTextLocalization ? OnHourTextLocalization() : _hourStr;
    std::string day = OnDayTextLocalization ? OnDayTextLocalization() : _dayStr;
    // Blank text keeps the previous unit. With no hook set, the current unit passes through
    // unchanged.
    if (!StringExtensions::IsNullOrWhiteSpace(hour))
        _hourStr = UnitBeforeUnderscore(hour, _hourLocStr, "h");
    if (!StringExtensions::IsNullOrWhiteSpace(day))
        _dayStr = UnitBeforeUnderscore(day, _dayLocStr, "d");
}

std::string GlimmetsPvPTime::FormatTime(double seconds, const std::string& day,
                                        const std::string& hour, bool rightToLeft) {
    // Short spans, negative ones included, are unpadded and keep their fraction: 2.5 gives "2.5",
    // but 9.5 passes this test, is cut to 9 and gives "09".
    if (seconds <= 9)
        return ShortNumber(seconds);
    long total = static_cast<long>(seconds);
    // For example, 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, shown as "1d
    // : 2h", or "h2 : d 1" from right to left.
    long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
         secs = total % 60;
    if (days >= 1) {
        std::string d = std::to_string(days), h = std::to_string(hours);
        return rightToLeft ? hour + h + " : " + day + " " + d : d + day + " : " + h + hour;
    }
    if (total >= 3600)
        return TwoDigits(total / 3600) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
    if (total >= 60)
        return TwoDigits(minutes) + ":" + TwoDigits(secs);
    return TwoDigits(secs);
}

void GlimmetsPvPTime::DisplayTime(float seconds, engine::TextLabel& label) {
    CheckDayHourStrings();
    bool rightToLeft = OnIsRightToLeftLanguages && OnIsRightToLeftLanguages();
    label.SetText(FormatTime(seconds, _dayStr, _hourStr, rightToLeft));
}

}  // namespace Glimmets::PvP::TimeSystem
