/*
 * Owns the tween records and moves them once a frame. Update calls Advance on each running
 * top-level tween, Goto turns its time into loops and callbacks, and ApplyAt writes through the
 * driver or moves a sequence's children by the same Goto. Killing just marks a record; the
 * outermost Scope frees marked records when it closes, so references held further up the call
 * stack stay valid while callbacks run. Freed records are reused under a new generation, which
 * makes old handles stale.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Tolerance for float time sums landing just short of a boundary.
constexpr double kTimeEpsilon = 1e-6;

// Starts at 1 because 0 marks a handle without a manager.
std::atomic<std::uint64_t> nextSerial{1};

// Set once, and its object destroyed since.
bool Dead(const Ref<Object>& ref) {
    const auto& liveness = ref.Liveness();
    return liveness && !liveness->alive;
}

bool Gone(const detail::TweenRecord& record) {
    // The asset pointer is tested first, since a tween that has no asset also has an expired
    // assetLife.
    return Dead(record.link) || Dead(record.target) || (record.asset && record.assetLife.expired());
}

float Eased(const detail::TweenRecord& record, float fraction) {
    return record.curve ? record.curve(fraction) : EaseProgress(record.ease, fraction);
}

void LogThrow(const char* what) {
    Log::Error(std::string("A tween callback threw: ") + what);
}

}  // namespace

// Held by every call that may run callbacks; the outermost one frees the records killed meanwhile.
class TweenManager::Scope {
public:
    // Scopes nest when a callback kills or rewinds another tween, hence a depth counter rather
    // than a flag.
    explicit Scope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~Scope() {
        if (--manager_.depth_ == 0)
            manager_.Flush();
    }
    // A copy would lower the depth a second time and flush too early.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    TweenManager& manager_;
};

TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(nextSerial++) {
    engine_.AddSlotHook(FrameSlot::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Find(std::uint64_t serial) {
    if (serial == 0 || !Engine::HasCurrent())
        return nullptr;
    TweenManager* manager = Engine::Current().FindModule<TweenManager>();
    // The serial check turns away handles made by the manager of an earlier engine.
    return manager && manager->serial_ == serial ? manager : nullptr;
}

double TweenManager::ValidSeconds(float seconds, std::string_view what) {
    // isfinite also catches NaN, which would otherwise spread through every time sum.
    if (std::isfinite(seconds) && seconds >= 0.0f)
        return seconds;
    Log::Error("Invalid tween " + std::string(what) + " " + std::to_string(seconds) +
               "; 0 is used");
    return 0.0;
}

// Exceptions stop here, so one failing callback does not keep the remaining tweens from updating.
void TweenManager::Invoke(const std::function<void()>& callback) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        LogThrow(e.what());
    } catch (...) {
        LogThrow("an unknown exception");
    }
}

// Runs a getter, setter or curve of the tween; one that throws ends the tween silently.
template <class F>
bool TweenManager::Guarded(Record& record, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogThrow(e.what());
    } catch (...) {
        LogThrow("an unknown exception");
    }
    // The record is only marked, so callers may still read it; they must check the result or the
    // killed flag before going on.
    Retire(record, false);
    return false;
}

// --- creation and handles ---

TweenManager::Record& TweenManager::Allocate(Record::Kind kind) {
    Record* record = nullptr;
    // A reused slot keeps its index and its raised generation. Records are held by pointer, so
    // growing records_ does not move them.
    if (free_.empty()) {
        records_.push_back(std::make_unique<Record>());
        record = records_.back().get();
        record->index = static_cast<std::uint32_t>(records_.size() - 1);
    } else {
        record = records_[free_.back()].get();
        free_.pop_back();
    }
    record->inUse = true;
    record->kind = kind;
    // May happen inside Update, which walks by index up to a count taken beforehand: a tween made
    // in a callback first advances in the next frame.
    running_.push_back(record);
    return *record;
}

Tween TweenManager::Add(std::unique_ptr<detail::TweenDriver> driver, float duration,
                        const Ref<Object>& target, const Ref<Object>& link) {
    Record& record = Allocate(Record::Kind::Tweener);
    record.driver = std::move(driver);
    // For a speed-based tween this holds the speed until Start replaces it.
    record.duration = ValidSeconds(duration, "duration");
    record.target = target;
    record.link = link;
    return Handle(record);
}

engine::Sequence TweenManager::AddSequence() {
    Record& record = Allocate(Record::Kind::Sequence);
    record.ease = Ease::Linear;
    return engine::Sequence(Handle(record));
}

TweenManager::Record* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= records_.size())
        return nullptr;
    Record* record = records_[index].get();
    // A killed record counts as gone at once, even though it is freed later.
    return record->generation == generation && record->inUse && !record->killed ? record : nullptr;
}

Tween TweenManager::Handle(const Record& record) const {
    return Tween(serial_, record.index, record.generation);
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Just reserves room in the lists; the records themselves are still created on demand.
    const auto total = static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0));
    records_.reserve(total);
    running_.reserve(total);
    free_.reserve(total);
}

// --- control ---

bool TweenManager::Nested(const Record& record) const {
    if (!record.parent)
        return false;
    Log::Warning("A tween inside a sequence is controlled by its sequence");
    return true;
}

void TweenManager::KillFromHandle(Record& record, bool complete) {
    if (Nested(record))
        return;
    Scope scope(*this);
    Kill(record, complete);
}

void TweenManager::SetPaused(Record& record, bool paused) {
    if (!Nested(record))
        record.paused = paused;
}

void TweenManager::PlayInDirection(Record& record, bool backwards) {
    if (Nested(record))
        return;
    record.backwards = backwards;
    record.paused = false;
}

void TweenManager::ToStart(Record& record, bool includeDelay, bool paused) {
    if (Nested(record))
        return;
    Scope scope(*this);
    record.backwards = false;
    record.paused = paused;
    record.delayLeft = includeDelay ? record.delay : 0.0f;
    record.elapsed = 0.0;
    // Writes the start value if the tween has started; otherwise it just resets the loop state.
    Rewind(record);
}

void TweenManager::From(Record& record) {
    if (record.started || record.parent) {
        Log::Error("From is set before a tween starts and before it is put in a sequence");
        return;
    }
    if (!record.driver) {
        Log::Error("From needs a tween of a value");
        return;
    }
    Scope scope(*this);
    if (!Start(record))
        return;
    // Comes after Start, because the driver has no start to exchange until it has read one.
    if (!record.driver->SwapEnds()) {
        Log::Warning("This kind of tween has no end to start from; From is ignored");
        return;
    }
    // Lets CanNest accept this tween although it has already started.
    record.from = true;
    ApplyDriver(record, 0.0f);
}

void TweenManager::SetAsset(const Tween& tween, std::shared_ptr<const void> asset) {
    if (Record* record = tween.Record()) {
        record->asset = asset.get();
        record->assetLife = std::move(asset);
    }
}

int TweenManager::Kill(const Object& target, bool complete) {
    Scope scope(*this);
    int count = 0;
    // Kill can run callbacks that add tweens. The fixed count leaves those out, and indexing
    // survives a reallocation of the list.
    const std::size_t running = running_.size();
    for (std::size_t i = 0; i < running; ++i) {
        Record& record = *running_[i];
        if (record.killed || record.parent)
            continue;
        if (record.target.Get() == &target || record.link.Get() == &target) {
            Kill(record, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAsset(const void* asset, bool complete) {
    Scope scope(*this);
    int count = 0;
    const std::size_t running = running_.size();
    for (std::size_t i = 0; i < running; ++i) {
        Record& record = *running_[i];
        if (!record.killed && !record.parent && record.asset == asset) {
            Kill(record, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    Scope scope(*this);
    int count = 0;
    const std::size_t running = running_.size();
    for (std::size_t i = 0; i < running; ++i) {
        Record& record = *running_[i];
        if (record.killed || record.parent || record.killAllExempt)
            continue;
        Kill(record, complete);
        ++count;
    }
    return count;
}

void TweenManager::Kill(Record& record, bool complete) {
    if (record.killed)
        return;
    if (complete) {
        // Lets Goto still fire onComplete if the tween's own onUpdate callback kills it on the
        // way.
        record.completeRequested = true;
        CompleteNow(record);
    }
    // Has no effect if completing already retired the record, so onKill runs once.
    Retire(record, true);
}

void TweenManager::Retire(Record& record, bool notify) {
    if (record.killed)
        return;
    // Set before onKill runs, so a callback that kills the same tween again returns at the check
    // above.
    record.killed = true;
    dirty_ = true;
    if (notify)
        Invoke(record.onKill);
}

void TweenManager::CompleteNow(Record& record) {
    if (!record.started && !Start(record))
        return;
    record.delayLeft = 0.0;
    // Straight to the last step: the one that ends now is the last, even for endless loops.
    if (record.loops < 0)
        record.loops = record.completedLoops + 1;
    // A 3-loop tween still in its first loop jumps to a count of 2, so Goto crosses one boundary
    // and fires onStepComplete once, not three times.
    record.completedLoops = std::max(record.completedLoops, record.loops - 1);
    Goto(record, record.duration * record.loops);
}

// --- the frame ---

void TweenManager::Update() {
    Scope scope(*this);
    const TimeState& time = engine_.time();
    // Indexes stay valid throughout, as entries are erased only when the outermost Scope closes.
    const std::size_t running = running_.size();
    for (std::size_t i = 0; i < running; ++i) {
        Record& record = *running_[i];
        if (record.killed || record.parent || record.paused)
            continue;
        Advance(record, record.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
}

void TweenManager::Advance(Record& record, double delta) {
    if (Gone(record)) {
        Retire(record, false);
        return;
    }
    if (record.backwards) {
        AdvanceBackwards(record, delta);
        return;
    }
    if (record.delayLeft > 0.0) {
        record.delayLeft -= delta;
        if (record.delayLeft > kTimeEpsilon)
            return;
        // Time left over from the delay goes into the motion: 0.1 s of delay and a 0.25 s frame
        // leave 0.15 s.
        delta = std::max(-record.delayLeft, 0.0);
        record.delayLeft = 0.0;
    }
    record.elapsed += delta;
    Goto(record, record.elapsed);
    // Restarting from onComplete clears this flag, so the tween plays on instead of being
    // finished.
    if (record.complete)
        Finish(record);
}

void TweenManager::AdvanceBackwards(Record& record, double delta) {
    if (record.started && record.duration > 0.0) {
        record.elapsed = std::max(record.elapsed - delta, 0.0);
        Goto(record, record.elapsed);
    } else if (record.started) {
        Rewind(record);  // zero length: straight back to the start
    }
    // Also stops a tween that has not started, since it has no start value to return to.
    if (record.elapsed <= 0.0 || !record.started) {
        record.elapsed = 0.0;
        record.paused = true;
    }
}

void TweenManager::Finish(Record& record) {
    if (record.autoKill) {
        Retire(record, true);
        return;
    }
    record.paused = true;
    // Drops any overshoot, so that playing backwards sets off from the exact end: a 1 s tween
    // stopped at 1.02 goes back to 1.
    record.elapsed = record.duration * record.loops;
}

bool TweenManager::Start(Record& record) {
    if (Gone(record)) {
        Retire(record, false);
        return false;
    }
    record.started = true;
    // Sequences have no driver; their children start when the timeline reaches them.
    if (!record.driver)
        return true;
    if (!Guarded(record, [&] { record.driver->Start(record.relative); }))
        return false;
    if (record.speedBased) {
        // Until now duration held the speed: a distance of 10 at a speed of 5 becomes 2 s.
        const double speed = record.duration;
        if (speed <= 0.0)
            Log::Error("A speed-based tween needs a positive speed; it completes at once");
        record.duration = speed > 0.0 ? record.driver->Distance() / speed : 0.0;
    }
    return true;
}

void TweenManager::Goto(Record& record, double t) {
    if (!record.started && !Start(record))
        return;
    const double duration = record.duration;
    // Most updates stay inside the current loop: no boundary to cross, no callback but OnUpdate.
    const double inLoop = t - record.completedLoops * duration;
    if (!record.complete && inLoop >= 0.0 && inLoop < duration - kTimeEpsilon) {
        ApplyAt(record, record.completedLoops, inLoop);
        if (!record.killed)
            Invoke(record.onUpdate);
        return;
    }
    if (record.complete && t >= duration * record.loops - kTimeEpsilon)
        return;  // a nested tween already at its end
    const bool finite = record.loops > 0;
    int loops = 0;
    double position = 0.0;
    if (duration <= 0.0) {
        // Zero length: every loop ends at once, or one loop per update when endless.
        loops = finite ? record.loops : record.completedLoops + 1;
    } else if (finite && t >= duration * record.loops - kTimeEpsilon) {
        loops = record.loops;
        position = duration;
    } else {
        // For 0.5 s loops, t = 1.2 gives 2 loops and position 0.2. The tolerance can round up a t
        // just short of a boundary, leaving a slightly negative position that the clamp turns into
        // 0.
        loops = std::max(0, static_cast<int>(std::floor((t + kTimeEpsilon) / duration)));
        position = std::clamp(t - loops * duration, 0.0, duration);
    }
    const bool completes = finite && loops == record.loops;

    // A long frame can cross several loops. Each one is written at its exact end before its
    // callback, so none is skipped.
    while (record.completedLoops < loops) {
        const int loop = record.completedLoops++;
        ApplyAt(record, loop, duration);
        if (record.killed)
            return;
        Invoke(record.onStepComplete);
        if (record.killed)
            return;
        // Prepares the next loop but is left out after the last one, which would otherwise rewind
        // a finished sequence away from its end.
        if (record.completedLoops < loops || !completes)
            EnterLoop(record);
        if (record.killed)
            return;
    }
    // Going backwards lowers the count without step callbacks: with 2 s loops, moving from a count
    // of 2 to t = 3.5 gives 1.
    record.completedLoops = loops;
    record.complete = completes;
    if (!completes) {
        ApplyAt(record, loops, position);
        if (record.killed)
            return;
    }
    Invoke(record.onUpdate);
    if (completes && (!record.killed || record.completeRequested))
        Invoke(record.onComplete);
}

void TweenManager::ApplyAt(Record& record, int loop, double position) {
    // Odd yoyo loops are mirrored: 0.5 s into loop 1 of a 2 s tween is timeline time 1.5.
    const bool backward = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double duration = record.duration;
    if (record.kind == Record::Kind::Sequence) {
        // Callbacks fire only while the timeline plays forward.
        MoveSequence(record, backward ? duration - position : position,
                     !backward && !record.backwards);
        return;
    }
    const float fraction = duration > 0.0 ? static_cast<float>(position / duration) : 1.0f;
    // The fraction is mirrored before easing, so the way back retraces the same curve.
    ApplyDriver(record, backward ? 1.0f - fraction : fraction);
}

void TweenManager::ApplyDriver(Record& record, float fraction) {
    if (!record.driver)
        return;
    // Checked again here because a callback earlier in the same frame may have destroyed the
    // target.
    if (Gone(record)) {
        Retire(record, false);
        return;
    }
    Guarded(record, [&] { record.driver->Apply(Eased(record, fraction)); });
}

void TweenManager::EnterLoop(Record& record) {
    if (record.kind != Record::Kind::Sequence)
        return;
    // Yoyo children are left at their end, since the next pass moves them back from there.
    if (record.loopType == LoopType::Restart)
        RewindChildren(record);
    // Lies before time 0, so that a callback placed at 0 fires again in the next forward pass.
    record.previousTime = -1.0;
}

void TweenManager::MoveSequence(Record& sequence, double time, bool forward) {
    const double previous = sequence.previousTime;
    sequence.previousTime = time;
    for (std::size_t i = 0; i < sequence.items.size(); ++i) {
        detail::SequenceItem& item = sequence.items[i];
        // The window excludes the previous time and includes the new one: moving from 1.0 to 1.5
        // fires a callback at 1.5 but not one at 1.0, so none fires twice.
        if (item.tween)
            MoveChild(*item.tween, time - item.at, forward);
        else if (forward && item.at > previous + kTimeEpsilon && item.at <= time + kTimeEpsilon)
            Invoke(item.callback);
        if (sequence.killed)
            return;
    }
}

void TweenManager::MoveChild(Record& child, double local, bool forward) {
    if (child.killed)
        return;
    if (Gone(child)) {
        Retire(child, false);
        return;
    }
    // A child's delay is part of its place on the timeline: at sequence time 3, a child placed at
    // 1 with a 0.5 s delay is at 1.5.
    const double t = local - child.delay;
    if (t < -kTimeEpsilon) {
        // Moving forward, a child not yet reached is left unstarted so that it reads its start
        // value when its turn comes.
        if (!forward && child.started)
            Rewind(child);
        return;
    }
    // Past its end a child returns early from Goto. It is not retired on completion, so later
    // loops can play it again.
    Goto(child, std::max(t, 0.0));
}

void TweenManager::Rewind(Record& record) {
    record.completedLoops = 0;
    record.complete = false;
    // The started flag stays set, so a replay uses the start values first read and does not read
    // them again.
    if (!record.started || record.killed)
        return;
    if (record.kind == Record::Kind::Sequence) {
        RewindChildren(record);
        record.previousTime = -1.0;
    } else {
        ApplyDriver(record, 0.0f);
    }
}

void TweenManager::RewindChildren(Record& sequence) {
    // Latest first, so that the earliest tween of a property leaves its start value.
    for (auto it = sequence.items.rbegin(); it != sequence.items.rend(); ++it) {
        if (it->tween)
            Rewind(*it->tween);
    }
}

// --- sequences ---

bool TweenManager::Editable(const Record& sequence) const {
    if (!sequence.started)
        return true;
    Log::Error("A sequence cannot change once it has started");
    return false;
}

bool TweenManager::CanNest(const Record& sequence, const Record* child) const {
    if (!child) {
        Log::Error("Only an active tween can be put in a sequence");
        return false;
    }
    bool cycle = child == &sequence;
    // Walks up through the enclosing sequences, so that a sequence cannot end up inside itself.
    for (const Record* p = sequence.parent; p && !cycle; p = p->parent)
        cycle = p == child;
    if (cycle || child->parent || (child->started && !child->from)) {
        Log::Error("A tween that has started, or is already in a sequence, cannot be put in one");
        return false;
    }
    return true;
}

void TweenManager::InsertTween(Record& sequence, double at, const Tween& tween) {
    // A handle from another manager is treated as inactive.
    Record* child = tween.Manager() == this ? tween.Record() : nullptr;
    if (!Editable(sequence) || !CanNest(sequence, child))
        return;
    // An endless child would give the sequence an infinite length.
    if (child->loops < 0) {
        Log::Warning("A tween that loops forever plays once inside a sequence");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning(
            "Speed-based timing does not apply inside a sequence; the speed is used "
            "as the duration");
        child->speedBased = false;
    }
    // From here on Update skips the child and the handle's playback controls are refused.
    child->parent = &sequence;
    // Makes the next flush drop the child from running_.
    dirty_ = true;
    // The length is fixed now: a 0.5 s delay and three 2 s loops take 6.5 s. Later changes to the
    // child do not extend the sequence.
    AddItem(sequence, {at, child, {}}, child->delay + child->duration * child->loops);
}

void TweenManager::InsertCallback(Record& sequence, double at, std::function<void()> callback) {
    if (Editable(sequence))
        AddItem(sequence, {at, nullptr, std::move(callback)}, 0.0);
}

void TweenManager::AppendInterval(Record& sequence, float seconds) {
    if (!Editable(sequence))
        return;
    // A Join after an interval therefore starts where the interval starts.
    sequence.lastItemAt = sequence.duration;
    sequence.duration += ValidSeconds(seconds, "interval");
}

void TweenManager::PrependInterval(Record& sequence, float seconds) {
    if (!Editable(sequence))
        return;
    const double interval = ValidSeconds(seconds, "interval");
    for (detail::SequenceItem& item : sequence.items)
        item.at += interval;
    // Shifted along with the items, so a following Join still lines up with the last one.
    sequence.lastItemAt += interval;
    sequence.duration += interval;
}

void TweenManager::AddItem(Record& sequence, detail::SequenceItem item, double length) {
    // upper_bound places an item after others with the same time, so items that share a time run
    // in the order they were added.
    const auto position = std::upper_bound(
        sequence.items.begin(), sequence.items.end(), item.at,
        [](double at, const detail::SequenceItem& other) { return at < other.at; });
    sequence.lastItemAt = item.at;
    sequence.duration = std::max(sequence.duration, item.at + length);
    sequence.items.insert(position, std::move(item));
}

// --- freeing ---

void TweenManager::Flush() {
    if (!dirty_)
        return;
    dirty_ = false;
    std::erase_if(running_, [this](Record* record) {
        // A child released with its sequence earlier in this pass is no longer in use; it must not
        // be released twice, or its slot would be listed as free twice.
        if (!record->inUse || record->parent)
            return true;  // freed with its sequence, or now timed by one
        if (!record->killed)
            return false;
        Release(*record);
        return true;
    });
}

void TweenManager::Release(Record& record) {
    for (detail::SequenceItem& item : record.items) {
        // Children go with their sequence, nested sequences included, because running_ no longer
        // tracks them.
        if (item.tween)
            Release(*item.tween);
    }
    const std::uint32_t index = record.index;
    // The raised generation keeps old handles from resolving to the next tween in this slot.
    const std::uint32_t generation = record.generation + 1;
    // Drops the driver, callbacks and references now instead of holding them until the slot is
    // reused.
    record = Record{};
    record.index = index;
    record.generation = generation;
    free_.push_back(index);
}

}  // namespace engine
