#include "foundation/timers/GlimmetsPvPTime.h"

#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/routine/FrameWait.h"
#include "foundation/utilities/StringExtensions.h"

namespace Glimmets::PvP::TimeSystem {
namespace {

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

bool GlimmetsPvPTime::AddTimer(RemainingTimeData data) {
    if (_remainingTimeDataCluster.count(data.Id)) {
        engine::Log::Error("An item with the same key has already been added. Key: " + data.Id);
        return false;
    }
    std::string id = data.Id;
    _remainingTimeDataCluster.emplace(std::move(id), std::move(data));
    return true;
}

void GlimmetsPvPTime::RemoveTimer(const std::string& id) {
    _endedTimerIdList.push_back(id);
}

void GlimmetsPvPTime::ClearTimers() {
    for (const auto& id : _endedTimerIdList)
        _remainingTimeDataCluster.erase(id);
    _endedTimerIdList.clear();
}

void GlimmetsPvPTime::GetUniversalTime(const std::function<void()>& onComplete) {
    IsResultComplete = false;
    NowDateTime = engine::CurrentClock().UtcNow();
    IsResultComplete = true;
    if (onComplete)
        onComplete();
}

std::chrono::duration<double> GlimmetsPvPTime::GetRemainingTime(const std::string& id) const {
    auto it = _remainingTimeDataCluster.find(id);
    if (it == _remainingTimeDataCluster.end()) {
        engine::Log::Warning("Not Valid TimerId!");
        return std::chrono::duration<double>(0);
    }
    return std::chrono::duration<double>(it->second.TimeRemaining);
}

engine::Routine GlimmetsPvPTime::Tick() {
    while (true) {
        std::vector<std::string> ids;
        for (const auto& entry : _remainingTimeDataCluster)
            ids.push_back(entry.first);
        for (const auto& id : ids) {
            auto it = _remainingTimeDataCluster.find(id);
            if (it == _remainingTimeDataCluster.end())
                continue;
            RemainingTimeData& timer = it->second;
            engine::TextLabel* label = timer.TimeText.Get();
            if (label && label->gameObject().activeInHierarchy()) {
                DisplayTime(timer.TimeRemaining, *label);
                timer.TimeRemaining -= 1;
            }
            if (timer.TimeRemaining < 0) {
                if (timer.OnTimeEnded)
                    timer.OnTimeEnded();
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
    if (!StringExtensions::IsNullOrWhiteSpace(hour))
        _hourStr = UnitBeforeUnderscore(hour, _hourLocStr, "h");
    if (!StringExtensions::IsNullOrWhiteSpace(day))
        _dayStr = UnitBeforeUnderscore(day, _dayLocStr, "d");
}

std::string GlimmetsPvPTime::FormatTime(double seconds, const std::string& day,
                                        const std::string& hour, bool rightToLeft) {
    if (seconds <= 9)
        return ShortNumber(seconds);
    long total = static_cast<long>(seconds);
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
