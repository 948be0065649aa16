/*
 * Resolves a handle to its live record and either sets an option on it or passes the request to
 * TweenManager. Each call goes through Record, which finds the manager by serial and then the
 * record by index and generation. A null at either step makes the call do nothing, and a setter
 * still returns the handle. Actions that may run callbacks or free records belong to the manager;
 * plain options are written straight into the record.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager* Tween::Manager() const {
    return TweenManager::Find(manager_);
}

// The pointer is good for immediate use; it is looked up again per call because a freed record is
// reused for other tweens.
detail::TweenRecord* Tween::Record() const {
    TweenManager* manager = Manager();
    return manager ? manager->Resolve(index_, generation_) : nullptr;
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

bool Tween::IsPlaying() const {
    const detail::TweenRecord* record = Record();
    return record && !record->paused;
}

void Tween::Kill(bool complete) const {
    if (detail::TweenRecord* record = Record())
        Manager()->KillFromHandle(*record, complete);
}

void Tween::Complete() const {
    Kill(true);
}

void Tween::Pause() const {
    if (detail::TweenRecord* record = Record())
        Manager()->SetPaused(*record, true);
}

void Tween::Play() const {
    if (detail::TweenRecord* record = Record())
        Manager()->SetPaused(*record, false);
}

void Tween::PlayForward() const {
    if (detail::TweenRecord* record = Record())
        Manager()->PlayInDirection(*record, false);
}

void Tween::PlayBackwards() const {
    if (detail::TweenRecord* record = Record())
        Manager()->PlayInDirection(*record, true);
}

// The last argument of ToStart is the paused state, the one difference from Rewind.
void Tween::Restart(bool includeDelay) const {
    if (detail::TweenRecord* record = Record())
        Manager()->ToStart(*record, includeDelay, false);
}

void Tween::Rewind(bool includeDelay) const {
    if (detail::TweenRecord* record = Record())
        Manager()->ToStart(*record, includeDelay, true);
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenRecord* record = Record()) {
        record->ease = ease;
        // A curve takes precedence over the named ease, so it has to be cleared for the new ease
        // to show.
        record->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // Captures a copy of the curve, so the caller's object need not outlive the tween.
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    // An empty function brings the named ease back into use.
    if (detail::TweenRecord* record = Record())
        record->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (detail::TweenRecord* record = Record()) {
        record->delay = static_cast<float>(TweenManager::ValidSeconds(seconds, "delay"));
        // Restarts the wait: the manager counts delayLeft down and keeps delay for restarts.
        record->delayLeft = record->delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (detail::TweenRecord* record = Record()) {
        // Any negative count becomes -1 and 0 becomes 1, so loops is never 0 after this.
        record->loops = loops < 0 ? -1 : std::max(loops, 1);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (detail::TweenRecord* record = Record())
        record->relative = relative;
    return *this;
}

Tween& Tween::From() {
    // Starts the driver at once, and that is when the relative flag is used up; setting the flag
    // afterwards has no effect on the end.
    if (detail::TweenRecord* record = Record())
        Manager()->From(*record);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (detail::TweenRecord* record = Record())
        record->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (detail::TweenRecord* record = Record())
        record->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (detail::TweenRecord* record = Record())
        record->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetLink(Object& owner) {
    // Replaces an earlier link. The manager tests the owner before advancing or writing the tween.
    if (detail::TweenRecord* record = Record())
        record->link = Ref<Object>(&owner);
    return *this;
}

Tween& Tween::SetKillAllExempt(bool exempt) {
    if (detail::TweenRecord* record = Record())
        record->killAllExempt = exempt;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (detail::TweenRecord* record = Record())
        record->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (detail::TweenRecord* record = Record())
        record->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (detail::TweenRecord* record = Record())
        record->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    // Also runs when a finished tween is auto-killed, but not when the tween ends because its
    // target or owner is gone or because a getter or setter threw.
    if (detail::TweenRecord* record = Record())
        record->onKill = std::move(callback);
    return *this;
}

}  // namespace engine
