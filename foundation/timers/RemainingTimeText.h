#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::TimeSystem {

// A label that shows a countdown registered with the countdown registry.
class RemainingTimeText : public engine::Behaviour {
public:
    std::string _timerId;
    // An end date "dd/MM/yyyy" used when the countdown starts with 0 seconds.
    std::string _endTime;

    void Awake() override;
    void OnDestroy() override;

    void SetEndTime(const std::string& timerId, float seconds);
    void GetEndTime();

    // Parses "dd/MM/yyyy" as a UTC midnight; none for text of another form.
    static std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text);

private:
    engine::Ref<engine::TextLabel> _text;
    float _timeRemaining = 10;
    bool registered_ = false;
};

}  // namespace Glimmets::PvP::TimeSystem
