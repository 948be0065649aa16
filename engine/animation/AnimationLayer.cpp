/*
 * Plays named states on one layer of a player, each with its own position, weight and event
 * cursor. Play and CrossFade find or create a state and start it with BeginPlay; Update then fades
 * weights, advances positions and fires the events passed on the way. Positions are normalised, so
 * 1 is one clip length. Event callbacks may start or stop plays or end the player, so a state's
 * play number, raised whenever a play begins or ends, tells running code that its play is over.
 */
#include "engine/animation/AnimationLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipStateData.h"

namespace engine {
namespace {

// Later than any finite time, so an event that won't fire again fails the time <= until test in
// FireEvents.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The first time after the cursor at which the event fires: at its normalised time t, and for a
// looping clip also at 1 + t, 2 + t and so on.
double NextOccurrence(const detail::ClipEvent& event, const detail::EventCursor& cursor,
                      bool loops) {
    // Finds the first loop that puts the event at or after the cursor: cursor 2.25 and event 0.5
    // give ceil(1.75) = 2, so 2.5. If the time equals the cursor's, the order decides whether the
    // event has already fired; if it has, the next loop is used.
    double loop = std::max(0.0, std::ceil(cursor.time - event.normalizedTime));
    double time = loop + event.normalizedTime;
    if (time < cursor.time || (time == cursor.time && event.order <= cursor.order)) {
        loop += 1;
        time = loop + event.normalizedTime;
    }
    return !loops && loop > 0 ? kNever : time;
}

}  // namespace

AnimationLayer::AnimationLayer(AnimationPlayer& player, int index)
    : player_(player), index_(index) {}

AnimationLayer::~AnimationLayer() {
    // States are shared and may outlive the layer, so their pointer back to it is cleared.
    for (const auto& state : states_)
        state->layer = nullptr;
}

void AnimationLayer::SetWeight(float weight) {
    // Clamping would let a NaN through, since its comparisons are all false.
    if (std::isnan(weight)) {
        Log::Warning("Animation layer " + std::to_string(index_) + " of " + player_.Describe() +
                     ": ignoring a weight that is not a number");
        return;
    }
    weight_ = std::clamp(weight, 0.0f, 1.0f);
}

void AnimationLayer::SetMask(const std::string& mask) {
    if (!mask.empty() && !player_.HasMask(mask)) {
        Log::Warning("Animation mask \"" + mask + "\" not found on " + player_.Describe());
        return;
    }
    mask_ = mask;
}

ClipState AnimationLayer::Play(const std::string& name, std::optional<float> speed,
                               float fromTime) {
    StatePtr state = FindOrCreate(name);
    // An unknown name returns before the other states are ended, so what is playing goes on.
    if (!state)
        return {};
    for (const auto& other : states_)
        if (other != state)
            EndPlay(*other);
    BeginPlay(state, speed, fromTime);
    // Full weight at once; the target and the zero fade speed also cancel a fade this state was
    // in.
    state->weight = 1;
    state->targetWeight = 1;
    state->fadeSpeed = 0;
    return ClipState(state);
}

ClipState AnimationLayer::CrossFade(const std::string& name, float duration,
                                    std::optional<float> speed, float fromTime) {
    // Written as a negation so that a NaN duration also falls back to Play.
    if (!(duration > 0))
        return Play(name, speed, fromTime);
    StatePtr state = FindOrCreate(name);
    if (!state)
        return {};
    float fadeSpeed = 1 / duration;
    for (const auto& other : states_) {
        if (other == state)
            continue;
        // A state without weight has nothing to fade out, such as one whose own fade-in has not
        // had an update yet.
        if (other->weight <= 0) {
            EndPlay(*other);
            continue;
        }
        // Its play is over (its events go) but it keeps moving while it fades out.
        other->events.clear();
        ++other->play;
        other->targetWeight = 0;
        other->fadeSpeed = fadeSpeed;
    }
    // BeginPlay leaves the weight alone, so a state still fading out rises again from where it is.
    // At a duration of 0.5 the speed is 2 per second, and going from 0.5 to 1 takes 0.25 s.
    BeginPlay(state, speed, fromTime);
    state->targetWeight = 1;
    state->fadeSpeed = fadeSpeed;
    return ClipState(state);
}

ClipState AnimationLayer::CreateMixer(const std::string& name, const std::string& child0,
                                      const std::string& child1) {
    // Clips and mixers share one set of names, because Play looks up both by name alone.
    if (name.empty() || player_.HasClip(name) || Find(name)) {
        Log::Warning("Animation mixer name \"" + name + "\" is empty or taken on " +
                     player_.Describe());
        return {};
    }
    auto first = player_.FindClip(child0);
    auto second = player_.FindClip(child1);
    if (!first || !second) {
        player_.WarnUnknown(first ? child1 : child0);
        return {};
    }
    auto state = std::make_shared<detail::ClipStateData>();
    state->layer = this;
    state->name = name;
    state->children = {std::move(first), std::move(second)};
    // Added without being started; Play or CrossFade finds it later by its name.
    states_.push_back(state);
    return ClipState(state);
}

ClipState AnimationLayer::GetState(const std::string& name) const {
    StatePtr state = Find(name);
    return state ? ClipState(state) : ClipState();
}

ClipState AnimationLayer::current() const {
    return current_ ? ClipState(current_) : ClipState();
}

bool AnimationLayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const StatePtr& state) { return state->playing; });
}

bool AnimationLayer::IsPlaying(const std::string& name) const {
    if (!IsKnown(name))
        return false;
    StatePtr state = Find(name);
    return state && state->playing;
}

void AnimationLayer::Stop() {
    for (const auto& state : states_)
        EndPlay(*state);
}

void AnimationLayer::Stop(const std::string& name) {
    if (!IsKnown(name))
        return;
    if (StatePtr state = Find(name))
        EndPlay(*state);
}

bool AnimationLayer::Update(float dt, const detail::Liveness& player) {
    // Plays started or ended by a callback during this update wait for the next frame.
    std::vector<std::pair<StatePtr, std::uint64_t>> snapshot;
    // Holding the pointers keeps the states alive and lets callbacks add to states_ during the
    // loop. A play number that no longer matches marks a play begun or ended since.
    for (const auto& state : states_)
        snapshot.emplace_back(state, state->play);
    for (const auto& [state, play] : snapshot) {
        if (state->play != play)
            continue;
        // Runs for states that are not playing too, so a clip that reached its end can still fade
        // out. A fade that reaches 0 ends the play, and Advance is then skipped.
        Fade(*state, dt);
        if (state->playing && !Advance(state, dt, player))
            return false;
    }
    return true;
}

AnimationLayer::StatePtr AnimationLayer::Find(const std::string& name) const {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const StatePtr& state) { return state->name == name; });
    return it == states_.end() ? nullptr : *it;
}

AnimationLayer::StatePtr AnimationLayer::FindOrCreate(const std::string& name) {
    if (StatePtr state = Find(name))
        return state;
    auto clip = player_.FindClip(name);
    if (!clip) {
        player_.WarnUnknown(name);
        return nullptr;
    }
    auto state = std::make_shared<detail::ClipStateData>();
    state->layer = this;
    state->name = name;
    state->clip = std::move(clip);
    states_.push_back(state);
    return state;
}

bool AnimationLayer::IsKnown(const std::string& name) const {
    if (player_.HasClip(name) || Find(name))
        return true;
    player_.WarnUnknown(name);
    return false;
}

void AnimationLayer::BeginPlay(const StatePtr& playing, std::optional<float> speed,
                               float fromTime) {
    detail::ClipStateData& state = *playing;
    // Fetched on each play, so the play uses the clip the player has under this name now.
    if (!state.IsMixer())
        state.clip = player_.FindClip(state.name);
    // Without a speed the state keeps the one it had.
    if (speed && std::isfinite(*speed))
        state.speed = *speed;
    else if (speed)
        Log::Warning("Animation \"" + state.name + "\": ignoring a speed that is not finite");
    if (!std::isfinite(fromTime))
        fromTime = 0;
    // Turns seconds into clip lengths: 3 s into a 2 s clip is 1.5, kept as is when looping and
    // held at 1 otherwise.
    double start = std::max(0.0, static_cast<double>(fromTime) / state.Length());
    state.position = state.Loops() ? start : std::min(start, 1.0);
    // Orders count up from 0, so -1 lets an event lying exactly at the start position fire.
    state.cursor = {state.position, -1};
    state.events.clear();
    state.nextOrder = 0;
    // Rebuilt from the clip, which drops events added to the previous play. Authored events have
    // no callback; FireEvents sends them by function name.
    if (!state.IsMixer())
        for (const auto& authored : state.clip->events)
            state.events.push_back(
                {authored.normalizedTime, state.nextOrder++, nullptr, {}, authored.functionName});
    ++state.play;
    state.playing = true;
    current_ = playing;
}

void AnimationLayer::EndPlay(detail::ClipStateData& state) {
    state.playing = false;
    state.weight = 0;
    state.targetWeight = 0;
    state.fadeSpeed = 0;
    state.position = 0;
    state.cursor = {};
    state.events.clear();
    ++state.play;
    if (current_.get() == &state)
        current_.reset();
}

void AnimationLayer::Fade(detail::ClipStateData& state, float dt) {
    if (state.fadeSpeed <= 0)
        return;
    float step = state.fadeSpeed * dt;
    // Moves towards the target without passing it, so the equality test below is certain to see
    // the end of the fade.
    state.weight = state.weight < state.targetWeight
                       ? std::min(state.weight + step, state.targetWeight)
                       : std::max(state.weight - step, state.targetWeight);
    if (state.weight != state.targetWeight)
        return;
    state.fadeSpeed = 0;
    // Faded out completely: this also rewinds the state and stops it.
    if (state.targetWeight == 0)
        EndPlay(state);
}

bool AnimationLayer::Advance(const StatePtr& state, float dt, const detail::Liveness& player) {
    std::uint64_t play = state->play;
    double to = state->position + static_cast<double>(state->speed) * dt / state->Length();
    bool ended = false;
    if (!state->Loops() && (to >= 1 || to <= 0) && state->speed != 0) {
        // The end is 1 when playing forwards and 0 when playing backwards. Standing at 0 with a
        // positive speed, as when dt is 0, is not an end.
        ended = (to >= 1) == (state->speed > 0);
        to = std::clamp(to, 0.0, 1.0);
    }
    state->position = to;
    // Fading states keep moving, but just the current one fires events. Playing backwards fires
    // none, since occurrences are sought from the cursor onwards.
    if (state == current_ && !FireEvents(state, to, player))
        return false;
    // A callback restarted or ended this state, so the cursor and playing flag now belong to that
    // change and must not be overwritten.
    if (state->play != play)
        return true;
    // The highest order marks events exactly at this position as done, so the next update doesn't
    // fire them twice.
    state->cursor = {to, INT_MAX};
    // Unlike EndPlay, this keeps weight and position, so the state stays at its last pose.
    if (ended)
        state->playing = false;
    return true;
}

bool AnimationLayer::FireEvents(const StatePtr& state, double until,
                                const detail::Liveness& player) {
    std::uint64_t play = state->play;
    bool loops = state->Loops();
    for (;;) {
        const detail::ClipEvent* next = nullptr;
        double nextTime = kNever;
        // Searches again after every event, because a callback may have changed the list. The
        // earliest time wins, and equal times go by order.
        for (const auto& event : state->events) {
            double time = NextOccurrence(event, state->cursor, loops);
            if (time <= until &&
                (time < nextTime || (time == nextTime && next && event.order < next->order))) {
                next = &event;
                nextTime = time;
            }
        }
        if (!next)
            return true;
        // Moved on before the call, so the same occurrence isn't found again. An event whose owner
        // is gone is passed over in the same way, without being called.
        state->cursor = {nextTime, next->order};
        // Copies: the callback may change the event list.
        auto callback = next->callback;
        bool ownerAlive = next->owner.Get() != nullptr;
        std::string functionName = next->functionName;
        if (!callback)
            player_.DispatchAuthoredEvent(functionName, state->name);
        else if (ownerAlive)
            callback();
        // Checked before anything else is touched: a callback may have ended the player, and the
        // false return carries that out through Advance and Update.
        if (!player.alive)
            return false;
        if (state->play != play)
            return true;
    }
}

}  // namespace engine
