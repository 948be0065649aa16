#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace Glimmets::PvP {

// The ping label's colour, the high-ping icon and the high/low-ping state reported to
// analytics, from one ping reading after another. Main thread only.
class PingMonitor {
public:
    static constexpr std::int64_t kGreenUpTo = 94;
    static constexpr std::int64_t kRedFrom = 350;
    // Consecutive red readings before the ping counts as high.
    static constexpr int kRedReadingsForHigh = 3;

    enum class Report { none, highPing, lowPing };

    struct Reading {
        engine::Color color;
        bool showIcon = false;
        Report report = Report::none;
    };

    Reading Read(std::int64_t pingMs);
    bool IsPingHigh() const { return _isPingHigh; }

private:
    int _badPingCounter = 0;
    bool _isPingHigh = false;
};

}  // namespace Glimmets::PvP
