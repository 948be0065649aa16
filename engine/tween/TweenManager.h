#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// Runs every tween, delayed call and sequence of an engine in FrameSlot::Tweens, each on scaled
// or unscaled delta time. Tweens live in a pool of reused records; callbacks may create, kill or
// complete tweens (themselves included) while the tweens update. A callback that throws is
// logged and the others carry on. Tweens whose owner or target is destroyed end silently.
// Create tweens through the Tweens facade.
class TweenManager : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // One frame of every running tween; the engine calls it in FrameSlot::Tweens.
    void Update();
    // Reserves room for this many tweens and sequences; they grow past it as needed.
    void SetCapacity(int tweens, int sequences);
    // Kills the tweens that write to or are linked to target; returns how many.
    int Kill(const Object& target, bool complete);
    // Kills the tweens that write to a shared asset (a material); returns how many.
    int KillAsset(const void* asset, bool complete);
    // Kills every tween not marked exempt; returns how many.
    int KillAll(bool complete);

private:
    friend class Tween;
    friend class Sequence;
    friend class Tweens;
    using Record = detail::TweenRecord;
    class Scope;

    static TweenManager* Find(std::uint64_t serial);
    // A finite, non-negative number of seconds; anything else is logged and read as 0.
    static double ValidSeconds(float seconds, std::string_view what);
    static void Invoke(const std::function<void()>& callback);

    Tween Add(std::unique_ptr<detail::TweenDriver> driver, float duration,
              const Ref<Object>& target, const Ref<Object>& link);
    engine::Sequence AddSequence();
    Record* Resolve(std::uint32_t index, std::uint32_t generation) const;
    Tween Handle(const Record& record) const;

    // Handle controls, refused for tweens nested in a sequence.
    bool Nested(const Record& record) const;
    void KillFromHandle(Record& record, bool complete);
    void SetPaused(Record& record, bool paused);
    void PlayInDirection(Record& record, bool backwards);
    // Back to the start of the first loop, then paused there or playing forward.
    void ToStart(Record& record, bool includeDelay, bool paused);
    void From(Record& record);
    void SetAsset(const Tween& tween, std::shared_ptr<const void> asset);

    // Sequence building.
    void InsertTween(Record& sequence, double at, const Tween& tween);
    void InsertCallback(Record& sequence, double at, std::function<void()> callback);
    void AppendInterval(Record& sequence, float seconds);
    void PrependInterval(Record& sequence, float seconds);

    Record& Allocate(Record::Kind kind);
    void Advance(Record& record, double delta);
    void AdvanceBackwards(Record& record, double delta);
    // At the end of the last loop: killed, or paused there.
    void Finish(Record& record);
    bool Start(Record& record);
    // Moves a tween to t seconds after its delay, firing the callbacks on the way.
    void Goto(Record& record, double t);
    void ApplyAt(Record& record, int loop, double position);
    void ApplyDriver(Record& record, float fraction);
    void MoveSequence(Record& sequence, double time, bool forward);
    void MoveChild(Record& child, double local, bool forward);
    void EnterLoop(Record& record);
    void Rewind(Record& record);
    void RewindChildren(Record& sequence);
    void CompleteNow(Record& record);
    void Kill(Record& record, bool complete);
    // Marks a tween dead; notify fires its OnKill.
    void Retire(Record& record, bool notify);
    template <class F>
    bool Guarded(Record& record, F&& call);

    bool Editable(const Record& sequence) const;
    bool CanNest(const Record& sequence, const Record* child) const;
    void AddItem(Record& sequence, detail::SequenceItem item, double length);

    void Flush();
    void Release(Record& record);

    Engine& engine_;
    std::uint64_t serial_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::uint32_t> free_;
    // The tweens the manager runs itself (not nested), in creation order.
    std::vector<Record*> running_;
    // Calls in progress that may run callbacks; records are freed only when none is.
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
