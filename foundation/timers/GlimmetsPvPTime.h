#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::TimeSystem {

// One registered countdown.
struct RemainingTimeData {
    std::string Id;
    // Seconds left.
    float TimeRemaining = 0;
    engine::Ref<engine::TextLabel> TimeText;
    std::function<void()> OnTimeEnded;
};

// Ticks once a second, counts registered timers down in the order they were registered and
// writes each one's remaining time into its label.
class GlimmetsPvPTime : public engine::Behaviour {
public:
    static GlimmetsPvPTime* Instance() { return instance_; }

    // Localisation hooks; unset by default.
    static inline std::function<bool()> OnIsRightToLeftLanguages;
    static inline std::function<std::string()> OnHourTextLocalization;
    static inline std::function<std::string()> OnDayTextLocalization;

    std::chrono::system_clock::time_point NowDateTime;
    bool IsResultComplete = false;

    void Awake() override;
    void OnDestroy() override;

    // False (and an error) when the id is registered already; the existing timer stays.
    bool AddTimer(RemainingTimeData data);
    void RemoveTimer(const std::string& id);
    void ClearTimers();
    void GetUniversalTime(const std::function<void()>& onComplete);
    // Seconds left; zero with the warning "Not Valid TimerId!" for an unknown id.
    std::chrono::duration<double> GetRemainingTime(const std::string& id) const;
    void DisplayTime(float seconds, engine::TextLabel& label);
    void CheckDayHourStrings();

    // The text DisplayTime writes for a span, with the given unit texts.
    static std::string FormatTime(double seconds, const std::string& day, const std::string& hour,
                                  bool rightToLeft);

private:
    engine::Routine Tick();
    RemainingTimeData* Find(const std::string& id);
    const RemainingTimeData* Find(const std::string& id) const;

    static inline GlimmetsPvPTime* instance_ = nullptr;
    // In registration order, which is the order of each tick; ids are distinct.
    std::vector<RemainingTimeData> _remainingTimeDataCluster;
    std::vector<std::string> _endedTimerIdList;
    std::string _dayStr = "d";
    std::string _hourStr = "h";
    std::string _dayLocStr = "d_day";
    std::string _hourLocStr = "h_hour";
};

}  // namespace Glimmets::PvP::TimeSystem
