/*
 * Turns builder calls on a handle into timeline edits made by TweenManager. Every method looks the
 * record up afresh and returns the handle, so a chain on a sequence that is gone runs through
 * without effect. Positions come from the record's duration, which is the end of the timeline, and
 * its lastItemAt.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (detail::TweenRecord* record = Record())
        Manager()->InsertTween(*record, record->duration, tween);
    return *this;
}

// After appending a 2 s tween and then a 1 s one, lastItemAt is 2, so the joined tween starts with
// the second.
Sequence& Sequence::Join(const Tween& tween) {
    if (detail::TweenRecord* record = Record())
        Manager()->InsertTween(*record, record->lastItemAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    // A negative or non-finite time is logged and becomes 0.
    if (detail::TweenRecord* record = Record())
        Manager()->InsertTween(*record, TweenManager::ValidSeconds(at, "insert time"), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::TweenRecord* record = Record())
        Manager()->AppendInterval(*record, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::TweenRecord* record = Record())
        Manager()->PrependInterval(*record, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::TweenRecord* record = Record())
        Manager()->InsertCallback(*record, record->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (detail::TweenRecord* record = Record())
        Manager()->InsertCallback(*record, TweenManager::ValidSeconds(at, "insert time"),
                                  std::move(callback));
    return *this;
}

}  // namespace engine
