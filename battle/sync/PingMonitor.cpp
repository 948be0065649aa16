/*
 * Grades each ping by colour and reports a change of state once, with separate thresholds for
 * entering and leaving the high state.
 */
#include "battle/sync/PingMonitor.h"

namespace Glimmets::PvP {
namespace {

const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kYellow(1, 0.92156863f, 0.015686275f, 1);
const engine::Color kRed(1, 0, 0, 1);

}  // namespace

PingMonitor::Reading PingMonitor::Read(std::int64_t pingMs) {
    Reading reading;
    if (pingMs >= kRedFrom) {
        reading.color = kRed;
        reading.showIcon = ++_badPingCounter >= kRedReadingsForHigh;
        if (reading.showIcon && !_isPingHigh) {
            _isPingHigh = true;
            reading.report = Report::highPing;
        }
        return reading;
    }
    // Yellow breaks the red streak but leaves _isPingHigh set; only a green reading ends the high
    // state.
    _badPingCounter = 0;
    if (pingMs > kGreenUpTo) {
        reading.color = kYellow;
        return reading;
    }
    reading.color = kGreen;
    if (_isPingHigh) {
        _isPingHigh = false;
        reading.report = Report::lowPing;
    }
    return reading;
}

}  // namespace Glimmets::PvP
